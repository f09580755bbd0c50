/*
 * Creates and finds players, and keeps the rules for their experience, energy, daily tasks and
 * campaign progress. Nothing here runs on a timer: a new day begins when a player is next looked
 * up, and energy is worked out from the time passed when it is asked for. Features join in through
 * hooks, which run once the player's own records have been brought up to date for that step.
 */
#include "devserver/game/Player.h"

#include "devserver/Module.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

constexpr const char* KIND = "player";
/// Keeps all record ids equally long, so that they sort as text in the order of their numbers.
constexpr int FIRST_RECORD_ID = 1000000;
constexpr int STARTING_COIN = 5000;
constexpr int STARTING_CASH = 50;
constexpr int DAYS_AS_NEWCOMER = 7;

// Indexed by task id less 1, so the order must match both the Task values and the ids in
// daily_active_configs.
constexpr const char* TASK_COUNTERS[] = {
    "t_camp_normal",       "t_camp_elite",    "t_camp_special",   "t_arena",
    "t_money_tree",        "t_ramen",         "t_cards_duel",     "t_world_boss",
    "t_influence_refresh", "t_donate_energy", "t_spirit_explore", "t_battle_cry_refresh",
    "t_mount_explore",     "t_mount_train",   "t_buy_energy",     "t_brave_arena",
    "t_dreamland",         "t_peak_arena",    "t_camp_hero",
};

/// A line of campaigns that is played in order. The profile names the stage to play next, and the achievements, under
/// the same campaign key, the last campaign that was cleared.
struct CampaignLine {
    // The type that campaign_configs and stage_configs give to this line.
    int type;
    const char* campaignKey;
    const char* stageKey;
};

constexpr CampaignLine LINES[] = {
    {1, "campaign", "stage"}, {2, "campaign_elite", "stage_elite"}, {10, "campaign_hero", "stage_hero"}};

// Answers null for a campaign outside the three lines, which has no progress to keep.
const CampaignLine* lineOf(int campaign) {
    const int type = tables::row("campaign_configs WHERE campaign_id = ?", campaign)["type"];
    for (const CampaignLine& line : LINES)
        if (line.type == type) return &line;
    return nullptr;
}

// The pairs compare campaign first, then stage: after (3, 5) comes (3, 6) if it exists, else the
// first stage of a later campaign. (0, 0) finds the start of the line, and null means that the
// line has ended.
const Row* stageAfter(const CampaignLine& line, int campaign, int stage) {
    return tables::find("stage_configs WHERE type = ? AND (campaign, stage) > (?, ?) ORDER BY campaign, stage LIMIT 1",
                        line.type, campaign, stage);
}

void moveTo(Value& profile, const CampaignLine& line, const Row& stage) {
    profile[line.campaignKey] = stage["campaign"];
    profile[line.stageKey] = stage["stage"];
}

Value newProfile(int userId) {
    Value profile = object({{"user_id", userId},
                            {"nickname", ""},
                            {"random_id", 1000 + userId},
                            {"is_guest", true},
                            {"level", 1},
                            {"exp", 0},
                            {"coin", STARTING_COIN},
                            {"cash", STARTING_CASH},
                            {"energy", config::number("user.energy_limit")},
                            {"energy_tick", now()}});
    for (const CampaignLine& line : LINES)
        if (const Row* first = stageAfter(line, 0, 0)) moveTo(profile, line, *first);
    return profile;
}

}  // namespace

// Membership is tested first because indexing a missing key would insert a null record.
Value* Records::find(int recordId) const {
    return byId_->isMember(key(recordId)) ? &(*byId_)[key(recordId)] : nullptr;
}

Value& Records::at(int recordId) const {
    Value* record = find(recordId);
    if (!record) refuse(Code::BadRequest, "the player has no record " + key(recordId));
    return *record;
}

Value& Records::add(Value record) const {
    // Cards, equipment and the rest draw from one sequence, so an id is unique across all
    // collections. The twelfth record gets 1000012.
    const int recordId = FIRST_RECORD_ID + store::nextId("record");
    record["record_id"] = recordId;
    return (*byId_)[key(recordId)] = std::move(record);
}

Player Player::create(int accountId, int firstCardId) {
    const int userId = store::nextId(KIND);
    Player player(userId, store::document(KIND, userId));
    player.state("account_id") = accountId;
    player.state("created_at") = now();
    player.profile() = newProfile(userId);
    player.achievements() = object({{"newbie_flag", 0}, {"veteran_time", now() + DAYS_AS_NEWCOMER * DAY}});
    player.ratings() = object();

    // The card must exist before the formation can name it as captain and place it.
    const int captain = addCard(player, firstCardId)["record_id"].asInt();
    player.formation() = object({{"captain", captain}, {"spirit_captain", 0}, {"friend_pos", SLOT_COUNT}});
    // In the back row, from where the guide has the player drag the card to the front.
    setSlots(player.formation(), {0, 0, 0, 0, captain, 0});
    OnNewPlayer::run(player);
    player.startDay();
    updateAbility(player);
    return player;
}

std::optional<Player> Player::find(int userId) {
    Value* document = store::find(KIND, userId);
    if (!document) return std::nullopt;
    Player player(userId, *document);
    // A missing daily record reads as day 0, so it starts a day too.
    if (player.daily()["last_update"].asInt() != today()) player.startDay();
    return player;
}

Player Player::withId(int userId) {
    const auto player = find(userId);
    if (!player) refuse(Code::BadRequest, "no player " + key(userId));
    return *player;
}

// Both names are compared by their nameKey. Players who have no nickname yet are passed over, so
// an empty name matches nobody.
std::optional<Player> Player::named(const std::string& nickname) {
    const std::string wanted = nameKey(nickname);
    for (const Player& player : all())
        if (!player.nickname().empty() && nameKey(player.nickname()) == wanted) return player;
    return std::nullopt;
}

// Each player is looked up in the usual way, so this also starts the day for those not seen since
// yesterday.
std::vector<Player> Player::all() {
    std::vector<Player> players;
    for (const int userId : store::ids(KIND)) players.push_back(withId(userId));
    return players;
}

bool Player::isVip() const {
    return profile()["vip_time"].asInt64() > now();
}

bool Player::hasMonthCard() const {
    return profile()["month_card_time"].asInt64() > now();
}

Value Player::prop(int propId) const {
    return object({{"prop_id", propId}, {"amount", propCount(propId)}});
}

Value Player::props() const {
    Value stacks = array();
    for (const std::string& propId : state("props").getMemberNames()) stacks.append(prop(toNumber(propId)));
    return stacks;
}

Value Player::partners() const {
    Value list = array();
    const Value& expById = state("partners");
    for (const std::string& partnerId : expById.getMemberNames())
        list.append(object({{"user_id", id_}, {"partner_id", toNumber(partnerId)}, {"exp", expById[partnerId]}}));
    return list;
}

// Experience counts from the start of the current level. With gaps of 100 and 150, a player of
// level 1 with 80 who gains 200 has 280, pays 100 for level 2 and 150 for level 3, and keeps 30.
void Player::gainExp(int amount) {
    Value& exp = profile()["exp"];
    add(exp, amount);
    while (level() < config::number("user.max_level")) {
        const Row& step = tables::level(level());
        if (exp.asInt() < step["exp_gap"]) return;
        // The gap and the bonus come from the row of the level being left, while the hook already
        // sees the new level.
        add(exp, -step["exp_gap"]);
        add(profile()["level"]);
        changeEnergy(step["energy_bonus"]);
        OnLevelUp::run(*this);
    }
    // Reached only at the highest level, where experience stops at the full gap instead of piling
    // up.
    exp = std::min(exp.asInt(), tables::level(level())["exp_gap"]);
}

EnergyRule Player::energyRule() {
    EnergyRule rule{config::number("user.energy_limit"), config::number("user.energy_interval")};
    OnEnergyRule::run(*this, rule);
    // A feature may shorten the interval, but regenerateEnergy divides by it, so it must not reach
    // 0.
    rule.interval = std::max(rule.interval, 1);
    return rule;
}

void Player::changeEnergy(int amount) {
    // Points already earned are credited before the balance changes, or the time they took could
    // be lost when the tick is reset.
    regenerateEnergy();
    // A full bar stands still, so the wait for the next point starts with the first point spent.
    if (profile()["energy"].asInt() >= energyRule().limit) profile()["energy_tick"] = now();
    // The limit is not applied here, so a bonus can lift energy above it.
    add(profile()["energy"], amount);
}

void Player::regenerateEnergy() {
    Value& energy = profile()["energy"];
    Value& tick = profile()["energy_tick"];
    const EnergyRule rule = energyRule();
    // Energy at or above the limit gives 0 or less, so a surplus is left alone and not cut down.
    const Time points = std::min<Time>((now() - tick.asInt64()) / rule.interval, rule.limit - energy.asInt());
    if (points <= 0) return;
    add(energy, points);
    // The tick moves only by the time paid out. With an interval of 300 seconds and 700 passed,
    // two points are added and the remaining 100 seconds count towards the next.
    tick = tick.asInt64() + points * rule.interval;
}

void Player::startDay() {
    // The new date is in place before the hooks run, so a hook that looks this player up does not
    // start the day again.
    const Value yesterday = std::exchange(daily(), object({{"last_update", today()}}));
    dailyActive() = object({{"last_update", today()}});
    OnNewDay::run(*this, yesterday);
    // On a player's very first day there is nothing to replace, and residents are not told. The
    // pushes come after the hooks, so they carry what features put into the new records.
    if (yesterday.isNull() || isResident()) return;
    push("daily_info", daily());
    push("daily_active", dailyActive());
}

void Player::countTask(Task task, int times) {
    add(dailyActive()[TASK_COUNTERS[static_cast<int>(task) - 1]], times);
    // The day's active score: a task's score for each of its times that is done.
    int score = 0;
    // Counted afresh from all tasks, so repeats beyond the limit add nothing: a task worth 10 for
    // up to 3 times gives 30 after 5.
    for (const Row& row : tables::rows("daily_active_configs"))
        score += std::min(taskCount(row["id"]), row["times"]) * row["score"];
    dailyActive()["progress"] = score;
}

int Player::taskCount(int taskId) const {
    constexpr int TASKS = sizeof(TASK_COUNTERS) / sizeof(TASK_COUNTERS[0]);
    // The ids come from a table, and one without a counter counts as not done.
    if (taskId < 1 || taskId > TASKS) return 0;
    return dailyActive().get(TASK_COUNTERS[taskId - 1], 0).asInt();
}

bool Player::hasCleared(int campaign, int stage) const {
    const CampaignLine* line = lineOf(campaign);
    if (!line) return false;
    const std::pair next{profile()[line->campaignKey].asInt(), profile()[line->stageKey].asInt()};
    // If (3, 2) is next, (3, 1) and all of campaign 2 are cleared. The second test is needed at
    // the end of a line, where the profile goes on naming the last stage though it has been won.
    return std::pair{campaign, stage} < next || campaign <= achievements().get(line->campaignKey, 0).asInt();
}

void Player::requireOpen(const std::string& setting) const {
    // The setting holds a campaign and a stage, in that order.
    const auto stage = config::numbers(setting);
    require(hasCleared(stage.at(0), stage.at(1)), Code::NotAllowed, setting + " is not reached");
}

void Player::clearStage(int campaign, int stage, int rating) {
    Value& best = ratings()[key(campaign) + "-" + key(stage)][key(tables::stage(campaign, stage)["type"])];
    // A lower rating is better, so a replay can only improve what is kept.
    if (best.isNull() || rating < best.asInt()) best = rating;

    const CampaignLine* line = lineOf(campaign);
    // Only winning the stage that is next moves the line on; replays and campaigns outside the
    // lines stop here.
    if (!line || profile()[line->campaignKey].asInt() != campaign || profile()[line->stageKey].asInt() != stage) return;
    const Row* next = stageAfter(*line, campaign, stage);
    // The campaign is complete when the next stage belongs to another one or there is none. In the
    // latter case the profile stays put, and this mark alone tells hasCleared that the last stage
    // was won.
    if (!next || (*next)["campaign"] != campaign) achievements()[line->campaignKey] = campaign;
    if (next) moveTo(profile(), *line, *next);
}

Value Player::describe() {
    Value other = object({{"isVip", isVip()}});
    for (const char* name : {"user_id", "nickname", "random_id", "level", "ability", "energy", "badge", "is_legend"})
        other[name] = profile().get(name, 0);
    // An unset captain reads as id 0, which finds no record, so the members that depend on it are
    // left out.
    if (const Value* spirit = spirits().find(formation()["spirit_captain"].asInt())) other["spirit_in_band"] = *spirit;
    if (const Value* captain = cards().find(formation()["captain"].asInt())) {
        other["card"] = *captain;
        other["equips"] = wornBy(*this, *captain);
        other["skills"] = skillsOf(*this, *captain);
        if (const Value* mount = mounts().find((*captain)["mount"].asInt())) other["mount_on_captain_card"] = *mount;
    }
    OnDescribe::run(*this, other);
    return other;
}

}  // namespace server
