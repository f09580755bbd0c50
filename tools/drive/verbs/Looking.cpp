/*
 * Checks and prints what the game's screen shows, as verbs for a script. A check takes its limits
 * and numbers off the arguments, builds a Target from the rest, gets the nodes through the session
 * and throws Failure, with what it found, when the expectation is not met. Some verbs poll until a
 * state comes or the time is up; those that measure boxes and letters look once, as soon as their
 * nodes are there. compare also writes files: a shot for the gallery, and the stored picture when
 * the plan accepts changes.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/controls/Control.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Session.h"
#include "tools/drive/StoredPicture.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using namespace engine;

// The node that await yields is dropped: finding it is the whole check, and a target that does not
// show is left to await to report.
void see(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    session.await(Target(arguments), limit);
}

void gone(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    const Target target(arguments);
    // Searches with find rather than await, because here an empty result is the success and must
    // not count as a failure.
    if (!session.runUntil([&] { return session.find(target).empty(); }, limit))
        throw Failure(pathOf(session.find(target).front()) + " is still on the screen");
}

void count(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    // The number stands before the target and has to be taken off first. The match is exact, so
    // too many nodes fail as well as too few, and 0 expects none.
    const auto expected = static_cast<size_t>(arguments.number());
    const Target target(arguments);
    if (!session.runUntil([&] { return session.find(target).size() == expected; }, limit))
        throw Failure("there are " + std::to_string(session.find(target).size()) + " of " + target.source());
}

/// A verb that waits for a control to get into a state.
Verb::Action awaitState(bool (Control::*query)() const, bool expected, std::string otherwise) {
    // Captures by copy, because the returned action lives on in the verbs table after this
    // function and its parameters are gone.
    return [=](Session& session, Arguments& arguments) {
        const double limit = arguments.patience(Session::PATIENCE);
        const Target target(arguments);
        // Awaits the target anew at each check instead of keeping a node that the game may have
        // replaced meanwhile.
        const auto isInState = [&] {
            // Climbs from the target to the nearest control around it, so a script may name the
            // label inside a button and still ask about the button.
            for (const Node* node = session.await(target); node; node = node->parent())
                if (auto* control = dynamic_cast<const Control*>(node)) return (control->*query)() == expected;
            // Thrown from within the wait, so a target with no control above it fails at once
            // instead of using up the limit.
            throw Failure(target.source() + " is not a control");
        };
        if (!session.runUntil(isInState, limit)) throw Failure(pathOf(session.await(target)) + " is " + otherwise);
    };
}

/// A picture drawn in grey, as the game shows what is gone or out of reach.
void grey(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    const Target target(arguments);
    // The target itself must be the picture: unlike awaitState, this does not climb to the
    // parents. Another kind of node ends the wait at once.
    const auto isGrey = [&] {
        const auto* picture = dynamic_cast<const mlib::MRemoteSprite*>(session.await(target));
        if (!picture) throw Failure(target.source() + " is not a picture that can be grey");
        return picture->isGray();
    };
    if (!session.runUntil(isGrey, limit)) throw Failure(pathOf(session.await(target)) + " is in colour");
}

/// The size that a label's letters are drawn at, after any shrinking to fit.
void fontSize(Session& session, Arguments& arguments) {
    const double expected = arguments.number();
    const Target target(arguments);
    const Node* node = session.await(target);
    const auto* label = dynamic_cast<const Label*>(node);
    if (!label) throw Failure(pathOf(node) + " is not a label");
    // Measured once, without waiting for the size to change. The tolerance absorbs rounding in the
    // fitted size: 18.005 passes for 18, 18.02 does not.
    if (std::abs(label->fittedFontSize() - expected) > 0.01)
        throw Failure(pathOf(node) + " is drawn at " + std::to_string(label->fittedFontSize()) + ", not " +
                      std::to_string(expected));
}

/// Two things whose boxes must not meet, such as a button and a panel that could hide it. Edges may touch.
void apart(Session& session, Arguments& arguments) {
    // The second target has to be cut off before the first is built, or the first would take in
    // the words after "and".
    auto other = arguments.cutAt("and");
    if (!other) throw Failure("say \"apart TARGET and TARGET\"");
    const Node* first = session.await(Target(arguments));
    const Node* second = session.await(Target(*other));
    const Rect overlap = first->worldBoundingBox().intersection(second->worldBoundingBox());
    // Both sides of the overlap must exceed a point. Boxes that share a strip 40 wide and 0.5 high
    // only touch, and pass.
    if (overlap.size.width > 1 && overlap.size.height > 1)
        throw Failure(pathOf(first) + " and " + pathOf(second) + " overlap by " +
                      std::to_string(int(overlap.size.width)) + "x" + std::to_string(int(overlap.size.height)));
}

/// Two parts meant to read as one group, such as a picture and its caption, which a tall screen must not pull apart.
void near(Session& session, Arguments& arguments) {
    auto other = arguments.cutAt("and");
    // Read after the cut, from the words before "and", where the number stands ahead of the first
    // target.
    const double most = arguments.number();
    if (!other) throw Failure("say \"near POINTS TARGET and TARGET\"");
    const Node* first = session.await(Target(arguments));
    const Node* second = session.await(Target(*other));
    const Rect a = first->worldBoundingBox();
    const Rect b = second->worldBoundingBox();
    // At most one of the two differences is positive, and the zero covers boxes that overlap on
    // this axis. With a from 0 to 100 and b from 130 to 200, they are -200 and 30, so the gap is
    // 30.
    const float across = std::max({a.minX() - b.maxX(), b.minX() - a.maxX(), 0.0f});
    const float down = std::max({a.minY() - b.maxY(), b.minY() - a.maxY(), 0.0f});
    // The larger of the two distances, not the diagonal: 30 across and 40 down count as 40, not
    // 50.
    const float gap = std::max(across, down);
    std::cout << "       " << int(gap) << " points apart\n";
    // Compares the gap with its fraction, while the printed figures are cut to whole points: 10.6
    // prints as 10 and still exceeds a limit of 10.
    if (gap > most)
        throw Failure(pathOf(first) + " and " + pathOf(second) + " are " + std::to_string(int(gap)) +
                      " points apart, more than " + std::to_string(int(most)));
}

/// What a node draws, in the window's points: a label's letters after any shrinking and cutting, else its box.
Rect drawnBox(const Node* node) {
    // The text bounds are in the label's own coordinates, so they go through its transform to be
    // comparable with world boxes.
    if (const auto* label = dynamic_cast<const Label*>(node)) return node->nodeToWorld().apply(label->textBounds());
    return node->worldBoundingBox();
}

/// A text or picture that must stay on the screen, or inside a panel, however long its words come out.
void inside(Session& session, Arguments& arguments) {
    auto outer = arguments.cutAt("of");
    const Node* node = session.await(Target(arguments));
    const Rect drawn = drawnBox(node);
    const Node* frame = outer ? session.await(Target(*outer)) : nullptr;
    // Without "of", the frame is the window, from the origin to the director's size.
    const Rect bounds = frame ? frame->worldBoundingBox() : Rect{{0, 0}, director().winSize()};
    // Each side may stick out by up to a point: with a left bound of 0, a text starting at -0.5
    // passes and one at -1.5 fails.
    if (drawn.minX() < bounds.minX() - 1 || drawn.maxX() > bounds.maxX() + 1 || drawn.minY() < bounds.minY() - 1 ||
        drawn.maxY() > bounds.maxY() + 1)
        throw Failure(pathOf(node) + " reaches out of " + (frame ? pathOf(frame) : std::string("the window")) +
                      ": it spans x " + std::to_string(int(drawn.minX())) + " to " + std::to_string(int(drawn.maxX())) +
                      ", y " + std::to_string(int(drawn.minY())) + " to " + std::to_string(int(drawn.maxY())));
}

void tree(Session& session, Arguments& arguments) {
    // Taken off before the test for emptiness, so that "tree all" prints from the roots instead of
    // looking for a target called all.
    const bool everything = arguments.accept("all");
    const Nodes roots = arguments.empty() ? session.host().roots() : Nodes{session.await(Target(arguments))};
    for (const Node* root : roots) std::cout << describeTree(root, everything);
}

void shot(Session& session, Arguments& arguments) {
    std::cout << "       " + session.shoot(arguments.text()) + "\n";
}

std::string percent(double share) {
    char text[16];
    // Turns a share of one into a percentage: 0.01234 becomes "1.23%". snprintf cuts off what
    // would not fit the buffer.
    std::snprintf(text, sizeof text, "%.2f%%", share * 100);
    return text;
}

/// The screen against its stored picture, which lies beside the script and is named after the picture and the size.
void compare(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    // The name becomes part of two paths, so slashes and dots are refused along with capitals and
    // spaces.
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos)
        throw Failure("name the picture in small letters, digits and dashes");
    const Plan& plan = session.plan();
    // The size is part of the file name, which gives each screen size its own picture: "home" at
    // 750 by 1334 is stored as home-750x1334.png.
    const std::string size = std::to_string(int(plan.screen.width)) + "x" + std::to_string(int(plan.screen.height));
    const std::string storedPath = plan.folder + "/" + name + "-" + size + ".png";
    const std::string shotPath = gallery::pathFor(plan.journey, name + "-" + size);
    engine::Image* screen = session.picture();
    // Written before any comparison, so the gallery has the shot whichever way the check ends.
    if (!screen->savePng(shotPath)) throw Failure("cannot write " + shotPath);
    std::cout << "       " + shotPath + "\n";

    // The reduced picture is what is compared and what is stored on acceptance; the full one goes
    // to the gallery and gets the marks.
    const Ref<Image> current = stored::reduced(*screen);
    const Ref<Image> earlier = stored::read(storedPath);
    const bool fits = earlier && earlier->width() == current->width() && earlier->height() == current->height();
    // Stays empty both when there is no earlier picture and when its size differs. The failures
    // below tell the two apart.
    const auto comparison = fits ? std::optional(stored::compare(*earlier, *current)) : std::nullopt;
    if (comparison) std::cout << "       " + percent(comparison->shareDiffering) + " of the pixels differ\n";
    // Comes before the accepting branch, so a stored picture that is still alike is not rewritten.
    if (comparison && comparison->isAlike()) return;

    if (plan.accepts) {
        if (!stored::write(*current, storedPath)) throw Failure("cannot write " + storedPath);
        std::cout << "       accepted as " + storedPath + "\n";
        return;
    }
    const std::string accept =
        "If the change is meant, accept the new pictures with: " + engine::files::programFolder() + "drive --accept " +
        plan.file;
    // Must precede the next check: a missing picture leaves the comparison empty too, and would be
    // reported as one of the wrong size.
    if (!earlier) throw Failure("there is no stored picture " + storedPath + ". " + accept);
    if (!comparison) throw Failure(storedPath + " was not taken on a screen of " + size + ". " + accept);
    const std::string differencePath = gallery::pathFor(plan.journey, name + "-" + size + "-difference");
    stored::marked(*screen, *comparison)->savePng(differencePath);
    throw Failure("the screen differs from " + storedPath + " in " + percent(comparison->shareDiffering) +
                  " of its pixels, and only " + percent(stored::SHARE_DIFFERING) + " may. Where it differs is marked " +
                  "in " + differencePath + ". " + accept);
}

void limitDrawCalls(Session& session, Arguments& arguments) {
    const double limit = arguments.number();
    // Counts the calls of a frame drawn here and now. The limit itself is allowed: with 100, a
    // frame of 100 calls passes and one of 101 fails.
    const int calls = session.draw();
    std::cout << "       " << calls << " draw calls\n";
    if (calls > limit) throw Failure("the frame takes too many draw calls");
}

// awaitState runs while this table is built and yields one action per row. Its last argument names
// the state opposite to the expected one, for the failure message.
const Verb verbs[] = {
    {"see", "TARGET [within SECONDS]", "waits until the target shows, 5 virtual seconds unless said", see},
    {"gone", "TARGET [within SECONDS]", "waits until the target does not show", gone},
    {"count", "N TARGET", "waits until exactly so many show", count},
    {"enabled", "TARGET", "expects a control to be enabled", awaitState(&Control::isEnabled, true, "disabled")},
    {"disabled", "TARGET", "expects a control to be disabled", awaitState(&Control::isEnabled, false, "enabled")},
    {"selected", "TARGET", "expects a control to be selected", awaitState(&Control::isSelected, true, "not selected")},
    {"grey", "TARGET", "expects a picture to be drawn in grey", grey},
    {"apart", "TARGET and TARGET", "expects the boxes of the two not to overlap", apart},
    {"near", "POINTS TARGET and TARGET", "expects the boxes of the two to be at most so far apart", near},
    {"inside", "TARGET [of TARGET]",
     "expects what the target draws (a label's letters) inside the window, or inside the other's box", inside},
    {"font", "SIZE TARGET", "expects a label's letters to be drawn at that size, after any shrinking", fontSize},
    {"tree", "[all] [TARGET]", "prints the nodes; with all, the hidden and nameless ones too", tree},
    {"screen", "", "prints the views, buttons and texts in short",
     [](Session& session, Arguments&) { std::cout << summarise(session.host().roots()); }},
    {"shot", "NAME", "puts a picture into the gallery", shot},
    {"compare", "NAME", "puts a picture into the gallery and expects it to look like NAME-WxH.png beside the script",
     compare},
    {"drawcalls", "N", "expects a frame to take at most so many draw calls", limitDrawCalls},
};

}  // namespace
}  // namespace drive
