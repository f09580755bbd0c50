#include "Classes/views/activity/LActivityEntryView.h"
#include "Classes/views/events/LBlessingView.h"
#include "Classes/views/events/LEventsEntryView.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/missions/LMissionSelectListView.h"
#include "Classes/views/missions/LQuestsView.h"

namespace {

const TabRow rows[] = {
    // The required number is its `missionId`. `type` is 3.
    {TAB_MISSION_SELECT,
     [](const TabRequest& request) -> engine::Node* {
         auto* view = requiredNumberTab<LMissionSelectListView, &LMissionSelectListView::missionId>(request);
         if (auto* picker = dynamic_cast<LMissionSelectListView*>(view)) picker->type(3);
         return view;
     }},

    {TAB_QUESTS, plainTab<LQuestsView>},

    // An optional number is its `eventIdx`.
    {TAB_EVENTS, numberedTab<LEventsEntryView, &LEventsEntryView::eventIdx>},

    // Made at the tab's room: at the window's size its top and its button would lie under the ticker and the
    // navigation bar.
    {TAB_BLESSING, plainTab<LBlessingView>},

    // An optional number is its `activityIdx`.
    {TAB_ACTIVITIES, numberedTab<LActivityEntryView, &LActivityEntryView::activityIdx>},
};

}  // namespace
