#pragma once

#include <string>
#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"

class LReward;

// The two panes of a boss's ranking page, shared by the world boss and the guild boss: a contribution or damage
// ranking whose rows keep the striped background filled, and the table of rewards by rank range.

namespace ranks {

/// Rows of a ranking of that many entries: a short one is filled up with empty rows to 22, so that the stripes reach
/// the bottom of the list; an empty one has none.
size_t rowCount(size_t entries);
/// "Place 3", or "Places 4 to 10" for a range.
std::string tierTitle(int expectMin, int expectMax);

}  // namespace ranks

/// One range of ranks and what it pays.
struct RankTier {
    int expectMin = 0;
    int expectMax = 0;
    Array<LReward> rewards;
};

/// The rewards by rank range, one titled row each, in the order given, and one blank row below the last.
class LRankRewardsPane : public engine::Layer,
                         public engine::LayoutClient,
                         public engine::TableViewDataSource,
                         public LMainSceneTab {
public:
    const std::vector<RankTier>& tiers() const { return tiers_; }
    /// Does not reload.
    void tiers(std::vector<RankTier> newTiers) { tiers_ = std::move(newTiers); }
    engine::TableView* tableView() const { return table; }

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

private:
    size_t tableCellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    Ref<engine::Node> tableViewContent;
    Ref<engine::TableView> table;
    std::vector<RankTier> tiers_;
};

/// A row of a ranking: the place, the name and a number, on an orange stripe that darkens on odd rows. Without an
/// entry only the stripe shows.
class LRankCellBase : public engine::TableViewCell, public engine::LayoutClient {
public:
    Property<Ref<engine::Label>> lblRank;
    Property<Ref<engine::Label>> lblName;
    Property<Ref<engine::Scale9Sprite>> spriteBG;

protected:
    /// The member that shows the number.
    virtual const char* valueName() const = 0;
    void bind(engine::Bindings& layout) override;
    engine::Label* valueLabel() const { return value; }
    /// Shows an entry, or with `shown` false the stripe alone.
    void showLine(bool shown, unsigned rank, const std::string& name, unsigned long long number);

private:
    Ref<engine::Label> value;
};

/// A ranking's list with its rows filled up as `ranks::rowCount` says. A pane serves its entries through `entryCount`
/// and fills a row with `fillCell`.
class LRankListPane : public engine::Layer,
                      public engine::LayoutClient,
                      public engine::TableViewDataSource,
                      public LMainSceneTab {
public:
    engine::TableView* tableView() const { return table; }
    engine::Node* tableViewContent() const { return content; }
    void onTabShown() override {}

protected:
    virtual size_t entryCount() const = 0;
    /// A reused row, or null; gives back the row for `index`, with the entry or without one past the last.
    virtual engine::TableViewCell* fillCell(engine::TableViewCell* reused, size_t index) = 0;
    virtual engine::Size rowSize() = 0;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

private:
    size_t tableCellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    Ref<engine::Node> content;
    Ref<engine::TableView> table;
};
