/*
 * Switches between the join, create and ranking pages, which share one layout. A tap goes to
 * select(), which records the page and calls reloadData(); that shows the page, marks its button,
 * refreshes its content and sets the background of the top bar.
 */
#include "Classes/views/guild/LGuildJoinCreateTab.h"

#include "Classes/module/LGuild.h"
#include "Classes/views/guild/LGuildCreateView.h"
#include "Classes/views/guild/LGuildEntryView.h"
#include "Classes/views/guild/LGuildRankView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"

const LayoutLoader<LGuildJoinCreateTab> LGuildJoinCreateTabLoader;

void LGuildJoinCreateTab::bind(engine::Bindings& layout) {
    layout.member("viewJoin", viewJoin);
    layout.member("viewCreate", viewCreate);
    layout.member("viewRank", viewRank);
    layout.member("btnJoin", btnJoin);
    layout.member("btnCreate", btnCreate);
    layout.member("btnRank", btnRank);
    layout.member("tabTop", tabTop);
    layout.tap("onJoinTapped", [this] { select(PAGE_JOIN); });
    layout.tap("onCreateTapped", [this] { select(PAGE_CREATE); });
    layout.tap("onRankTapped", [this] { select(PAGE_RANK); });
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
}

void LGuildJoinCreateTab::onEnterTransitionFinished() {
    // Calls reloadData() directly, because select() with the page already chosen would return
    // without filling it.
    reloadData();
    FromLayout::onEnterTransitionFinished();
}

void LGuildJoinCreateTab::select(Page page) {
    // A second tap on the open page does not refresh it.
    if (selectedTab == page) return;
    selectedTab = page;
    reloadData();
}

void LGuildJoinCreateTab::reloadData() {
    viewJoin->setVisible(selectedTab == PAGE_JOIN);
    viewCreate->setVisible(selectedTab == PAGE_CREATE);
    // A value other than the first two falls to the ranking, as in the last branch below, so one
    // page is visible in any case.
    viewRank->setVisible(selectedTab != PAGE_JOIN && selectedTab != PAGE_CREATE);
    btnJoin->setSelected(selectedTab == PAGE_JOIN);
    btnCreate->setSelected(selectedTab == PAGE_CREATE);
    // Reads the visibility set above, so it must come after it.
    btnRank->setSelected(viewRank->isVisible());
    if (selectedTab == PAGE_JOIN) {
        viewJoin->reloadData();
        tabTop->updateBG(LTabTopWithBG::BG_YELLOW);
    } else if (selectedTab == PAGE_CREATE) {
        viewCreate->reloadData();
        tabTop->updateBG(LTabTopWithBG::BG_DEFAULT);
    } else {
        viewRank->reloadData();
        tabTop->updateBG(LTabTopWithBG::BG_YELLOW);
    }
}
