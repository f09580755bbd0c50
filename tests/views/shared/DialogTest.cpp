#include "Classes/specs/LConversationConfigSpec.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTalkLayer.h"
#include "engine/controls/Button.h"
#include "engine/text/Label.h"
#include "tests/support/ViewTest.h"

using testing::ElementsAre;

namespace {

constexpr unsigned TALK = 5;
constexpr Point ELSEWHERE{20, 900};

class Dialog : public support::ViewTest {
protected:
    Dialog() {
        conversation->conversation_id(TALK);
        target->setPreferredSize({100, 60});
        target->setPosition(320, 600);
        target->setTouchPriority(-3);
        target->onTap([this] { heard.push_back("target"); });
    }

    LDialogueConfigSpec* addLine(const std::string& text, bool isGuide = false) {
        auto* line = addRow<LDialogueConfigSpec>();
        line->dialogue_id(++lineCount);
        line->card_id(LDialogueConfigSpec::SPEAKER_HELPER);
        line->content(text);
        line->temp(isGuide);
        conversation->dialogue() += (lineCount > 1 ? "," : "") + std::to_string(lineCount);
        return line;
    }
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
    talk->setShowtTextEffect(label, "");
    EXPECT_EQ(label->text(), "old");

    talk->setShowtTextEffect(label, " a   b c d e f ");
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
    for (unsigned id : {0u, TALK, TALK + 1}) EXPECT_EQ(LDialogView::showConversation(id), nullptr);
}

TEST_F(Dialog, ATapCancelsTheAutomaticAdvance) {
    for (const char* text : {"one", "two", "three"}) addLine(text);
    const auto dialog = watched(LDialogView::showConversation(TALK));
    run(5);
    tap(target);
    run(5);
    EXPECT_EQ(dialog->lblText()->text(), "two ");
    run(30);
    EXPECT_EQ(dialog->lblText()->text(), "three ");
    tap(ELSEWHERE);
    dialog->close();
    EXPECT_THAT(heard, ElementsAre("typed", "closed"));
}

TEST_F(Dialog, AGuideLineLetsOnlyItsTargetBeTapped) {
    addLine("Tap it", true);
    const auto dialog = watched(LDialogView::showConversation(TALK, target));
    EXPECT_EQ(target->touchPriority(), -99);
    run(1);
    tap(ELSEWHERE);
    tap(target);
    EXPECT_THAT(heard, ElementsAre("typed", "closed", "target"));
    EXPECT_EQ(target->touchPriority(), -3);
}

TEST_F(Dialog, AGuideLineWithoutATargetLetsTouchesThrough) {
    addLine("Go on", true);
    const auto dialog = watched(LDialogView::showConversation(TALK));
    tap(target);
    EXPECT_THAT(heard, ElementsAre("closed", "target"));
}

TEST_F(Dialog, ItStaysOnItsLastLineWhenNotToClose) {
    addLine("The end");
    const auto dialog = watched(LDialogView::showConversation(TALK, target, nullptr, false, nullptr, false));
    run(1);
    for (int taps = 0; taps < 3; ++taps) tap(ELSEWHERE);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_THAT(heard, ElementsAre("typed"));
}

TEST_F(Dialog, ItCanBeLeftWhenItsTargetHasGone) {
    addLine("Tap it", true);
    const auto dialog = watched(LDialogView::showConversation(TALK, target));
    target->removeFromParent();
    run(1);
    tap(ELSEWHERE);
    EXPECT_THAT(heard, ElementsAre("typed", "closed"));
}

TEST_F(Dialog, TheBoxGrowsWithItsTextAndStaysOnTheScreen) {
    auto* line = addLine("Short");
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
    run(4);
    EXPECT_TRUE(dialog->layerContainer()->worldBoundingBox().contains(dialog->lblText()->worldBoundingBox().origin));
}

}  // namespace
