#pragma once

#include "Classes/views/cardlist/LCardCellViewCommon.h"
#include "engine/controls/TableView.h"

/// A row of the card table. Each cell mode has a subclass in cells/, whose layout embeds the common layer.
class LCardCellViewBase : public engine::TableViewCell, public engine::LayoutClient, public mlib::MEventDispatcher {
public:
    // Neither of these redraws.
    Property<Ref<LUserCard>> userCard;
    Property<bool> isSelected;

    Property<Ref<LCardCellViewCommon>> cellViewCommon;
    /// Null in a row that shows no selection.
    Property<Ref<engine::Sprite>> spriteSelected;

    /// A row without a card hides.
    virtual void reloadData();
    virtual bool isCanBeSelected() const;
    /// Whether the icon's button clicks.
    virtual void isPlayBtnEffect(bool plays);
    virtual void setCellState(LCardCellViewCommon::CellState state);
    virtual LCardCellViewCommon::CellState getCellState() const;

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    /// Draws what lies on the common layer. The card is not null.
    virtual void showCard(LUserCard* card);
};
