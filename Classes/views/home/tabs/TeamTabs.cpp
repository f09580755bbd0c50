#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    // An optional number is the `slotSelected` of its `viewBand()`.
    {TAB_TEAM, [] { comingSoon("LMainSceneTeamView"); }},

    // The required number is its `slot`. `type` is 3.
    {TAB_TEAM_SELECT, [] { comingSoon("LTeamSelectListView"); }},

    {TAB_BAND_ADJUSTMENT, [] { comingSoon("LBandAdjustmentView"); }},

    // The required array is its `candidates`.
    {TAB_CANDIDATES, [] { comingSoon("LCandidatesView"); }},
};

}  // namespace
