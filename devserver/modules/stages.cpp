// What cleared stages give without a fight: mop-ups, and each campaign's two one-time rewards.

#include "devserver/game/Stages.h"

#include "devserver/Module.h"

namespace server {
namespace {

// Ratings are nested by "campaign-stage" and then by type, so stage 5 of campaign 3 is looked up
// under "3-5" and then under its type.
bool hasBestRating(const Player& player, const Row& stage) {
    const Value& ratings = player.ratings();
    return ratings[key(stage["campaign"]) + "-" + key(stage["stage"])][key(stage["type"])].asInt() == BEST_RATING;
}

const Action mopup("campaign.mopup", [](Call& call) {
    Player& player = call.player();
    const Row& stage = tables::stage(call.number("campaign"), call.number("stage"));
    // The stage is found by campaign and number alone, so the type that the client names only has
    // to agree with the row.
    require(stage["type"] == call.number("type"), Code::BadRequest, "the stage is of another type");
    require(stage["type"] != OPENING_STAGE && hasBestRating(player, stage), Code::NotAllowed, "the stage has no S");
    requirePlayable(player, stage);
    // The checks above come before the charge, so a stage that may not be mopped up costs no
    // energy.
    charge(player, Reward::energy(stage["energy"]));

    Rewards loot = drawLoot(player, stage);
    loot.push_back(Reward::coin(stage["coin"]));
    call.reply["rewards"] = grant(player, loot);
    countWin(player, stage);

    // The bonuses go through a second grant and are left out of "rewards". With 100 coins for the
    // stage and a bonus of 20, "rewards" holds the 100, "vip_coin" the 20, and the player gains
    // 120.
    const int bonusExp = vipBonus(player, stage["exp"]);
    const int bonusCoin = vipBonus(player, stage["coin"]);
    grant(player, Rewards{Reward::coin(bonusCoin), {Reward::Exp, stage["exp"] + bonusExp}});
    merge(call.reply, object({{"exp", stage["exp"]}, {"vip_exp", bonusExp}, {"vip_coin", bonusCoin}}));
    call.sendUser();
    call.sendDaily();
});

const Action applyCampRewards("user.apply_camp_rewards", [](Call& call) {
    Player& player = call.player();
    const Row& campaign = tables::row("campaign_configs WHERE campaign_id = ?", call.number("c"));
    const int id = campaign["campaign_id"];
    const bool isForRankS = call.flag("s");
    const Reward reward =
        isForRankS ? Reward::cash(campaign["reward_cash"]) : Reward::energy(campaign["reward_energy"]);
    require(reward.value > 0, Code::NotAllowed, "the campaign has no such reward");
    for (const Row& stage : tables::rows("stage_configs WHERE campaign = ?", id))
        require(isForRankS ? hasBestRating(player, stage) : player.hasCleared(id, stage["stage"]), Code::NotAllowed,
                "the reward is not earned");
    // Recording the claim is the last check, so a claim refused for an unearned reward is not
    // marked as received. The two lists are separate: taking one reward leaves the other open.
    require(addOnce(player.achievements()[isForRankS ? "camp_received_s_rwd" : "camp_received_rwd"], id),
            Code::NotAllowed, "the reward is claimed");
    grant(player, reward);
    call.sendUser();
    call.sendAchievements();
});

}  // namespace
}  // namespace server
