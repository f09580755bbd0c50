// Quests: the server measures each goal from what it keeps of the player, and pays a quest once (a repeated one once
// a day). A quest whose measure the server does not keep can never be completed here.

#include "devserver/Module.h"
#include "devserver/core/Encoding.h"

#include <optional>

namespace server {
namespace {

enum Kind {
    PLAYER_LEVEL = 1,
    CASH_DEPOSITED = 2,
    LOGIN_STREAK = 3,
    CAMPAIGN = 4,
    ELITE_CAMPAIGN = 5,
    ARENA_RANK = 6,
    ARENA_RANK_REWARD = 7,
    CARDS_USED = 8,
    GEMS_MOUNTED = 10,
    GEMS_FUSED = 11,
    GUILD_JOINED = 12,
    WEAPON_GROWTH = 21,
    CARDS_COLLECTED = 28,
    FAIRYLAND_FLOOR = 29,
    PEAK_ARENA_RANK = 34,
    SKILLS_AT_LEVEL = 35,
};

int entry(const std::vector<int>& list, std::size_t index) {
    return index < list.size() ? list[index] : 0;
}

/// The shown cards of the collection book: bit j of byte i of the packed bitmap stands for card i * 8 + j.
int cardsCollected(Player& player) {
    const std::string bitmap = unpack(player.achievements().get("collection", "").asString());
    int count = 0;
    for (const Row& card : tables::rows("main_specs WHERE is_show = 1")) {
        const int id = card["card_id"];
        if (id >= 0 && static_cast<std::size_t>(id / 8) < bitmap.size() && (bitmap[id / 8] >> (id % 8) & 1)) ++count;
    }
    return count;
}

/// The ids of the quests done for good, which the client reads as the text of an array.
Value completedIds(Player& player) {
    const std::optional<Value> ids = parseJson(player.achievements().get("completed", "").asString());
    return ids && ids->isArray() ? *ids : array();
}

bool hasCompleted(Player& player, int questId) {
    for (const Value& id : completedIds(player))
        if (id.asInt() == questId) return true;
    return false;
}

int skillsAtLevel(Player& player, int level) {
    int count = 0;
    for (const Value& skill : player.skills())
        if (skill["user_id"].asInt() == player.id() && skill["level"].asInt() >= level) ++count;
    return count;
}

std::optional<int> measure(Player& player, int kind, int parameter) {
    const Value& done = player.achievements();
    switch (kind) {
        case PLAYER_LEVEL: return player.level();
        case CASH_DEPOSITED: return done.get("total_cash_deposit", 0).asInt();
        case LOGIN_STREAK: return done.get("continuous_login", 0).asInt();
        case CAMPAIGN: return done.get("campaign", 0).asInt();
        case ELITE_CAMPAIGN: return done.get("campaign_elite", 0).asInt();
        case ARENA_RANK:
        case ARENA_RANK_REWARD: return player.state("arena_rank").asInt();
        case CARDS_USED: return done.get("main_used", 0).asInt();
        case GEMS_MOUNTED: return done.get("gem_mounted", 0).asInt();
        case GEMS_FUSED: return done.get("gem_fused", 0).asInt();
        case GUILD_JOINED: return player.state("guild_info").get("guild_id", 0).asInt() != 0 ? 1 : 0;
        case WEAPON_GROWTH: return done.get("weapon_growth", 0).asInt();
        case CARDS_COLLECTED: return cardsCollected(player);
        case FAIRYLAND_FLOOR: return done.get("fairyland_max_floor", 0).asInt();
        case PEAK_ARENA_RANK: return player.state("peak_arena_rank").asInt();
        case SKILLS_AT_LEVEL: return skillsAtLevel(player, parameter);
        default: return std::nullopt;
    }
}

/// Whether the quest's goal is reached now; ranks count downwards, and no rank reaches nothing.
bool isReached(Player& player, const Row& quest) {
    const std::vector<int> expected = quest.numbers("expected");
    const int target = entry(expected, 0);
    const std::optional<int> value = measure(player, quest["type"], entry(expected, 1));
    if (!value || expected.empty()) return false;
    switch (quest["type"]) {
        case ARENA_RANK:
        case PEAK_ARENA_RANK: return *value != 0 && *value <= target;
        case ARENA_RANK_REWARD: return *value != 0 && *value <= target && !player.daily()["arena_rewarded"].asBool();
        case LOGIN_STREAK:
            return *value >= target &&
                   player.achievements()["login_bonus_claimed"].asInt() < player.achievements()["last_login"].asInt();
        default: return *value >= target;
    }
}

/// A repeated quest is paid once a period; the others join the list of quests done.
void markDone(Player& player, const Row& quest) {
    Value& done = player.achievements();
    switch (quest["type"]) {
        case LOGIN_STREAK: done["login_bonus_claimed"] = done["last_login"]; return;
        case ARENA_RANK_REWARD: player.daily()["arena_rewarded"] = 1; return;
        default: break;
    }
    if (quest["repeat"]) return;
    Value ids = completedIds(player);
    ids.append(quest["quest_id"]);
    done["completed"] = toText(ids);
}

/// A veteran has claimed each quest of a chain that the next one has already passed.
const OnVeteran veteran([](Player& player) {
    Value ids = completedIds(player);
    for (const Row& quest : tables::rows("quest_configs WHERE repeat = 0")) {
        const std::vector<int> expected = quest.numbers("expected");
        const Row* next = tables::find("quest_configs WHERE type = ? AND prerequisite = ?", quest["type"],
                                       std::to_string(entry(expected, 0)));
        if (next && isReached(player, quest) && isReached(player, *next)) ids.append(quest["quest_id"]);
    }
    player.achievements()["completed"] = toText(ids);
});

const Action complete("user.complete_quest", [](Call& call) {
    Player& player = call.player();
    const Row& quest = tables::row("quest_configs WHERE quest_id = ?", call.number("q"));
    require(player.level() >= quest["show_level"], Code::NotAllowed, "the quest is not offered yet");
    require(quest["repeat"] || !hasCompleted(player, quest["quest_id"]), Code::NotAllowed, "completed");
    require(isReached(player, quest), Code::NotAllowed, "the goal is not reached");
    markDone(player, quest);
    call.reply["rewards"] = grant(player, quest.text("reward"));
    call.sendUser();
    call.sendAchievements();
    call.sendDaily("dailyinfo");
});

}  // namespace
}  // namespace server
