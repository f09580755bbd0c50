#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LTableView.h"

class LPropViewSmall;
class LUserProp;

/// A gem stack in the fuse screen's row: its amount is green when it holds enough for a fusion.
class LGemCellView : public FromLayout<LGemCellView, "GemCellView.ccbi", engine::TableViewCell>,
                     public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_GEMSELECTION_CHANGED = "event_gemselection_changed";

    LUserProp* gem() const { return stack; }
    void gem(LUserProp* newStack);
    void reloadData();
    bool isSelected() const { return selected; }
    void isSelected(bool flag);
    LPropViewSmall* propGemView() const { return icon; }

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LPropViewSmall> icon;
    Ref<engine::Sprite> spriteHighlight;
    Ref<engine::Sprite> effect;
    Ref<LUserProp> stack;
    bool selected = false;
};

/// The gem fuse screen's horizontal list of the player's gem stacks.
class LGemFuseListView : public LTableView, public engine::TableViewDataSource {
public:
    static LGemFuseListView* create(Size size);
    using LTableView::LTableView;

    Property<Array<LUserProp>> gems;
    /// Remembered by the stack object itself.
    Property<Ref<LUserProp>> curSelectProp;

    /// The first cell in place that shows the stack, or a stack of its prop.
    LGemCellView* getCellForGem(LUserProp* gem) const;
    void updateSelection(LUserProp* gem);
    void updateSelection(LGemCellView* cell);

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
};
