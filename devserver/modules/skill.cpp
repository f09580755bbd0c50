// Training a hero's skills with scrolls, and the captain skill that the player draws and teaches.

#include <vector>

#include "devserver/Module.h"

namespace server {
namespace {

// The client answers this by loading the account anew.
constexpr Code TRAINING_OUT_OF_SYNC{21602};
/// Heroes whose line reaches this level can have their skills trained.
constexpr int TRAINABLE_LEVEL = 100;

struct Outcome {
    int exp;
    int percent;
};

/// "exp,percent;..." of skill.upgrade_weight.
std::vector<Outcome> outcomes() {
    std::vector<Outcome> list;
    for (const std::string& entry : split(config::text("skill.upgrade_weight"), ';')) {
        const std::vector<int> numbers = splitNumbers(entry);
        if (numbers.size() >= 2) list.push_back({numbers[0], numbers[1]});
    }
    require(!list.empty(), Code::ServerFault, "skill.upgrade_weight names no outcome");
    return list;
}

int rollGain(const std::vector<Outcome>& list) {
    std::vector<int> weights;
    for (const Outcome& outcome : list) weights.push_back(outcome.percent);
    return list[chance().weighted(weights)].exp;
}

int topSkillLevel() {
    return tables::row("SELECT max(level) AS level FROM skill_level")["level"];
}

/// A gain raises the level by one at most and carries the rest over, as the client replays it.
void gainSkillExp(Value& skill, int gain) {
    const Row* step = tables::find("skill_level WHERE level = ?", skill["level"].asInt());
    if (!step) return;
    if (add(skill["exp"], gain) < (*step)["exp_gap"]) return;
    add(skill["exp"], -(*step)["exp_gap"]);
    add(skill["level"]);
}

/// "m" 1 trains until the top level or the last scroll; the reply lists the experience that each scroll gave.
const Guard skillsOpen("skill.upgrade", opensWith("open_stage.skill_upgrade"));

const Action upgrade("skill.upgrade", [](Call& call) {
    Player& player = call.player();
    Value* found = player.skills().find(call.number("r"));
    require(found != nullptr, TRAINING_OUT_OF_SYNC, "no skill " + key(call.number("r")));
    Value& skill = *found;
    const Value& card = player.cards().at(skill["main"].asInt());
    require(tables::card(card["card_id"].asInt())["max_level"] >= TRAINABLE_LEVEL, Code::NotAllowed,
            "the hero cannot train skills");
    const int top = topSkillLevel();
    require(skill["level"].asInt() < top, Code::NotAllowed, "the skill is at its top level");

    const int scroll = tables::skill(skill["skill_id"].asInt())["upgrade_prop"];
    const bool toMax = call.number("m", 0, 1) == 1;
    const std::vector<Outcome> list = outcomes();
    Value gains = array();
    do {
        charge(player, Reward::prop(scroll));
        const int gain = rollGain(list);
        gainSkillExp(skill, gain);
        gains.append(gain);
    } while (toMax && skill["level"].asInt() < top && player.propCount(scroll) > 0);
    if (skill["level"].asInt() >= top) skill["exp"] = 0;
    call.reply["consume_exp"] = gains;
    call.reply["skill"] = skill;
    call.sendUser();
});

/// Draws another captain skill to offer: free once a day, then for cash.
const Action refreshInfluence("user.refresh_influence", [](Call& call) {
    Player& player = call.player();
    Value& refreshed = player.daily()["influence_refreshed_count"];
    const int price = refreshed.asInt() == 0 ? 0 : config::number("refresh.influence_cost");
    charge(player, Reward::cash(price));
    add(refreshed);
    player.countTask(Task::InfluenceRefresh);

    const int offered = player.profile()["influence_refreshed"].asInt();
    std::vector<int> choices;
    for (const Row& row : tables::rows("influence_specs WHERE influence_id != ? ORDER BY influence_id", offered))
        choices.push_back(row["influence_id"]);
    require(!choices.empty(), Code::ServerFault, "there are no captain skills");
    player.profile()["influence_refreshed"] = choices[chance().below(static_cast<int>(choices.size()))];
    call.reply["cash_cost"] = price;
    call.sendUser();
    call.sendDaily();
});

/// Teaches the offered captain skill to a hero, in place of the one that it had.
const Action useInfluence("user.use_influence", [](Call& call) {
    Player& player = call.player();
    Value& card = player.cards().at(call.number("r"));
    Value& offered = player.profile()["influence_refreshed"];
    require(tables::find("influence_specs WHERE influence_id = ?", offered.asInt()) != nullptr, Code::NotAllowed,
            "no captain skill is on offer");
    card["influence"] = offered;
    offered = 0;
    call.reply["user_main"] = card;
    call.sendUser();
});

}  // namespace
}  // namespace server
