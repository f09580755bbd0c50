/*
 * Checks which screen a link or menu entry leads to, what keeps it locked and what the player is
 * told. A link is a list of numbers that do_forward_page turns into an opened screen and 0, or
 * into a negative code while the target is locked. One fixture starts with the feature thresholds
 * at their lowest, so a test raises just the locks it needs; the other prepares a small guild and
 * a member for the guild rules. Some screens wait for server data, so the order of takeRequests
 * and the checks on opened screens matters.
 */
#include "Classes/module/LGuild.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/ForwardPage.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Session.h"
#include "Classes/utils/Store.h"
#include "Classes/utils/Transitions.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MScreenManager.h"
#include "tests/utils/UtilsTest.h"

using namespace lutils;
using mlib::MScreenManager;

namespace {

class Navigation : public UtilsTest {
protected:
    Navigation() { lockFeaturesUntil({0, 0}, 0); }

    // Puts one stage on all the listed features and a player level on the world boss, which is
    // locked by level and not by stage.
    void lockFeaturesUntil(const LConfig::Numbers& stage, unsigned level) {
        // The loop can call the setters through pointers because these config members share one
        // type. A threshold of another type needs its own line, like the boss level below.
        for (auto* threshold : {&config.openStageHero, &config.openStageArena, &config.openStageFriend,
                                &config.spiritOpen, &config.openMount, &config.openDreamland,
                                &config.openStageBraveArena, &config.openStagePeakArena, &config.openStage5cardsDuel})
            (*threshold)(stage);
        config.openLevelWorldBoss(level);
    }
};

TEST_F(Navigation, AFeatureOpensOnceItsStageIsBehindThePlayer) {
    EXPECT_TRUE(checkOpenConditions(3, 3));
    // The first number is compared before the second, so 2-9 is open to a player who has just
    // passed 3-3 although 9 is greater than 3.
    EXPECT_TRUE(checkOpenConditions(2, 9));
    EXPECT_FALSE(checkOpenConditions(3, 4));
    EXPECT_FALSE(checkEliteOpenConditions(0, 0));

    // Level 20 is still enough for the world boss here, while 21 locks it in the test of locked
    // links, so the threshold itself counts as reached. The arena is asked with false and
    // therefore stays silent.
    lockFeaturesUntil({3, 4}, 20);
    EXPECT_FALSE(checkOpenConditionsForArena(false));
    EXPECT_TRUE(checkOpenConditionsForWorldBoss(true));
    EXPECT_TRUE(checkOpenConditionsForCampain(CAMPAIGN_NORMAL, true));
    EXPECT_EQ(shownText(), "");
}

TEST_F(Navigation, ThePeakArenaAlsoNeedsThreeCards) {
    memory.formation(LUserFormation::create());
    // Zeros are empty places and do not count, so this team has two cards. The third one below
    // goes into the last slot, which shows that gaps do not matter.
    memory.formation()->slots({1, 2, 0, 0, 0, 0});
    EXPECT_EQ(do_forward_page({0, 14}), -210);
    EXPECT_THAT(shownText(), HasSubstr("3张以上卡牌"));
    memory.formation()->slots()[5] = 3;
    // Until the hall has opened the peak's door the player has no peak teams: the link leads to the hall.
    EXPECT_EQ(do_forward_page({0, 14}), 0);
    EXPECT_THAT(opened, ElementsAre("switch 39"));
    opened.clear();
    memory.userPeakArena(LUserPeakArena::create());
    EXPECT_EQ(do_forward_page({0, 14}), 0);
    EXPECT_THAT(opened, ElementsAre("peak arena"));
}

TEST_F(Navigation, LinksOpenTheirScreens) {
    // The first number selects how a screen is opened and the second the target: "0,11" switches
    // to 75 while "1,11" pushes it. A third is passed on where the screen takes one, as in
    // "0,1,2", which gives "switch 40 2". Pairs such as "2,1" and "3,4" open nothing and still
    // return 0, and "0,20" ends at "switch 0".
    const std::pair<const char*, Texts> cases[] = {
        {"1,0", {"stage 2 0"}},
        {"0,1,2", {"switch 40 2"}},
        {"1,5,3", {"push 61 3"}},
        {"0,11", {"switch 75 0"}},
        {"1,11", {"push 75"}},
        {"0,8,1", {"switch 85"}},
        {"2,8,2", {"push 87"}},
        {"0,8,3", {}},
        {"2,9", {"energy prompt"}},
        {"0,9", {"switch 0"}},
        {"2,1", {}},
        {"3,4", {}},
        {"1,10", {"deposit 0"}},
        {"0,20", {"switch 0"}},
    };
    for (const auto& [text, screens] : cases) {
        std::vector<unsigned> page;
        parse_forward_page(page, text);
        EXPECT_EQ(do_forward_page(page), 0) << text;
        EXPECT_EQ(takeOpened(), screens) << text;
    }
}

TEST_F(Navigation, ALockedLinkExplainsItselfAndOpensNothing) {
    lockFeaturesUntil({3, 5}, 21);
    // Each row holds a link, its code and its message. A link without a target gives -1, and some
    // locked targets return their code without a text. The codes do not follow from the target
    // number: 8 gives -180 but 12 gives -190.
    const std::tuple<std::vector<unsigned>, int, const char*> cases[] = {
        {{0}, -1, ""},
        {{0, 0, 10}, -100, "历练副本 3-5 通关后，英雄副本开放。"},
        {{0, 1}, -110, "历练副本 3-5 通关后，挑战功能开放。"},
        {{0, 2, 5}, -120, "历练副本 3-5 通关后，五牌对决功能开放。"},
        {{0, 2, 6}, -120, ""},
        {{0, 3, 0}, -130, "该活动尚未开启。"},
        {{0, 3, 22}, -130, ""},
        {{0, 4}, -140, "玩家等级达到 21 后，Noxwal的入侵功能开放。"},
        {{0, 6}, -160, "历练副本 3-5 通关后，好友功能开放。"},
        {{0, 7}, -170, "历练副本 3-5 通关后，Gorrath功能开放。"},
        {{0, 8, 1}, -180, "历练副本 3-5 通关后，召唤兽功能开放。"},
        {{0, 12}, -190, "历练副本 3-5 通关后，幻境功能开放。"},
        {{0, 13}, -200, "历练副本 3-5 通关后，生存试练功能开放。"},
        {{0, 14}, -210, "历练副本 3-5 通关后，巅峰竞技功能开放。"},
    };
    for (const auto& [page, code, text] : cases) {
        EXPECT_EQ(do_forward_page(page), code);
        EXPECT_EQ(shownText(), text);
        // A message left open would still be found by shownText in the next round and spoil the
        // rows that expect no text.
        MScreenManager::closeAllPopups();
    }
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Navigation, SomeLinksWaitForTheirData) {
    do_forward_page({1, 13});
    // The request is on its way but the screen must not open yet; it appears once takeRequests has
    // delivered the reply.
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(takeRequests(), ElementsAre("battle.brave_arena_generate_data"));
    EXPECT_THAT(takeOpened(), ElementsAre("switch 41"));

    do_forward_page({1, 2, 2});
    EXPECT_THAT(takeRequests(), ElementsAre("user.get_dailyinfo"));
    EXPECT_THAT(takeOpened(), ElementsAre("switch 66 2"));

    memory.dailyInfo(LUserDailyInfo::create());
    memory.dailyInfo()->dailybounsPos("1,2");
    memory.today(5);
    reply = R"({"rc": 1})";
    // A refused request must open no screen, and the stored positions "1,2" end up empty.
    switch_tab_for_events(0);
    takeRequests();
    EXPECT_EQ(memory.dailyInfo()->dailybounsPos(), "");
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Navigation, ATransitionBuildsItsSceneBehindTheBar) {
    // The reference keeps the new scene alive until the test ends, since the builder hands out a
    // plain pointer.
    const Ref<engine::Scene> next = engine::Scene::create();
    // The comma expression notes the call and then yields the scene, so heard shows when the
    // builder ran.
    replace_scene_with_transition([&] { return heard.push_back("built"), next.get(); },
                                  [&] { heard.push_back("done"); });
    run(0.06f);
    // The tag of the view serves as the progress in percent. Midway the builder has not run, and
    // at 100 the old scene is still the running one; the swap comes later.
    EXPECT_THAT(lastView->tag(), testing::AllOf(testing::Ge(50), testing::Le(70)));
    EXPECT_THAT(heard, IsEmpty());
    run(0.1f);
    EXPECT_EQ(lastView->tag(), 100);
    EXPECT_EQ(engine::director().runningScene(), scene);
    run(0.2f);
    EXPECT_EQ(engine::director().runningScene(), next);
    EXPECT_THAT(heard, ElementsAre("built", "done"));
}

TEST_F(Navigation, ANewPlayerEntersAtTheFirstBattle) {
    auto* reached = addRow<LCampaignConfigSpec>();
    reached->campaign_id(3), reached->page(2);
    // The page of the reached campaign, 2, becomes the current page, while the page for heroes
    // stays at 1.
    set_campaign_info();
    EXPECT_EQ(memory.currentCampaignPage(), 2u);
    EXPECT_EQ(memory.campaignHeroAllPage(), 1u);

    // With the flag at 0 the game sends its nine requests and changes to another scene without
    // opening a screen. With the flag at 1 it opens the campaign and the landing view, the only
    // two entries in opened.
    memory.achievements()->newbieFlag(0);
    enter_game();
    EXPECT_EQ(takeRequests().size(), 9u);
    run(0.2f);
    EXPECT_NE(engine::director().runningScene(), scene);

    memory.achievements()->newbieFlag(1);
    enter_game();
    EXPECT_THAT(opened, ElementsAre("campaign", "landing"));
}

TEST_F(Navigation, TheBanPageEndsTheApp) {
    show_ban_page(NOW);
    EXPECT_THAT(shownText(), HasSubstr("\n    2023-11-15  12:00:00\n    "));
    answer("btn1");
    EXPECT_TRUE(engine::director().isEnding());
}

TEST_F(Navigation, ADetailHidesTheMainSceneWhileItIsOpen) {
    addRow<LMainSpec>()->cardId(5);
    // The property text "5" links this prop to the card row with id 5, so asking for the detail of
    // prop 9 yields a card.
    auto* fragment = addRow<LPropSpec>();
    fragment->prop_id(9), fragment->family(33), fragment->property("5");
    mainScene = engine::Node::create();

    popup_card_detail_view(openCardDetailViewForProp(9));
    EXPECT_FALSE(mainScene->isVisible());
    MScreenManager::closePopup(lastView);
    EXPECT_TRUE(mainScene->isVisible());

    EXPECT_TRUE(open_detail_view(LReward::create(LReward::Prop, 9, fragment)));
    // The same id presented as a card is refused and adds nothing to opened.
    EXPECT_FALSE(open_detail_view(LReward::create(LReward::Card, 9, fragment)));
    EXPECT_THAT(opened, ElementsAre("card detail", "prop detail"));
}

class GuildRules : public UtilsTest {
protected:
    GuildRules() {
        // Each row is building, level and required hall level. Building 2 has no row for level 2,
        // so it is at its maximum. Building 3 needs hall level 2 to leave level 1. Building 1 asks
        // for 5 in its first row and can still be upgraded, so it is exempt from that demand.
        for (auto [building, level, hallLevel] : {std::tuple{1, 1, 5}, {1, 2, 0}, {2, 1, 0}, {3, 1, 2}, {3, 2, 0}}) {
            auto* row = addRow<LGuildConfigSpec>();
            row->type(building), row->level(level), row->guild_level(hallLevel), row->upgrade_cost(100),
                row->param_1("10");
        }
        config.onAllConfigsLoaded();
        // The wealth equals the upgrade cost of 100, so the first upgrade just passes and 99 is
        // one short.
        guild->guildId(4), guild->level(1), guild->shopLevel(1), guild->shrineLevel(1), guild->wealth(100);
        member->guildId(4), member->role(GUILD_ROLE_CONSULTANT);
        memory.guild(guild);
        memory.guildInfo(member);
    }

    // Closes earlier messages first, so the text returned belongs to this check and not to the one
    // before it.
    std::string upgradeRefusal(unsigned building) {
        MScreenManager::closeAllPopups();
        return check_guild_upgrade(guild, member, building) ? "allowed" : shownText();
    }

    // Both objects are created before the constructor body runs, although they are declared below
    // it, so the body may fill them in.
    Ref<LGuild> guild = LGuild::create();
    Ref<LUserGuildInfo> member = LUserGuildInfo::create();
};

TEST_F(GuildRules, AnUpgradeIsRefusedForTheFirstReasonThatHolds) {
    EXPECT_EQ(upgradeRefusal(1), "allowed");
    // Money stays short from here on. Buildings 2 and 3 still name the maximum level and the hall,
    // so these reasons are checked before the wealth.
    guild->wealth(99);
    EXPECT_THAT(upgradeRefusal(1), HasSubstr("财富不足"));
    EXPECT_EQ(upgradeRefusal(2), "已达到最大等级。");
    EXPECT_EQ(upgradeRefusal(3), "请先升级zu村中心。");
    // The wrong role is reported although the wealth is still short, so permission comes before
    // money too.
    member->role(GUILD_ROLE_ELITE);
    EXPECT_THAT(upgradeRefusal(1), HasSubstr("才能升级"));
    EXPECT_FALSE(check_guild_permission(LGuild::SUMMON_BOSS, true));
    EXPECT_THAT(shownText(), HasSubstr("可以召唤"));
}

TEST_F(GuildRules, JoiningNeedsANameAndAFreePlace) {
    request_for_join_guild(guild);
    EXPECT_THAT(shownText(), HasSubstr("取个名字"));
    MScreenManager::closeAllPopups();

    player.nickname("Fox");
    // The config rows give param_1 as "10", so ten members fill the guild.
    guild->memberSize(10);
    request_for_join_guild(guild);
    EXPECT_THAT(shownText(), HasSubstr("达到上限"));
    answer("btn1");

    // One additional place makes eleven, so the same ten members no longer block the request and
    // it reaches the server.
    guild->memberIncreasedValue(1);
    reply = R"({"rc": 21502})";
    request_for_join_guild(guild);
    EXPECT_EQ(takeRequests().size(), 1u);
    answer("btn1");
    EXPECT_EQ(shownText(), "");
    EXPECT_THAT(opened, ElementsAre("stage 3"));
}

TEST_F(GuildRules, OnlyTheFounderRenamesAndThenSeesTheNewName) {
    const Ref<engine::Label> label = engine::Label::create("old");
    guild->canChangeName(true);
    EXPECT_FALSE(open_change_guild_name_if_need(label));
    member->role(GUILD_ROLE_FOUNDER);
    ASSERT_TRUE(open_change_guild_name_if_need(label));
    guild->name(std::string(40, 'W'));
    // Closing the rename view is what brings the guild's new name into the label; setting the name
    // alone does not touch it.
    MScreenManager::closePopup(lastView);
    // Too long to shrink into the box and stay readable, so it is cut to it.
    EXPECT_THAT(label->boundingBox().size.width, testing::AllOf(testing::Gt(320), testing::Le(351)));
    EXPECT_TRUE(label->overflows());
}

TEST_F(GuildRules, OnlyTheLaterAltarsAndModulesSayWhyTheyAreClosed) {
    EXPECT_TRUE(check_guild_module_open(LGuildConfigSpec::GREAT_HALL, true));
    EXPECT_TRUE(check_guild_shrine_altar_open(1, true));
    EXPECT_FALSE(check_guild_module_open(LGuildConfigSpec::RESEARCH, false));
    // The first altar is now closed but gives no reason even when asked with true. The third altar
    // and the research module do explain themselves.
    guild->shrineLevel(0);
    EXPECT_FALSE(check_guild_shrine_altar_open(1, true));
    EXPECT_EQ(shownText(), "");

    EXPECT_FALSE(check_guild_shrine_altar_open(3, true));
    EXPECT_THAT(shownText(), HasSubstr("第三个祭坛"));
    EXPECT_FALSE(check_guild_module_open(LGuildConfigSpec::RESEARCH, true));
    EXPECT_THAT(shownText(), HasSubstr("研究所开放"));
}

TEST_F(Navigation, AGiftPackIsAnnouncedOnceAndNotDuringAConversation) {
    memory.userCustomGiftPack(make<LUserCustomGiftPack>());
    memory.userCustomGiftPack()->shouldOpenTriggerView(true);
    memory.curConversationID(1);
    // A running conversation holds the announcement back without using it up, so it still opens
    // once the conversation id is 0 again.
    EXPECT_FALSE(open_custom_gift_pack_trigger_view_if_need());
    memory.curConversationID(0);
    EXPECT_TRUE(open_custom_gift_pack_trigger_view_if_need());
    EXPECT_FALSE(open_custom_gift_pack_trigger_view_if_need());
    // The announcement must survive this call, so it is not one of the popups that are closed
    // here.
    MScreenManager::closeAllPopups();
    EXPECT_TRUE(MScreenManager::isOpen(lastView));
}

}  // namespace
