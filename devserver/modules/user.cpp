// The player's own records, name and main team. Features keep their "user." actions in their own files.

#include "devserver/Module.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Guide.h"
#include "devserver/game/Offers.h"

namespace server {
namespace {

constexpr int LONGEST_NICKNAME = 20;
constexpr int CANDIDATE_COUNT = 7;
// The pool has to stay larger than the number shown, or the shuffle in drawCandidates would change
// only the order and not who is picked.
constexpr int CANDIDATE_POOL = 12;
constexpr int HELPER_LISTS_KEPT = 3;

/// The client makes up the equipment that a card came with, until it is changed.
bool isAsIssued(Player& player, const Value& equip) {
    // Equipment counts as changed when its wearer is not found, its level is not 1, a gem slot is
    // open, or it is none of the three pieces named in the wearer's card row.
    const Value* wearer = player.cards().find(equip["main"].asInt());
    if (!wearer || equip["level"].asInt() != 1) return false;
    for (const Value& slot : equip["gem_info"])
        if (slot["status"].asInt() >= GEM_SLOT_OPEN) return false;
    const Row& row = tables::card((*wearer)["card_id"].asInt());
    const int cardId = equip["card_id"].asInt();
    return cardId == row["equip_weapon"] || cardId == row["equip_armor"] || cardId == row["equip_necklace"];
}

// Leaves out what the client can make up by itself, so a piece missing from this list means "as
// issued" and not "lost".
Value changedEquips(Player& player) {
    Value list = array();
    for (const Value& equip : player.equips())
        if (!isAsIssued(player, equip)) list.append(equip);
    return list;
}

// A skill at level 1 with no experience is left out; one at level 1 with 5 experience is sent,
// since that progress would otherwise not reach the client.
Value trainedSkills(Player& player) {
    Value list = array();
    for (const Value& skill : player.skills())
        if (skill["level"].asInt() > 1 || skill["exp"].asInt() > 0) list.append(skill);
    return list;
}

// The callers put this under "ratings", so the client finds the records at ratings.rating.
Value ratingsOf(Player& player) {
    return object({{"rating", player.ratings()}});
}

const Action getAllInfos("user.get_all_infos", [](Call& call) {
    Player& player = call.player();
    // This assigns the whole reply, so anything that adds to it, such as OnLoadAll and the send
    // calls below, has to come afterwards or it would be overwritten.
    call.reply = object({
        {"rank", player.state("arena_rank").asInt()},
        {"daily_active", player.dailyActive()},
        {"mcards", player.cards().list()},
        {"ecards", changedEquips(player)},
        {"user_skills", trainedSkills(player)},
        {"props", player.props()},
        {"spirits", player.spirits().list()},
        {"mounts", player.mounts().list()},
        {"partners", player.partners()},
        {"formation", player.formation()},
        {"defence_formation", object({{"formation", player.formation()}})},
        {"ratings", ratingsOf(player)},
        {"ginfo", object({{"user_id", player.id()}, {"guild_id", 0}})},
        {"worldBossStatus", object({{"user_id", player.id()}})},
    });
    OnLoadAll::run(player, call.reply);
    call.sendUser("profile");
    call.sendDaily("dinfo");
    call.sendAchievements();
    call.wantsPushes = false;
});

const Action getProfile("user.get_profile", [](Call& call) {
    call.sendUser("profile");
    call.reply["rank"] = call.player().state("arena_rank").asInt();
});

const Action dateChange("user.get_data_rely_on_date_change", [](Call& call) { call.sendDaily("daily_info"); });
const Action getAchievement("user.get_achievement", [](Call& call) { call.sendAchievements(); });
const Action getRatings("user.get_campaign_ratings",
                        [](Call& call) { call.reply["ratings"] = ratingsOf(call.player()); });

const Action getDailyInfo("user.get_dailyinfo", [](Call& call) {
    call.sendDaily("info");
    call.reply["active"] = call.player().dailyActive();
});

// Steps of the guide are only ever finished, so requests that overtake each other lose none. The client sends all
// the steps that it knows of, those that the server marks among them, which only the server's own sight sets.
const Action setNewbieFlag("user.set_newbie_flag", [](Call& call) {
    Value& achievements = call.player().achievements();
    // The OR only adds bits: with steps 0101 stored, a request for 0010 gives 0111, and a request
    // for 0001 leaves 0101. The mask drops the server's own steps from the request but keeps those
    // already stored. The value is handled as 64 bits wide.
    achievements["newbie_flag"] = achievements["newbie_flag"].asInt64() | (call.wideNumber("f") & ~SERVER_MARKED_STEPS);
    // Zero means that no flag has been taken yet. Only the first request stamps the time and the
    // starting level; later ones leave both alone.
    if (achievements["newbie_finish_time"].asInt64() == 0) {
        achievements["newbie_finish_time"] = now();
        // The level-up race pays for levels reached from here on: a flag first sent late does not pay for the past.
        call.player().state("race_start_level") = call.player().level();
    }
});

// The shared end of the three naming actions. Each of them decides for itself whether the player
// may rename; the wording, length and uniqueness of the name are checked here.
void rename(Call& call) {
    const std::string name = checkedWords(call.text("n"), {LONGEST_NICKNAME});
    require(!Player::named(name), Code::NameTaken);
    call.player().profile()["nickname"] = name;
    call.sendUser();
}

const Action setNickname("user.set_nickname", [](Call& call) {
    require(call.player().nickname().empty(), Code::NotAllowed, "the player has a name");
    rename(call);
});

const Action changeNickname("user.change_nickname", [](Call& call) {
    // The offer is read and cleared in one step, so it serves for a single rename. A player
    // without a name passes the next check even with no offer.
    const bool wasOffered = std::exchange(call.player().profile()["can_change_name"], false).asBool();
    require(wasOffered || call.player().nickname().empty(), Code::NotAllowed, "no free change of name is left");
    rename(call);
});

const Action changeNicknameByCash("user.change_nickname_by_cash", [](Call& call) {
    // The name is checked before the charge is reached, so one that is taken or refused costs
    // nothing.
    rename(call);
    charge(call.player(), Reward::cash(config::number("rename_price")));
});

const Action checkName("user.check_name_available", [](Call& call) {
    // A false "exist" says only that no player was found by that name. An empty name also gives
    // false, and the wording and length are not checked here, so a rename may still be refused.
    call.reply["exist"] = !call.text("n").empty() && Player::named(call.text("n"));
});

const Action getFormation("user.get_formation",
                          [](Call& call) { call.reply["formation"] = call.player().formation(); });

const Action setFormation("user.set_formation", [](Call& call) {
    Value& formation = call.player().formation();
    arrange(call.player(), formation, call.numbers("band"));
    // The client may send -1, which is stored as 0; a position such as 3 is stored as it is.
    formation["friend_pos"] = std::max(call.number("fpos", -1, SLOT_COUNT), 0);
    if (call.flag("isNewBie")) finishGuideStep(call.player(), GuideStep::Team);
    call.reply["formation"] = formation;
});

const Action setCaptain("user.set_captain", [](Call& call) {
    Value& formation = call.player().formation();
    // The captain has to be one of the team's cards, so the team must be set before a captain from
    // it can be chosen.
    require(isInFormation(formation, call.number("c")), Code::BadRequest, "the card is not in the team");
    formation["captain"] = call.number("c");
});

/// Some of the players nearest in level, whose captains may be borrowed for a fight.
Value drawCandidates(Player& player) {
    auto others = Player::all();
    std::erase(others, player);
    // The gap ignores direction: for a player at level 30, someone at 28 (gap 2) comes before
    // someone at 33 (gap 3). Equal gaps keep the order in which the players were listed.
    const auto gap = [&](const Player& other) { return std::abs(other.level() - player.level()); };
    std::stable_sort(others.begin(), others.end(), [&](const Player& a, const Player& b) { return gap(a) < gap(b); });
    // The count is capped at the list's size, because stepping an iterator past the end is
    // undefined when few players exist.
    const auto keep = [&](std::size_t count) {
        others.erase(others.begin() + std::min(count, others.size()), others.end());
    };
    keep(CANDIDATE_POOL);
    // Shuffling between the two cuts varies the offer while keeping it near in level: of 40 others
    // the 12 nearest stay and 7 of those are drawn. With only 5 others, all 5 are offered in
    // random order.
    chance().shuffle(others);
    keep(CANDIDATE_COUNT);

    Value candidates = array();
    std::vector<int> offered;
    for (Player& other : others) {
        // The reply and the list of offered ids are filled in the same loop, so what is recorded
        // matches what the client is shown.
        candidates.append(other.describe());
        offered.push_back(other.id());
    }
    // A list drawn again may still be on its way while the player picks from the last one.
    offer(player, offers::HELPERS, offered, HELPER_LISTS_KEPT);
    return candidates;
}

const Action getCandidates("user.get_candidates",
                           [](Call& call) { call.reply["candidates"] = drawCandidates(call.player()); });

const Action refreshFriends("user.refresh_friends", [](Call& call) {
    Value& lastRefresh = call.player().profile()["refresh_friends_time"];
    // With a wait of 60 and a last refresh at 1000, a request at 1059 is refused and one at 1060
    // passes. Drawing through user.get_candidates neither checks nor restarts this wait.
    require(now() >= lastRefresh.asInt64() + config::number("refresh_friends_cd"), Code::NotAllowed, "too soon");
    // The clock is read once for both, so the time that the client counts from is the one stored
    // in the profile.
    call.reply["refresh_friends_time"] = lastRefresh = now();
    call.reply["candidates"] = drawCandidates(call.player());
});

}  // namespace
}  // namespace server
