/*
 * Pairs twelve guild tabs with their views. Eleven are built by plainTab and name no member to be
 * filled from the context; only the recruitment tab does, through its `action`.
 */
#include "Classes/views/guild/LBadgeSceneBgView.h"
#include "Classes/views/guild/LGuildBulletinTab.h"
#include "Classes/views/guild/LGuildDonateView.h"
#include "Classes/views/guild/LGuildEventsView.h"
#include "Classes/views/guild/LGuildGreatHallView.h"
#include "Classes/views/guild/LGuildJoinCreateTab.h"
#include "Classes/views/guild/LGuildRecruitTab.h"
#include "Classes/views/guild/LGuildResearchView.h"
#include "Classes/views/guild/LGuildTransferListView.h"
#include "Classes/views/guild/LGuildUpgradeView.h"
#include "Classes/views/guildboss/LGuildShrineAltarBossListView.h"
#include "Classes/views/guildboss/LGuildShrineView.h"
#include "Classes/views/home/tabs/TabRow.h"

namespace {

// Each row holds the tab's id and then a function from the request to a node. The template
// argument chooses the view's class, so a tab that needs no setup takes a single line; one whose
// context must reach the view needs numberedTab or a function of its own.
const TabRow rows[] = {
    {TAB_GUILD_JOIN_CREATE, plainTab<LGuildJoinCreateTab>},

    {TAB_GUILD_GREAT_HALL, plainTab<LGuildGreatHallView>},

    {TAB_GUILD_SHRINE, plainTab<LGuildShrineView>},

    {TAB_GUILD_ALTAR_BOSS_LIST, plainTab<LGuildShrineAltarBossListView>},

    {TAB_GUILD_RESEARCH, plainTab<LGuildResearchView>},

    // Optional text is its `action`.
    {TAB_GUILD_RECRUIT, numberedTab<LGuildRecruitTab, &LGuildRecruitTab::action>},

    {TAB_GUILD_TRANSFER_LIST, plainTab<LGuildTransferListView>},

    {TAB_GUILD_UPGRADE, plainTab<LGuildUpgradeView>},

    {TAB_GUILD_DONATE, plainTab<LGuildDonateView>},

    {TAB_GUILD_EVENTS, plainTab<LGuildEventsView>},

    {TAB_GUILD_BULLETIN, plainTab<LGuildBulletinTab>},

    {TAB_GUILD_BADGES, plainTab<LBadgeSceneBgView>},
};

}  // namespace
