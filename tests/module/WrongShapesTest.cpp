#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LBattlecry.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LPVPRecord.h"
#include "Classes/module/LPVPSignUp.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LStageRecord.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyStageAdmission.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserPartner.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/module/LUserSpirit.h"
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
    "missions time reward_other finish_time status mount_id speed talent bkth_level info1";

/// Whatever a reply holds, its parser and the questions that screens then ask must come through.
class WrongShapes : public SmallWorld {
protected:
    static Json::Value everyKeyHolding(const Json::Value& value) {
        Json::Value record;
        for (const auto& key : mlib::split_string(KEYS, " ")) record[key] = value;
        return record;
    }

    template <class... Record>
    static void parseAs(JsonView reply) {
        EXPECT_TRUE((Record::createWithJson(reply) && ...));
    }

    static void useCard(LUserCard* card) {
        card->setTotalValue();
        card->total_hp_calculate(), card->total_damage_calculate(), card->total_armor_calculate();
        card->srcSmall(), card->getGems(), card->getUserMount(), card->equip_suit_have(1), card->getMaxSkillLevel();
        card->gainExp(1), card->getRemainExp(), card->getFusePropsMap(), card->createEvolveTargetCard();
        card->isInBand(), card->isInArenaBand(), card->isInDreamlandBand(), card->isInSelectPeakArenaBand();
        LCardFilter::create()->filedTheCard(card);
    }

    static void useBelongings(JsonView reply) {
        useCard(LUserCard::createWithJson(reply, LUserCard::CharacterKind));
        auto* item = LUserEquipCard::createWithJson(reply, LUserCard::EquipKind);
        item->attr(), item->PAtkInc(), item->name(), item->canEvolve(), item->createEvolveTargetCard();
        useCard(item->asCard());
        auto* prop = LUserProp::createWithJson(reply);
        prop->isCardFuse(), prop->fuseCardId(), prop->getPropFuseMaterials(), LUserFragment::create(prop, 1)->use(1);
        auto* spirit = LUserSpirit::createWithJson(reply);
        spirit->attr(), spirit->canBeDevourer(), spirit->isInBand(), spirit->srcSmall();
        auto* mount = LUserMount::createWithJson(reply);
        mount->getStar(), mount->getName(), mount->isSpeedEnoughToNextBKTHLevel(), mount->getBuff(), mount->isInBand();
        LUserSkill::createWithJson(reply)->increaseSkillExp(1);
        LUserPartner::createWithJson(reply)->value();
        auto* reward = LComplexReward::createWithJson(reply)->reward();
        reward->getName(), reward->getDes(), reward->isFuncCard(), LReward::showDetail(reward);
    }

    static void useProgress(JsonView reply) {
        auto* player = LUser::createWithJson(reply);
        player->energyCD(), player->timeLeftForFullEnergy(), player->supply(), player->getBagCap(), player->gainExp(1);
        auto* day = LUserDailyInfo::createWithJson(reply);
        day->getEnergyPurchaseCost(), day->getArenaTimesLeft(), day->getDreamlandLeftTimes(404);
        LUserDailyActive::createWithJson(reply)->getTotalProgress();
        LUserOngoingCampaign::createWithJson(reply)->getResurrectionCost();
        LUserMission::createWithJson(reply)->getBoostCash(NOW);
        LMissions::createWithJson(reply)->getAllLeftTime();
    }

    static void useTeams(JsonView reply) {
        auto* team = LUserFormation::createWithJson(reply);
        team->supply(), team->supplyForBrave(), team->getInfluence(), team->getRecordIdForPosition(2), team->swap(0, 5);
        auto* self = LUserBraveArenaSelf::createWithJson(reply);
        self->getCaptainCard(), self->getCardsExceptCaptain(), self->getMaxSupply();
        auto* frozen = LUserBraveArenaSelfCard::createWithJson(reply);
        frozen->isCaptain(), frozen->isInBand(), frozen->getHPPercent();
        LCardFilter::create()->filterCards(Array<LUserBraveArenaSelfCard>::create({frozen}));
        auto* opponent = LUserBraveArenaOpponent::createWithJson(reply);
        opponent->getCaptainCard(), opponent->getRewardImage(), opponent->getNextOpponent();
        LUserBraveArenaOpponentCard::createWithJson(reply)->isCaptain();
        LUserBraveArenaCardSkill::updateDatasForSelf(reply);
        LUserBraveArenaGuildTech::updateDatasForSelf(reply);
        LTroop::createWithJson(reply)->damage(1);
    }

    static void useEverything(JsonView reply) {
        parseAs<LBattlecry, LBattleReport, LBattleUnitLog, LBattleRecord, LBattleRecordDetail, LUserAchievements,
                LGUserCampaignRating, LStageRecord, LUserStageRecord, LUserDailyStageAdmission, LUserDreamland,
                LUserFairyland, LPVPRecord, LPVPSignUp, LUserPeakArena, LUserCardsDuel, LVavudMission>(reply);
        useBelongings(reply);
        useProgress(reply);
        useTeams(reply);
    }
};

TEST_F(WrongShapes, NothingThrowsOrCrashes) {
    set(config->userEnergyLimit, 60);
    set(config->userMaxLevel, 99);
    for (const char* text : {"null",
                             "[]",
                             "{}",
                             "true",
                             "'text'",
                             "';,-;'",
                             "0",
                             "1",
                             "2",
                             "3",
                             "10",
                             "16",
                             "19",
                             "404",
                             "-1",
                             "-1e30",
                             "4294967295",
                             "1e30",
                             "[[1], null, 'x']",
                             "{'7': [[]], 'x': -1}"}) {
        SCOPED_TRACE(text);
        const auto value = json(text);
        const auto record = everyKeyHolding(value);
        Json::Value list;
        list.append(record);
        for (const auto& reply : {value, record, everyKeyHolding(record), everyKeyHolding(list)})
            EXPECT_NO_THROW(useEverything(reply));
    }
}

}  // namespace
