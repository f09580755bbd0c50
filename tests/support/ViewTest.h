#pragma once

#include "engine/audio/Audio.h"
#include "engine/layout/Document.h"
#include "engine/layout/Layout.h"
#include "mlib/ccext/MScreenManager.h"
#include "tests/support/ClientStateTest.h"
#include "tests/support/Stage.h"

namespace support {

/// A client state on a stage, with the game's resources and Russian. Sounds are noted in `heard`, and a logged error
/// fails the test. No popup, blocker or music outlasts it.
class ViewTest : public ClientStateTest, protected Stage {
protected:
    ViewTest();
    ~ViewTest() override;

    /// Each of these puts a node on the scene and hands it back.
    template <class View>
    static View* show() {
        return add(View::createWithCCB(engine::winSize()));
    }
    template <class T>
    T* load(const std::string& xml) {
        folder.write("Sample.ccbi", xml);
        engine::purgeLayoutDocuments();
        return add(engine::loadLayout<T>("Sample", engine::winSize()));
    }

    /// From here on texts stay in their source language.
    static void dropTranslations();

    /// For a test that provokes errors.
    bool allowsLoggedErrors = false;

private:
    std::vector<std::string> earlierSearchPaths = engine::files::searchPaths();
};

}  // namespace support
