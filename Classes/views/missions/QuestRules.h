#pragma once

// The quests page's rules, apart from its drawing.
namespace quests {

/// Whether a quest of that kind shows its count against its target; the others only say what they ask.
bool showsProgress(unsigned type);
/// A row fits its text, and is never lower than the layout's row.
float rowHeight(float textHeight);
/// Whether claiming a quest that gives `extra` energy would take the player above the cap. 0 is never checked.
bool exceedsEnergyCap(unsigned energy, int extra, unsigned cap);

}  // namespace quests
