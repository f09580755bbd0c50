#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LProfessionViewSmall;
class LUserCard;
class LUserCardViewSmall;

/// What every row of the card table shows: its plate, the card's icon, profession and name. The icon opens the detail.
class LCardCellViewCommon : public FromLayout<LCardCellViewCommon, "CardCellViewCommon.ccbi">,
                            public mlib::MEventDispatcher {
public:
    /// The icon was tapped and the detail is about to open.
    static constexpr const char* EVENT_CARD_TOUCHED = "event_card_touched";
    /// The detail has closed, and may have changed the card.
    static constexpr const char* EVENT_RELOAD = "event_reload";

    enum CellState : unsigned {
        kCellStateNormal = 0,
        kCellStateDisabled = 1,
        kCellStateDimmed = 2,  ///< dark, but still selectable
    };

    Property<Ref<LUserCard>> userCard;
    // The buttons that the detail offers.
    Property<bool> showLock;
    Property<bool> showEnhanceOrEvolve;
    Property<bool> showEquip;
    /// Asks the row to hide whether the card is in a line-up.
    Property<bool> hideFlag;

    Property<Ref<engine::Scale9Sprite>> spriteBG;
    Property<Ref<LUserCardViewSmall>> viewCard;
    Property<Ref<LProfessionViewSmall>> viewProfession;
    Property<Ref<engine::Label>> lblName;

    CellState getCellState() const { return cellState; }
    void setCellState(CellState state);
    virtual void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onDetailTapped();
    void showName(const LUserCard* card);

    Ref<engine::Sprite> spriteGrade;
    Ref<engine::Node> spriteShade;
    CellState cellState = kCellStateNormal;
};
