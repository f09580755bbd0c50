/*
 * Checks the rules for selling, evolving and enhancing cards, and the info bars that sum up
 * materials, supply and bag room. The rule tests call plain functions and compare the texts or
 * numbers they return, changing one condition at a time. The bar tests set values or player data
 * and read back labels and buttons. Both fixture names are aliases of CardListTest and so share
 * its setup.
 */
#include "Classes/views/cardlist/CardListRules.h"
#include "Classes/views/cardlist/LInfoBarForBand.h"
#include "Classes/views/cardlist/LInfoBarForCardList.h"
#include "Classes/views/cardlist/LInfoBarForEnhanceMaterials.h"
#include "Classes/views/cardlist/LInfoBarForSelectCards.h"
#include "tests/views/cardlist/CardListTest.h"

using namespace cardlist;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using CardListRules = CardListTest;
using CardListBars = CardListTest;

TEST_F(CardListRules, ASaleAsksAboutSkillsOrElseAboutStarsAndThenGear) {
    const auto warnings = [](std::initializer_list<LUserCard*> cards) {
        const auto texts = saleWarnings(Array<LUserCard>::create(cards));
        return std::vector<std::string>(texts.begin(), texts.end());
    };
    LUserCard* armed = own(FOX);
    arm(armed, 2);
    LUserCard* trained = own(FOX);
    teach(trained, &LUserCard::normalSkill)->level(2);

    EXPECT_THAT(warnings({own(FOX), own(TREASURE)}), IsEmpty());
    EXPECT_THAT(warnings({armed}), ElementsAre(HasSubstr("装备")));
    EXPECT_THAT(warnings({armed, own(WOLF)}), ElementsAre(HasSubstr("4星"), HasSubstr("装备")));
    // A trained skill replaces the star and gear warnings, though both still apply to the cards in
    // this sale.
    EXPECT_THAT(warnings({armed, own(WOLF), trained}), ElementsAre(HasSubstr("技能")));
}

TEST_F(CardListRules, TheFirstShortageDecidesWhyACardCannotEvolve) {
    LUserCard* fox = own(FOX);
    EXPECT_STREQ(evolveVerdict(own(TREASURE), FirstShortage::Coins).text, "不可进阶");
    EXPECT_STREQ(evolveVerdict(fox, FirstShortage::Coins).text, "等级不足");
    fox->level(fox->maxLevel());
    EXPECT_STREQ(evolveVerdict(fox, FirstShortage::Coins).text, "银币不足");
    // The level is settled by now, but coins and materials are both lacking, so the argument alone
    // picks the answer. Once the materials are there, coins are named even when materials are
    // asked about first.
    EXPECT_STREQ(evolveVerdict(fox, FirstShortage::Materials).text, "材料不足");
    for (const auto& [prop, count] : fox->getFusePropsMap()) memory.setPropAmount(prop, count);
    EXPECT_STREQ(evolveVerdict(fox, FirstShortage::Materials).text, "银币不足");
    memory.hostProfile()->coin(1000000);
    EXPECT_TRUE(evolveVerdict(fox, FirstShortage::Materials).isAllowed);
}

TEST_F(CardListRules, EnhanceCostsRoundUpInSinglePrecision) {
    // 101 halves to 50.5 and rounds up to 51. 16777217 is 2^24 + 1, which a float cannot hold: it
    // becomes 16777216, and the cost is 8388608 instead of 8388609.
    for (const auto& [exp, cost] : {std::pair{0u, 0u}, {100, 50}, {101, 51}, {16777217, 8388608}})
        EXPECT_EQ(enhanceCost(exp), cost);
}

TEST_F(CardListBars, MaterialsAtTheirTopLevelCountTwice) {
    auto* bar = show<LInfoBarForEnhanceMaterials>();
    EXPECT_EQ(bar->lblExp()->text(), "0");
    LUserCard* grown = own(BEE, 10);
    bar->selectedCards(Array<LUserCard>::create({own(BEE, 9), grown}));
    bar->reloadData();
    // A material is worth its spec's exp times its level. The first bee counts 9 times, the second
    // stands at its top level and counts 2 * 10 times, 29 in all.
    EXPECT_EQ(bar->lblExp()->text(), std::to_string(grown->mainSpec()->exp() * (9 + 2 * 10)));
}

TEST_F(CardListBars, EachSupplyBarShowsItsOwnCap) {
    auto* bar = show<LInfoBarForSelectCards>();
    bar->supply(35);
    EXPECT_EQ(bar->lblCap()->text(), "0/50");
    // The 35 was set under the default type, which showed 0 instead. It has to survive the switch
    // of type and appear now.
    bar->type(LInfoBarForSelectCards::TYPE_BRAVE_ARENA);
    EXPECT_EQ(bar->lblCap()->text(), "35/0");

    auto* band = load<LInfoBarForBand>(R"(<LInfoBarForBand><Label name="lblSupply"/></LInfoBarForBand>)");
    EXPECT_EQ(band->lblSupply()->text(), "0 / 50");
}

TEST_F(CardListBars, TheBagBarFollowsTheBagAndOffersNoSaleTooEarly) {
    auto* bar = show<LInfoBarForCardList>();
    EXPECT_TRUE(bar->btnSell()->isVisible());
    own(FOX);
    memory.hostProfile()->campaign(1);
    // The bar was built before the fox and the lower campaign existed, and nothing calls it
    // directly, so it has to catch up by itself. The expand button then moves into the gap the
    // hidden sell button leaves.
    memory.dispatchEvent("event_main_capacity_expanded");
    EXPECT_EQ(bar->lblCap()->text(), "1/100");
    EXPECT_FALSE(bar->btnSell()->isVisible());
    EXPECT_EQ(bar->btnExpandMain()->position(), bar->placeSellHoder()->position());
}

}  // namespace
