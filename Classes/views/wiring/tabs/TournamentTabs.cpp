#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/peak/LPeakArenaTeamSelectListView.h"
#include "Classes/views/peak/LPeakArenaTeamView.h"
#include "Classes/views/peak/LPeakArenaView.h"
#include "Classes/views/peak/PeakRetFun.h"
#include "Classes/views/tournament/LCrossPVPRecordsView.h"
#include "Classes/views/tournament/LCrossPVPView.h"

namespace {

const TabRow rows[] = {
    {TAB_CROSS_PVP, plainTab<LCrossPVPView>},

    {TAB_CROSS_PVP_RECORDS, plainTab<LCrossPVPRecordsView>},

    // An optional number is its `preSelectTab`.
    {TAB_PEAK_ARENA,
     [](const TabRequest& request) -> engine::Node* {
         auto* view = request.create<LPeakArenaView>();
         if (const auto page = request.number(); view && page) view->preSelectTab(static_cast<unsigned>(*page));
         return view;
     }},

    // An optional number is its `slotSelected`.
    {TAB_PEAK_ARENA_TEAM, numberedTab<LPeakArenaTeamView, &LPeakArenaTeamView::slotSelected>},

    // An optional PeakRetFun is kept by the view, which runs it on back instead of popping.
    {TAB_PEAK_ARENA_TEAM_SELECT,
     [](const TabRequest& request) -> engine::Node* {
         auto* view = request.create<LPeakArenaTeamSelectListView>();
         if (view) view->retFun(request.as<PeakRetFun>());
         return view;
     }},
};

}  // namespace
