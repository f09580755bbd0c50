/*
 * Builds the "battle" requests for single fights, the ladder arena, the brave arena and the peak
 * arena, and files their replies in the shared state behind memory(). A method reads the state it
 * has to send, such as the band, the round or the chosen opponent, while the request is being
 * built; the reader given to onReply runs later and writes the state that following requests start
 * from. An opponent or duel therefore has to be loaded before the call that fights it. Some lists
 * are not stored but handed on as the reply's context.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LStageRecord.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/network/Replies.h"

using namespace replies;

namespace {

// Sets the opponent from whom challengeArenaOpponent later takes its target.
void readOpponent(Reply& reply) {
    memory().opponent(LOtherUser::createWithJson(reply["opponent"]));
}

/// "rank" tells whether both players still hold the ranks that were sent.
void readConfirmation(Reply& reply) {
    // The ladder's confirmArenaFight shares this reader, so a listener to this event hears of
    // changed ranks from both arenas. A confirmation that holds changes no state and sends no
    // event.
    if (!reply["rank"].asBool()) memory().dispatchEvent(LMessageCenter::EVENT_PEAK_ARENA_OPPONENT_OUTDATE);
}

// Takes over each part only if the reply carries it. A reply with the ability alone leaves the
// stored formation as it was, and the other way round.
void readDefenceTeam(Reply& reply) {
    if (auto team = reply["defence_formation"]["formation"])
        memory().defenceFormation(LUserFormation::createWithJson(team));
    if (auto ability = reply["ability"]) memory().defenceAbility(ability.asUInt());
}

// Callers use the result without a null test; orBlank covers the time when no run is stored yet.
LUserBraveArenaSelf* braveRun() {
    return orBlank(memory().braveArenaSelf());
}

// Describes the team as it stands locally when the request is built, so changes to the formation
// must be made before the request is created.
std::string braveBand() {
    return orBlank(braveRun()->formation())->getBandParam();
}

// Stores a new object, so a pointer to the former run no longer shows the current one.
// braveArenaSetCaptain and braveArenaFight refill the stored run in place instead.
void replaceBraveRun(Reply& reply) {
    memory().braveArenaSelf(LUserBraveArenaSelf::createWithJson(reply["self"]));
}

// Does not read "self": a caller whose reply brings a new run has to call replaceBraveRun as well,
// as braveArenaGenerateData does.
void readBraveArena(Reply& reply) {
    memory().braveArenaSelfCards(reply["self_cards"].objects<LUserBraveArenaSelfCard>());
    LUserBraveArenaCardSkill::updateDatasForSelf(reply["self_card_skills"]);
    LUserBraveArenaGuildTech::updateDatasForSelf(reply["self_guild_techs"]);
    memory().braveArenaOpponents(reply["opponents"].objects<LUserBraveArenaOpponent>());
    memory().parseBraveArenaOpponentsCards(reply["oppos_captain_card"]);
}

// Updates an opponent already in the list and adds none: user id and stage must both match,
// otherwise the data is dropped. When there is no next opponent the value is no object and nothing
// happens.
void readNextBraveOpponent(JsonView next) {
    if (!next.isObject()) return;
    if (auto* opponent = memory().getBraveArenaOpponent(next["user_id"].asUInt(), next["stage"].asUInt()))
        opponent->parseJson(next);
}

// Stores a new object, so a formation taken from the former record must not be kept across a
// reply. The server's record wins over local edits that were not sent.
void replacePeakRecord(Reply& reply) {
    memory().userPeakArena(LUserPeakArena::createWithJson(reply["userPeakArena"]));
}

// The state counts formations from 0 and the server from 1: index 0 is sent as 1, index 2 as 3.
unsigned selectedPeakFormationId() {
    return memory().peakArenaSelectFormationIndex() + 1;
}

}  // namespace

// ---- Single battles ----

LHttpRequest* LMessageCenter::getFisrtBattleLog() {
    // The campaign is stored as a new object before the battle is read, replacing any run held
    // until then.
    return createRequest("battle", "first_battle_log", UNSIGNED)->onReply([](Reply& reply) {
        memory().ongoingCampaign(LUserOngoingCampaign::createWithJson(reply["campaign"]));
        readSimulatedBattle(reply);
    });
}

LHttpRequest* LMessageCenter::simulateBattle() {
    return createRequest("battle", "simulate", UNSIGNED)->onReply(readBattle);
}

// Sends the main formation as it stands at the call; a later change to the team does not reach
// this request.
LHttpRequest* LMessageCenter::startDriftEnemy(unsigned legionId) {
    return createRequest("battle", "drift_enemy")
        ->with("legion_id", legionId)
        ->with("band", mainFormation()->getBandParam())
        ->onReply([](Reply& reply) {
            readBattle(reply);
            readDaily(reply);
            readPartners(reply);
        });
}

// The round sent is the one the stored duel shows at the call. The reply refills that duel, so the
// next call must wait for it or it would name the same round again.
LHttpRequest* LMessageCenter::duel(unsigned ownPosition, unsigned opposingPosition) {
    return createRequest("battle", "duel")
        ->with("a", ownPosition)
        ->with("d", opposingPosition)
        ->with("r", orBlank(memory().userCardsDuel())->curRound())
        ->onReply([](Reply& reply) {
            readSimulatedBattle(reply);
            orBlank(memory().userCardsDuel())->parseJson(reply["duel"]);
        });
}

// The champion flag has to be set before this call, as it is read while the request is built.
LHttpRequest* LMessageCenter::fightCrossPVP(unsigned recordId) {
    return createRequest("battle", "fight_cross_pvp")
        ->with("r", recordId)
        ->with("is_champion", memory().isPVPChampionBattle())
        ->onReply([](Reply& reply) {
            // The flag counts for one fight. Left standing, it would mark the next ordinary fight
            // as a champion battle too.
            memory().isPVPChampionBattle(false);
            readSimulatedBattle(reply);
        });
}

LHttpRequest* LMessageCenter::simulateMountBattle(unsigned stage) {
    return createRequest("battle", "simulate_mount_battle")->with("w", stage)->onReply(readSimulatedBattle);
}

// The reply refills the stored fairyland in place, so pointers to it stay good, and only then is
// the battle read.
LHttpRequest* LMessageCenter::fightFairyland() {
    return createRequest("battle", "fight_fairyland")
        ->with("band", mainFormation()->getBandParam())
        ->onReply([](Reply& reply) {
            orBlank(memory().userFairyland())->parseJson(reply["fairyland"]);
            readBattle(reply);
        });
}

// ---- The ladder arena and the stage rankings ----

LHttpRequest* LMessageCenter::getArenaOpponent(unsigned userId) {
    return createRequest("battle", "get_opponent")->with("o", userId)->onReply(readOpponent);
}

// The opponents go to the caller as the reply's context and are not stored; only the player's own
// rank is.
LHttpRequest* LMessageCenter::getArenaOpponents() {
    return createRequest("battle", "get_opponents")->onReply([](Reply& reply) {
        reply.context(reply["opponents"].objects<LOtherUser>());
        memory().rank(reply["rank"].asUInt());
    });
}

// Names the target by rank if it has one and by user id only when the rank is 0. An opponent of
// rank 12 is sent as r=12 without "o"; one of rank 0 with user id 345 as o=345 without "r". The
// opponent must have been stored before.
LHttpRequest* LMessageCenter::challengeArenaOpponent() {
    const LOtherUser* opponent = orBlank(memory().opponent());
    LHttpRequest* request = createRequest("battle", "challenge");
    if (opponent->rank() != 0)
        request->with("r", opponent->rank());
    else
        request->with("o", opponent->userId());
    return request->with("band", mainFormation()->getBandParam())->onReply([](Reply& reply) {
        readBattle(reply);
        readUser(reply);
        // confirmArenaFight sends this rank as "rs", so it has to follow each challenge or the
        // next confirmation would compare an old place.
        memory().rank(reply["rank"].asUInt());
        readDaily(reply);
        readPartners(reply);
    });
}

// Sends both ranks as the client knows them, the opponent's as "r" and the player's own as "rs",
// and lets the server judge whether they still hold.
LHttpRequest* LMessageCenter::confirmArenaFight(unsigned opponentId, unsigned opponentRank) {
    return createRequest("battle", "confirm_arena_fight")
        ->with("o", opponentId)
        ->with("r", opponentRank)
        ->with("rs", memory().rank())
        ->onReply(readConfirmation);
}

LHttpRequest* LMessageCenter::getRankingList() {
    return createRequest("battle", "get_ranking_list")->onReply(listAsContext<LOtherUser>("users"));
}

// What handleRewards answers becomes the reply's context, so the caller can show the rewards
// without reading the reply again.
LHttpRequest* LMessageCenter::getArenaReward() {
    return createRequest("battle", "arena_reward")->onReply([](Reply& reply) {
        reply.context(memory().handleRewards(reply["reward"], false));
    });
}

// The campaign id is captured because the ranks are filed under it when the reply comes. A reply
// without "self_record" leaves the player's stored record alone.
LHttpRequest* LMessageCenter::getStageRanks(unsigned campaignId) {
    return createRequest("battle", "get_stage_ranks")->with("c", campaignId)->onReply([campaignId](Reply& reply) {
        memory().setStageRanks(campaignId, reply["ranks"].objects<LStageRecord>());
        if (auto record = reply["self_record"])
            memory().setStageRecord(campaignId, LUserStageRecord::createWithJson(record));
    });
}

LHttpRequest* LMessageCenter::getDefenceRecords(unsigned kind) {
    return createRequest("battle", "get_defence_records")->with("t", kind)->onReply([kind](Reply& reply) {
        // Only PEAK_ARENA_RECORDS selects the peak arena's list; every other kind lands in the
        // ladder's. The reference makes the code below write to the chosen property itself.
        auto& records = kind == PEAK_ARENA_RECORDS ? memory().peakBattleRecords : memory().battleRecords;
        // Records and opponents are only used together. If either is no array, the stored records
        // are emptied, so that no old list stays on show, and the context is not set.
        if (!reply["records"].isArray() || !reply["opponents"].isArray())
            return records(Array<LBattleRecord>::create());
        records(reply["records"].objects<LBattleRecord>());
        reply.context(reply["opponents"].objects<LOtherUser>());
    });
}

// Asks for several fights of one record at once: the ids 4 and 7 are sent as "4,7" in "r", while
// "dr" names the record they belong to.
LHttpRequest* LMessageCenter::getDefenceRecordDetail(unsigned recordId, const std::vector<unsigned>& fightIds) {
    const std::string fights = joined(fightIds, ',', [](unsigned id) { return std::to_string(id); });
    return createRequest("battle", "get_defence_record_detail")
        ->with("r", fights)
        ->with("dr", recordId)
        ->onReply([](Reply& reply) {
            // Anything but an array is read as an empty view, so the details of the record looked
            // at before are replaced and not left standing.
            const JsonView details = reply["record_details"].isArray() ? reply["record_details"] : JsonView();
            memory().battleRecordDetails(details.objects<LBattleRecordDetail>());
        });
}

// Here "r" is a single fight. The reply also overwrites the stored opponent, so a target chosen
// for challengeArenaOpponent before a replay has to be loaded again after it.
LHttpRequest* LMessageCenter::replayBattleRecord(unsigned recordId, unsigned fightId) {
    return createRequest("battle", "replay_battle_record")
        ->with("r", fightId)
        ->with("dr", recordId)
        ->onReply([](Reply& reply) {
            readBattle(reply);
            readOpponent(reply);
        });
}

// The stored defence team changes only when the server answers, through readDefenceTeam; the band
// given here is not written to the state.
LHttpRequest* LMessageCenter::setArenaDefenceBand(const std::string& band, int captainSlot) {
    return createRequest("battle", "set_arena_defence_band")
        ->with("b", band)
        ->with("c", captainSlot)
        ->onReply(readDefenceTeam);
}

LHttpRequest* LMessageCenter::setArenaDefenceCaptain(unsigned captain) {
    return createRequest("battle", "set_arena_defence_captain")->with("c", captain)->onReply(readDefenceTeam);
}

LHttpRequest* LMessageCenter::initUserArena() {
    return createRequest("battle", "init_user_arena")->onReply(readDefenceTeam);
}

// ---- The brave arena ----

LHttpRequest* LMessageCenter::braveArenaGenerateData() {
    // The old cards must go before readBraveArena parses the new captains', since clearing
    // afterwards would throw away what was just read. The event comes last so that its listeners
    // find the new run, opponents and daily data in place.
    return createRequest("battle", "brave_arena_generate_data")->onReply([](Reply& reply) {
        memory().clearBraveArenaOpponentsCards();
        replaceBraveRun(reply);
        readBraveArena(reply);
        if (auto* daily = reply["daily_info"].object<LUserDailyInfo>()) memory().dailyInfo(daily);
        memory().dispatchEvent(EVENT_BRAVE_ARENA_RESET_FINISH);
    });
}

LHttpRequest* LMessageCenter::braveArenaGetData() {
    return createRequest("battle", "brave_arena_get_data")->onReply(readBraveArena);
}

// The opponent must not be null, but is needed only during the call: the stage is copied into the
// request and the reply's cards go to the shared state.
LHttpRequest* LMessageCenter::braveArenaGetOpponentCard(LUserBraveArenaOpponent* opponent) {
    return createRequest("battle", "brave_arena_get_opponent_card")
        ->with("stage", opponent->stage())
        ->onReply([](Reply& reply) { memory().parseBraveArenaOpponentsCards(reply["opponent_cards"]); });
}

// Sends the locally edited band and then replaces the whole run with the server's answer.
LHttpRequest* LMessageCenter::braveArenaUpdateFormation() {
    return createRequest("battle", "brave_arena_update_formation")->with("band", braveBand())->onReply(replaceBraveRun);
}

LHttpRequest* LMessageCenter::braveArenaSetCaptain(unsigned recordId) {
    return createRequest("battle", "brave_arena_set_captain")
        ->with("card_record_id", recordId)
        ->with("band", braveBand())
        ->onReply([](Reply& reply) {
            // The run is refilled before the event, so that listeners redraw the band with the new
            // captain.
            braveRun()->parseJson(reply["self"]);
            memory().dispatchEvent(EVENT_BAND_CHANGED);
        });
}

// The Ref keeps the opponent usable until the reply, even if braveArenaGetData or
// braveArenaGenerateData has replaced the list of opponents by then. Refilling the same object
// lets whoever holds it see the result of the fight.
LHttpRequest* LMessageCenter::braveArenaFight(LUserBraveArenaOpponent* opponent) {
    return createRequest("battle", "brave_arena_fight")
        ->with("stage", opponent->stage())
        ->with("band", braveBand())
        ->onReply([opponent = Ref(opponent)](Reply& reply) {
            readBraveArenaBattle(reply);
            braveRun()->parseJson(reply["self"]);
            memory().updateBraveArenaCardsAfterBattle(reply["self_cards"]);
            opponent->parseJson(reply["opponent"]);
            memory().parseBraveArenaOpponentsCards(reply["opponent_cards"]);
        });
}

// One reply settles the beaten opponent, pays the reward and updates the next opponent, if the
// server names one. The opponent is held by a Ref as in braveArenaFight.
LHttpRequest* LMessageCenter::braveArenaRewardReceive(LUserBraveArenaOpponent* opponent) {
    return createRequest("battle", "brave_arena_reward_receive")
        ->with("stage", opponent->stage())
        ->onReply([opponent = Ref(opponent)](Reply& reply) {
            opponent->parseJson(reply["opponent"]);
            grantComplexRewards(reply);
            readNextBraveOpponent(reply["next_opponent"]);
        });
}

// ---- The peak arena ----

LHttpRequest* LMessageCenter::generateUserPeakArena() {
    return createRequest("battle", "generate_user_peak_arena")->onReply(replacePeakRecord);
}

LHttpRequest* LMessageCenter::getUserPeakArena() {
    return createRequest("battle", "get_user_peak_arena")->onReply(replacePeakRecord);
}

LHttpRequest* LMessageCenter::recoverUserPeakArena() {
    return createRequest("battle", "recover_user_peak_arena_band")->onReply(replacePeakRecord);
}

// The team and its id come from the same selection, counted differently: with index 1 selected,
// the band is that of formationAt(1) and the id sent is 2. The selection must therefore be set
// before the call.
LHttpRequest* LMessageCenter::setPeakArenaFormation() {
    LUserFormation* team = orBlank(memory().userPeakArena())->formationAt(memory().peakArenaSelectFormationIndex());
    return createRequest("battle", "set_peak_arena_formation")
        ->with("formation_id", selectedPeakFormationId())
        ->with("band", orBlank(team)->getBandParam())
        ->onReply(replacePeakRecord);
}

LHttpRequest* LMessageCenter::syncPeakArenaFormation() {
    return createRequest("battle", "sync_peak_arena_formation")->onReply(replacePeakRecord);
}

LHttpRequest* LMessageCenter::setPeakArenaCaptain(unsigned recordId) {
    return createRequest("battle", "set_peak_arena_captain")
        ->with("formation_id", selectedPeakFormationId())
        ->with("captain_id", recordId)
        ->onReply(replacePeakRecord);
}

LHttpRequest* LMessageCenter::getPeakArenaOpponents() {
    return createRequest("battle", "get_peak_arena_opponents")->onReply([](Reply& reply) {
        reply.context(reply["opponents"].objects<LOtherUser>());
        // The record is the hall's to make: without one the player has not been through its door yet.
        if (reply["userPeakArena"].isObject()) replacePeakRecord(reply);
        // The rank is read as a signed number and then converted, so a negative one wraps: -1 is
        // kept as the largest unsigned value, 4294967295 with 32 bits.
        memory().peakArenaRank(static_cast<unsigned>(reply["rank"].asInt()));
    });
}

LHttpRequest* LMessageCenter::getPeakArenaRankingList() {
    return createRequest("battle", "get_peak_arena_ranking_list")->onReply(listAsContext<LOtherUser>("rank_list"));
}

// Goes through refillOrStore, unlike the other peak arena requests, which put a new record in
// place of the stored one.
LHttpRequest* LMessageCenter::swapPeakArenaFormation() {
    return createRequest("battle", "swap_peak_arena_formation")->onReply([](Reply& reply) {
        refillOrStore(memory().userPeakArena, reply["userPeakArena"]);
    });
}

LHttpRequest* LMessageCenter::confirmPeakArenaFight(unsigned opponentId, unsigned opponentRank) {
    LHttpRequest* request =
        createRequest("battle", "confirm_peak_arena_fight")->with("o", opponentId)->with("r", opponentRank);
    // The own rank is sent only once a peak arena record is stored; without one there is no place
    // to compare, and "rs" is left out.
    if (memory().userPeakArena()) request->with("rs", memory().peakArenaRank());
    return request->onReply(readConfirmation);
}

// Names the opponent by his peak arena rank alone and sends no band, unlike the ladder's
// challenge. peakArenaOpponent must be set first.
LHttpRequest* LMessageCenter::challengePeakArenaOpponent() {
    return createRequest("battle", "challenge_peak_arena_opponent")
        ->with("rank", orBlank(memory().peakArenaOpponent())->peakArenaRank())
        ->onReply([](Reply& reply) {
            readUser(reply);
            readDaily(reply);
            // The peak arena's own place: the ladder's, which its quests measure, stays as it was.
            memory().peakArenaRank(reply["rank"].asUInt());
        });
}

// Attaches no reader, so using the answer is left to the caller.
LHttpRequest* LMessageCenter::getPeakArenaAccumulatedBadge() {
    return createRequest("battle", "get_peak_arena_accumulated_badge");
}
