/*
 * Feeds replies of the wrong shape to the parsers of the module classes and then asks the
 * resulting objects what screens would ask. Each shape is tried bare, under every known key, and
 * nested one level deeper as a record and as a list; useEverything passes each of these to groups
 * of helpers sorted by subject. Answers are mostly thrown away, since coming through without an
 * exception or a crash is the result being tested. Several helpers store what they parsed in the
 * shared memory object, which is not reset between shapes, so later calls also meet what earlier
 * replies left there.
 */
#include "Classes/module/LActivity.h"
#include "Classes/module/LActivityDrop.h"
#include "Classes/module/LActivityExchange.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LBattlecry.h"
#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LCompetitionInfo.h"
#include "Classes/module/LCompetitionRankList.h"
#include "Classes/module/LCompetitions.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LEvents.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildBadge.h"
#include "Classes/module/LGuildBossKilledMaxLevel.h"
#include "Classes/module/LGuildBossRank.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LGuildChatInfo.h"
#include "Classes/module/LGuildEvent.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LLegendRank.h"
#include "Classes/module/LLegendRanksHistory.h"
#include "Classes/module/LLegendRanksLastInfo.h"
#include "Classes/module/LLegendRanksList.h"
#include "Classes/module/LLegendRanksStatus.h"
#include "Classes/module/LLegendRecord.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LNews.h"
#include "Classes/module/LNotices.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LPVPRecord.h"
#include "Classes/module/LPVPSignUp.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/module/LShopSwitch.h"
#include "Classes/module/LSignInConfig.h"
#include "Classes/module/LStageRecord.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserDailyStageAdmission.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserGrowthFund.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserPartner.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserQuest.h"
#include "Classes/module/LUserShop.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/module/LUserWelfare.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/module/LWelfareActivity.h"
#include "Classes/module/LWorldBossRank.h"
#include "Classes/specs/LQuestSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "engine/files/Plist.h"
#include "mlib/c++/mlib_utils.h"
#include "tests/module/SmallWorld.h"

namespace {

/// The keys whose values become rows, indexes, divisors, nested records or texts with a grammar.
constexpr const char* KEYS =
    "type value amount context level exp energy energy_tick extra_bag_cap card_bag info dreamland record_id card_id "
    "weapon armor necklace mount gem_info main skill_id normal_skill partner_id prop_id spirit_id battlecries "
    "battlecry_fixed devoured_spirits rounds unitLogs preSkillLogs effects rewards damages position legion1 legion2 "
    "units won rank_to records hp_max hp_loss captain slot1 friend_pos friend_card collection completed "
    "activity_upgrade elite_stages energy_bought dreamland_count guild_checkined_reward received rating update_time "
    "campaign stage num_of_resurrection formation formation_1 spirit card band round_results attackers vavud_mission "
    "missions time reward_other finish_time status mount_id speed talent bkth_level info1 altar family reward state "
    "cards equips skills attachments subject body guild_techs spirit_in_band mount_on_captain_card attack_record "
    "attack_records buy_atk_records start_time end_time last_update vip_items vip_hasbuys guild_hasbuys forward_page "
    "gift_pack trigger_time generate_rule reward_desc param1 param2 param3 boss_id shrine_level 1 4";

/// One past the last type of mail, broadcast, guild event and quest.
constexpr unsigned TYPE_COUNT = 102;

/// Whatever a reply holds, its parser and the questions that screens then ask must come through.
class WrongShapes : public SmallWorld {
protected:
    // Gives one record in which every key has the same value, so whichever keys a parser reads, it
    // finds the wrong shape there. Adjacent string literals join without a gap, so each line of
    // KEYS except the last must end in a space; otherwise the last key of one line and the first
    // of the next would merge into a single unknown key.
    static Json::Value everyKeyHolding(const Json::Value& value) {
        Json::Value record;
        for (const auto& key : mlib::split_string(KEYS, " ")) record[key] = value;
        return record;
    }

    // Each parser has to return an object even for a hopeless reply. The fold stops at the first
    // null, so the classes after it in the list are not tried in that call and the failure does
    // not say which class it was.
    template <class... Record>
    static void parseAs(JsonView reply) {
        EXPECT_TRUE((Record::createWithJson(reply) && ...));
    }

    // The comma fold runs through the classes from left to right. All the lists are updated before
    // the first single-item update, so that second pass works on whatever the first one left
    // behind.
    template <class... Record>
    static void updateHeld(JsonView reply) {
        (Record::updateDatas(reply), ...);
        (Record::updateItemData(reply), ...);
    }

    // Runs the sums and look-ups that walk over a card's nested data: gems, mount, suit, skills
    // and evolution. The commas only chain calls whose results are not needed. Order counts in one
    // place: gainExp changes the card before getRemainExp reads it.
    static void useCard(LUserCard* card) {
        card->setTotalValue();
        card->total_hp_calculate(), card->total_damage_calculate(), card->total_armor_calculate();
        card->srcSmall(), card->getGems(), card->getUserMount(), card->equip_suit_have(1), card->getMaxSkillLevel();
        card->gainExp(1), card->getRemainExp(), card->getFusePropsMap(), card->createEvolveTargetCard();
        card->isInBand(), card->isInArenaBand(), card->isInDreamlandBand(), card->isInSelectPeakArenaBand();
        LCardFilter::create()->filedTheCard(card);
    }

    // One reply is read as each kind of thing a player can own, though it fits none of them. The
    // equipment also goes through useCard by way of asCard, so equipment data meets the card
    // questions as well.
    static void useBelongings(JsonView reply) {
        useCard(LUserCard::createWithJson(reply, LUserCard::CharacterKind));
        auto* item = LUserEquipCard::createWithJson(reply, LUserCard::EquipKind);
        item->attr(), item->PAtkInc(), item->name(), item->canEvolve(), item->createEvolveTargetCard();
        useCard(item->asCard());
        auto* prop = LUserProp::createWithJson(reply);
        // The fragment is built from the parsed prop and one piece is used up at once, whatever
        // amount the reply claimed to hold.
        prop->isCardFuse(), prop->fuseCardId(), prop->getPropFuseMaterials(), LUserFragment::create(prop, 1)->use(1);
        auto* spirit = LUserSpirit::createWithJson(reply);
        spirit->attr(), spirit->canBeDevourer(), spirit->isInBand(), spirit->srcSmall();
        auto* mount = LUserMount::createWithJson(reply);
        mount->getStar(), mount->getName(), mount->isSpeedEnoughToNextBKTHLevel(), mount->getBuff(), mount->isInBand();
        LUserSkill::createWithJson(reply)->increaseSkillExp(1);
        LUserPartner::createWithJson(reply)->value();
        // The reward is used without a null check, so this line also demands that an entry made
        // from JSON has one. The text parsers make no such promise: "gem,3" gives an entry with
        // none.
        auto* reward = LComplexReward::createWithJson(reply)->reward();
        reward->getName(), reward->getDes(), reward->isFuncCard(), LReward::showDetail(reward);
    }

    // The level table has rows for 1 to 3 only, so a reply that puts 404 or -1 under "level" asks
    // for supply, bag space and experience at levels without a row.
    static void useProgress(JsonView reply) {
        auto* player = LUser::createWithJson(reply);
        player->energyCD(), player->timeLeftForFullEnergy(), player->supply(), player->getBagCap(), player->gainExp(1);
        auto* day = LUserDailyInfo::createWithJson(reply);
        // There is no row for dreamland 404 in the small tables, so the count is also asked for an
        // unknown id.
        day->getEnergyPurchaseCost(), day->getArenaTimesLeft(), day->getDreamlandLeftTimes(404);
        LUserDailyActive::createWithJson(reply)->getTotalProgress();
        LUserOngoingCampaign::createWithJson(reply)->getResurrectionCost();
        LUserMission::createWithJson(reply)->getBoostCash(NOW);
        LMissions::createWithJson(reply)->getAllLeftTime();
    }

    // Covers the player's line-ups and both sides of the brave arena. The asked positions are
    // fixed, so a formation parsed from a number or a short list has to answer for places it does
    // not hold.
    static void useTeams(JsonView reply) {
        auto* team = LUserFormation::createWithJson(reply);
        // The swap comes last because it alters the formation that the other questions read.
        team->supply(), team->supplyForBrave(), team->getInfluence(), team->getRecordIdForPosition(2), team->swap(0, 5);
        auto* self = LUserBraveArenaSelf::createWithJson(reply);
        self->getCaptainCard(), self->getCardsExceptCaptain(), self->getMaxSupply();
        auto* frozen = LUserBraveArenaSelfCard::createWithJson(reply);
        frozen->isCaptain(), frozen->isInBand(), frozen->getHPPercent();
        // The card is wrapped in a list of one because this filter call works on whole lists.
        LCardFilter::create()->filterCards(Array<LUserBraveArenaSelfCard>::create({frozen}));
        auto* opponent = LUserBraveArenaOpponent::createWithJson(reply);
        opponent->getCaptainCard(), opponent->getRewardImage(), opponent->getNextOpponent();
        LUserBraveArenaOpponentCard::createWithJson(reply)->isCaptain();
        // These two calls return nothing to ask further; what they update is left in place for the
        // replies that follow.
        LUserBraveArenaCardSkill::updateDatasForSelf(reply);
        LUserBraveArenaGuildTech::updateDatasForSelf(reply);
        LTroop::createWithJson(reply)->damage(1);
    }

    // Guild answers depend on several records at once, so the same reply plays the guild, the
    // member's info, the application and the boss in turn.
    static void useGuild(JsonView reply) {
        auto* guild = LGuild::createWithJson(reply);
        guild->getSpec(3), guild->getBossMaxLevel(1), guild->checkPermission(LUserGuildInfo::createWithJson(reply), 1);
        // An application is passed where another user is expected, which is how a member record
        // comes from one.
        LGuildMember::createWithOtherUser(LGuildApplication::createWithJson(reply))->captainLevel();
        LOtherUser::createWithJson(reply)->getGuildTechSpec(1);
        auto* boss = LGuildBossStatus::createWithJson(reply);
        boss->getName(), boss->isAllMaterialsFilled(), boss->canAttack(), boss->getNickname(7),
            boss->getDamagesSince(0);
        // The player's id is used here, so the questions concern the signed-in player whatever ids
        // the reply holds.
        boss->getNextAtkCost(PLAYER_ID), boss->hasBoughtAtk(PLAYER_ID), boss->getAtkWaitTime(PLAYER_ID);
        LGuildApplication::updateDatas(reply);
        LGuildEvent::updateDatas(reply);
        updateHeld<LUserGuildTech, LGuildBossStatus, LGuildBossKilledMaxLevel, LUserGuildBossNotify>(reply);
    }

    // Parsed offers are placed in the shared memory object first, because some of the questions
    // reach them only from there.
    static void useOffers(JsonView reply) {
        auto* memory = LMemory::SharedInstance();
        memory->dailyShop(LUserDailyShop::createWithJson(reply));
        // Read back from memory instead of keeping the parsed pointer, so the questions go to the
        // object that memory holds.
        auto* shop = memory->dailyShop();
        shop->hasBuy(LShopConfigSpec::SHELF_VIP, 7), shop->hasBuyFree(LShopConfigSpec::SHELF_VIP),
            shop->getDayEndStamp();
        // The call below gets two numbers and no record, so it can find this drop only through
        // memory. Without this line it would not meet the reply at all.
        memory->activityDrop(Array<LActivityDrop>::create({LActivityDrop::createWithJson(reply)}));
        LActivityDrop::getActivityDropReward(0, 0);
        auto* pack = LUserCustomGiftPack::UpdateWithJson(reply);
        pack->getRemainVisibleTime(), pack->getProductSpec();
        LShopSwitch::createWithJson(reply)->isOnSale();
        LUserWelfare::createWithJson(reply)->stateOf(1);
        LUserWorldBossStatus::createWithJson(reply)->bossSpec();
    }

    /// The parsers of texts with a grammar, and of records whose type picks a sentence or a measure.
    static void useTexts(JsonView reply) {
        // The reply may be a record or a list as well as a text, so asString has to answer for
        // those too. The shapes written as reward lists, such as 'm,404,-1;e;mount,404', reach the
        // three reward parsers here when the reply is the bare value.
        const std::string text = reply.asString();
        LReward::parsePreviewRewards(text), LComplexReward::parsePreviews(text),
            LComplexReward::parsePreviewsWithType(text);
        auto* line = LBroadcastMessage::createWithJson(reply);
        auto* event = LGuildEvent::createWithJson(reply);
        auto* mail = LMail::createWithJson(reply);
        // The records are parsed once and only their type changes from pass to pass. Every
        // sentence is thus tried with the same wrong parameters, even when the reply's own type
        // was unusable.
        for (unsigned type = 0; type < TYPE_COUNT; ++type) {
            line->type(type), line->getMessage();
            event->type(type), event->getFormattedMessage();
            mail->type(type), mail->getSubjectMessage(), mail->getBodyMessage(), mail->shouldShow();
        }
    }

    // The achievements go into memory before any quest is updated, so progress counted from them
    // would meet the reply.
    static void useQuests(JsonView reply) {
        LMemory::SharedInstance()->achievements(LUserAchievements::createWithJson(reply));
        auto* quest = LUserQuest::create();
        // The quest gets a blank spec of its own. The loop rewrites its type in place, which would
        // change a loaded row if one were used here.
        quest->spec(LQuestSpec::create());
        for (unsigned type = 0; type < TYPE_COUNT; ++type) quest->spec()->type(type), quest->udpate();
    }

    // The classes named in the two calls below are only parsed, while the helpers after them also
    // question their objects. A class that gains a method with look-ups or divisions belongs in
    // one of those helpers, as parsing alone would not reach it.
    static void useEverything(JsonView reply) {
        parseAs<LNews, LNotices, LGuildChatInfo, LGuildMember, LGuildBadge, LGuildBossRank, LWorldBossRank, LLegendRank,
                LLegendRecord, LLegendRanksStatus, LLegendRanksList, LLegendRanksLastInfo, LLegendRanksHistory,
                LActivity, LActivityExchange, LOperationalActivity, LUserActivity, LEvents, LCompetitions,
                LCompetitionInfo, LCompetitionRankList, LUserShop, LUserGrowthFund, LWelfareActivity, LSignInConfig>(
            reply);
        parseAs<LBattleRound, LPreSkillLog, LPostSkillLog, LAddBufferLog, LEffectLog, LRewardLog>(reply);
        parseAs<LBattlecry, LBattleReport, LBattleUnitLog, LBattleRecord, LBattleRecordDetail, LUserAchievements,
                LGUserCampaignRating, LStageRecord, LUserStageRecord, LUserDailyStageAdmission, LUserDreamland,
                LUserFairyland, LPVPRecord, LPVPSignUp, LUserPeakArena, LUserCardsDuel, LVavudMission>(reply);
        useBelongings(reply);
        useProgress(reply);
        useTeams(reply);
        useGuild(reply);
        useOffers(reply);
        useTexts(reply);
        useQuests(reply);
    }
};

// clang-format off
constexpr const char* SHAPES[] = {
    "null", "[]", "{}", "true", "[[1], null, 'x']", "{'7': [[]], 'x': -1}",
    // Texts, some of them nearly a format, a reward list or JSON.
    "'text'", "';,-;'", "'%n%s;7'", "'m,404,-1;e;mount,404;spirit,404;p,random;mo'", "'[1]'",
    // Reward types, ids with and without a row, and numbers that fit nothing.
    "0", "1", "2", "3", "10", "16", "19", "404", "-1", "-1e30", "4294967295", "1e30",
};
// clang-format on

TEST_F(WrongShapes, NothingThrowsOrCrashes) {
    set(config->userEnergyLimit, 60);
    set(config->userMaxLevel, 99);
    // 23 shapes in four forms make 92 passes through useEverything. All share one SetUp, so a
    // failure late in the list can depend on what earlier shapes left in memory and may not show
    // when that shape is run alone.
    for (const char* text : SHAPES) {
        // Adds the shape's text to any failure reported inside the loop, which would otherwise not
        // tell the passes apart.
        SCOPED_TRACE(text);
        const auto value = json(text);
        const auto record = everyKeyHolding(value);
        // A list with a single record reaches the parsers that expect rows: they find a proper
        // list and only then meet the wrong values inside it.
        Json::Value list;
        list.append(record);
        // For the shape 19 the four replies are 19 itself, a record with "type": 19, one with
        // "type": {"type": 19, ...}, and one with "type": [{"type": 19, ...}], each with the other
        // keys filled alike.
        for (const auto& reply : {value, record, everyKeyHolding(record), everyKeyHolding(list)})
            EXPECT_NO_THROW(useEverything(reply));
    }
}

TEST_F(WrongShapes, AServerEntryOfAnotherShapeIsBlank) {
    // The first two entries are no dictionary at all. The third is one, but holds a dictionary
    // where the id should be, so the lookup succeeds and the conversion has to fall back to 0.
    for (const char* entry : {"<array/>", "<string>x</string>", "<dict><key>serverId</key><dict/></dict>"}) {
        // The result is used at once, so an unusable entry must still give a server object and not
        // null.
        auto* server =
            LServerInfo::serverInfoFromDict(engine::Plist::parse("<plist>" + std::string(entry) + "</plist>"));
        EXPECT_EQ(server->serverId(), 0u) << entry;
        EXPECT_FALSE(server->isBusy()) << entry;
    }
}

}  // namespace
