#pragma once

#include "Classes/module/LUserAchievements.h"
#include "tests/support/Http.h"
#include "tests/support/ViewTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Real alerts and tooltips, untranslated and silent, and a server with one answer. The main scene and the other
/// screens are stood in for: what is asked of them is noted in `opened`.
class UtilsTest : public support::ViewTest {
public:
    /// Lines such as "switch 40 2": the way, the tab or stage, and its context.
    static inline Texts opened;
    static inline Ref<engine::Node> mainScene;
    /// The stand-in that was made last.
    static inline Ref<engine::Node> lastView;

protected:
    UtilsTest();
    ~UtilsTest() override;

    static Texts takeOpened() { return std::exchange(opened, {}); }

    /// The text of the newest alert or tooltip; empty without one.
    std::string shownText() const;
    /// Taps "btn1", "btn2" or "btnClose" of the newest alert.
    void answer(const std::string& button);

    /// Waits for the replies, and answers each request's "module.action" with its own parameters.
    Texts takeRequests();

    LUser& player = *memory.hostProfile();
    std::string reply = R"({"rc": 0})";

private:
    std::mutex mutex;
    Texts requests;
    support::LoopbackServer server;
    support::MainLoop loop;
};
