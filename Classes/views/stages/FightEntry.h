#pragma once

#include <functional>

class LStageConfigSpec;

// The steps between a touch on a stage and its fight. Each screen takes them in an order of its own. A check that fails
// has told the player why, and its caller just stops.
namespace stages {

bool checkLeadership();
bool checkAttemptsLeft(const LStageConfigSpec& stage);
bool checkVip(const LStageConfigSpec& stage);

/// What the prompt of a full bag does with its sell button until selling is open.
enum class EarlySelling { Offered, Disabled, Hidden };
bool checkBagRoom(EarlySelling selling);

/// Offers to buy energy.
bool checkEnergy(const LStageConfigSpec& stage);
/// The same, but the guide explains the first shortage. `onPromptClosed` follows the prompts of the later ones.
bool checkEnergyWithGuide(const LStageConfigSpec& stage, std::function<void()> onPromptClosed = {});

/// Asks whether to buy one more attempt for today, and buys it.
void offerAttempt(LStageConfigSpec* stage, std::function<void()> onBought);

/// When a player who is past the guide's second stage is offered other players' cards.
enum class Helpers { Always, OnceFriendsAreOpen };
/// Opens the team check for LMemory::curStage, or first the list of cards to borrow.
void openTeamCheck(Helpers helpers);

/// All the steps, in the order of the stage map's pop-up and buttons.
void enterFromMap(LStageConfigSpec* stage);

}  // namespace stages
