#pragma once

#include "devserver/core/Clock.h"
#include "devserver/core/Json.h"
#include "devserver/game/Rewards.h"

#include <optional>

// The rules that a fought stage and a mopped-up one share. A stage is its row of stage_configs.
namespace server {

class Player;
class Row;

/// The column "type" of stages and campaigns.
enum StageType { NORMAL_STAGE = 1, ELITE_STAGE, ACTIVITY_STAGE, OPENING_STAGE, LEGEND_STAGE, HERO_STAGE = 10 };

/// The ratings below S, which is BEST_RATING.
enum Rating { RATING_A = 11, RATING_B, RATING_C };

struct ActivityWindow {
    Time start;
    Time end;
    bool isForever = false;
};
/// The running or else the next opening of a time-limited campaign; nothing for one that is out of season.
std::optional<ActivityWindow> activityWindow(int campaign);

/// The drop activities that run now, as the game reads them: "id", "start_time" and "end_time" (as text),
/// "start_campaign", "start_stage", "end_campaign", "end_stage", "reward_modify" and "reward_desc".
Value runningActivityDrops();

/// Refuses unless the player has come this far, the stage is open now and a fight is left today.
void requirePlayable(Player& player, const Row& stage);

/// Wins so far today. They are kept in the daily record: "elite_stages" lists those of limited stages, and
/// "hero_stage_count" is shared by all hero stages.
int winsToday(Player& player, const Row& stage);
/// Counts a win against the daily limit and for the daily tasks.
void countWin(Player& player, const Row& stage);

/// Takes one win off today's count, and doubles the drops of the next.
void addAttempt(Player& player, const Row& stage);
/// The stage's items, twice over on a bought attempt, and those of a drop activity that covers it. Draw them before
/// `countWin`.
Rewards drawLoot(Player& player, const Row& stage);

/// What VIP adds to a stage's experience or coins.
int vipBonus(Player& player, int amount);

}  // namespace server
