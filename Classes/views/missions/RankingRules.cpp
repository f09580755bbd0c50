/*
 * Turns ranks and rank bands into titles, row indexes and labels for the ranking table.
 */
#include "Classes/views/missions/RankingRules.h"

#include "mlib/c++/MLocalizationManager.h"

namespace ranking {
namespace {

constexpr unsigned LEADERS = 10;
constexpr unsigned FIRST_NUMBERED = 4;
constexpr unsigned LAST_NUMBERED = 99;

}  // namespace

std::string bandTitle(const std::string& key) {
    // Without a comma both ends are the whole key, which gives the single-rank title.
    const auto comma = key.find(',');
    const std::string low = key.substr(0, comma);
    const std::string high = comma == std::string::npos ? key : key.substr(comma + 1);
    return low == high ? mlib::trf("第%s名", low) : mlib::trf("第%s-%s名", low, high);
}

// Rows count from 0: rank 10 gives row 9, rank 11 or 500 row 10.
std::optional<unsigned> ownRow(unsigned ownRank, unsigned rowCount) {
    if (ownRank > LEADERS) return LEADERS;
    if (ownRank == 0) return rowCount == 0 ? std::nullopt : std::optional<unsigned>(rowCount - 1);
    return ownRank - 1;
}

std::string ownRankText(unsigned rank) {
    if (rank < FIRST_NUMBERED) return "";
    return rank <= LAST_NUMBERED ? std::to_string(rank) : "100+";
}

}  // namespace ranking
