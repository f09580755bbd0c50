/*
 * Turns verbs into touches, typed text, the back key and tilts for the running game. A touch
 * handler first cuts its optional clause (until, for, to, by) off the arguments, so that the rest
 * names the target, and then aims at that. The gestures are built from press, slide and lift in
 * this order. As verbs of their own these three share one finger, which stays down from one verb
 * to the next until it is lifted.
 */
#include "engine/controls/ScrollView.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Ime.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using namespace engine;

Point readOffset(Arguments& arguments) {
    const auto offset = parsePoint(arguments.text());
    if (!offset) throw Failure("write the distance like 0,200");
    arguments.expectEnd();
    return *offset;
}

// A target given as a point is used as it stands; any other is waited for and gives the centre of
// its box. This is where a finger goes while it is down, so nothing here asks whether the place is
// covered.
Point placeOf(Session& session, const Target& target) {
    return target.point() ? *target.point() : session.await(target)->worldBoundingBox().center();
}

void tapOn(Session& session, Arguments& arguments) {
    auto until = arguments.cutAt("until");
    const Target target(arguments);
    if (!until) return tap(session, aimAt(session, target));

    constexpr int MOST_TAPS = 100;
    const bool wantsGone = until->accept("gone");
    // "tap A until gone" watches A itself, "tap A until gone B" watches B, and "tap A until B"
    // waits for B to show.
    const Target goal = wantsGone && until->empty() ? target : Target(*until);
    // The goal is checked before each tap, so one already met costs no tap, and the hundredth tap
    // still gets its check before the failure. Aiming is done afresh each round, as the target may
    // have moved.
    for (int taps = 0; session.find(goal).empty() != wantsGone; ++taps) {
        if (taps == MOST_TAPS) throw Failure("a hundred taps did not do it");
        tap(session, aimAt(session, target));
    }
}

void hold(Session& session, Arguments& arguments) {
    auto duration = arguments.cutAt("for");
    press(session, aimAt(session, Target(arguments)));
    session.run(duration ? duration->seconds() : 1);
    lift(session);
}

void drag(Session& session, Arguments& arguments) {
    auto goal = arguments.cutAt("to");
    auto offset = arguments.cutAt("by");
    // True when both clauses are given as well as when neither is.
    if (!goal == !offset) throw Failure("say either \"to TARGET\" or \"by DX,DY\"");
    const Aim aim = aimAt(session, Target(arguments));
    // Worked out before the press, so that a missing goal or a bad distance throws while the
    // finger is still up. From 100,300 "by 0,200" ends at 100,500.
    const Point end = goal ? placeOf(session, Target(*goal)) : aim.point + readOffset(*offset);
    press(session, aim);
    slide(session, end);
    lift(session);
}

/// The scroll view that the target is or holds; without a target, the largest that no popup covers.
ScrollView* chooseList(Session& session, Arguments& arguments) {
    const Nodes scopes = arguments.empty() ? session.host().roots() : Nodes{session.await(Target(arguments))};
    // Pairs compare their first part first, so an uncovered list of 100x100 outranks a covered one
    // of 300x400; area decides only between equals.
    const auto rank = [](const Node* list) {
        const Size size = list->worldBoundingBox().size;
        return std::pair(!coverOf(list), size.width * size.height);
    };
    ScrollView* best = nullptr;
    for (Node* node : visibleNodes(scopes)) {
        auto* list = dynamic_cast<ScrollView*>(node);
        // With >= the later of two equally ranked lists wins. Lists without an exposed point are
        // left out, for a finger could not grab them.
        if (list && exposedPoint(list) && (!best || rank(list) >= rank(best))) best = list;
    }
    if (!best) throw Failure("there is no list to scroll");
    return best;
}

/// Drags by two fifths of the list's size and tells whether it moved.
bool swipe(Session& session, ScrollView* list, Point direction) {
    const Point before = list->contentOffset();
    const Size size = list->worldBoundingBox().size;
    const Point start = exposedPoint(list).value_or(Point());
    press(session, {start, list});
    // The direction is a unit step along one axis: for a list of 300x500, 0,1 slides the finger by
    // 0,200.
    slide(session, start + Point(direction.x * size.width, direction.y * size.height) * 0.4f);
    lift(session);
    // Less than one unit of movement counts as none, which scroll takes for the end of the list.
    return list->contentOffset().distanceTo(before) >= 1;
}

void scroll(Session& session, Arguments& arguments) {
    constexpr int MOST_SWIPES = 500;
    auto wanted = arguments.cutAt("to");
    if (!wanted) throw Failure("say what to scroll to");
    const Target goal(*wanted);
    // Held by a Ref, since the swipes run frames in which the screen may let go of the list.
    const Ref<ScrollView> list(chooseList(session, arguments));
    const auto isReached = [&] {
        // A match inside the list counts only once its centre is not clipped; one outside the list
        // counts as soon as it is found.
        for (const Node* node : session.find(goal))
            if (!node->isDescendantOf(list) || !list->clipsChildrenAt(node->worldBoundingBox().center())) return true;
        return false;
    };
    // Goes to one end and then back to the other, so the target may lie on either side of where
    // the list stands.
    for (const Point direction : {Point(0, 1), Point(0, -1), Point(-1, 0), Point(1, 0)}) {
        // A vertical list gets only the first two directions and a horizontal one only the last
        // two; a list that is neither is tried in all four.
        const auto crosswise = direction.x != 0 ? ScrollView::Direction::Vertical : ScrollView::Direction::Horizontal;
        if (list->direction() == crosswise) continue;
        // The target is looked for before each swipe, so one already in view moves nothing. The
        // limit counts anew for each direction and stops a list that never comes to an end.
        for (int swipes = 0; swipes < MOST_SWIPES && !isReached() && swipe(session, list, direction);) ++swipes;
    }
    if (session.find(goal).empty())
        throw Failure("scrolled " + pathOf(list) + " from end to end: " + goal.explainAbsence(session.host().roots()));
}

void type(Session& session, Arguments& arguments) {
    constexpr int LONGEST_FORMER_TEXT = 300;
    // The text is taken off the end first, so that whatever remains is the field to tap; with
    // nothing left, the text goes to the field that already has the keyboard.
    const std::string text = arguments.takeLast().text;
    if (!arguments.empty()) tap(session, aimAt(session, Target(arguments)));
    // The keyboard may come up some frames after the tap, hence the wait of up to a second.
    if (!session.runUntil(ime::isActive, 1)) throw Failure("no text field has the keyboard");
    // The length of the former text is not asked for, so this deletes a fixed number of times, and
    // does so before the new text goes in.
    for (int i = 0; i < LONGEST_FORMER_TEXT; ++i) ime::deleteBackward();
    ime::insertText(text);
    ime::pressReturn();
    session.settle();
}

const Verb verbs[] = {
    {"tap", "TARGET [until [gone] [TARGET]]", "taps; or taps on until something shows, or is gone", tapOn},
    {"hold", "TARGET [for SECONDS]", "presses, for a second unless said, and lifts", hold},
    {"drag", "TARGET to TARGET | by DX,DY", "presses, slides and lifts", drag},
    {"scroll", "[LIST] to TARGET", "drags a list, by default the largest, until the target is in it", scroll},
    {"press", "TARGET", "puts the finger down and leaves it there",
     [](Session& session, Arguments& arguments) { press(session, aimAt(session, Target(arguments))); }},
    {"slide", "TARGET", "moves the finger that is down",
     [](Session& session, Arguments& arguments) { slide(session, placeOf(session, Target(arguments))); }},
    {"lift", "", "lifts the finger", [](Session& session, Arguments&) { lift(session); }},
    {"type", "[TARGET] \"TEXT\"", "taps a field, replaces its text and presses return", type},
    {"back", "", "presses the back key",
     [](Session& session, Arguments&) {
         session.host().backKeyPressed();
         session.settle();
     }},
    {"tilt", "X Y", "tilts the phone",
     [](Session& session, Arguments& arguments) {
         // Braces evaluate from left to right, so X is read before Y; the arguments of a plain
         // function call would not promise that.
         accelerometer::report({arguments.number(), arguments.number(), -1});
         session.step();
     }},
};

}  // namespace
}  // namespace drive
