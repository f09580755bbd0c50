// Screens that swallow touches, for the journey that shows the monkey's watchdog finding them. The game has none on
// purpose; these stand for a screen that a request locked and never gave back.

#include "engine/controls/Button.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MScreenManager.h"

namespace {

/// A popup with a counter, a button that does nothing, a lock and a close button. The lock covers the whole popup for
/// good, as a screen does that locks itself for a request and is never given back; a stubborn one's close button does
/// nothing, and it has no other.
class SwallowingPopup : public InLayout<SwallowingPopup> {
public:
    Property<bool> isStubborn;

private:
    void bind(engine::Bindings& layout) override {
        layout.member("lblCount", lblCount);
        layout.member("btnInert", btnInert);
        layout.member("btnPress", btnPress);
        layout.member("btnLock", btnLock);
        layout.member("btnCover", btnCover);
        layout.tap("onPressTapped", [this] { lblCount->setText(std::to_string(++count)); });
        layout.tap("onLockTapped", [this] { btnCover->setVisible(true); });
        layout.tap("onCloseTapped", [this] {
            if (!isStubborn()) mlib::MScreenManager::closePopup(this);
        });
    }

    void onEnter() override {
        Layer::onEnter();
        btnInert->setVisible(!isStubborn());
        btnPress->setVisible(!isStubborn());
        btnLock->setVisible(!isStubborn());
    }

    Ref<engine::Label> lblCount;
    Ref<engine::Button> btnInert;
    Ref<engine::Button> btnPress;
    Ref<engine::Button> btnLock;
    Ref<engine::Button> btnCover;
    int count = 0;
};

const LayoutLoader<SwallowingPopup> SwallowingPopupLoader;

class SwallowingShowcase : public InLayout<SwallowingShowcase> {
    void bind(engine::Bindings& layout) override {
        layout.tap("onCoveringTapped", [] { open(false); });
        layout.tap("onStubbornTapped", [] { open(true); });
    }

    static void open(bool isStubborn) {
        auto* popup = engine::loadLayout<SwallowingPopup>("SwallowingPopup.ccbi", engine::winSize());
        popup->isStubborn(isStubborn);
        mlib::MScreenManager::popup(popup);
    }
};

const LayoutLoader<SwallowingShowcase> SwallowingShowcaseLoader;

}  // namespace
