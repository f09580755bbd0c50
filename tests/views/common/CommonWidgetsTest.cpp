/*
 * Checks the shared widgets: themed labels and buttons, sound, alerts, overlays, tips, skill icons
 * and the helpers that lay out rows and columns. Many widgets are loaded from a line of markup, so
 * attributes are tested together with the class that reads them. Sounds played land in the shared
 * list `heard`, which shows whether a tap got through and in what order things happened. Animated
 * views need run() to step time before their final state can be read. The layout tests need no
 * screen and compare exact coordinates.
 */
#include "Classes/audio/LAudio.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/common/LAbilityView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/common/LLoadingView.h"
#include "Classes/views/common/LPassiveSkillView.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/common/ThemedButtons.h"
#include "Classes/views/common/ThemedLabels.h"
#include "engine/controls/ScrollView.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MScreenManager.h"
#include "tests/support/ViewTest.h"

using engine::Layer;
using mlib::MScreenManager;
using testing::ElementsAre;

namespace {

using CommonWidgets = support::ViewTest;

TEST_F(CommonWidgets, ThemedLabelsTakeTheirLookAndSize) {
    // All classes get the same markup, so the differences come from the class. The short #123
    // means 0x112233, which LLabel, LLabelStrokeBlack and LLabelOverflow keep while the others put
    // their own colour in its place.
    const struct {
        std::string className;
        float size;
        int fill;
        float stroke;
    } cases[] = {{"LLabel", 22, 0x112233, 0},
                 {"LLabelStrokeNormal", 22, 0xffffff, 2},
                 {"LLabelStrokeBlue", 22, 0x8af8ff, 2},
                 {"LLabelTitle", 24, 0xffe527, 2},
                 {"LLabelStrokeBlack", 20, 0x112233, 2},
                 {"LLabelOverflow", 20, 0x112233, 0},
                 {"LGoldenLabel", 26, 0xfff8d2, 1}};
    for (const auto& each : cases) {
        const auto* label = load<engine::Label>("<" + each.className + R"( font="20" fill="#123"/>)");
        EXPECT_EQ(label->fontSize(), each.size) << each.className;
        EXPECT_EQ(label->fillColor(), Color3::hex(each.fill)) << each.className;
        EXPECT_EQ(label->strokeSize(), each.stroke) << each.className;
    }
}

TEST_F(CommonWidgets, OverflowLabelCutsBetweenCharacters) {
    auto* label = LLabelOverflow::create();
    // The limit counts bytes and includes the dots, which leaves 7 for the text. A Cyrillic letter
    // takes two bytes in UTF-8, so only three fit: a fourth would be cut in half.
    for (auto [text, shown] :
         {std::pair{"0123456789", "0123456789"}, {"0123456789a", "0123456..."}, {"Медведь", "Мед..."}}) {
        label->setMaxString(text, 10);
        EXPECT_EQ(label->text(), shown);
    }
}

TEST_F(CommonWidgets, AdjustedButtonsWidenToTheirTitle) {
    const auto* blue = load<engine::Button>(R"(<LButtonBlueAdjust size="100,60" font="20" title="=Обновить"/>)");
    EXPECT_EQ(blue->titleFontSize(), 26);
    // The width becomes the title's plus 40 because that exceeds the 100 asked for; the height
    // stays as given.
    EXPECT_EQ(blue->contentSize(), Size(blue->titleNode()->width() + 40, 60));
    const auto* title = load<engine::Button>(R"(<LButtonTitleAdjust size="100,60" title="=Обновить"/>)");
    EXPECT_EQ(title->width(), title->titleNode()->width() + 124);
    // The short title needs less than 300, so the given width stands: these buttons widen but do
    // not shrink.
    EXPECT_EQ(load<engine::Button>(R"(<LButtonRedAdjust size="300,60" title="=Да"/>)")->width(), 300);
}

TEST_F(CommonWidgets, ButtonsClickUnlessSilencedAndATickedBoxToo) {
    auto* button = load<LControlButton>(R"(<LControlButton size="100"/>)");
    button->isPlayEffect(false);
    tap(button);
    EXPECT_THAT(heard, testing::IsEmpty());
    // The box is already ticked when tapped, and it has to click all the same.
    tap(load<LCheckButton>(R"(<LCheckButton selected="true"/>)"));
    EXPECT_THAT(heard, ElementsAre("button_down.mp3"));
}

TEST_F(CommonWidgets, SoundFollowsTheSwitches) {
    memory.musicOn(false);
    // With music switched off the track is remembered but not started, and resumeMusic() starts it
    // later. Asking for it twice leaves a single entry in `heard`.
    LAudio::playMusic(AudioMusic_t::Battle);
    LAudio::playMusic(AudioMusic_t::Battle);
    EXPECT_FALSE(engine::audio::isMusicPlaying());
    LAudio::resumeMusic();
    EXPECT_TRUE(engine::audio::isMusicPlaying());

    // Neither this number nor the skill name NONE has a sound, so both must pass without an entry
    // in `heard`.
    EXPECT_EQ(LAudio::playEffect(AudioEffect_t{46}), LAudio::NOT_PLAYED);
    LAudio::playSkillEffect("NONE");
    LAudio::pauseAll();
    // Between pauseAll() and resumeAll() an effect is dropped, not kept for later: no alert sound
    // turns up in `heard` after resuming.
    EXPECT_EQ(LAudio::playEffect(AudioEffect_t::Alert), LAudio::NOT_PLAYED);
    LAudio::resumeAll();
    LAudio::playSkillEffect("fire");
    memory.effectOn(false);
    LAudio::playEffect(AudioEffect_t::Alert);
    EXPECT_THAT(heard, ElementsAre("bgm_battle.mp3", "skill_fire.mp3"));
}

TEST_F(CommonWidgets, EveryNumberedSoundIsPackaged) {
    for (int effect = 0; effect <= static_cast<int>(AudioEffect_t::SkillLevelUp); ++effect)
        LAudio::playEffect(AudioEffect_t{effect});
    // Numbers without a sound, such as 46, add nothing, so this counts the effects really heard.
    // It has to change when a sound is added or removed.
    EXPECT_EQ(heard.size(), 83u);
}

TEST_F(CommonWidgets, AlertGrowsForATallBody) {
    // The bodies differ by 40 in height. The background, the title and the close button must all
    // rise by just that much, while the alert as a whole stays centred.
    const LAlertView* plain = LAlertView::ShowAlertWithParameters({.decorator = Layer::create({480, 150})});
    const LAlertView* tall = LAlertView::ShowAlertWithParameters({.decorator = Layer::create({480, 190})});
    for (const char* name : {"spriteBg", "nodeTitleLabelBg", "lblTitle", "btnClose"})
        EXPECT_EQ(tall->findByName(name)->boundingBox().maxY(), plain->findByName(name)->boundingBox().maxY() + 40);
    EXPECT_EQ(tall->boundingBox().center(), engine::winSize().center());
}

TEST_F(CommonWidgets, AlertOfEndlessTextStaysInTheWindowAndCutsIt) {
    std::string endless;
    while (endless.size() < 10000) endless += "Бесконечно длинное имя ";
    const LAlertView* alert = LAlertView::ShowAlert(endless, "", "Нет", "Да");
    const auto* text = dynamic_cast<const engine::Label*>(alert->findByName("lblText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->overflows());
    // Lets the opening animation finish, since the world boxes below depend on the alert's final
    // scale and place.
    run(0.5f);
    for (const char* name : {"spriteBg", "lblTitle", "btnClose", "btn1", "btn2"}) {
        const engine::Node* node = alert->findByName(name);
        // Starts from the node's own rectangle and takes it through all its parents, so any
        // scaling of the alert is included.
        const engine::Rect box = node->nodeToWorld().apply(engine::Rect{{0, 0}, node->contentSize()});
        EXPECT_GE(box.minY(), 0) << name;
        EXPECT_LE(box.maxY(), engine::winSize().height) << name;
    }
}

TEST_F(CommonWidgets, RaisedAlertAnswersThroughLaterPopups) {
    // The answer goes into `heard` along with the sounds, which lets one list prove the order:
    // click, closed event, then the button's key.
    LAlertView* raised = LAlertView::ShowAlertTextWithHighestPriority("", [&](auto& key) { heard.push_back(key); });
    raised->addEventListener(LAlertView::EVENT_ALERT_CLOSED, [&] { heard.push_back("closed"); });
    LAlertView* later = LAlertView::ShowAlertWithText("");
    run(0.5f);
    // Drops the sounds made while the alerts opened, so only the tap's own entries are compared.
    heard.clear();
    tap(raised->findByName("btn1"));
    EXPECT_THAT(heard, ElementsAre("button_down.mp3", "closed", "button1"));
    EXPECT_TRUE(MScreenManager::isOpen(later));
}

TEST_F(CommonWidgets, BusyOverlayBlocksAtOnceAndShowsLater) {
    auto* button = load<LControlButton>(R"(<LControlButton size="100"/>)");
    LLoadingView* overlay = LLoadingView::show();
    const engine::Node* spinner = overlay->findByName("spriteLoading");
    tap(button);
    // The overlay must survive this. It is still there to show its spinner afterwards, and closes
    // only when closePopup() names it.
    MScreenManager::closeAllPopups();
    run(0.27f);
    EXPECT_FALSE(spinner->isVisibleInTree());
    // 0.27 seconds is still too early for the spinner and 0.4 is late enough, so a short wait
    // shows nothing although taps are blocked from the start.
    run(0.13f);
    EXPECT_TRUE(spinner->isVisibleInTree());
    EXPECT_FLOAT_EQ(spinner->rotation(), 90);
    EXPECT_THAT(heard, testing::IsEmpty());
    MScreenManager::closePopup(overlay);
}

TEST_F(CommonWidgets, AbilityCountEndsOnItsTarget) {
    // Counting works upwards and downwards, and an unchanged value still ticks once. 131 does not
    // divide evenly into 12 ticks, so this case shows that the last one lands on the target and
    // not beside it.
    for (auto [from, to, ticks] : {std::tuple{100, 210, 11u}, {0, 131, 12u}, {210, 100, 11u}, {50, 50, 1u}}) {
        // The view has left the screen by itself when its label is read, so the test needs a
        // reference to keep it alive.
        const Ref<LAbilityView> view = LAbilityView::createWithCCB(engine::winSize());
        view->abilityCur(from);
        view->ability(to);
        MScreenManager::popup(view);
        run(2);
        EXPECT_EQ(cast<engine::BitmapLabel>(view->findByName("lblAbility"))->text(), std::to_string(to));
        // Empties the list while reading it, so each case counts only its own ticks.
        EXPECT_EQ(std::exchange(heard, {}).size(), ticks);
        EXPECT_FALSE(view->isRunning());
    }
}

TEST_F(CommonWidgets, BannerShowsOnePanelFromTheNextFrame) {
    auto* banner = cast<LGeneralRewardView>(load<Layer>("<Layer><LGeneralRewardView/></Layer>")->children()[0]);
    EXPECT_GT(banner->showEff(false), 0);
    // showEff() has returned, but the panel is not up until the next frame. Code that reads it at
    // once would still find it hidden.
    EXPECT_FALSE(banner->findByName("viewDefeat")->isVisible());
    run(0.1f);
    EXPECT_TRUE(banner->findByName("viewDefeat")->isVisible());
    EXPECT_FALSE(banner->findByName("viewVictory")->isVisible());
}

TEST_F(CommonWidgets, TipsFrameShrinksToAShortTextAndScrollsALongOne) {
    LFusionTipsView* tips = LFusionTipsView::showFusionTipsView("1");
    auto* scrollView = cast<engine::ScrollView>(tips->findByName("scrollView"));
    EXPECT_EQ(scrollView->height(), 510);
    EXPECT_FALSE(scrollView->isTouchEnabled());
    EXPECT_EQ(tips->findByName("layerTitle")->boundingBox().minY(),
              tips->findByName("layerHolder")->boundingBox().maxY());

    // Sixty line breaks make the text taller than the frame may grow. The frame stops at 920,
    // scrolling is switched on, and the text must start at its top line.
    tips->setTips((std::string(60, '\n') + "1").c_str());
    EXPECT_EQ(tips->findByName("spriteBG")->height(), 920);
    EXPECT_TRUE(scrollView->isTouchEnabled());
    EXPECT_EQ(tips->findByName("lblTips")->worldBoundingBox().maxY(), scrollView->worldBoundingBox().maxY());
}

TEST_F(CommonWidgets, ProfessionIconFollowsItsCardAndTurnsGray) {
    auto* view = load<LProfessionView>(R"(<LProfessionView><MSprite name="spriteProf"/></LProfessionView>)");
    LMainSpec* healer = LMainSpec::create();
    healer->profession(4);
    LUserCard* card = LUserCard::create();
    card->cardSpec(healer);
    // Gray is asked for before there is an icon, so it has to be remembered and applied when the
    // card brings one.
    view->setGray(true);
    view->card(card);
    // This card was given no spec, so it names no profession and the icon of the previous card
    // stays.
    view->card(LUserCard::create());
    EXPECT_EQ(view->spriteProf()->imageName(), "prof_treat.png");
    const Color4 middle = view->spriteProf()->texture()->image()->pixel(24, 24);
    EXPECT_EQ(middle.r, middle.g);
}

TEST(LayoutAdjusters, RowCountsScaledWidths) {
    Layer *first = Layer::create({100, 10}), *second = Layer::create({50, 10});
    first->setPositionX(20);
    second->setScaleX(2);
    // The first node ends at 20 + 100 = 120, and the gap of 10 puts the second at 130. Scaled by 2
    // it is 100 wide and ends at 230, which makes the row 210 long counted from 20.
    EXPECT_EQ(lutils::arrange_nodes_Horizontal(first, {{10, second}}), 210);
    EXPECT_EQ(second->positionX(), 130);
}

TEST(LayoutAdjusters, ColumnKeepsGapsOnlyBetweenNeighbours) {
    Layer *layer = Layer::create({300, 0}), *top = Layer::create({1, 10}), *middle = Layer::create({1, 20});
    Layer* bottom = Layer::create({1, 40});
    // 1 and 2 are the margins above and below, 100 and 200 the gaps. The nodes take 10 + 20 + 40 =
    // 70 and the spacing 303, so 373 in all, and the middle node sits at 373 - 1 - 10 - 100 = 262.
    EXPECT_EQ(lutils::set_auto_prefer_vertical(layer, nullptr, top, middle, bottom, 1, 2, 100, 200), Size(300, 373));
    EXPECT_EQ(middle->positionY(), 262);
    // A hidden node takes both of its gaps with it, leaving 1 + 10 + 40 + 2 = 53.
    middle->setVisible(false);
    EXPECT_EQ(lutils::set_auto_prefer_vertical(layer, nullptr, top, middle, bottom, 1, 2, 100, 200).height, 53);
    EXPECT_EQ(top->positionY(), 52);
}

TEST(LayoutAdjusters, SuitRowsStackUnderTheTitle) {
    const auto row = []() -> lutils::DetailRow {
        return {Layer::create({200, 0}), engine::Scale9Sprite::create(), engine::Label::create("", "", 20, {90, 30}),
                nullptr, engine::Label::create("", "", 20, {90, 50})};
    };
    const std::vector rows{row(), row(), row()};
    rows[1].description->setVisible(false);
    rows[2].nameLayer->setVisible(false);
    // Positions count down from the total of 165. The description at 100 is 50 high, and 10 more
    // lead to row 1 at 40. Hiding a name layer drops its whole row, description included, so row 2
    // adds nothing.
    EXPECT_EQ(lutils::adjust_detail_equip_suit_content(Layer::create(), Layer::create({1, 25}), rows), 165);
    EXPECT_EQ(rows[0].description->positionY(), 100);
    EXPECT_EQ(rows[1].nameLayer->positionY(), 40);
    EXPECT_EQ(rows[2].nameLayer->height(), 0);
}

TEST_F(CommonWidgets, PassiveSkillShowsAPipForEachLevel) {
    auto* skill = cast<LPassiveSkillView>(show<LIconTooltipView>()->findByName("passiveSkillView"));
    const auto pipsFor = [skill](const std::string& config) {
        skill->setSkillByConfig(config, false);
        int shown = 0;
        for (char pip = '1'; pip <= '5'; ++pip)
            shown += skill->findByName(std::string("spriteLevel") + pip)->isVisible();
        return shown;
    };
    // The calls share one view, so their order matters: the empty config follows a level of 2 and
    // must leave it showing.
    EXPECT_EQ(pipsFor("5,2"), 2);
    EXPECT_EQ(pipsFor(""), 2);
    // Level 9 is held at the five pips there are. The config without a level that follows then has
    // to clear them all.
    EXPECT_EQ(pipsFor("7,9"), 5);
    EXPECT_EQ(pipsFor("7"), 0);
}

TEST_F(CommonWidgets, BitmapFontButtonIsScaledInEitherOrderOfItsAttributes) {
    // In the second order the scale is given before the font, so it must be kept until there is a
    // bitmap title to apply it to.
    for (const std::string font :
         {R"(bmfont="font_gold.fnt" bmfont_scale="0.5")", R"(bmfont_scale="0.5" bmfont="font_gold.fnt")"}) {
        auto* button = load<engine::Button>(R"(<MBMFontButton size="200,60" title="12" )" + font + "/>");
        ASSERT_TRUE(cast<engine::BitmapLabel>(button->titleNode())) << font;
        EXPECT_EQ(button->titleNode()->scale(), 0.5f) << font;
    }
}

}  // namespace
