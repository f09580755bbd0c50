/*
 * Drives popups and touch controls on a simulated stage and compares what their listeners heard
 * with what they should hear. Listeners made by note() record words, touches and clock steps set
 * them off, and takeNotes() hands over and empties the record. MScreenManager keeps the open
 * popups in state that outlives a test, so the base fixture closes them at the end. The second
 * fixture builds on the first and puts one control and a tooltip layer on the same stage.
 */
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MScreenManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace mlib;

namespace {

// A 200 by 100 popup in the middle of the stage spans 220 to 420 across and 430 to 530 up, so
// CENTER lies inside it and CORNER outside.
constexpr Point CENTER{320, 480};
constexpr Point CORNER{10, 10};

class Popups : public support::StageTest {
protected:
    // Lies behind everything the tests add later, so "screen" is heard only when nothing in front
    // has kept the touch.
    Popups() { add(MControl::create())->addEventListener(MControl::EVENT_TAPPED, note("screen")); }
    // Popups opened with keepOnCloseAll survive this call, so a test that opens one must close it
    // itself or the expectation fails.
    ~Popups() override {
        MScreenManager::closeAllPopups();
        EXPECT_TRUE(MScreenManager::isAllPopupsClosed());
    }

    // The returned Ref keeps the content alive once its popup has closed, so a test can still ask
    // whether it is running.
    static Ref<Layer> open(const MPopupOptions& options = {}) {
        Layer* content = Layer::create({200, 100});
        MScreenManager::popup(content, options);
        return content;
    }
    static MPopupContainer* containerOf(Node* content) { return MPopupContainer::getPopupContainer(content); }
};

TEST_F(Popups, PrioritiesFollowTheNewestOpenPopup) {
    const auto a = open(), b = open();
    EXPECT_EQ(a->boundingBox(), Rect(220, 430, 200, 100));
    EXPECT_EQ(containerOf(a)->touchPriority(), -10);
    // Lower numbers get a touch first, and each further popup lies two below the newest open one.
    EXPECT_EQ(b->touchPriority(), -13);
    MScreenManager::closePopup(b);
    EXPECT_EQ(open()->touchPriority(), -13);
    MScreenManager::closePopup(a);
    // The popup opened above still holds -13, so the next one gets -13 - 2 = -15. A priority
    // worked out from the number of open popups would be -13 again and collide with it.
    EXPECT_EQ(open()->touchPriority(), -15);
}

TEST_F(Popups, OpenOverAnOverlayThatStandsOnTheScene) {
    constexpr int OVERLAY = -100;
    auto* overlay = MControl::create();
    overlay->setContentSize({640, 960});
    overlay->addEventListener(MControl::EVENT_TAPPED, note("overlay"));
    // With no popup open, the wanted priority comes back unchanged.
    overlay->setTouchPriority(MScreenManager::placeOverlay(overlay, OVERLAY));
    add(overlay);
    EXPECT_EQ(overlay->touchPriority(), OVERLAY);

    auto* button = MControl::create();
    button->setContentSize({200, 100});
    button->addEventListener(MControl::EVENT_TAPPED, note("popup"));
    MScreenManager::popup(button);
    // The overlay covers the whole stage, so a popup at the usual -10 would lose its taps to it.
    // It has to go below -100.
    EXPECT_LT(button->touchPriority(), OVERLAY);
    tap(CENTER);
    EXPECT_EQ(takeNotes(), "popup");
    MScreenManager::closePopup(button);
    tap(CENTER);
    EXPECT_EQ(takeNotes(), "overlay");

    // A second overlay goes before the popups already open; once gone, popups take their usual places again.
    const auto below = open();
    auto* second = Layer::create();
    EXPECT_LT(MScreenManager::placeOverlay(second, OVERLAY), containerOf(below)->priority());
    overlay->removeFromParent();
    MScreenManager::closeAllPopups();
    EXPECT_EQ(containerOf(open())->priority(), -10);
}

TEST_F(Popups, TouchesInsideAndOutside) {
    // The left and bottom edges of a popup belong to it, the right edge does not: {220, 430}
    // counts as inside, {420, 480} as outside. A modal popup keeps outside touches from the screen
    // even when they close it. Without modal the same touch both closes the popup and reaches the
    // screen, while a touch inside is still kept.
    const struct {
        bool modal, closesOutside;
        Point touch;
        bool staysOpen;
        const char* heard;
    } cases[] = {
        {true, false, CORNER, true, ""},
        {true, true, CORNER, false, ""},
        {false, false, CORNER, true, "screen"},
        {false, true, CORNER, false, "screen"},
        {false, true, CENTER, true, ""},
        {false, true, {220, 430}, true, ""},
        {false, true, {420, 480}, false, "screen"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto content = open({.modal = each.modal, .closeOnTouchOutside = each.closesOutside});
        tap(each.touch);
        EXPECT_EQ(MScreenManager::isOpen(content), each.staysOpen);
        EXPECT_EQ(takeNotes(), each.heard);
        MScreenManager::closeAllPopups();
    }
}

TEST_F(Popups, ScalesInAndClosesByItself) {
    // The delay runs from the opening, not from the end of the animation: 0.5 + 1.4 = 1.9 seconds
    // leave the popup open, and the last 0.1 closes it.
    const auto content = open({.autoCloseDelay = 2, .animated = true});
    containerOf(content)->addEventListener(MPopupContainer::EVENT_POPUP_ANIMATION_END, note("shown"));
    // The closed event has to come while the content is still on the stage, so listeners can use
    // it. Only afterwards is it taken off.
    containerOf(content)->addEventListener(MPopupContainer::EVENT_POPUP_CLOSED,
                                           [&] { note(content->isRunning() ? "closing" : "too late")(); });
    EXPECT_EQ(content->parent()->scale(), 0);
    run(0.5f);
    EXPECT_EQ(content->parent()->scale(), 1);
    run(1.4f);
    EXPECT_EQ(takeNotes(), "shown");
    run(0.1f);
    EXPECT_EQ(takeNotes(), "closing");
    EXPECT_FALSE(content->isRunning());
}

TEST_F(Popups, KeptOnesSurviveAndBlockClosingTheLast) {
    const auto plain = open(), kept = open({.keepOnCloseAll = true});
    // The newest popup is a kept one, so nothing closes. The call does not reach past it to the
    // plain popup below.
    MScreenManager::closeLastPopup();
    EXPECT_TRUE(plain->isRunning());
    MScreenManager::closeAllPopups();
    EXPECT_FALSE(plain->isRunning());
    EXPECT_TRUE(kept->isRunning());

    const support::LogCapture log;
    // Naming a kept popup does close it. The second call finds nothing and only logs.
    MScreenManager::closePopup(kept);
    MScreenManager::closePopup(kept);
    EXPECT_THAT(log.text(), testing::HasSubstr("popup is not found!"));
}

TEST_F(Popups, ListenersMayOpenAndCloseWhileAllAreClosed) {
    const auto first = open(), second = open();
    Ref<Layer> next;
    containerOf(second)->addEventListener(MPopupContainer::EVENT_POPUP_CLOSED, note("second"));
    // Closing runs from the oldest to the newest. This listener closes all again and opens another
    // popup in the middle of the outer call, yet "second" is heard once and the new popup is not
    // swept away with the old ones.
    containerOf(first)->addEventListener(MPopupContainer::EVENT_POPUP_CLOSED, [&] {
        note("first")();
        MScreenManager::closeAllPopups();
        next = open();
    });
    MScreenManager::closeAllPopups();
    EXPECT_EQ(takeNotes(), "first second");
    EXPECT_TRUE(MScreenManager::isOpen(next));
}

TEST_F(Popups, GoToTheIncomingSceneAndOutliveTheOldOne) {
    const auto old = open();
    director().replaceScene(Scene::create());
    // The switch of scenes takes effect in tick(), but a popup opened before it already belongs to
    // the incoming scene. The old one stops running with its scene and still counts as open until
    // it is closed.
    const auto fresh = open();
    tick();
    EXPECT_TRUE(fresh->isRunning());
    EXPECT_FALSE(old->isRunning());
    EXPECT_TRUE(MScreenManager::isOpen(old));
}

class Controls : public Popups {
protected:
    Controls() {
        control->setContentSize({100, 50});
        control->setPosition(100, 100);
        control->setZOrder(3);
        for (auto [event, word] : {std::pair{MControl::EVENT_TOUCH_BEGAN, "began"},
                                   {MControl::EVENT_MOVED, "moved"},
                                   {MControl::EVENT_TOUCH_ENDED, "ended"},
                                   {MControl::EVENT_DROPPED, "dropped"},
                                   {MControl::EVENT_TAPPED, "tapped"}})
            control->addEventListener(event, note(word));
    }

    // Initialised before the constructor body, which sets its size and listeners.
    Ref<MControl> control = add(MControl::create());
    Ref<Layer> tip = Layer::create({300, 40});
};

TEST_F(Controls, TapsOnlyWhenLiftedInside) {
    drag({110, 110}, {190, 140});
    EXPECT_EQ(takeNotes(), "began ended tapped");
    drag({110, 110}, {300, 300});
    EXPECT_EQ(takeNotes(), "began ended");
    control->setEnabled(false);
    // A disabled control lets the touch through to what lies behind it.
    tap({110, 110});
    EXPECT_EQ(takeNotes(), "screen");
}

TEST_F(Controls, DragsPastTheThresholdAndGetsItsOrderBack) {
    control->isDragable(true);
    // A move of 5 is still a tap, even on a control that can be dragged.
    drag({110, 110}, {115, 110});
    EXPECT_EQ(takeNotes(), "began ended tapped");

    finger().began({110, 110});
    finger().moved({114, 110});
    // The first move, by 4, is too short to be reported. Once the drag starts, the whole way from
    // the touch counts: (100, 100) plus (20, 30) gives (120, 130). The control is raised by one
    // for as long as it is dragged.
    finger().moved({130, 140});
    EXPECT_EQ(control->position(), Point(120, 130));
    EXPECT_EQ(control->zOrder(), 4);
    finger().ended({130, 140});
    EXPECT_EQ(takeNotes(), "began moved ended dropped");
    EXPECT_EQ(control->zOrder(), 3);

    finger().began({130, 140});
    finger().moved({160, 140});
    // A cancelled touch tells of the drop before the end, the reverse of a lifted one, and also
    // restores the order.
    finger().cancelled();
    EXPECT_EQ(takeNotes(), "began moved dropped ended");
    EXPECT_EQ(control->zOrder(), 3);
}

TEST_F(Controls, HeldTooltipStaysOnTheScreen) {
    MControlListener placer;
    control->popupCenter(false);
    control->listener(&placer);
    control->tooltip(tip);
    // The tip is centred on the control and kept 20 from the sides. At 200 the control's middle is
    // 250, and 250 - 150 = 100. At 20 that would be -80, so it becomes 20; at 520 it would be 420,
    // so it becomes 640 - 300 - 20 = 320. The gap is 12: 150 + 12 = 162 above, 100 - 12 - 40 = 48
    // below.
    const struct {
        float controlX;
        bool isBelow;
        Point corner;
    } cases[] = {{20, false, {20, 162}}, {200, false, {100, 162}}, {520, false, {320, 162}}, {200, true, {100, 48}}};
    for (const auto& each : cases) {
        control->setPositionX(each.controlX);
        control->popupBottom(each.isBelow);
        finger().began(control->boundingBox().center());
        EXPECT_EQ(tip->worldBoundingBox().origin, each.corner) << each.controlX;
        finger().ended(CORNER);
        EXPECT_EQ(tip->parent(), nullptr);
    }

    // Removing a control under the finger must take its tooltip along, as no end of touch will
    // reach it any more.
    finger().began(control->boundingBox().center());
    control->removeFromParent();
    EXPECT_TRUE(MScreenManager::isAllPopupsClosed());
}

TEST_F(Controls, TappedTooltipClosesAfterTwoSeconds) {
    control->showTooltipOnTapped(true);
    control->tooltip(tip);
    tap({110, 110});
    run(1);
    // The two seconds count from the latest tap; from the first one, the tip would be gone after
    // one more second.
    tap({110, 110});
    run(1.9f);
    EXPECT_TRUE(tip->isRunning());
    run(0.1f);
    EXPECT_TRUE(MScreenManager::isAllPopupsClosed());
}

}  // namespace
