/*
 * Decides whether a stage may be fought, what a win drops and how it counts for the day. A fight
 * needs requirePlayable first, then drawLoot, then countWin. They share the player's daily record,
 * which holds the limited wins, the hero count and the marks of bought attempts. drawLoot reads
 * such a mark and countWin removes it, so counting first would lose the doubling. addAttempt takes
 * one win off again and sets the mark.
 */
#include "devserver/game/Stages.h"

#include "devserver/Module.h"
#include "devserver/game/Guide.h"

namespace server {
namespace {

constexpr Code VIP_EXPIRED{20606};
constexpr int VIP_BONUS_PERCENT = 20;

/// A time-limited campaign opens on the days of its mask, whose lowest bit is Monday.
struct Schedule {
    int campaign;
    unsigned days;
    int fromHour = 0;
    int toHour = 24;
};
constexpr unsigned EVERY_DAY = 0b1111111;
// Read from the right, 202 opens on Monday, Wednesday, Friday and Sunday, 203 on Wednesday,
// Thursday, Saturday and Sunday, and 204 on Tuesday, Thursday, Saturday and Sunday. 205 opens
// daily from 10 to 22 o'clock.
constexpr Schedule SCHEDULES[] = {
    {201, EVERY_DAY}, {202, 0b1010101}, {203, 0b1101100}, {204, 0b1101010}, {205, EVERY_DAY, 10, 22},
};

/// A time as the game shows it, "2024-05-18 00:00:00".
std::string moment(Time time) {
    const std::tm fields = calendar(time);
    char text[24];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields)};
}

// Names a stage in the "elite_stages" list, both when a win is entered and when it is looked up.
// It holds no comma, since that separates the entries.
std::string dailyName(const Row& stage) {
    return key(stage["campaign"]) + "-" + key(stage["stage"]) + "-" + key(stage["type"]);
}

/// The hero stages share their attempts.
std::string attemptsName(const Row& stage) {
    return stage["type"] == HERO_STAGE ? "hero" : dailyName(stage);
}

// Looks up the stage just before in the same line: the one before 3-1 is the last of campaign 2.
// The first stage of a line has none and counts as reached.
bool isReached(Player& player, const Row& stage) {
    const Row* before =
        tables::find("stage_configs WHERE type = ? AND (campaign, stage) < (?, ?) ORDER BY campaign DESC, stage DESC",
                     stage["type"], stage["campaign"], stage["stage"]);
    return !before || player.hasCleared((*before)["campaign"], (*before)["stage"]);
}

void requireRunning(int campaign) {
    const auto window = activityWindow(campaign);
    // activityWindow also answers with a future opening, so the start must be checked. Its windows
    // end after now, so the end need not be.
    require(window && window->start <= now(), Code::NotAllowed, "the campaign is closed");
}

}  // namespace

std::optional<ActivityWindow> activityWindow(int campaign) {
    for (const Schedule& schedule : SCHEDULES) {
        if (schedule.campaign != campaign) continue;
        if (schedule.days == EVERY_DAY && schedule.toHour - schedule.fromHour == 24)
            return ActivityWindow{startOfWeek(), startOfWeek() + 52 * WEEK, true};
        // Two weeks are searched because this week's open days may be over. On a Tuesday, campaign
        // 202 skips Monday's ended window and gets Wednesday's. Day 9 tests bit 9 % 7 = 2, the
        // Wednesday of next week.
        for (int day = 0; day < 14; ++day) {
            const Time midnight = startOfWeek() + day * DAY;
            const ActivityWindow window{midnight + schedule.fromHour * HOUR, midnight + schedule.toHour * HOUR};
            if (schedule.days >> day % 7 & 1 && now() < window.end) return window;
        }
    }
    return std::nullopt;
}

void requirePlayable(Player& player, const Row& stage) {
    const int type = stage["type"];
    if (type == ELITE_STAGE) player.requireOpen("open_stage.elite");
    if (type == HERO_STAGE) player.requireOpen("open_stage.hero");
    if (type == ACTIVITY_STAGE) {
        player.requireOpen("open_stage.activity");
        requireRunning(stage["campaign"]);
    } else if (type == LEGEND_STAGE) {
        OnLegendDuelStart::run(player);
    } else if (type != OPENING_STAGE) {
        const bool isOnALine = type == NORMAL_STAGE || type == ELITE_STAGE || type == HERO_STAGE;
        require(isOnALine && isReached(player, stage), Code::NotAllowed, "the stage is not reached");
    }
    require(!stage["is_vip"] || player.isVip(), VIP_EXPIRED);

    // Hero stages share one count, so their limit comes from the settings and not from the row. A
    // limit of 0 means no limit.
    const int limit = type == HERO_STAGE ? config::number("stage_hero_limit") : stage["limit"];
    require(limit == 0 || winsToday(player, stage) < limit, Code::NotAllowed, "no fight is left today");
}

int winsToday(Player& player, const Row& stage) {
    if (stage["type"] == HERO_STAGE) return player.daily().get("hero_stage_count", 0).asInt();
    // Each win is one entry: "3-4-2,5-1-2,3-4-2" holds two wins of 3-4-2. countWin does not enter
    // stages without a limit, so they read as 0.
    const auto wins = split(player.daily().get("elite_stages", "").asString(), ',');
    return std::count(wins.begin(), wins.end(), dailyName(stage));
}

void countWin(Player& player, const Row& stage) {
    // The opening's two fights stand for the first two stages of all.
    if (stage["type"] == OPENING_STAGE) {
        player.clearStage(1, stage["stage"], BEST_RATING);
        player.push("rating");
    }
    if (stage["campaign"] == 1 && stage["stage"] == LAST_GUIDED_STAGE) finishGuideStep(player, GuideStep::ThirdStage);
    // The legend's week is everybody's who gathers badges: its entry shows on the home screen once the ladder opens.
    const auto ladder = config::numbers("open_stage.arena");
    if (player.hasCleared(ladder.at(0), ladder.at(1))) finishGuideStep(player, GuideStep::Legend);
    // The win uses up the bought attempt, so later loot is single again.
    if (player.daily().isMember("bought_attempts")) player.daily()["bought_attempts"].removeMember(attemptsName(stage));
    if (stage["type"] == HERO_STAGE) {
        add(player.daily()["hero_stage_count"]);
    } else if (stage["limit"] != 0) {
        const std::string before = player.daily()["elite_stages"].asString();
        player.daily()["elite_stages"] = before + (before.empty() ? "" : ",") + dailyName(stage);
    }
    switch (stage["type"]) {
        case NORMAL_STAGE: return player.countTask(Task::NormalStage);
        case ELITE_STAGE: return player.countTask(Task::EliteStage);
        case ACTIVITY_STAGE: return player.countTask(Task::SpecialStage);
        case HERO_STAGE: return player.countTask(Task::HeroStage);
    }
}

void addAttempt(Player& player, const Row& stage) {
    // This also ensures that the entry is found below; erasing at the end of the list would be
    // undefined.
    require(winsToday(player, stage) > 0, Code::NotAllowed, "no attempt is used yet");
    player.daily()["bought_attempts"][attemptsName(stage)] = true;
    if (stage["type"] == HERO_STAGE) {
        add(player.daily()["hero_stage_count"], -1);
        return;
    }
    auto wins = split(player.daily()["elite_stages"].asString(), ',');
    wins.erase(std::find(wins.begin(), wins.end(), dailyName(stage)));
    std::string others;
    for (const std::string& win : wins) others = appended(others, win);
    player.daily()["elite_stages"] = others;
}

Value runningActivityDrops() {
    Value running = array();
    const Time at = now();
    for (const Row& drop : tables::rows("activity_drop_configs ORDER BY id")) {
        Time start = drop["start_time"];
        Time end = drop["end_time"];
        // A cycle repeats the window. With start 100, end 130 and cycle 50, a time of 220 gives 2
        // runs and the window 200 to 230; at 240 the window is the same and already over.
        if (const Time cycle = drop["cycle"]; cycle > 0 && at >= start) {
            const Time runs = (at - start) / cycle;
            start += runs * cycle;
            end += runs * cycle;
        }
        if (at < start || at >= end) continue;
        running.append(object({{"id", drop["id"]},
                               {"start_time", moment(start)},
                               {"end_time", moment(end)},
                               {"start_campaign", drop["start_campaign"]},
                               {"start_stage", drop["start_stage"]},
                               {"end_campaign", drop["end_campaign"]},
                               {"end_stage", drop["end_stage"]},
                               {"reward_modify", ""},
                               {"reward_desc", drop.text("reward_desc")}}));
    }
    return running;
}

Rewards drawLoot(Player& player, const Row& stage) {
    Rewards loot = drawStageDrops(stage["campaign"], stage["stage"]);
    if (player.daily().get("bought_attempts", object()).isMember(attemptsName(stage))) {
        // 500 coins become 1000 and one card becomes two. The activity's items are added
        // afterwards and so are not doubled.
        for (Reward& drop : loot) (drop.isItem() ? drop.amount : drop.value) *= 2;
    }
    // The first running activity that covers the stage, as its preview shows.
    const std::pair place{stage["campaign"], stage["stage"]};
    for (const Value& drop : runningActivityDrops()) {
        const std::pair first{drop["start_campaign"].asInt(), drop["start_stage"].asInt()};
        const std::pair last{drop["end_campaign"].asInt(), drop["end_stage"].asInt()};
        // Pairs compare by campaign first, so a range from 2-5 to 4-1 covers 3-9; both ends belong
        // to it.
        if (place < first || last < place) continue;
        for (const Reward& item : parseRewards(drop["reward_desc"].asString())) loot.push_back(item);
        break;
    }
    return loot;
}

int vipBonus(Player& player, int amount) {
    // Rounded down: 7 gives 140 / 100 = 1.
    return player.isVip() ? amount * VIP_BONUS_PERCENT / 100 : 0;
}

}  // namespace server
