/*
 * Builds the team screens. Two of them cannot open without a context: the selection list needs a
 * slot number and the candidates' list an array of players. The team screen takes a slot only as
 * an option, and the band adjustment is plain.
 */
#include "Classes/module/LOtherUser.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "Classes/views/team/LBandDetailView.h"
#include "Classes/views/team/LCandidatesView.h"
#include "Classes/views/team/LMainSceneTeamView.h"
#include "Classes/views/team/LTeamSelectListView.h"

namespace {

constexpr unsigned LIST_OF_MAIN_TEAM = 3;

engine::Node* buildTeam(const TabRequest& request) {
    auto* view = request.create<LMainSceneTeamView>();
    // The slot belongs to the band view inside the team screen, so it is set there.
    if (const auto slot = request.number(); view && slot) view->viewBand()->slotSelected(static_cast<int>(*slot));
    return view;
}

engine::Node* buildTeamSelect(const TabRequest& request) {
    // The helper sets `slot` but returns a plain node, so it is cast back to set `type` too.
    auto* view = cast<LTeamSelectListView>(requiredNumberTab<LTeamSelectListView, &LTeamSelectListView::slot>(request));
    if (view) view->type(LIST_OF_MAIN_TEAM);
    return view;
}

engine::Node* buildCandidates(const TabRequest& request) {
    const auto players = Array<LOtherUser>::from(request.context);
    if (!players) {
        // The array is read from the context directly, so a bad one has to be reported here by
        // hand.
        request.reportBadContext();
        return nullptr;
    }
    auto* view = request.create<LCandidatesView>();
    if (view) view->candidates(players);
    return view;
}

const TabRow rows[] = {
    {TAB_TEAM, buildTeam},
    {TAB_TEAM_SELECT, buildTeamSelect},
    {TAB_BAND_ADJUSTMENT, plainTab<LBandAdjustmentView>},
    {TAB_CANDIDATES, buildCandidates},
};

}  // namespace
