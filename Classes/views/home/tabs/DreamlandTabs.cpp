#include "Classes/views/dreamland/LDreamlandEntry.h"
#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    {TAB_DREAMLAND, plainTab<LDreamlandEntry>},

    // Optional text, read as a boolean, is its `shouldFixPos`.
    {TAB_DREAMLAND_STAGES, [] { comingSoon("LDreamlandStageView"); }},

    {TAB_DREAMLAND_TEAM, [] { comingSoon("LDreamlandTeamView"); }},

    {TAB_DREAMLAND_TEAM_SELECT, [] { comingSoon("LDreamlandTeamSelectListView"); }},
};

}  // namespace
