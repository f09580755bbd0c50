/*
 * Tests how rewards turn into pictures: the small and medium icons, the equipment slot with its
 * arrow, the reward grid and the preview popup. Rewards are written as short texts of kind, id or
 * amount, parsed and handed to a view, whose sprites and events are then compared. Many tests give
 * one view several rewards in a row, because views are reused and must drop the state of the item
 * before. Events are collected by name in one list, which also fixes their order.
 */
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallRichDisplay.h"
#include "Classes/views/shared/LRewardView.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/RewardLooks.h"
#include "engine/controls/Button.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

using testing::ElementsAre;

namespace {

class Icons : public support::ViewTest {
protected:
    Icons() { support::loadSampleWorld(); }

    // Parses the text as a list and keeps its first reward, so a text should hold exactly one.
    static LReward* reward(const std::string& text) { return LReward::parsePreviewRewards(text).first(); }
    // Records the bare name of the event, so events of several sources can be compared in a single
    // sequence.
    void note(mlib::MEventDispatcher* source, const char* event) {
        source->addEventListener(event, [this, event] { posted.push_back(event); });
    }

    std::vector<std::string> posted;
};

TEST_F(Icons, EachKindOfRewardHasItsFrameAndPicture) {
    const struct {
        const char* text;
        unsigned star;
        const char* picture;
        const char* amount;
        bool isCharacter;
    } cases[] = {
        {"m,10441", 4, "images/10440_spt.jpg", "", true},
        {"rm,5", 5, "main_random_5.png", "", true},
        {"rm,3", 3, "", "", true},
        {"rm,0", 1, "", "", true},
        {"rg,2", 2, "images/gem_random_2.png", "", false},
        {"p,3101", 3, "images/10130_spt.jpg", "", true},
        {"cash,500", 1, "images/diamond_spt.jpg", "500", false},
        {"coin,500", 1, "images/gold_spt.jpg", "", false},
        {"vip,7", 1, "misc_vip.png", "", false},
        {"mount,999", 1, "", "", false},
    };
    for (const auto& [text, star, picture, amount, isCharacter] : cases) {
        const SmallIconLook look = small_icon_look(*reward(text), false, true);
        EXPECT_EQ(std::tie(look.star, look.picture, look.amount, look.isCharacter),
                  std::tie(star, picture, amount, isCharacter))
            << text;
    }
    auto* prop = reward("p,101");
    // A single prop shows no number; counting starts at 2.
    prop->param(1);
    EXPECT_EQ(small_icon_look(*prop, false, false).amount, "");
    prop->param(2);
    EXPECT_EQ(small_icon_look(*prop, false, false).amount, "2");
}

TEST_F(Icons, AnUndiscoveredCardIsDeadOnlyWhileItShows) {
    // Starts from an empty collection and adds 10230 alone, which leaves 10130 undiscovered.
    memory.achievements(parse<LUserAchievements>("{}"));
    memory.achievements()->collection().insert(10230);
    auto* icon = show<LCardViewSmall>();
    note(icon, LCardViewSmall::EVENT_TAPPED);
    note(icon, events::QUEST_VIEW_TOUCHED);
    icon->checkIfGray(true);

    icon->data(reward("m,10130"));
    tap(icon);
    // The undiscovered card withholds its own tap event but still tells the quest code of the
    // touch. The exchange empties the list, so the next check sees new events alone.
    EXPECT_THAT(std::exchange(posted, {}), ElementsAre(events::QUEST_VIEW_TOUCHED));

    icon->data(reward("m,10230"));
    // The same icon must come alive again with a discovered card; a dead state kept from 10130
    // would lose the first event.
    tap(icon);
    EXPECT_THAT(std::exchange(posted, {}), ElementsAre(LCardViewSmall::EVENT_TAPPED, events::QUEST_VIEW_TOUCHED));

    icon->isIgnoreTap(true);
    icon->reloadData();
    tap(icon);
    EXPECT_THAT(posted, ElementsAre(events::QUEST_VIEW_TOUCHED));
}

TEST_F(Icons, OnlyTheShownPictureOfASixStarItemShines) {
    auto* icon = show<LCardViewSmall>();
    // Applies a new shine to both pictures and reads them back while it still exists. A picture
    // may have no sprite, so that is checked before its shader.
    const auto shining = [&] {
        CardShine shine;
        shine.setOn(icon->isShining());
        shine.apply({icon->cardSprite(), icon->equipSprite()});
        const auto has = [](mlib::MRemoteSprite* picture) {
            return picture->getSprite() && picture->getSprite()->shader();
        };
        return std::pair(has(icon->cardSprite()), has(icon->equipSprite()));
    };
    icon->data(reward("m,10362"));
    EXPECT_EQ(shining(), std::pair(true, false));
    // The card picture is now the hidden one and must lose the shader it had a moment ago, or both
    // would shine.
    icon->data(reward("e,60160"));
    EXPECT_EQ(shining(), std::pair(false, true));
    icon->data(reward("cash,1"));
    EXPECT_EQ(shining(), std::pair(false, false));
}

TEST_F(Icons, TheMediumViewForgetsItsEarlierItem) {
    auto* view = show<LCardViewMedium>();
    view->reloadFromReward(reward("m,11151"));
    EXPECT_TRUE(view->layerForm()->isVisible());
    EXPECT_EQ(view->spriteBG()->srcPath(), "card_bg_purple_m.png");

    // A mount replaces the card, so the card's form layer and the card itself must both go.
    view->userMount(LUserMount::create(LMountSpec::getMountSpecById(8001)));
    EXPECT_FALSE(view->layerForm()->isVisible());
    EXPECT_EQ(view->userCard(), nullptr);

    // A bare spec in turn drops the player's own mount, so the view does not mix data of 8001 with
    // those of 8002.
    view->mountSpec(LMountSpec::getMountSpecById(8002));
    EXPECT_EQ(view->userMount(), nullptr);

    view->reloadFromReward(reward("p,3106"));
    EXPECT_TRUE(view->spriteFragmentMask()->isVisible());
    // For a prop the context is its spec, the very object the lookup returns, so the pointers can
    // be compared.
    EXPECT_EQ(view->getRwdContextForCardScoll(), LPropSpec::getPropById(3106));
}

TEST_F(Icons, AnEquipmentSlotPointsUpOnlyAtWhatCanBePaid) {
    auto* slot = show<LCardViewSmallRichDisplay>();
    const Ref sword(reward("e,60120"));
    // Sets the coins first and then hands over the same reward again, since the slot works out its
    // arrow when it gets a reward. An empty string stands for a hidden arrow.
    const auto arrowWith = [&](int coins) {
        memory.hostProfile()->coin(coins);
        slot->reward(sword);
        return slot->spriteArrow()->isVisible() ? slot->spriteArrow()->imageName() : "";
    };
    const Point home = slot->spriteArrow()->position();
    EXPECT_EQ(arrowWith(100000), "btn_arrow_1.png");
    // Gives the arrow time to move away from its place, so that the later comparison with home
    // means something.
    run(0.5f);
    EXPECT_EQ(arrowWith(0), "");
    run(0.5f);
    // A stopped arrow must return to where it began, or it would wander a little with each reward.
    EXPECT_EQ(slot->spriteArrow()->position(), home);

    // At its highest level the sword can no longer be levelled up, so the other arrow, for fusing,
    // comes into play. It needs the materials as well as coins, and taking either away hides it.
    sword->equipItem()->level(sword->equipItem()->maxLevel());
    EXPECT_EQ(arrowWith(100000), "") << "the materials are missing";
    for (const auto& [prop, needed] : sword->equipItem()->getFusePropsMap()) memory.setPropAmount(prop, needed);
    EXPECT_EQ(arrowWith(100000), "btn_arrow_2.png");
    EXPECT_EQ(arrowWith(0), "");
}

TEST_F(Icons, TheGridKeepsTooltipsOverItself) {
    using mlib::MToolTipPosition;
    auto* view = add(engine::loadLayout<LRewardView>("RewardGrid", engine::winSize()));
    view->data(LReward::parsePreviewRewards("cash,1;cash,2;cash,3;cash,4;cash,5;cash,6"));
    std::vector<MToolTipPosition> positions;
    for (auto* icon : view->grid()->nodes())
        positions.push_back(view->onPrepareShowToolTip(cast<LCardViewSmall>(icon)).position);
    // Five icons fill a row: the outer two on either side turn their tooltips inwards and the
    // middle one is centred. The sixth begins the second row and is on the left again.
    EXPECT_THAT(positions, ElementsAre(MToolTipPosition::Left, MToolTipPosition::Left, MToolTipPosition::Center,
                                       MToolTipPosition::Right, MToolTipPosition::Right, MToolTipPosition::Left));
    // Diamonds are listed with their amount and a single prop by its name alone, while the spirit
    // leaves an empty line.
    EXPECT_EQ(LRewardView::summaryOf(LReward::parsePreviewRewards("cash,300;spirit,7001,1;p,2103")),
              "Вы получили:\n300 Алмазы\n\n" + LPropSpec::getPropById(2103)->name() + "\n");
}

TEST_F(Icons, ThePreviewMergesCopiesAndReportsItsButton) {
    const auto rewards = LComplexReward::parsePreviews("cash,100;p,101;m,10130;exp,9;cash,50;p,102;p,101;m,10130");
    // Merging adds up cash to 150 and the two props 101 to 2. Doing it twice shows that the list
    // passed in stays unchanged: if the 50 were added to the original entry, the second result
    // would be 200.
    for (int time = 0; time < 2; ++time)
        EXPECT_THAT(each(LRewardsPreview::merge(rewards), &LComplexReward::amount), ElementsAre(150, 2, 1, 1, 1));

    auto* preview = LRewardsPreview::showRewardsPreview(LRewardsPreview::PREVIEW_WITH_CHOICE, rewards, "Разобрать",
                                                        [this](const std::string& key) { posted.push_back(key); });
    note(preview, LRewardsPreview::EVENT_CLOSE);
    EXPECT_EQ(preview->tableView()->cellCount(), 6u);
    run(1);
    tap(preview->btnLeft());
    // The popup reports its closing before the button's key, so the callback can open another
    // dialog without this one in the way.
    EXPECT_THAT(posted, ElementsAre(LRewardsPreview::EVENT_CLOSE, LRewardsPreview::BUTTON_LEFT));
    EXPECT_TRUE(mlib::MScreenManager::isAllPopupsClosed());
}

TEST_F(Icons, GreyModeDimsCardsAndPropsButNoCurrency) {
    auto* icon = show<LCardViewSmall>();
    // Grey is set once, before the first reward, and must hold for each reward that follows; 128
    // is about half of the full 255.
    icon->setGray(true);
    for (auto [text, brightness] : {std::pair{"m,10130", 128}, {"p,101", 128}, {"cash,1", 255}}) {
        icon->data(reward(text));
        // Which of the two sprites carries the picture depends on the reward, so the visible one
        // is measured.
        const auto* picture = icon->cardSprite()->isVisible() ? icon->cardSprite() : icon->equipSprite();
        EXPECT_EQ(picture->color().r, brightness) << text;
    }
}

TEST_F(Icons, OneRotatingFrameRunsAtATime) {
    auto* icon = show<LCardViewSmall>();
    icon->data(reward("m,10441"));
    const size_t parts = icon->childCount();
    icon->showRotateAction();
    // The second call must replace or keep the running frame: one extra child in all, and none
    // after stopping.
    icon->showRotateAction();
    EXPECT_EQ(icon->childCount(), parts + 1);
    EXPECT_EQ(icon->spriteRotate()->color(), Color3(138, 248, 255));
    icon->stopRotateAction();
    EXPECT_EQ(icon->childCount(), parts);
}

}  // namespace
