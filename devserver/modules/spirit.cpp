// Spirits: exploring for scroll pieces, summoning, levels, the captain, battle cries, breaking down and devouring.

#include <algorithm>

#include "devserver/Module.h"
#include "devserver/core/Text.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

/// The pieces of the three scrolls are props of these families; the family is also the fuse's type.
constexpr int FIRST_SCROLL = 51;
constexpr int LAST_SCROLL = 53;
/// While this bit of the guide's flags is clear, the guide walks the player through one exploration and one summon.
constexpr unsigned SPIRIT_LESSON_DONE = 0x4000;
/// The kinds that a capped five-star spirit devours, once each.
constexpr int FIRST_KIND = 1;
constexpr int LAST_KIND = 9;
constexpr int DEVOURER_STAR = 5;
/// One find in this many is a piece of the two-piece scroll, and so on.
const std::vector<int> SCROLL_WEIGHTS{60, 30, 10};

bool isInLesson(const Player& player) {
    return (player.achievements()["newbie_flag"].asUInt() & SPIRIT_LESSON_DONE) == 0;
}

const Row& rowOf(const Value& spirit) {
    return tables::spirit(spirit["spirit_id"].asInt());
}

bool isAtTopLevel(const Value& spirit) {
    return spirit["level"].asInt() >= rowOf(spirit)["max_level"];
}

bool isCaptain(const Player& player, const Value& spirit) {
    return player.formation()["spirit_captain"].asInt() == spirit["record_id"].asInt();
}

/// What breaking the spirit down gives back: its kind's share and what its levels cost.
int breakDownYield(const Value& spirit) {
    const Row* level = tables::find("spirit_upgrade_specs WHERE level = ?", spirit["level"].asInt());
    return rowOf(spirit)["spirit_broken"] + (level ? (*level)["break_down_output"] : 0);
}

const Guard spiritsOpen({"spirit.explore", "spirit.spirit_fuse", "spirit.spirit_upgrade", "spirit.set_spirit_captain",
                         "spirit.spirit_refresh", "spirit.spirit_update", "spirit.spirit_break_down",
                         "spirit.spirit_devour"},
                        opensWith("spirit_open"));

/// The lesson's find is free once. The guide's flag is the client's to set, and one that it never sets must not make
/// every later exploration free: the server notes the free find itself.
bool takesLessonFind(Player& player) {
    Value& taken = player.state("spirit_lesson_find");
    if (!isInLesson(player) || taken.asBool()) return false;
    taken = true;
    return true;
}

const Action explore("spirit.explore", [](Call& call) {
    Player& player = call.player();
    const bool isLessonFind = takesLessonFind(player);
    if (!isLessonFind) charge(player, Reward::coin(config::number("spirit.explore_cost")));
    if (isLessonFind) {
        // The client takes the price as it asks; the lesson's find is free, so it is told the coins it still has.
        player.push("user");
        // The guide's find completes the two-piece scroll, which the player summons next.
        Rewards missing;
        for (const Row& piece : tables::rows("prop_specs WHERE family = ? ORDER BY prop_id", FIRST_SCROLL))
            if (player.propCount(piece["prop_id"]) == 0) missing.push_back(Reward::prop(piece["prop_id"]));
        if (!missing.empty()) {
            call.reply["rewards"] = grant(player, missing);
            return player.countTask(Task::SpiritExplore);
        }
    }
    const int family = FIRST_SCROLL + chance().weighted(SCROLL_WEIGHTS);
    const Rows& pieces = tables::rows("prop_specs WHERE family = ? ORDER BY prop_id", family);
    require(!pieces.empty(), Code::ServerFault, "no scroll pieces");
    call.reply["rewards"] = grant(player, Reward::prop(chance().pick(pieces)["prop_id"]));
    player.countTask(Task::SpiritExplore);
});

/// The star grades that each scroll summons.
std::pair<int, int> starsOf(int scroll) {
    switch (scroll) {
        case FIRST_SCROLL: return {2, 3};
        case FIRST_SCROLL + 1: return {3, 4};
        default: return {4, 5};
    }
}

const Action fuse("spirit.spirit_fuse", [](Call& call) {
    Player& player = call.player();
    const int scroll = call.number("type", FIRST_SCROLL, LAST_SCROLL);
    const Rows& pieces = tables::rows("prop_specs WHERE family = ? ORDER BY prop_id", scroll);
    std::vector<int> offered = call.distinctIds("propids");
    std::vector<int> wanted;
    for (const Row& piece : pieces) wanted.push_back(piece["prop_id"]);
    require(std::is_permutation(offered.begin(), offered.end(), wanted.begin(), wanted.end()), Code::BadRequest,
            "these are not the pieces of the scroll");

    int scrolls = INT_MAX;
    for (const int propId : wanted) scrolls = std::min(scrolls, player.propCount(propId));
    require(scrolls > 0, Code::NotEnough, "a piece is missing");
    if (!call.flag("batch")) scrolls = 1;
    // A batch summons as many as there is room for; the client takes its pieces by the count it is told.
    const int room = config::number("spirit.max") - player.spirits().size();
    require(room > 0, Code::NotAllowed, "too many spirits");
    scrolls = std::min(scrolls, room);

    for (const int propId : wanted) charge(player, Reward::prop(propId, scrolls));
    const auto [lowest, highest] = starsOf(scroll);
    const Rows& kinds = tables::rows("spirit_specs WHERE star BETWEEN ? AND ? ORDER BY spirit_id", lowest, highest);
    require(!kinds.empty(), Code::ServerFault, "no spirits to summon");
    Rewards summoned;
    for (int i = 0; i < scrolls; ++i) summoned.push_back({Reward::Spirit, chance().pick(kinds)["spirit_id"]});
    call.reply["batch_count"] = scrolls;
    call.reply["rewards"] = grant(player, summoned);
});

const Action upgrade("spirit.spirit_upgrade", [](Call& call) {
    Player& player = call.player();
    Value& spirit = player.spirits().at(call.number("rid"));
    require(!isAtTopLevel(spirit), Code::NotAllowed, "the spirit is at its top level");
    const Row& level = tables::row("spirit_upgrade_specs WHERE level = ?", spirit["level"].asInt());
    charge(player, Reward{Reward::SpiritSoul, level["upgrade_cost"]});
    add(spirit["level"]);
    call.reply["spirit"] = spirit;
    call.sendUser();
});

/// The spirit leads the main team and, as the game has it, every dreamland team kept here.
void makeCaptain(Player& player, const Value& spirit) {
    player.formation()["spirit_captain"] = spirit["record_id"];
    Value& dreamland = player.state("dreamland");
    if (!dreamland.isObject() || !dreamland.isMember("formation")) return;
    for (const std::string& id : dreamland["formation"].getMemberNames()) {
        Value& team = dreamland["formation"][id];
        team["spirit_captain"] = spirit["record_id"];
        dreamland["ability"][id] = abilityOf(player, team);
    }
}

const Action captain("spirit.set_spirit_captain", [](Call& call) {
    Player& player = call.player();
    makeCaptain(player, player.spirits().at(call.number("c", 1)));
    call.reply["formation"] = player.formation();
});

/// The player's first spirit of that kind leads the band, as the hub's captain button makes it.
const Control captainOfKind("spirit_captain", [](Call& call) {
    Player& player = call.player();
    const int kind = call.number("spirit_id");
    for (const Value& spirit : player.spirits()) {
        if (spirit["spirit_id"].asInt() != kind) continue;
        return makeCaptain(player, spirit);
    }
    require(false, Code::BadRequest, "the player has no spirit of that kind");
});

/// A candidate for a battle cry: mostly the same kind a level up or down, now and then another kind.
Value rollCandidate(const Value& cry, bool mayChangeType) {
    constexpr int OTHER_TYPE_PERCENT = 25;
    constexpr int TOP_LEVEL = 5;
    const std::vector<int> types{CRY_PIERCE,    CRY_RESISTANCE, CRY_HIT,   CRY_DODGE, CRY_CRITICAL,
                                 CRY_TOUGHNESS, CRY_DAMAGE,     CRY_ARMOR, CRY_HP};
    int type = cry["type"].asInt();
    if (mayChangeType && chance().percent(OTHER_TYPE_PERCENT)) type = chance().pick(types);
    const int level = std::clamp(cry["level"].asInt() + chance().between(-1, 1), 1, TOP_LEVEL);
    return rollBattlecry(type, level);
}

const Action refresh("spirit.spirit_refresh", [](Call& call) {
    Player& player = call.player();
    Value& spirit = player.spirits().at(call.number("rid"));
    Value& refreshed = player.daily()["battlecry_refreshed_count"];
    // The first refresh of the day is free.
    const int cost = refreshed.asInt() > 0 ? config::number("spirit.refresh_cost") : 0;
    if (cost > 0) charge(player, Reward::cash(cost));
    add(refreshed);
    player.countTask(Task::BattlecryRefresh);

    Value candidates = array();
    for (const Value& cry : spirit["battlecries"]) candidates.append(rollCandidate(cry, true));
    spirit["battlecries_refreshed"] = candidates;
    if (spirit["battlecry_fixed"].isObject())
        spirit["battlecry_fixed_refreshed"] = rollCandidate(spirit["battlecry_fixed"], false);
    call.reply["spirit"] = spirit;
    call.reply["cash_cost"] = cost;
    call.sendUser();
    call.sendDaily();
});

const Action update("spirit.spirit_update", [](Call& call) {
    Player& player = call.player();
    Value& spirit = player.spirits().at(call.number("rid"));
    const bool hasFixed = spirit["battlecry_fixed_refreshed"].isObject();
    const bool hasRandom = !spirit["battlecries_refreshed"].empty();
    require(hasFixed || hasRandom, Code::NotAllowed, "there are no candidates to take");
    if (hasFixed) spirit["battlecry_fixed"] = spirit["battlecry_fixed_refreshed"];
    if (hasRandom) spirit["battlecries"] = spirit["battlecries_refreshed"];
    spirit.removeMember("battlecry_fixed_refreshed");
    spirit["battlecries_refreshed"] = array();
    call.reply["spirit"] = spirit;
});

const Action breakDown("spirit.spirit_break_down", [](Call& call) {
    Player& player = call.player();
    int soul = 0;
    for (const int recordId : call.distinctIds("m")) {
        const Value& spirit = player.spirits().at(recordId);
        require(!isCaptain(player, spirit), Code::NotAllowed, "the captain is not broken down");
        soul += breakDownYield(spirit);
        player.spirits().remove(recordId);
    }
    grant(player, Reward{Reward::SpiritSoul, soul});
    call.reply["spirit_soul"] = soul;
    call.sendUser();
});

const Action devour("spirit.spirit_devour", [](Call& call) {
    Player& player = call.player();
    Value& devourer = player.spirits().at(call.number("m"));
    const int eatenId = call.number("s");
    require(eatenId != devourer["record_id"].asInt(), Code::BadRequest, "a spirit cannot devour itself");
    const Value& eaten = player.spirits().at(eatenId);
    require(rowOf(devourer)["star"] == DEVOURER_STAR && isAtTopLevel(devourer), Code::NotAllowed,
            "only a capped five-star spirit devours");
    require(isAtTopLevel(eaten) && !isCaptain(player, eaten), Code::NotAllowed, "that spirit cannot be devoured");
    const int kind = eaten["spirit_id"].asInt();
    require(kind >= FIRST_KIND && kind <= LAST_KIND, Code::NotAllowed, "that kind is not devoured");
    require(addOnce(devourer["devoured_spirits"], kind), Code::NotAllowed, "that kind was devoured already");
    player.spirits().remove(eatenId);
    call.reply["devourer"] = devourer;
});

}  // namespace
}  // namespace server
