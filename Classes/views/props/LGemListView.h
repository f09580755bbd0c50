#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LPropViewSmall;
class LUserProp;

/// A row of a gem list: the gem's icon with its amount, its name and description.
class LGemListCellView : public FromLayout<LGemListCellView, "GemListCellView.ccbi", engine::TableViewCell>,
                         public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_GEMMOUNT_TOUCHED = "event_gemmount_touched";
    static constexpr const char* EVENT_GEMLISTCELL_TOUCHED = "event_gemlistcell_touched";

    LUserProp* gem() const { return stack; }
    /// Always redraws.
    void gem(LUserProp* newStack);
    void reloadData();
    LPropViewSmall* viewCard() const { return icon; }

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onIconTapped();

    Ref<LPropViewSmall> icon;
    Ref<engine::Label> lblDescription;
    Ref<engine::Label> lblGemName;
    Ref<LUserProp> stack;
};

/// A vertical list of gem stacks, one a row and an empty row after them. A tap on a row reports its stack as the gem
/// to mount; a tap on its icon opens the gem's detail instead. No screen uses it yet.
class LGemListView : public engine::TableView,
                     public engine::TableViewDelegate,
                     public engine::TableViewDataSource,
                     public mlib::MEventDispatcher {
public:
    static LGemListView* create(Size size);
    using TableView::TableView;

    void cards(Array<LUserProp> stacks) { stacks_ = stacks; }
    Property<bool> shouldCancelTouch;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    Array<LUserProp> stacks_;
};
