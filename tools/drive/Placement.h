#pragma once

#include <string>
#include <vector>

class LDialogView;

namespace drive {

class Session;

/// Fails unless the open conversation of the guide leaves in sight what it marks and what it speaks of, and the tip
/// of its arrow stays on what its ring circles through a whole bob. Plays that second of the game.
/// Every line met must have its row in the table of what the lines speak of, also a line that speaks of nothing.
void checkGuidePlacement(Session& session, LDialogView& dialog);

/// The lines among these that no row of the table begins, and the rows that begin none of them.
struct Coverage {
    std::vector<std::string> linesWithoutRow;
    std::vector<std::string> rowsWithoutLine;
};
Coverage coverageOf(const std::vector<std::string>& lines);

}  // namespace drive
