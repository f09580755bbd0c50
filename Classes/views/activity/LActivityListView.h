#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LTableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MRemoteSprite;
}

/// One entry of the activities tab's strip: the activity's icon on a selected or plain ground, and a glowing lantern
/// while the activity has something waiting for the player.
class LActivityIndexCellView
    : public FromLayout<LActivityIndexCellView, "ActivityIndexCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    /// Posted on LMemory: every cell on screen looks at its sign at once.
    static constexpr const char* EVENT_ACTIVITY_INDEX_UPDATE_NOFITY = "event_activity_index_update_nofity";

    /// An ActivityIdx_t.
    Property<unsigned> activityIdx;

    void setSelect(bool selected);
    void reloadData();
    void updateNofity();
    /// Whether the entry has something waiting, by its index.
    static bool hasNotify(unsigned index);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    Property<Ref<engine::Scale9Sprite>> spriteSelect, spriteUnSelect;
    Property<Ref<mlib::MRemoteSprite>> spriteIcon;
    Property<Ref<engine::Sprite>> spriteNotify;

private:
    void bind(engine::Bindings& layout) override;
};

/// What takes the place of an index that has left the list: the nearest earlier entry of the old list that is still
/// listed, else the nearest later one, else ACTIVITY_IDX_NONE, also for an index that the old list lacked.
unsigned nextVisibleIndex(unsigned index, const std::vector<unsigned>& oldList, const std::vector<unsigned>& listed);

/// The strip of the activities tab: a cell for each visible activity, in the order that LMemory gives. A touch
/// selects a cell and posts EVENT_LIST_SELECTION_CHANGED from it.
class LActivityListView : public LTableView, public engine::TableViewDataSource {
public:
    static LActivityListView* create(Size size);
    explicit LActivityListView(Size size);

    /// The selected entry, ACTIVITY_IDX_NONE for none.
    Property<unsigned> activityIdx;
    const std::vector<unsigned>& cellVisible() const { return cellVisible_; }
    unsigned cellCount() const { return static_cast<unsigned>(cellVisible_.size()); }

    void updateCellCountAndVisible();
    /// 0 for an index that is not listed.
    unsigned getListIndex(unsigned index) const;
    bool isActivityVisible(unsigned index) const;
    /// ACTIVITY_IDX_NONE past the end.
    unsigned getActivityIdx(unsigned position) const;
    unsigned getFirstVisibleActivityIndex() const;
    /// `nextVisibleIndex` against the list as it stands.
    unsigned getNextVisibleIdx(unsigned index, std::vector<unsigned> oldList) const;
    LActivityIndexCellView* getCellByActivityIdx(unsigned index);
    void updateSelection(LActivityIndexCellView* cell);
    void scrollByActivityIdx(unsigned index);

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    std::vector<unsigned> cellVisible_;
};
