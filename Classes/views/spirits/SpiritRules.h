#pragma once

#include "engine/base/Array.h"

class LUserSpirit;

/// The sums and verdicts of the spirit screens, apart from their drawing.
namespace spirits {

/// The rules of the spirits, as the hub and the devour screens explain them.
extern const char* const RULES;

/// The spirit soul that breaking the spirit down gives back: its row's share and that of its level. A level without a
/// row adds nothing.
unsigned breakDownYield(const LUserSpirit* spirit);
unsigned breakDownYield(const engine::Array<LUserSpirit>& spirits);

/// Whether one of them has five stars or more, which the player is asked about before they are broken down.
bool hasFiveStars(const engine::Array<LUserSpirit>& spirits);

/// How the break-down page's two buttons stand for a list and its picks.
struct SelectButtons {
    bool selectAllVisible = true;
    bool selectAllEnabled = true;
    bool cancelAllVisible = false;
    bool operator==(const SelectButtons&) const = default;
};
/// "Pick all" takes the level-1 spirits that are not the captain; once all of them are picked it gives way to
/// "Pick none".
SelectButtons selectButtons(const engine::Array<LUserSpirit>& listed, const engine::Array<LUserSpirit>& selected);

/// The spirit soul that the next level costs; 0 without a row.
unsigned upgradeCost(const LUserSpirit* spirit);

}  // namespace spirits
