/*
 * Declares the tab that keeps three guild pages loaded side by side and shows the one named by
 * selectedTab.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LGuildEntryView;
class LGuildCreateView;
class LGuildRankView;
class LTabButton;
class LTabTopWithBG;

/// Where a player without a guild finds one, founds one, or looks at the ranking.
class LGuildJoinCreateTab : public FromLayout<LGuildJoinCreateTab, "GuildJoinCreateTab.ccbi">, public LMainSceneTab {
public:
    enum Page : unsigned { PAGE_JOIN = 0, PAGE_CREATE = 1, PAGE_RANK = 2 };

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    // Does nothing for the page already selected; reloadData() refreshes that one.
    void select(Page page);

    Ref<LGuildEntryView> viewJoin;
    Ref<LGuildCreateView> viewCreate;
    Ref<LGuildRankView> viewRank;
    Ref<LTabButton> btnJoin;
    Ref<LTabButton> btnCreate;
    Ref<LTabButton> btnRank;
    Ref<LTabTopWithBG> tabTop;
    // The page shown on the first entry; later entries keep the player's last choice.
    Page selectedTab = PAGE_JOIN;
};
