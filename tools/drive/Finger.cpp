/*
 * Turns a target into a touch on the host and steps the game along with it. aimAt waits for a
 * steady, uncovered point, press puts the finger down there and checks who claimed the touch,
 * slide moves it and lift ends it. The finger's place is one variable shared by the whole file, so
 * slide and lift carry on from the last press or slide and need a press before them. A touch that
 * goes astray ends in a Failure that names the node.
 */
#include "tools/drive/Finger.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/controls/Control.h"
#include "engine/input/TouchDispatcher.h"
#include "host/PhoneDialog.h"
#include "mlib/ccext/MTabButton.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"

namespace drive {

using namespace engine;

namespace {

constexpr double UNCOVER_LIMIT = 3;
constexpr double STILLNESS_LIMIT = 1;

Point fingerPosition;

// The search starts at the node itself, so a control is its own answer; a title finds the button
// that holds it.
const Control* controlAround(const Node* node) {
    for (; node; node = node->parent())
        if (auto* control = dynamic_cast<const Control*>(node)) return control;
    return nullptr;
}

/// A button, or its title, must get the touch itself. Anything else may leave it to what is in, around or under it.
bool reaches(const Layer* taker, const Node* node, const Nodes& roots) {
    // For a control this answer is final: the looser rules below, for siblings and drawing order,
    // never excuse a taker outside it.
    if (const Control* control = controlAround(node)) return taker == control || taker->isDescendantOf(control);
    if (taker == node || taker->isDescendantOf(node) || node->isDescendantOf(taker)) return true;
    if (taker->parent() == node->parent()) return true;
    const Nodes order = visibleNodes(roots);
    // A taker that is not among the visible nodes is found at end(), which is before nothing, so
    // it does not count.
    return std::find(order.begin(), order.end(), taker) < std::find(order.begin(), order.end(), node);
}

// One fitting claimant is enough. Otherwise the reasons that lie in the control itself are tried
// first, because the taker named last may only have got what the control let through.
void checkTaker(Session& session, const Aim& aim) {
    const auto takers = TouchDispatcher::instance().lastClaimants();
    const Nodes roots = session.host().roots();
    if (std::any_of(takers.begin(), takers.end(), [&](Layer* taker) { return reaches(taker, aim.node, roots); }))
        return;

    const std::string touch = format("the touch at %.0f,%.0f on ", aim.point.x, aim.point.y) + pathOf(aim.node);
    if (const Control* control = controlAround(aim.node); control && !control->isEnabled())
        throw Failure(touch + " does nothing: it is disabled");
    // The chosen tab lets the touch through to whatever lies behind it, which says nothing of why.
    if (const auto* tab = dynamic_cast<const MTabButton*>(controlAround(aim.node)); tab && tab->isSelected())
        throw Failure(touch + " does nothing: it is the tab already chosen");
    const Layer* taker = TouchDispatcher::instance().lastClaimant();
    if (!taker) throw Failure("nothing takes " + touch);
    throw Failure(touch + " is taken by " + pathOf(taker) + format(" (priority %d)", taker->touchPriority()));
}

Point touchPointOf(Node* node) {
    // A container of no size is touched on the first thing in it that has one.
    for (const Node* each : visibleNodes({node}))
        if (const auto point = exposedPoint(each); point && !each->contentSize().isEmpty()) return *point;
    return node->worldBoundingBox().center();
}

}  // namespace

// A target given as a point comes back at once without a node, so press has nothing to check it
// against.
Aim aimAt(Session& session, const Target& target) {
    if (target.point()) return {*target.point()};

    // The target is looked up anew on each try, so a node that the game replaces meanwhile is not
    // held on to.
    session.runUntil([&] { return !coverOf(session.await(target)); }, UNCOVER_LIMIT);
    std::optional<Point> previous;
    session.runUntil(
        [&] {
            const Point now = touchPointOf(session.await(target));
            // The first look has nothing to compare with, so at least two are needed. Seen at x
            // 100, 130 and 130.4, a target counts as still on the third look, having moved by less
            // than 1.
            const auto before = std::exchange(previous, now);
            return before && before->distanceTo(now) < 1;
        },
        STILLNESS_LIMIT);
    Node* node = session.await(target);
    return {touchPointOf(node), node};
}

void press(Session& session, const Aim& aim) {
    // Read before the touch, which may close the dialogue; after it the pointer only tells whether
    // one was open.
    const Node* dialog = session.host().phone().dialog();
    if (dialog && aim.node && !aim.node->isDescendantOf(dialog))
        throw Failure("the phone's dialogue is open over " + pathOf(aim.node) + "; tap confirm or cancel first");
    session.host().touchBegan(fingerPosition = aim.point);
    if (!dialog) session.watchdog.noteTouch();
    // Checked before the next step, while the claimants are still those of this touch. A node that
    // the touch took off the stage no longer has the parents that the check goes by.
    if (aim.node && aim.node->isRunning()) checkTaker(session, aim);
    session.step();
}

void slide(Session& session, Point to) {
    constexpr int STEPS = 10;
    constexpr double REST_SECONDS = 0.3;
    const Point from = fingerPosition;
    for (int step = 1; step <= STEPS; ++step) {
        // Each point is worked out from the start, not from the last one, so no error adds up:
        // from 100 to 200 it goes 110, 120 and so on, and ends on 200.
        session.host().touchMoved(fingerPosition = from + (to - from) * step / STEPS);
        session.watchdog.noteSlide();
        session.step();
    }
    session.run(REST_SECONDS);
}

void lift(Session& session) {
    session.host().touchEnded(fingerPosition);
    session.watchdog.noteLift();
    session.settle();
}

void tap(Session& session, const Aim& aim) {
    press(session, aim);
    lift(session);
}

}  // namespace drive
