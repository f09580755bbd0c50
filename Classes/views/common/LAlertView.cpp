/*
 * Builds a modal alert from a set of parameters and pops it up. The shorthand functions all end in
 * ShowAlertWithParameters, which fills title, buttons and body before the popup opens and
 * stretches the window for a tall body. A tapped button posts the closing event, runs the callback
 * with its key and then closes the alert; the close button and the count-down post the event and
 * close without the callback. The count-down is a scheduled method that rewrites the text label.
 */
#include "Classes/views/common/LAlertView.h"

#include <algorithm>

#include "Classes/views/common/LAlertDecoratorCashView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MScreenManager;
using mlib::tr;

namespace {

const LayoutLoader<LAlertView> LAlertViewLoader;

/// The room for the text in the layout; a taller text makes the alert grow.
constexpr float TEXT_BOX_HEIGHT = 150;
/// What the grown alert leaves free above and below it, room for its title's ribbon and close button.
constexpr float WINDOW_MARGIN = 50;
constexpr int HIGHEST_PRIORITY = -200;

void heighten(engine::Node* node, float extra) {
    node->setContentSize({node->width(), node->height() + extra});
}

void lift(engine::Node* node, float distance) {
    node->setPositionY(node->positionY() + distance);
}

}  // namespace

// The returned function owns copies of the key and the action, so it can outlive the arguments. A
// tap on another button passes through without effect.
LAlertView::Callback LAlertView::on(const char* key, std::function<void()> action) {
    return [key = std::string(key), action = std::move(action)](const std::string& tapped) {
        if (tapped == key && action) action();
    };
}

LAlertView* LAlertView::ShowAlertWithParameters(const Parameters& parameters, Callback callback, AudioEffect_t effect) {
    auto* alert = createWithCCB(engine::winSize());
    alert->callback = std::move(callback);
    alert->id(parameters.id);
    alert->lblTitle->setText(parameters.title);
    alert->lblTitle->setVisible(!parameters.title.empty());
    alert->fillButtons(parameters);
    // This comes before the popup call, so the window has its final size when the opening
    // animation starts.
    alert->fillBody(parameters);
    MScreenManager::popupWithAnimation(alert, {.effect = effect});
    return alert;
}

LAlertView* LAlertView::ShowAlert(const std::string& text, const std::string& title, const std::string& button1,
                                  const std::string& button2, Callback callback, bool hasClose, AudioEffect_t effect) {
    // The values are matched to Parameters by position, so a member inserted there before hasClose
    // would shift them.
    return ShowAlertWithParameters({text, title, button1, button2, hasClose}, std::move(callback), effect);
}

LAlertView* LAlertView::confirm(const std::string& text, std::function<void()> onConfirmed, const std::string& title) {
    // Cancel is the first button, so the action hangs on BUTTON2. Swapping the captions without
    // the key would run the action on cancel.
    return ShowAlert(text, title, tr("取消"), tr("确定(Confirm)"), on(BUTTON2, std::move(onConfirmed)));
}

LAlertView* LAlertView::ShowAlertWithText(const std::string& text, Callback callback, AudioEffect_t effect, int id) {
    return ShowAlertWithParameters({.text = text, .button1 = tr("确定(OK)"), .id = id}, std::move(callback), effect);
}

LAlertView* LAlertView::ShowAlertWithTextAdjust(const std::string& text, Callback callback, AudioEffect_t effect,
                                                engine::TextAlignment alignment,
                                                engine::VerticalAlignment verticalAlignment) {
    const Parameters parameters{
        .text = text, .button1 = tr("确定(OK)"), .alignment = alignment, .verticalAlignment = verticalAlignment};
    return ShowAlertWithParameters(parameters, std::move(callback), effect);
}

LAlertView* LAlertView::ShowAlertCash(const std::string& text, unsigned cash, const std::string& title,
                                      const std::string& button1, const std::string& button2, Callback callback,
                                      bool hasClose, AudioEffect_t effect) {
    auto* price = LAlertDecoratorCashView::createWithCCB(engine::winSize());
    price->cash(cash);
    price->text(text);
    // The text also goes into the alert's own label, which fillBody hides in favour of the
    // decorator.
    return ShowAlertWithParameters({text, title, button1, button2, hasClose, price}, std::move(callback), effect);
}

LAlertView* LAlertView::ShowAlertWithTextAndAutoClose(const std::string& prefix, const std::string& suffix,
                                                      float seconds, Callback callback, AudioEffect_t effect) {
    // The body is fitted while the text is still empty, so the alert does not grow for the
    // count-down text, which has the normal text box to fit into.
    LAlertView* alert = ShowAlertWithParameters({}, std::move(callback), effect);
    alert->setAutoClose(prefix, suffix, seconds);
    alert->startAutoClose();
    return alert;
}

LAlertView* LAlertView::ShowAlertTextWithHighestPriority(const std::string& text, Callback callback,
                                                         AudioEffect_t effect, int id) {
    return ShowAlertWithText(text, std::move(callback), effect, id)->raiseAboveAll();
}

LAlertView* LAlertView::ShowAlertTextWithHighestPriority(const std::string& text, const std::string& title,
                                                         const std::string& button1, const std::string& button2,
                                                         Callback callback, AudioEffect_t effect) {
    return ShowAlert(text, title, button1, button2, std::move(callback), false, effect)->raiseAboveAll();
}

void LAlertView::bind(engine::Bindings& layout) {
    layout.member("nodeTitleLabelBg", nodeTitleLabelBg);
    layout.member("spriteBg", spriteBg);
    layout.member("lblText", lblText);
    layout.member("lblTitle", lblTitle);
    layout.member("btn1", btn1);
    layout.member("btn2", btn2);
    layout.member("btnCenter", btnCenter);
    layout.member("btnClose", btnClose);
    layout.member("layerDecoratorHolder", layerDecoratorHolder);
    layout.tap("onBtnClicked", this, &LAlertView::onBtnClicked);
    layout.tap("onCloseTapped", this, &LAlertView::onCloseTapped);
}

void LAlertView::fillButtons(const Parameters& parameters) {
    // An empty caption keeps the title that the layout gave the button.
    if (!parameters.button1.empty()) btn1->setTitle(parameters.button1);
    if (parameters.button2.empty()) {
        // Here btnCenter only lends its position to the single button.
        btn1->setPosition(btnCenter->position());
        btn2->setVisible(false);
    } else {
        btn2->setTitle(parameters.button2);
    }
    btnClose->setVisible(parameters.hasClose);
}

void LAlertView::fillBody(const Parameters& parameters) {
    engine::Node* decorator = parameters.decorator;
    lblText->setAlignment(parameters.alignment);
    lblText->setVerticalAlignment(parameters.verticalAlignment);
    lblText->setText(parameters.text);
    lblText->setVisible(!decorator);
    layerDecoratorHolder->addChild(decorator);

    // A decorator's offset from the bottom counts too: one placed at 20 and 180 high needs 200, so
    // the alert grows by 50. Unlike a text, it is not limited to the window.
    float bodyHeight = decorator ? decorator->positionY() + decorator->height() : lblText->height();
    if (!decorator) {
        // A text of any length, such as another player's name, grows the alert no taller than the window: the rest
        // is cut, and the buttons stay within reach.
        const float tallest = TEXT_BOX_HEIGHT + std::max(0.0f, engine::winSize().height - height() - 2 * WINDOW_MARGIN);
        // With a window 960 high and an alert of 400, the limit is 150 + (960 - 400 - 100) = 610:
        // a text of 700 is cut to that, and one of 80 still gets 150. The max above keeps the
        // limit from falling below 150, as std::clamp needs its bounds in order.
        bodyHeight = std::clamp(bodyHeight, TEXT_BOX_HEIGHT, tallest);
        lblText->setDimensions({lblText->width(), bodyHeight});
    }
    if (bodyHeight > TEXT_BOX_HEIGHT) growBy(bodyHeight - TEXT_BOX_HEIGHT);
}

// The title and the close button sit at the top edge and must rise by as much as the window grows;
// the other buttons keep their positions.
void LAlertView::growBy(float extra) {
    heighten(this, extra);
    heighten(spriteBg, extra);
    heighten(nodeTitleLabelBg, extra);
    lift(lblTitle, extra);
    lift(btnClose, extra);
}

LAlertView* LAlertView::raiseAboveAll() {
    // The lookup needs an alert that is already open, so this runs after the Show functions. Lower
    // numbers take touches first: the container gets -199, just behind the alert's own nodes at
    // -200.
    if (auto* container = mlib::MPopupContainer::getPopupContainer(this))
        container->setTouchPriority(HIGHEST_PRIORITY + 1);
    MScreenManager::setTouchPriorityForAllChildren(this, HIGHEST_PRIORITY);
    return this;
}

void LAlertView::onBtnClicked(engine::Control* sender) {
    dispatchEvent(EVENT_ALERT_CLOSED);
    // Listeners of the event have run by now, and the alert is still open. A sender that is
    // neither button gives an empty key, which matches neither BUTTON1 nor BUTTON2.
    if (callback) callback(sender == btn1 ? BUTTON1 : sender == btn2 ? BUTTON2 : "");
    // The callback may have closed all popups.
    if (MScreenManager::isOpen(this)) MScreenManager::closePopup(this);
}

void LAlertView::onCloseTapped() {
    dispatchEvent(EVENT_ALERT_CLOSED);
    MScreenManager::closePopup(this);
}

// Sets the starting time and shows it, but the clock runs only from startAutoClose. Without this
// call first, that one would count down from 10 with no text around the number.
void LAlertView::setAutoClose(const std::string& prefix, const std::string& suffix, float seconds) {
    countdownPrefix = prefix;
    countdownSuffix = suffix;
    remainingSeconds = seconds;
    showRemainingTime();
}

void LAlertView::startAutoClose() {
    schedule(&LAlertView::countDown);
}

// The argument is the time since the last call, so the count follows real time and not the number
// of calls.
void LAlertView::countDown(float seconds) {
    remainingSeconds -= seconds;
    if (remainingSeconds < 0) {
        // Zero keeps a negative rest out of the last text, and unscheduling before the close makes
        // the count-down close the alert just once.
        remainingSeconds = 0;
        unschedule(&LAlertView::countDown);
        onCloseTapped();
    }
    showRemainingTime();
}

void LAlertView::showRemainingTime() {
    // The format rounds to whole seconds: 2.6 shows as 3, and 0.4 already as 0, a moment before
    // the alert closes.
    lblText->setText(engine::format("%s%.0f%s", countdownPrefix.c_str(), remainingSeconds, countdownSuffix.c_str()));
}
