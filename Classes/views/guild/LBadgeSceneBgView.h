/*
 * Declares the badge tab, the view with the badge table and panel, and the table's row. The tab
 * owns the inventory view, which is the data source of its own table and fills the rows; each row
 * sends taps back through a plain pointer to that view.
 */
#pragma once

#include <array>

#include "Classes/module/LGuildBadge.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEvent.h"

class LBadgeViewDetailView;
class LBadgeViewSmall;
class LCardsView;

/// Every badge of the game in rows of five, with the chosen one in the detail panel beside them.
class LBadgeInventoryView : public InLayout<LBadgeInventoryView>, public engine::TableViewDataSource {
public:
    void firstLoad();
    void reloadData();
    void showDetail(mlib::MEvent* event);
    void refreshBadges(mlib::MEvent* event);
    // Only replaces the list: the table shows it after its next reload, and the next successful
    // badge reply overwrites it.
    void stacks(Array<LGuildBadge> badges) { stacks_ = badges; }

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void reloadKeepingOffset();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    Ref<engine::Node> tableViewContent;
    Ref<engine::Label> lblCount;
    Ref<LBadgeViewDetailView> badgeDetailView;
    Ref<engine::TableView> table;
    Array<LGuildBadge> stacks_;
    // Written by tableCellCount() and read by tableCellAt(), so the count has to be asked for
    // before the cells.
    std::size_t filledRows = 0;
    bool isFirstLoad = true;
};

/// A row of five badges.
class LBadgeInventoryCellView
    : public FromLayout<LBadgeInventoryCellView, "BadgeInventoryCellView.ccbi", engine::TableViewCell> {
public:
    void setData(Array<LGuildBadge> badges);
    void viewPropInventory(LBadgeInventoryView* view) { inventory = view; }
    /// A row after the last badges, which stays blank.
    void isForInfobar(bool blank);
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;

    // The size has to match BADGES_A_ROW in the .cpp: setData() drops badges beyond it.
    std::array<Ref<LBadgeViewSmall>, 5> propViews;
    Ref<engine::Node> grid;
    Ref<engine::Layer> layerSelect;
    // Not owning: the view holds the table that holds the rows, so a counted reference here would
    // close a cycle. It is null until viewPropInventory() is called.
    LBadgeInventoryView* inventory = nullptr;
    bool blank = false;
};

/// Tab 84: the guild's badges.
class LBadgeSceneBgView : public FromLayout<LBadgeSceneBgView, "BadgeSceneBgView.ccbi">, public LMainSceneTab {
public:
    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LCardsView> viewCards;
    Ref<LBadgeInventoryView> viewProp;
    Ref<engine::Button> btnProp;
    Ref<engine::Button> btnBack;
};
