// The common widgets, as the rooms below the views ask for them.

#include "Classes/memory/MemoryHooks.h"
#include "Classes/network/ScreenHooks.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/views/common/LAbilityView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/common/LLoadingView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/mounts/LMountTipsView.h"
#include "mlib/ccext/MScreenManager.h"

namespace screens {
namespace {

// Binds one action to BUTTON1, the form in which the alerts below with a single action hand their
// callback to LAlertView. The action is taken by value and moved on, so callers move theirs in as
// well.
LAlertView::Callback onFirstButton(std::function<void()> action) {
    return LAlertView::on(LAlertView::BUTTON1, std::move(action));
}

}  // namespace

void showTooltip(const std::string& text, float seconds) {
    LTextTooltipView::show(text, seconds);
}

void showAbilityRise(unsigned from, unsigned to) {
    // Over the top bar, under the ticker: the figures that rose are in the middle of the screens that rise them.
    constexpr float TICKER = 28;
    // The view has to exist before the position is worked out, since the corner below is computed
    // from its width and height.
    auto* view = LAbilityView::createWithCCB(engine::winSize());
    view->abilityCur(from);
    view->ability(to);
    const Size window = engine::winSize();
    // This is where the view's lower left corner goes: centred across, with its top edge TICKER
    // below the window's top. In a 640 by 960 window, a view of 600 by 100 gets x = (640 - 600) /
    // 2 = 20 and y = 960 - 28 - 100 = 832.
    const engine::Point corner{(window.width - view->width()) / 2, window.height - TICKER - view->height()};
    // A node that ignores its anchor is positioned by its lower left corner; any other is
    // positioned by its anchor point. Adding the anchor's offset keeps both kinds in the same
    // place; without it, a view anchored at its centre would sit half its size too far left and
    // down.
    mlib::MScreenManager::popup(view, view->ignoresAnchorForPosition() ? corner : corner + view->anchorPointInPoints(),
                                {.modal = false, .keepOnCloseAll = true});
}

// The returned object is the handle that closeBusyOverlay needs, so the caller has to keep it
// until the work is over.
engine::Object* showBusyOverlay() {
    return LLoadingView::show();
}

void closeBusyOverlay(engine::Object* overlay) {
    mlib::MScreenManager::closePopup(cast<engine::Node>(overlay));
}

void showAlert(const std::string& text, std::function<void()> onOk) {
    LAlertView::ShowAlertWithText(text, onFirstButton(std::move(onOk)));
}

void showTopAlert(const std::string& text, std::function<void()> onOk) {
    LAlertView::ShowAlertTextWithHighestPriority(text, onFirstButton(std::move(onOk)));
}

void showTopMessage(const std::string& title, const std::string& text, const std::string& button,
                    std::function<void()> onButton) {
    LAlertView::ShowAlertTextWithHighestPriority(text, title, button, "", onFirstButton(std::move(onButton)));
}

void showAlert(const Alert& alert) {
    // The alert is captured by copy because a tap comes after this function has returned, when the
    // caller's Alert may no longer exist.
    const auto onTapped = [alert](const std::string& key) {
        // Any key other than BUTTON2 falls to the first button's action.
        const auto& action = key == LAlertView::BUTTON2 ? alert.onButton2 : alert.onButton1;
        // Calling an empty std::function throws, so a button without an action is passed over
        // here.
        if (action) action();
    };
    LAlertView::ShowAlert(alert.text, alert.title, alert.button1, alert.button2, onTapped, alert.hasCloseButton);
}

void showLeftAlignedAlert(const std::string& text, std::function<void()> onOk) {
    LAlertView::ShowAlertWithTextAdjust(text, onFirstButton(std::move(onOk)), AudioEffect_t::Alert,
                                        engine::TextAlignment::Left, engine::VerticalAlignment::Top);
}

LIconTooltipView* createIconTooltip(const std::string& text, const std::string& icon) {
    return LIconTooltipView::create(text, icon);
}

void showFusionRules(const std::string& text) {
    LFusionTipsView::showFusionTipsView(text);
}

void showMountRules(const std::string& text) {
    LMountTipsView::showFusionTipsView(text);
}

}  // namespace screens
