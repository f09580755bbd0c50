// The accounts that tests start from.

#include "devserver/Module.h"
#include "devserver/accounts/Account.h"
#include "devserver/accounts/Residents.h"
#include "devserver/core/Encoding.h"
#include "devserver/core/Settings.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Stages.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

// Each call of the control below restarts the random draws from this value, so a recipe draws the
// same sequence each time.
constexpr std::uint64_t SEED = 7;
// Both are values of "newbie_flag": the opening sets only the lowest bit, a finished guide all 32.
constexpr unsigned OPENING_DONE = 1;
constexpr unsigned GUIDE_DONE = 0xFFFFFFFF;

constexpr int VETERAN_LEVEL = 50;
constexpr int VETERAN_DAYS = 40;

struct Hero {
    int family;
    int level;
};

/// The captain comes first. He stands at the top level of his form, ready to evolve. The legend on the bench has
/// reached the form whose skills can be trained.
constexpr Hero TEAM[] = {{101, 60}, {102, 58}, {103, 57}, {124, 56}, {111, 62}};
constexpr Hero BENCH[] = {{106, 52}, {117, 50}, {133, 48}, {104, 45}, {125, 42}, {134, 40}, {115, 38}, {171, 35},
                          {107, 33}, {130, 30}, {121, 28}, {110, 25}, {112, 22}, {105, 15}, {218, 84}};

// Like the lists below, this goes to grant as it stands: entries are parted by semicolons, their
// fields by commas.
constexpr const char* UNTRAINED_HEROES =
    "m,10130,2;m,10230;m,10830,2;m,11930;m,12630;m,12730;m,13230,2;m,13730;m,11640;m,12840;m,13540;m,13840;m,12050;"
    "m,12950;m,11320,2;m,11420;m,12220;m,13120;m,10910,2;m,11810;m,12310;m,13610";
constexpr const char* FODDER =
    "m,50110,2;m,50210,2;m,50410;m,50720,2;m,50820;m,90430,4;m,90440,3;m,90450,2;m,90530,2;m,90540;m,90550";
constexpr const char* SPARE_GEAR = "e,60120;e,60230;e,60340;e,61130;e,61250;e,62120;e,62240;e,90640;e,90650";
constexpr const char* COMPANIONS =
    "spirit,7001;spirit,7001;spirit,7002;spirit,7003;spirit,7005;spirit,7006;spirit,7008;"
    "mount,8001;mount,8001;mount,8002;mount,8003;mount,8005";
constexpr const char* PURSE =
    "coin,2000000;cash,8000;badge,3000;friend_point,2000;moon,2000;spirit_soul,6000;brave_badge,3000;peak_badge,3000;"
    "renown,3000";

void giveName(Player& player, const std::string& name) {
    // A name already in use gets the player's id appended, so the same recipe can run repeatedly
    // in one world.
    player.profile()["nickname"] = Player::named(name) ? name + key(player.id()) : name;
}

void finishGuide(Player& player, Time when) {
    player.achievements()["newbie_flag"] = GUIDE_DONE;
    player.achievements()["newbie_finish_time"] = when;
}

/// The first slot gets a gem and the second is opened; the others are left to drill.
void setGems(Player& player, const Value& card, int level) {
    constexpr int FAMILIES[] = {25, 22, 24};
    // The index pairs each equipment slot with a gem type from FAMILIES, so that array needs an
    // entry for every member of EQUIP_SLOTS.
    for (std::size_t index = 0; index < std::size(EQUIP_SLOTS); ++index) {
        Value& slots = player.equips().at(card[EQUIP_SLOTS[index]].asInt())["gem_info"];
        slots[0] = object({{"type", FAMILIES[index]}, {"level", level}, {"status", GEM_SLOT_MOUNTED}});
        slots[1]["status"] = GEM_SLOT_OPEN;
        // Keeps the achievement in step with the gems placed directly above.
        add(player.achievements()["gem_mounted"]);
    }
}

void giveHeroes(Player& player) {
    // Remembered now because formTeam overwrites the captain. The starting card is removed only
    // after the new team stands, so the formation does not refer to a card that is gone.
    const int firstCard = player.formation()["captain"].asInt();
    std::vector<int> team;
    for (const auto& [family, level] : TEAM) {
        const Value& card = addGrownHero(player, family, level);
        // The list is empty only for the first hero, so the captain gets gems of level 4 and the
        // others of level 3.
        setGems(player, card, team.empty() ? 4 : 3);
        team.push_back(card["record_id"].asInt());
    }
    formTeam(player, team);
    removeCard(player, firstCard);
    for (const auto& [family, level] : BENCH) addGrownHero(player, family, level);
    for (const char* rewards : {UNTRAINED_HEROES, FODDER, SPARE_GEAR}) grant(player, rewards);
    player.state("partners")["1"] = 70;
}

void giveCompanions(Player& player) {
    appointSpirit(player, addSpirit(player, 7009, 30));
    addSpirit(player, 7010, 40);
    addSpirit(player, 7011, 12);
    // Kinds at their top level, for the capped five-star spirit to devour.
    for (const int kind : {1, 4, 8}) addSpirit(player, kind, tables::spirit(kind)["max_level"]);
    Value& favourite = addMount(player, 8008);
    favourite["level"] = 22;
    // Looks the captain up in the formation, so giveHeroes has to run before this.
    saddle(player.cards().at(player.formation()["captain"].asInt()), favourite);
    addMount(player, 8006)["level"] = 14;
    addMount(player, 8004)["level"] = 8;
    grant(player, COMPANIONS);
}

void giveProps(Player& player) {
    constexpr int FRAGMENT_FAMILY = 33;
    constexpr int GEM_SHELF = 3;
    // Fragments are left out, since a few chosen ones are granted at the end, and gems follow in a
    // loop of their own. Props of five stars or more come in twelves, the rest in forties.
    for (const Row& prop : tables::rows("prop_specs WHERE family != ? AND shelf != ?", FRAGMENT_FAMILY, GEM_SHELF))
        grant(player, Reward::prop(prop["prop_id"], prop["star"] >= 5 ? 12 : 40));
    // Rarer gems come in smaller numbers by whole division: 10, 4, 2 and 1 for one to four stars.
    // Five stars would give 12 / 5 - 2 = 0, hence the limit in the query.
    for (const Row& gem : tables::rows("prop_specs WHERE shelf = ? AND star <= 4", GEM_SHELF))
        grant(player, Reward::prop(gem["prop_id"], 12 / gem["star"] - 2));
    // Enough for a card, enough with clones, and too few.
    grant(player, "p,3108,25;p,3104,45;p,3106,55;p,3121,14;p,3107,24;p,3133,12;p,3119,4");
}

/// Clears a line of campaigns up to that stage, which is left to play. Most ratings are the best one.
void playUpTo(Player& player, int campaign, int stage) {
    // The target stage's own type selects the line, so campaigns of other types stay untouched.
    const int type = tables::stage(campaign, stage)["type"];
    // The pairs compare campaign first, then stage: a target of 8, 4 takes all earlier campaigns
    // of the type and stages 1 to 3 of campaign 8.
    for (const Row& row : tables::rows("stage_configs WHERE type = ? AND (campaign, stage) < (?, ?) "
                                       "ORDER BY campaign, stage",
                                       type, campaign, stage)) {
        // Only the target campaign and the one before it get mixed ratings. There stages 1, 2 and
        // 3 get the best, A and B, and stage 4 starts over with the best.
        const bool isRecent = row["campaign"] >= campaign - 1;
        constexpr int RATINGS[] = {BEST_RATING, RATING_A, RATING_B};
        player.clearStage(row["campaign"], row["stage"], RATINGS[isRecent ? (row["stage"] - 1) % 3 : 0]);
    }
}

void makeFresh(Player& player) {
    player.achievements()["newbie_flag"] = OPENING_DONE;
    player.clearStage(1, 1, BEST_RATING);
}

void makeNovice(Player& player) {
    giveName(player, "Росток");
    // Puts the captain, the only card placed, in the second position and leaves the first empty.
    setSlots(player.formation(), {0, player.formation()["captain"].asInt()});
    finishGuide(player, now());
    // Past the week in which the login packs open by themselves.
    player.achievements()["seven_day_login"] = 8;
}

// The order matters: the purse adds to the zeroed coins and cash, the companions need the captain
// that giveHeroes sets, and the hooks come last so that they find a complete player.
void makeVeteran(Player& player) {
    giveName(player, "Мирослав");
    // Backdates the account by 40 days, so "veteran_time", a week after the start, already lies 33
    // days in the past.
    const Time start = now() - VETERAN_DAYS * DAY;
    player.state("created_at") = start;
    finishGuide(player, start);
    merge(player.profile(), object({{"level", VETERAN_LEVEL}, {"exp", 300}, {"coin", 0}, {"cash", 0}}));
    // The last login is set to yesterday, so a login today directly follows the run of four.
    merge(player.achievements(), object({{"veteran_time", start + WEEK},
                                         {"last_login", today() - 1},
                                         {"continuous_login", 4},
                                         {"seven_day_login", VETERAN_DAYS}}));
    grant(player, PURSE);
    giveHeroes(player);
    giveCompanions(player);
    giveProps(player);
    playUpTo(player, 8, 4);
    playUpTo(player, 103, 4);
    playUpTo(player, 302, 2);
    updateAbility(player);
    OnVeteran::run(player);
}

// The key is the name that the control below receives, so a new recipe can be reached only through
// an entry here.
const std::map<std::string, void (*)(Player&)> RECIPES{
    {"fresh", makeFresh}, {"novice", makeNovice}, {"veteran", makeVeteran}};

// Creates a new account on every call, links it to a service user, runs the named recipe on its
// player and replies with the login.
const Control account("account", [](Call& call) {
    const auto recipe = RECIPES.find(call.text("name"));
    // Checked before anything is created, so an unknown name leaves no half-made account behind.
    require(recipe != RECIPES.end(), Code::BadRequest, "there is no ready account " + call.text("name"));
    // createPlayer may populate an empty world, but populateOnce restores the generator
    // afterwards, so the recipe's draws do not depend on whether the residents existed already.
    chance() = Chance(SEED);

    const Account created = Account::create();
    // The reply has to carry the token in clear, because linkService keeps only its digest.
    call.reply = object({{"uid", newSecret()}, {"token", newSecret()}});
    created.linkService("pexa", call.reply["uid"].asString(), call.reply["token"].asString());
    Player player = created.createPlayer(RECOMMENDED_SERVER, config::numbers("user.first_cards").at(0));
    player.state("skips_announcements") = true;
    recipe->second(player);
    // Covers the recipes that do not do this themselves, and whatever the veteran's hooks changed.
    updateAbility(player);
    call.setPlayer(player);
});

}  // namespace
}  // namespace server
