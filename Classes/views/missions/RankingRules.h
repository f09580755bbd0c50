#pragma once

#include <optional>
#include <string>

// The ranking page's rules, apart from its drawing.
namespace ranking {

/// The title of a band of ranks: "4,10" is ranks 4 to 10, "2" and "2,2" are rank 2.
std::string bandTitle(const std::string& key);
/// Which row shows the player's own entry of rank `ownRank`, in a table of `rowCount` rows; rank 0 is unranked and goes
/// last, and a rank beyond the ten leaders takes the eleventh row.
std::optional<unsigned> ownRow(unsigned ownRank, unsigned rowCount);
/// The rank text of a row: a number from 4 to 99, "100+" beyond; nothing for the medals and the unranked.
std::string ownRankText(unsigned rank);

}  // namespace ranking
