#include <algorithm>

#include "devserver/Module.h"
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
