#include "Classes/views/dreamland/LDreamlandEntry.h"
#include "Classes/views/dreamland/LDreamlandStageView.h"
#include "Classes/views/dreamland/LDreamlandTeamSelectListView.h"
#include "Classes/views/dreamland/LDreamlandTeamView.h"
#include "Classes/views/home/tabs/TabRow.h"

namespace {

/// "true" restores the offset saved on leaving for the team; "false", "0", nothing or other text do not.
engine::Node* buildStages(const TabRequest& request) {
    auto* view = request.create<LDreamlandStageView>();
    const auto* text = request.as<engine::String>();
    view->shouldFixPos(text && text->value == "true");
    return view;
}

const TabRow rows[] = {
    {TAB_DREAMLAND, plainTab<LDreamlandEntry>},

    // Optional text, read as a boolean, is its `shouldFixPos`.
    {TAB_DREAMLAND_STAGES, buildStages},

    {TAB_DREAMLAND_TEAM, plainTab<LDreamlandTeamView>},

    {TAB_DREAMLAND_TEAM_SELECT, plainTab<LDreamlandTeamSelectListView>},
};

}  // namespace
