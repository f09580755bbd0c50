#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"

class LStageRecord;

namespace stages {
/// "01:23.50"
std::string clearTimeText(double seconds);
}  // namespace stages

/// A campaign's fastest clears, as the stage list has fetched them, under the player's own. Its user object is the
/// campaign, whose stage list the back button opens.
class LStageRanksView : public FromLayout<LStageRanksView, "StageRanksView.ccbi">,
                        public engine::TableViewDataSource,
                        public LMainSceneTab {
public:
    Property<unsigned> campId;
    Property<Array<LStageRecord>> ranks;

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    Ref<engine::Node> tableViewContent;
    Ref<engine::TableView> tableView;
    Ref<engine::Label> lblSelfRecord;
};

/// One player's place, name and time.
class LStageRanksCellView : public FromLayout<LStageRanksCellView, "StageRanksCellView.ccbi", engine::TableViewCell> {
public:
    /// Set it before the data.
    Property<bool> isDarkBg;

    LStageRecord* data() const { return record; }
    /// Null hides the cell.
    void data(LStageRecord* newRecord);
    void reloadData();

private:
    void bind(engine::Bindings& layout) override;

    Ref<LStageRecord> record;
    Ref<engine::Label> lblRank;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblTime;
    Ref<engine::Scale9Sprite> spriteBG;
};
