#include <algorithm>

#include "devserver/Module.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

constexpr int DREAMLAND_FIRST = 6;
constexpr int DREAMLAND_LAST = 9;

/// By campaign type: the profession that may not enter, as the cards' profession bits.
int barredProfession(int type) {
    constexpr int BARRED[] = {4, 1, 8, 2};
    return type >= DREAMLAND_FIRST && type <= DREAMLAND_LAST ? BARRED[type - DREAMLAND_FIRST] : 0;
}

/// The weekdays (0 Sunday) on which a dreamland of each type opens, as bits: earth and wind on Monday, Wednesday and
/// Friday, water and fire on Tuesday, Thursday and Saturday, and all four on Sunday.
bool opensOn(int type, int weekday) {
    constexpr int DAYS[] = {0b0101011, 0b1010101, 0b0101011, 0b1010101};
    return type >= DREAMLAND_FIRST && type <= DREAMLAND_LAST && (DAYS[type - DREAMLAND_FIRST] >> weekday & 1);
}

const Rows& dreamlands() {
    return tables::rows("campaign_configs WHERE type BETWEEN ? AND ? ORDER BY campaign_id", DREAMLAND_FIRST,
                        DREAMLAND_LAST);
}

/// The dreamlands open today, each from midnight to the last second of the day.
Value openCampaigns() {
    Value list = array();
    const int weekday = calendar().tm_wday;
    for (const Row& campaign : dreamlands()) {
        if (!opensOn(campaign["type"], weekday)) continue;
        list.append(object({{"campaign_id", campaign["campaign_id"]},
                            {"start_time", Json::Int64(startOfDay())},
                            {"end_time", Json::Int64(startOfDay() + DAY - 1)}}));
    }
    return list;
}

/// The main team without the cards that the dreamland bars; when none is left, the first card that may enter.
Value firstTeam(Player& player, int type) {
    const int barred = barredProfession(type);
    auto allowed = [&](int recordId) {
        const Value* card = player.cards().find(recordId);
        return card && (tables::card((*card)["card_id"].asInt())["profession"] & barred) == 0;
    };
    std::vector<int> slots = slotsOf(player.formation());
    for (int& slot : slots) {
        if (slot && !allowed(slot)) slot = 0;
    }
    if (std::all_of(slots.begin(), slots.end(), [](int slot) { return slot == 0; })) {
        for (const Value& card : player.cards()) {
            if (allowed(card["record_id"].asInt())) {
                slots[0] = card["record_id"].asInt();
                break;
            }
        }
    }
    Value team = object();
    setSlots(team, slots);
    const int captain = player.formation()["captain"].asInt();
    team["captain"] = isInFormation(team, captain) ? captain : *std::max_element(slots.begin(), slots.end());
    team["spirit_captain"] = player.formation()["spirit_captain"];
    return team;
}

Value& dreamlandOf(Player& player) {
    return player.state("dreamland");
}

const Row& dreamlandCampaign(int campaignId) {
    const Row& campaign = tables::row("campaign_configs WHERE campaign_id = ?", campaignId);
    require(barredProfession(campaign["type"]) != 0, Code::BadRequest, "not a dreamland");
    return campaign;
}

/// The team of a dreamland, made from the main team on first use.
Value& teamOf(Player& player, const Row& campaign) {
    Value& dreamland = dreamlandOf(player);
    const std::string id = key(campaign["campaign_id"]);
    if (!dreamland["formation"].isMember(id)) {
        dreamland["formation"][id] = firstTeam(player, campaign["type"]);
        dreamland["ability"][id] = abilityOf(player, dreamland["formation"][id]);
    }
    return dreamland["formation"][id];
}

void countAbility(Player& player, const Row& campaign) {
    const std::string id = key(campaign["campaign_id"]);
    dreamlandOf(player)["ability"][id] = abilityOf(player, teamOf(player, campaign));
}

/// Puts a band that the client sent into the dreamland's team. A dreamland keeps no place for a friend's card.
void arrangeTeam(Call& call, const Row& campaign) {
    Player& player = call.player();
    const std::vector<int> band = call.numbers("band");
    const int barred = barredProfession(campaign["type"]);
    for (const int recordId : band) {
        if (recordId == 0) continue;
        const Value& card = player.cards().at(recordId);
        require((tables::card(card["card_id"].asInt())["profession"] & barred) == 0, Code::NotAllowed,
                "the dreamland bars the card's profession");
    }
    Value& team = teamOf(player, campaign);
    arrange(player, team, band);
    team["friend_pos"] = 0;
    countAbility(player, campaign);
}

/// A card that has left the player leaves the dreamlands' teams too, which would otherwise send it into their fights;
/// a captain who leaves hands over to the first card left.
const OnCardGone leaveTeams([](Player& player, int recordId) {
    Value& dreamland = dreamlandOf(player);
    if (!dreamland.isObject() || !dreamland["formation"].isObject()) return;
    for (const std::string& id : dreamland["formation"].getMemberNames()) {
        Value& team = dreamland["formation"][id];
        if (!isInFormation(team, recordId)) continue;
        std::vector<int> slots = slotsOf(team);
        std::replace(slots.begin(), slots.end(), recordId, 0);
        setSlots(team, slots);
        if (team["captain"].asInt() == recordId) {
            const auto first = std::find_if(slots.begin(), slots.end(), [](int slot) { return slot != 0; });
            team["captain"] = first == slots.end() ? 0 : *first;
        }
        dreamland["ability"][id] = abilityOf(player, team);
    }
});

/// The dreamlands' fights; their lists may be read before.
const Guard dreamlandsOpen({"campaign.dreamland_mopup", "campaign.start_dreamland_campaign",
                            "campaign.next_dreamland_campaign"},
                           opensWith("open_stage.moon"));

const Action generate("user.generate_dreamland_data", [](Call& call) {
    Player& player = call.player();
    Value& dreamland = dreamlandOf(player);
    for (const Row& campaign : dreamlands()) {
        const std::string id = key(campaign["campaign_id"]);
        if (dreamland["formation"].isMember(id)) continue;
        dreamland["formation"][id] = firstTeam(player, campaign["type"]);
        dreamland["ability"][id] = abilityOf(player, dreamland["formation"][id]);
    }
    call.reply["dreamland"] = dreamland;
    call.sendDaily("userDailyInfo");
});

const Action getTeam("user.get_dreamland_formation", [](Call& call) {
    const Row& campaign = dreamlandCampaign(call.number("campaign_id"));
    call.reply["formation"] = teamOf(call.player(), campaign);
    call.reply["ability"] = dreamlandOf(call.player())["ability"][key(campaign["campaign_id"])];
});

const Action setTeam("user.set_dreamland_formation", [](Call& call) {
    arrangeTeam(call, dreamlandCampaign(call.number("campaign_id")));
    call.reply["dreamland"] = dreamlandOf(call.player());
});

const Action setCaptain("user.set_dreamland_captain", [](Call& call) {
    Player& player = call.player();
    const Row& campaign = dreamlandCampaign(call.number("campaign_id"));
    Value& team = teamOf(player, campaign);
    const int captain = call.number("captain");
    require(captain != 0 && isInFormation(team, captain), Code::BadRequest, "the captain is not in the team");
    team["captain"] = captain;
    countAbility(player, campaign);
    call.reply["ability"] = dreamlandOf(player)["ability"][key(campaign["campaign_id"])];
});

const Action getOpen("campaign.get_dreamland_campaigns", [](Call& call) { call.reply["campaigns"] = openCampaigns(); });

/// Settles a passed stage without a fight, on one of the day's attempts of its dreamland.
const Action mopUp("campaign.dreamland_mopup", [](Call& call) {
    Player& player = call.player();
    const int campaignId = call.number("campaign");
    const Row& stage = tables::stage(campaignId, call.number("stage"));
    require(stage["type"] == call.number("type") && barredProfession(stage["type"]) != 0, Code::BadRequest,
            "not a dreamland stage");
    require(player.achievements()["dreamland"][key(campaignId)].asInt() >= stage["stage"], Code::NotAllowed,
            "the stage has not been passed");
    const int limit = tables::stage(campaignId, 1)["limit"];
    require(add(player.daily()["dreamland_count"][key(campaignId)]) <= limit, Code::NotAllowed,
            "no dreamland attempts left today");
    call.reply["rewards"] = grant(player, drawStageDrops(campaignId, stage["stage"]));
    call.sendUser("user");
    call.sendDaily("daily");
});

// ---- A run through the waves of a dreamland stage ----
// It is the player's one run, kept as the campaigns keep theirs, so the load hands it out and the game can resume it.
// Every action may be sent twice: the second time it answers as before and changes nothing.

/// A code at which the client reloads the account.
constexpr Code OUT_OF_STEP = Code::BadRequest;

Value& runOf(Player& player) {
    return player.state("run");
}

bool isDreamlandRun(const Value& run) {
    return !run.isNull() && run["dreamland"].asBool();
}

const Row& stageOf(const Value& run) {
    return tables::stage(run["record"]["campaign"].asInt(), run["record"]["stage"].asInt());
}

std::vector<int> wavesOf(const Value& run) {
    return stageOf(run).numbers("legions", ';');
}

int waveOf(const Value& run) {
    return run["record"]["enemy"].asInt();
}

bool isLost(const Value& run) {
    return run["record"]["is_lost"].asInt() != 0;
}

bool isOnLastWave(const Value& run) {
    return waveOf(run) + 1 == std::ssize(wavesOf(run));
}

bool isOpen(int campaignId) {
    for (const Value& window : openCampaigns()) {
        if (window["campaign_id"].asInt() == campaignId) return true;
    }
    return false;
}

void fightWave(Player& player, Value& run, int wave) {
    const Row& campaign = dreamlandCampaign(run["record"]["campaign"].asInt());
    run["record"]["enemy"] = wave;
    battle::Team heroes = battle::playerTeam(player, teamOf(player, campaign));
    battle::restore(heroes, run["condition"]);
    const battle::Outcome outcome =
        battle::fight(heroes, battle::opposing(player, battle::legionTeam(wavesOf(run).at(wave))));
    run["record"]["is_lost"] = outcome.won ? 0 : 1;
    run["battle"] = outcome.battle;
    run["condition"] = battle::condition(outcome.attackers);
}

void sendWave(Call& call) {
    const Value& run = runOf(call.player());
    call.reply["campaign_open"] = true;
    call.reply["campaign"] = run["record"];
    call.reply["battle"] = run["battle"];
}

/// Spends one of the day's attempts of the dreamland, as a mop-up does.
void spendAttempt(Player& player, const Row& stage) {
    const int limit = tables::stage(stage["campaign"], 1)["limit"];
    require(add(player.daily()["dreamland_count"][key(stage["campaign"])]) <= limit, Code::NotAllowed,
            "no dreamland attempts left today");
}

/// A closed dreamland is no refusal: the client hears that it has closed, and goes back to the list of dreamlands.
const Action start("campaign.start_dreamland_campaign", [](Call& call) {
    Player& player = call.player();
    const Row& stage = tables::stage(call.number("c"), call.number("s"));
    require(stage["type"] == call.number("t"), Code::BadRequest, "the stage is of another type");
    const Row& campaign = dreamlandCampaign(stage["campaign"]);
    Value& run = runOf(player);
    const bool isSameRun = isDreamlandRun(run) && &stageOf(run) == &stage && waveOf(run) == 0;
    if (!isSameRun) {
        if (!isOpen(stage["campaign"])) {
            call.reply["campaign_open"] = false;
            return;
        }
        const int passed = player.achievements()["dreamland"][key(stage["campaign"])].asInt();
        require(stage["stage"] <= passed + 1, Code::NotAllowed, "the stage before has not been passed");
        spendAttempt(player, stage);
        arrangeTeam(call, campaign);
        player.state("last_dreamland_commit") = Value();
        run = object({{"dreamland", true},
                      {"record", object({{"campaign", stage["campaign"]},
                                         {"stage", stage["stage"]},
                                         {"elite", 0},
                                         {"num_of_resurrection", 0},
                                         {"coin", 0},
                                         {"cards", 0},
                                         {"equips", 0},
                                         {"props", 0}})}});
        fightWave(player, run, 0);
    }
    sendWave(call);
    call.sendDaily();
});

const Action next("campaign.next_dreamland_campaign", [](Call& call) {
    Player& player = call.player();
    Value& run = runOf(player);
    require(isDreamlandRun(run), OUT_OF_STEP, "there is no dreamland run");
    require(call.number("c") == run["record"]["campaign"].asInt(), OUT_OF_STEP, "another dreamland's run");
    if (const int wave = call.number("e"); wave != waveOf(run)) {
        require(wave == waveOf(run) + 1 && !isLost(run) && !isOnLastWave(run), OUT_OF_STEP, "not the next wave");
        arrangeTeam(call, dreamlandCampaign(run["record"]["campaign"].asInt()));
        fightWave(player, run, wave);
    }
    sendWave(call);
});

/// Raises the stage passed and the stage reached of the dreamland, never lowers them.
void pass(Player& player, const Row& stage) {
    const std::string campaign = key(stage["campaign"]);
    for (Value* progress : {&player.achievements()["dreamland"][campaign], &player.profile()["dreamland"][campaign]})
        *progress = std::max(progress->asInt(), stage["stage"]);
}

const Action commit("campaign.dreamland_campaign_commit", [](Call& call) {
    Player& player = call.player();
    Value& answer = player.state("last_dreamland_commit");
    if (isDreamlandRun(runOf(player))) {
        const Value run = std::exchange(runOf(player), Value());
        call.reply["rewards"] = array();
        if (!call.flag("isManualQuit") && !isLost(run) && isOnLastWave(run)) {
            const Row& stage = stageOf(run);
            pass(player, stage);
            call.reply["rewards"] = grant(player, drawStageDrops(stage["campaign"], stage["stage"]));
        }
        call.reply["campaign"] = object();
        answer = call.reply;
    }
    require(!answer.isNull(), OUT_OF_STEP, "there is no dreamland run");
    call.reply = answer;
    call.sendUser();
    call.sendDaily();
});

/// Passes the stages of a dreamland up to "s".
const Control progress("dreamland_progress", [](Call& call) {
    Player& player = call.player();
    const std::string campaign = key(call.number("c"));
    player.achievements()["dreamland"][campaign] = call.number("s");
    player.profile()["dreamland"][campaign] = call.number("s");
});

const OnLoadAll load([](Player& player, Value& reply) {
    reply["campaigns"] = openCampaigns();
    reply["dreamland"] = dreamlandOf(player);
});

}  // namespace
}  // namespace server
