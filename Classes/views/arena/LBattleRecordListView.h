#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "engine/controls/TableView.h"

class LBattleRecord;
class LSceneContext;

/// A row of the fight records: the other player, when it was, the rank it left and the replay button.
class LCardCellViewForReplay
    : public FromLayout<LCardCellViewForReplay, "CardCellViewForReplay.ccbi", LUserCellViewBase> {
public:
    static constexpr const char* EVENT_REPLAY_TAPPED = "event_replay_tapp";
    static constexpr const char* EVENT_DETAIL_TAPPED = "event_detail_tapp";

    Property<Ref<LBattleRecord>> battleRecord;

    void reloadData() override;
    /// Also called without a tap, to open a record's fights again.
    void onReplayTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override {}
    void showRank();
    void openDetail();

    Ref<engine::Button> btnPreView;
    Ref<engine::Scale9Sprite> spriteBGRead;
    Ref<engine::Sprite> spriteRankChange2, spriteTriangle;
    Ref<engine::Label> lblTime, lblRankWon1, lblRankWon2, lblRankLost1, lblRankLost2;
    Ref<engine::Layer> layerRankChangeWon, layerRankChangeLost;
};

/// The player's fights, newest first. A replay replaces the scene, so the list keeps where it stood, and which
/// record's fights were open, in LMemory::arenaRecordContext; its host gives that back to `loadSceneContext`.
class LBattleRecordListView : public engine::TableView,
                              public engine::TableViewDelegate,
                              public engine::TableViewDataSource,
                              public mlib::MEventDispatcher {
public:
    static LBattleRecordListView* create(Size viewSize) { return make<LBattleRecordListView>(viewSize); }
    explicit LBattleRecordListView(Size viewSize);

    // Setting them does not reload the rows.
    Property<Array<LBattleRecord>> records;
    /// Beside the records, by index; it may be shorter.
    Property<Array<LOtherUser>> opponents;

    void loadSceneContext(LSceneContext* context);

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

private:
    LCardCellViewForReplay* newRow();
};
