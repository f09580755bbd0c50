/*
 * Checks the enhancing and evolving of cards on two levels: the rule functions are called directly
 * with cards, and the views are opened and operated by tapping nodes found by name. Both kinds
 * share `memory`, which holds the player, the chosen target or source and the materials. A view
 * test must fill it before open(), because open() loads the view at once. After that press() and
 * named() search the whole running scene, so they also reach the dialogs that a tap brings up.
 */
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/growth/EnhanceRules.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/growth/LEnhancePreviewView.h"
#include "Classes/views/growth/LEvolveEntryView.h"
#include "Classes/views/growth/LMainSceneGrowthView.h"
#include "tests/views/cardlist/CardListTest.h"

using namespace growth;
using mlib::tr;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using Cards = Array<LUserCard>;

namespace {

class Growth : public CardListTest {
protected:
    static constexpr unsigned GRUB = 50110, ANT = 50210, PUMPKIN = 50720, SEEDLING = 90420, GREAT_CHESTNUT = 90450;
    static constexpr unsigned HERB = 4101;

    // The view is added to the scene before reloadData(), so that named() can find its nodes and
    // the first load already reads what the test put in memory.
    template <class View>
    View* open() {
        auto* view = add(View::createWithCCB({640, 1004}));
        view->reloadData();
        return view;
    }
    template <class T = engine::Label>
    static T* named(const std::string& name) {
        return cast<T>(engine::director().runningScene()->findByName(name));
    }
    // Taps the middle of the node's box in world coordinates, then lets half a second run, so that
    // a dialog opened by the tap can be read by the next named().
    static void press(const std::string& name) {
        const Rect box = named<engine::Node>(name)->worldBoundingBox();
        tap({box.midX(), box.midY()});
        run(0.5f);
    }
    // Copies the pointers into a vector for ElementsAre, which therefore compares the identity and
    // order of the cards, not their contents.
    static std::vector<LUserCard*> listed(const Cards& cards) {
        std::vector<LUserCard*> result;
        for (LUserCard* card : cards) result.push_back(card);
        return result;
    }
    /// A seedling on the evolve page, with the coins for it.
    void chooseSeedling() {
        memory.hostProfile()->coin(10000);
        memory.evolveSrcCard(own(SEEDLING));
        // The target is derived from the source card, so the source has to be in memory first.
        memory.evolveDstCard(memory.evolveSrcCard()->createEvolveTargetCard());
    }
};

TEST_F(Growth, OnlySixSlotsCountButEveryMaterialWarns) {
    // The three cards end up in two slots, while experience and cost cover all three. The gear is
    // on the last card.
    auto materials = Cards::create({own(GRUB), own(ANT), own(GRUB)});
    arm(materials.last(), 2);
    EnhancePlan plan = planEnhancement(materials);
    EXPECT_EQ(plan.slots.size(), 2u);
    EXPECT_EQ(plan.exp, 180u);
    EXPECT_EQ(plan.cost, 90u);
    EXPECT_TRUE(plan.hasUpgradedEquip);

    // Four chestnuts fill the four slots still free and add 4 * 16000. The wolf then finds no
    // slot: the sum stays at 64180 and unplacedCount becomes 1, yet its stars still raise
    // hasHighStar.
    for (int count = 0; count < 4; ++count) materials.add(own(GREAT_CHESTNUT));
    EXPECT_FALSE(planEnhancement(materials).hasHighStar);
    materials.add(own(WOLF));
    plan = planEnhancement(materials);
    EXPECT_EQ(plan.exp, 180u + 4 * 16000);
    EXPECT_EQ(plan.unplacedCount, 1u);
    EXPECT_TRUE(plan.hasHighStar);
}

TEST_F(Growth, TheBarStopsOnceALevelAndNeverOnTheTopOne) {
    LUserCard* fox = own(FOX);
    const unsigned twoLevels = requirement(fox, 1) + requirement(fox, 2);
    // The list has one entry for each level the bar runs through. Experience for exactly one level
    // gives a full bar and then 0 on level 2; half of the third requirement on top of two levels
    // gives 100, 100 and about 50. From 19 to the top level 20 there is just the one full bar,
    // however much experience is left over.
    EXPECT_THAT(calculatePercent(own(FOX), requirement(fox, 1), 2), ElementsAre(100, 0));
    EXPECT_THAT(calculatePercent(fox, twoLevels + requirement(fox, 3) / 2, 3), ElementsAre(100, 100, FloatNear(50, 1)));
    EXPECT_THAT(calculatePercent(own(FOX, 19), 1000000, 20), ElementsAre(100));
}

TEST_F(Growth, AutoAddTakesFreeLowCardsUntilTheyAreEnough) {
    LUserCard* target = own(GRUB, 9);
    LUserCard* ant = own(ANT);
    LUserCard* grub = own(GRUB);
    LUserCard* pumpkin = own(PUMPKIN);
    own(PUMPKIN)->locked(true);
    own(PUMPKIN)->inMission(true);
    own(WOLF);
    own(FOX);
    // Left out are the target itself, the locked pumpkin, the one on a mission, the wolf and the
    // fox. The order matters, because addUntilEnough takes from the front: below, the pumpkin
    // alone is enough for the level 9 grub.
    EXPECT_THAT(listed(autoAddCandidates(target, {})), ElementsAre(pumpkin, grub, ant));
    EXPECT_THAT(listed(autoAddCandidates(target, Cards::create({grub}))), ElementsAre(pumpkin, ant));
    EXPECT_THAT(listed(addUntilEnough(target, {}, autoAddCandidates(target, {}))), ElementsAre(pumpkin));

    // The ant and the five level 2 grubs take all six slots. Of the three candidates the pumpkin
    // and the level 1 grub need a slot of their own and are passed over, but the ant joins the ant
    // already there, which makes seven cards.
    auto full = Cards::create({own(ANT)});
    for (int count = 0; count < 5; ++count) full.add(own(GRUB, 2));
    const auto added = addUntilEnough(own(TIGER), full, Cards::create({pumpkin, grub, ant}));
    EXPECT_EQ(added.size(), 7u);
    EXPECT_EQ(added.last(), ant);
}

TEST_F(Growth, AnArenaTargetSparesProtectedCardsToo) {
    LUserCard* target = own(GREAT_CHESTNUT);
    LUserCard* spare = own(GREAT_CHESTNUT);
    own(GREAT_CHESTNUT)->locked(true);
    LUserCard* ordinary = own(GRUB);
    // The flag belongs to the card's specification, so the spare chestnut counts as an arena card
    // as well. The candidates are then arena cards only: the grub drops out for its kind and the
    // second chestnut for its lock.
    target->mainSpec()->isArena(1);
    EXPECT_THAT(listed(autoAddCandidates(target, {})), ElementsAre(spare));
    EXPECT_TRUE(mixesArenaCards(target, Cards::create({spare, ordinary})));
    // Takes the flag back, as the specification is looked up by card id and not made for this
    // test.
    target->mainSpec()->isArena(0);
}

TEST_F(Growth, ValuableMaterialsAreAskedAboutInTurn) {
    memory.achievements()->newbieFlag(~0u);
    memory.hostProfile()->coin(10000);
    memory.enhanceTargetCard(own(FOX));
    memory.enhanceMaterialCards(Cards::create({own(WOLF)}));
    // The wolf now gives cause for both questions, its stars and its gear. The stars are asked
    // about first, and only the answer through btn2 leads on to the gear.
    arm(memory.enhanceMaterialCards().first(), 2);
    open<LEnhancePreviewView>();
    press("btnEnhance");
    EXPECT_EQ(named("lblText")->text(), tr("被吞噬的卡牌中包含4星以上的卡牌，是否确认吞噬？"));
    press("btn2");
    EXPECT_EQ(named("lblText")->text(), tr("被吞噬的卡牌中包含升级过装备的卡牌，是否确认吞噬？"));
}

TEST_F(Growth, ATargetAtItsTopLevelIsRefused) {
    // 20 is the fox's top level. The refusal comes as a tooltip after the tap, so the button still
    // reacts.
    memory.enhanceTargetCard(own(FOX, 20));
    memory.enhanceMaterialCards(Cards::create({own(GRUB)}));
    open<LEnhancePreviewView>();
    EXPECT_EQ(named("lblExp")->text(), tr("MAX"));
    press("btnEnhance");
    EXPECT_EQ(takeTooltip(), tr("这张卡牌已经升级到了满级。"));
}

TEST_F(Growth, TheFirstCardAtFaultExplainsAShortage) {
    LUserCard* away = own(GRUB);
    away->inMission(true);
    LUserCard* locked = own(GRUB);
    locked->locked(true);
    locked->inMission(true);
    // Made from the specification without own(), so the player does not have this card.
    LUserCard* missing = LUserCard::create(LMainSpec::getCardById(GRUB));
    using Materials = Array<engine::Object>;
    // The herb, of which there are none, is passed over because a card can explain more. The card
    // on a mission comes before the locked one and decides the text. In the next list the usable
    // grub is skipped, and for a card both locked and on a mission the lock is named. A card the
    // player lacks comes first in the last list and gives the general text.
    EXPECT_THAT(shortageReason(Materials::create({LUserProp::create(HERB, 0), away, locked})), HasSubstr("任务"));
    EXPECT_THAT(shortageReason(Materials::create({own(GRUB), locked})), HasSubstr("锁定"));
    EXPECT_STREQ(shortageReason(Materials::create({missing, locked})), "进阶材料不足。");
}

TEST_F(Growth, OnlyACardOfTheTeamCanOutgrowTheSupply) {
    LUserCard* wolf = own(WOLF);
    const LUserCard* tiger = own(TIGER);
    LLevelConfigSpec* level = memory.hostProfile()->levelSpec();
    const int cap = level->supplyCap();
    // One below the tiger's own supply, so the tiger alone is too much once it stands in the
    // wolf's place. Outside the formation the exchange changes no team and is let through. A
    // supply equal to the cap is still allowed.
    level->supplyCap(cardlist::supplyOf(tiger) - 1);
    EXPECT_FALSE(outgrowsSupply(wolf, tiger));
    memory.formation()->slots({wolf->recordId(), 0, 0, 0, 0, 0});
    EXPECT_TRUE(outgrowsSupply(wolf, tiger));
    level->supplyCap(cardlist::supplyOf(tiger));
    EXPECT_FALSE(outgrowsSupply(wolf, tiger));
    // The level specification is not the test's own, so its cap is put back.
    level->supplyCap(cap);
}

TEST_F(Growth, TheEvolvePageShowsWhatIsMissingAndHearsOfAFusedProp) {
    chooseSeedling();
    open<LEvolveEntryView>();
    // The only seedling is the source itself, which does not count as its own material.
    EXPECT_TRUE(named("lblMaterialNotEnough1")->isVisible());
    EXPECT_EQ(named("lblMaterialCount2")->text(), "0/1");
    press("btnEvolve");
    EXPECT_EQ(named("lblText")->text(), tr("进阶材料不足。"));

    // Supplies both materials, a second seedling and the herb. The event alone must refresh the
    // page, since the test does not call reloadData() here.
    own(SEEDLING);
    memory.obtainProp(HERB, 1);
    memory.dispatchEvent(events::MATERIAL_FUSE_FINISH);
    EXPECT_TRUE(memory.isEvolveMaterialEnough());
    EXPECT_FALSE(named("lblMaterialNotEnough1")->isVisible());
}

TEST_F(Growth, AProtectedMaterialWearsItsBadge) {
    chooseSeedling();
    LUserCard* material = own(SEEDLING);
    material->inMission(true);
    auto* page = open<LEvolveEntryView>();
    EXPECT_TRUE(named<engine::Node>("spriteMaterialInBand1")->isVisible());
    EXPECT_FALSE(named<engine::Node>("spriteMaterialLock1")->isVisible());

    // The card is now locked and on a mission at once; only the lock's badge is shown.
    material->locked(true);
    page->reloadData();
    EXPECT_FALSE(named<engine::Node>("spriteMaterialInBand1")->isVisible());
    EXPECT_TRUE(named<engine::Node>("spriteMaterialLock1")->isVisible());
    EXPECT_FALSE(memory.isEvolveMaterialEnough());
}

TEST_F(Growth, AnEvolutionAsksAboutGearOrElseAboutSkills) {
    chooseSeedling();
    LUserCard* material = own(SEEDLING);
    arm(material, 2);
    open<LEvolveEntryView>();
    press("btnEvolve");
    EXPECT_EQ(named("lblText")->text(), tr("作为进阶材料的卡牌中包含升级过装备的卡牌，是否确认进阶？"));
    // Declines, which leaves the page open for a second try with the same material.
    press("btn1");

    // The material still wears its upgraded gear, but with a raised skill the question is about
    // the skill, and accepting it leads on without asking about the gear.
    teach(material, &LUserCard::normalSkill)->level(2);
    press("btnEvolve");
    EXPECT_EQ(named("lblText")->text(), tr("该zu已经升级过技能，是否确认吞噬？"));
    press("btn2");
    // Past the questions it is the missing herb that stops it.
    EXPECT_EQ(named("lblText")->text(), tr("进阶材料不足。"));
}

TEST_F(Growth, ASavedPageComesBackOnlyIfItWasRetained) {
    for (const bool isRetained : {true, false}) {
        chooseSeedling();
        LUserCard* source = memory.evolveSrcCard();
        auto* altar = open<LMainSceneGrowthView>();
        // Both events have to be sent while the altar still exists, as removing it clears the
        // source card from memory. A saved page without the second event is dropped, and the next
        // altar starts in the enhancing mode with no source. Either way the new altar leaves no
        // saved context behind.
        altar->setModEvolve();
        memory.dispatchEvent(events::TAB_SAVE_CONTEXT);
        if (isRetained) memory.dispatchEvent(events::TAB_RETAIN_CONTEXT);
        altar->removeFromParent();
        EXPECT_FALSE(memory.evolveSrcCard());

        altar = open<LMainSceneGrowthView>();
        EXPECT_EQ(altar->curMod(), isRetained ? GROWTH_EVOLVE : GROWTH_ENHANCE);
        EXPECT_EQ(memory.evolveSrcCard(), isRetained ? source : nullptr);
        EXPECT_FALSE(memory.evolveEntryViewContext());
        altar->removeFromParent();
    }
}

}  // namespace
