/*
 * Checks the table of tabs with its typed contexts, and two panels of the home screen. The panels
 * take the player's level and energy from `memory` and the capacities from the level
 * specifications, so the fixture loads the sample world and a level 1 player before a view is
 * shown. Later changes are followed by reloadData() or by letting time run before the labels are
 * read.
 */
#include "Classes/module/LUser.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/views/home/LInfoPanelCampaign.h"
#include "Classes/views/home/LLevelUpView.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "engine/controls/Button.h"
#include "engine/text/Label.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

namespace {

TEST(TabTable, HasARowForEveryIdButTheGaps) {
    // The loop includes 110, itself a gap, so a row added there would be noticed as well.
    const std::set<unsigned> gaps{13, 62, 81, 94, 110};
    for (unsigned tab = 0; tab <= 110; ++tab) EXPECT_EQ(TabRow::exists(tab), !gaps.contains(tab)) << tab;
}

TEST(TabTable, ARequiredContextOfTheWrongKindIsLoggedAndRefused) {
    const support::LogCapture log;
    // The context holds an engine Integer, which is neither what tabNumber() makes nor a Node.
    // Each of the two refused reads logs one error, and the count is taken before the valid
    // request.
    const TabRequest request{TAB_GALLERY_DETAIL, engine::Integer::create(3), {}, {}};
    EXPECT_FALSE(request.requiredNumber());
    EXPECT_FALSE(request.required<engine::Node>());
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_EQ((TabRequest{TAB_GALLERY_DETAIL, tabNumber(28), {}, {}}.requiredNumber()), 28u);
}

class HomePanels : public support::ViewTest {
protected:
    HomePanels() {
        support::loadSampleWorld();
        memory.hostProfile(LUser::create());
        memory.hostProfile()->level(1);
    }

    // The tick moves to the server's present time together with the points, so no time lies
    // between them in which energy could have recovered.
    void setEnergy(unsigned points) {
        memory.hostProfile()->energy(points);
        memory.hostProfile()->energyTick(static_cast<unsigned>(memory.serverTime()));
    }
    static std::string text(const std::string& name) { return cast<engine::Label>(named(name))->text(); }
};

TEST_F(HomePanels, LevelUpShowsAnArrowOnlyWhereACapacityGrew) {
    auto* view = show<LLevelUpView>();
    std::set<bool> seen;
    for (unsigned level = 2; level <= 20; ++level) {
        const bool grew = LLevelConfigSpec::getLevelSpecByLevel(level)->friendCap() !=
                          LLevelConfigSpec::getLevelSpecByLevel(level - 1)->friendCap();
        view->level(level);
        view->reloadData();
        EXPECT_EQ(text("lblLevel"), std::to_string(level));
        EXPECT_EQ(named("spriteFridendsLimitDirection")->isVisible(), grew) << level;
        EXPECT_EQ(named("lblFriendsLimit")->isVisible(), grew) << level;
        seen.insert(grew);
    }
    // Both outcomes must have occurred between level 2 and 20; otherwise the loop would have
    // proved only one side.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(HomePanels, TheEnergyBeforeALevelUpIsNeverBelowZero) {
    auto* view = show<LLevelUpView>();
    // The bonus for reaching level 5 stands in the specification of level 4. The view subtracts it
    // from the present energy: bonus + 7 gives 7, and bonus - 1 would give -1 and is shown as 0.
    const int bonus = LLevelConfigSpec::getLevelSpecByLevel(4)->energyBonus();
    view->level(5);
    for (const auto& [energy, before] : {std::pair{bonus + 7, "7"}, {bonus - 1, "0"}}) {
        setEnergy(energy);
        view->reloadData();
        EXPECT_EQ(text("lblLastEnergy"), before);
    }
}

TEST_F(HomePanels, TheCampaignPanelOffersTheOtherKinds) {
    setEnergy(130);
    auto* panel = show<LInfoPanelCampaign>();
    // Joins the names of the visible buttons in the order of the list, each with a space after it,
    // so one comparison also proves that the others are hidden.
    const auto offered = [&](CampaignType type) {
        panel->type(type);
        run(1.1f);
        std::string names;
        for (const char* name : {"btnNormal", "btnElite", "btnActivity", "btnActivityElite"})
            if (named(name)->isVisible()) names += std::string(name) + ' ';
        return names;
    };
    EXPECT_EQ(offered(CAMPAIGN_NORMAL), "btnElite btnActivity ");
    EXPECT_EQ(offered(CAMPAIGN_ELITE), "btnNormal btnActivity ");
    EXPECT_EQ(offered(CAMPAIGN_ACTIVITY), "btnNormal btnActivityElite ");
    // Energy may lie above the cap of 120, and then there is no countdown to show.
    EXPECT_EQ(text("lblStamina"), "130/120");
    EXPECT_EQ(text("lblStaminaCd"), "");
}

}  // namespace
