/*
 * Tests the dialog that types out the lines of a conversation, and the guide lines in it that
 * steer the player to a target. The fixture builds a conversation row and a target button; a test
 * adds lines, opens the dialog by the conversation's id and moves time on with run and touches
 * with tap. Button and dialog write into one shared list, so the tests check not just what
 * happened but in which order. Lines have to be added before the dialog opens, as a conversation
 * without lines shows nothing.
 */
#include "Classes/specs/LConversationConfigSpec.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTalkLayer.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/support/ViewTest.h"

using testing::ElementsAre;

namespace {

constexpr unsigned TALK = 5;
// Lies well outside the target, which spans 270 to 370 across and 570 to 630 up at its usual
// place.
constexpr Point ELSEWHERE{20, 900};

class Dialog : public support::ViewTest {
protected:
    Dialog() {
        conversation->conversation_id(TALK);
        target->setPreferredSize({100, 60});
        target->setPosition(320, 600);
        // An arbitrary but recognisable priority, so a test can tell whether the dialog has put
        // the old one back.
        target->setTouchPriority(-3);
        target->onTap([this] { heard.push_back("target"); });
    }

    // Adds a row and appends its id to the conversation's comma-separated list, so lines show in
    // the order of the calls. The first id gets no comma before it.
    LDialogueConfigSpec* addLine(const std::string& text, bool isGuide = false) {
        auto* line = addRow<LDialogueConfigSpec>();
        line->dialogue_id(++lineCount);
        line->card_id(LDialogueConfigSpec::SPEAKER_HELPER);
        line->content(text);
        line->temp(isGuide);
        conversation->dialogue() += (lineCount > 1 ? "," : "") + std::to_string(lineCount);
        return line;
    }
    // Returns a Ref so that the dialog can still be asked about after it has closed.
    Ref<LDialogView> watched(LDialogView* dialog) {
        dialog->addEventListener(LDialogView::EVENT_SHOW_ALL, [this] { heard.push_back("typed"); });
        dialog->addEventListener(LDialogView::EVENT_CLOSED, [this] { heard.push_back("closed"); });
        return dialog;
    }

    LConversationConfigSpec* conversation = addRow<LConversationConfigSpec>();
    engine::Button* target = add(engine::Button::create());
    unsigned lineCount = 0;
};

TEST_F(Dialog, WordsFollowTheClock) {
    auto* talk = add(LTalkLayer::create());
    auto* label = add(engine::Label::create("old"));
    talk->addEventListener(LTalkLayer::EVENT_TALK_HAS_SHOW_ALL, [this] { heard.push_back("typed"); });
    // An empty text leaves the label as it was, whereas a text of blanks, further down, clears it.
    talk->setShowtTextEffect(label, "");
    EXPECT_EQ(label->text(), "old");

    talk->setShowtTextEffect(label, " a   b c d e f ");
    // Words appear by elapsed time, not one per call: 0.01 seconds show the first, and a single
    // step of 0.2 seconds then adds three. Runs of blanks shrink to one, and a blank follows the
    // last word too.
    talk->updateWords(0.01f);
    EXPECT_EQ(label->text(), "a ");
    talk->updateWords(0.2f);
    EXPECT_EQ(label->text(), "a b c d ");
    run(1);
    talk->setShowtTextEffect(label, "  ");
    run(1);
    EXPECT_EQ(label->text(), "");
    EXPECT_THAT(heard, ElementsAre("typed", "typed"));
}

TEST_F(Dialog, NothingShowsWithoutLines) {
    // The three ids stand for no conversation, one whose list of lines is empty, and one that has
    // no row.
    for (unsigned id : {0u, TALK, TALK + 1}) EXPECT_EQ(LDialogView::showConversation(id), nullptr);
}

TEST_F(Dialog, ATapCancelsTheAutomaticAdvance) {
    for (const char* text : {"one", "two", "three"}) addLine(text);
    const auto dialog = watched(LDialogView::showConversation(TALK));
    run(5);
    tap(target);
    // Five seconds after the tap the second line must still stand; an advance left pending from
    // the first line could have skipped it. The longer wait then shows that the dialog still moves
    // on by itself.
    run(5);
    EXPECT_EQ(dialog->lblText()->text(), "two ");
    run(30);
    EXPECT_EQ(dialog->lblText()->text(), "three ");
    tap(ELSEWHERE);
    dialog->close();
    // The typed event comes once for the three lines, not once for each, and the tap on the last
    // line together with close() gives a single closed event.
    EXPECT_THAT(heard, ElementsAre("typed", "closed"));
}

TEST_F(Dialog, AGuideLineLetsOnlyItsTargetBeTapped) {
    addLine("Tap it", true);
    const auto dialog = watched(LDialogView::showConversation(TALK, target));
    // While the guide line is open the target's priority is moved from -3 to -99, so that its
    // touch gets past the dialog. It must be put back on closing, or the button would keep
    // outranking other controls.
    EXPECT_EQ(target->touchPriority(), -99);
    run(1);
    tap(ELSEWHERE);
    tap(target);
    // The tap elsewhere leaves no trace. The tap on the target closes the dialog first and then
    // runs the button's own action, so that action finds the dialog already closed.
    EXPECT_THAT(heard, ElementsAre("typed", "closed", "target"));
    EXPECT_EQ(target->touchPriority(), -3);
}

TEST_F(Dialog, AGuideLineWithoutATargetLetsTouchesThrough) {
    addLine("Go on", true);
    const auto dialog = watched(LDialogView::showConversation(TALK));
    // No time has passed, so the line is not fully typed yet; the one tap still closes the dialog
    // and reaches the button under it.
    tap(target);
    EXPECT_THAT(heard, ElementsAre("closed", "target"));
}

TEST_F(Dialog, ItStaysOnItsLastLineWhenNotToClose) {
    addLine("The end");
    // The sixth argument, false, keeps the dialog open at its end. Three taps must then neither
    // close it nor repeat the typed event.
    const auto dialog = watched(LDialogView::showConversation(TALK, target, nullptr, false, nullptr, false));
    run(1);
    for (int taps = 0; taps < 3; ++taps) tap(ELSEWHERE);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_THAT(heard, ElementsAre("typed"));
}

TEST_F(Dialog, ItCanBeLeftWhenItsTargetHasGone) {
    addLine("Tap it", true);
    const auto dialog = watched(LDialogView::showConversation(TALK, target));
    // A guide line waits for its target, so if that has left the scene, a tap anywhere has to do,
    // or the player would be stuck.
    target->removeFromParent();
    run(1);
    tap(ELSEWHERE);
    EXPECT_THAT(heard, ElementsAre("typed", "closed"));
}

// The arrow's tip stays on what the ring circles all through its bob, below the top strip and in it, and follows the
// ring where it stands beside its target's centre.
TEST_F(Dialog, TheArrowPointsIntoWhatTheRingCircles) {
    addLine("Tap it", true);
    const float top = engine::winSize().height;
    const struct {
        Point at;
        Size size;
        Point ringOffset;
        bool isBelow;
    } cases[] = {{{320, 40}, {104, 104}, {}, false},
                 {{320, top - 40}, {100, 60}, {}, true},
                 {{200, 500}, {160, 56}, {-36, 0}, false}};
    for (const auto& [at, size, ringOffset, isBelow] : cases) {
        target->setPreferredSize(size);
        target->setPosition(at);
        auto* dialog = LDialogView::showConversation(TALK, target, target, true, target, true, ringOffset);
        run(1);
        const Rect area = dialog->markedArea();
        // The offset is divided by the content scale factor on its way to the screen: with a
        // factor of 2, -36 would move the ring by 18.
        EXPECT_EQ(area.midX(),
                  target->worldBoundingBox().midX() + ringOffset.x / engine::director().contentScaleFactor());
        const engine::Node* arrow = nullptr;
        // The arrow is recognised by its image among the dialog's direct children, so renaming the
        // image breaks this search and stops at the assertion.
        for (const auto& child : dialog->children())
            if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
                sprite && sprite->imageName() == "misc_newbie_instruction_arrow.png")
                arrow = sprite;
        ASSERT_NE(arrow, nullptr);
        // Thirty steps of a thirtieth of a second follow the arrow for one second of its movement.
        for (int frame = 0; frame < 30; ++frame) {
            const Rect box = arrow->worldBoundingBox();
            // An arrow below its target points up, so its tip is the upper edge; one above points
            // down with its lower edge.
            const Point tip{box.midX(), isBelow ? box.maxY() : box.minY()};
            EXPECT_NEAR(tip.x, area.midX(), 0.5f);
            // A low control may see the tip reach a little over its edge, where the drawn point still lies inside.
            const Rect reach{area.origin - Point{0, 3}, Size{area.size.width, area.size.height + 6}};
            EXPECT_TRUE(reach.contains(tip)) << "at " << tip.x << "," << tip.y << " in frame " << frame;
            run(1.f / 30);
        }
        dialog->close();
    }
}

// The table's place for the box holds unless the box would hide what the line points at, its ring or its arrow; then
// the box moves as little as it can, to just above or below them.
TEST_F(Dialog, TheBoxLeavesWhatItPointsAtInSight) {
    auto* line = addLine("Tap it", true);
    const float top = engine::winSize().height;
    const struct {
        int location;
        Point at;
        bool staysPut;
    } cases[] = {
        {0, {320, 40}, false}, {50, {320, top / 2}, false}, {100, {320, top - 40}, false}, {100, {320, 100}, true}};
    for (const auto& [location, at, staysPut] : cases) {
        line->location(location);
        target->setPosition(at);
        // The same line opened without a target gives the place the table asks for, as a reference
        // for the guided dialog.
        auto* unguided = LDialogView::showConversation(TALK);
        const Rect table = unguided->viewContent()->boundingBox();
        unguided->close();
        auto* dialog = LDialogView::showConversation(TALK, target);
        run(1);
        const Rect box = dialog->viewContent()->boundingBox();
        // What must stay visible is the marked area and the whole target, which may be larger than
        // its ring.
        const Rect kept = dialog->markedArea().united(target->worldBoundingBox());
        EXPECT_TRUE(box.minY() >= 20 - 1 && box.maxY() <= top - 20 + 1) << location;
        if (staysPut) {
            EXPECT_EQ(box, table) << location;
        } else {
            EXPECT_FALSE(box.intersects(kept)) << location;
            // Measures how far the box is from a gap of 12 above or below the kept area and takes
            // the nearer side. Less than 100 beyond that is accepted, which bounds how far the box
            // may be moved away.
            EXPECT_LT(std::min(std::abs(box.minY() - 12 - kept.maxY()), std::abs(kept.minY() - box.maxY() - 12)), 100)
                << location;
        }
        dialog->close();
    }
}

TEST_F(Dialog, TheBoxGrowsWithItsTextAndStaysOnTheScreen) {
    auto* line = addLine("Short");
    // The location is a percentage of the height, and the box keeps 20 from the screen's edges: 0
    // and 3 both end at the lower limit, 97 and 100 at the upper one.
    const auto boxAt = [&](int location) {
        line->location(location);
        return LDialogView::showConversation(TALK)->viewContent()->boundingBox();
    };
    const float height = engine::winSize().height;
    EXPECT_EQ(boxAt(0).minY(), 20);
    EXPECT_EQ(boxAt(3).minY(), 20);
    EXPECT_EQ(boxAt(50).center().y, height / 2);
    EXPECT_EQ(boxAt(97).maxY(), height - 20);
    EXPECT_EQ(boxAt(100).maxY(), height - 20);

    for (int words = 0; words < 60; ++words) line->content() += " word";
    auto* dialog = LDialogView::showConversation(TALK);
    // Gives all 61 words time to appear, so the label has its full height when it is measured.
    run(4);
    // The origin is the label's lower left corner, the first to leave the container if the box did
    // not grow with the text.
    EXPECT_TRUE(dialog->layerContainer()->worldBoundingBox().contains(dialog->lblText()->worldBoundingBox().origin));
}

}  // namespace
