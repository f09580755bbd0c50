#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class ProgressTimer;
}
class LCardViewSmall;
class LProfessionViewSmall;
class LUserBraveArenaSelfCard;

/// A row of the brave arena's cards: what health is left, the card's figures, its gear and whether it is chosen.
class LBraveArenaCardCellView
    : public FromLayout<LBraveArenaCardCellView, "BraveArenaCardCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_BRAVE_ARENA_CARD_CELL_VIEW_TOUCHED = "event_brave_arena_card_cell_view_touched";

    LUserBraveArenaSelfCard* braveArenaCard() const { return card; }
    /// Redraws the row in any case.
    void braveArenaCard(LUserBraveArenaSelfCard* newCard);
    void reloadData();
    unsigned getSupply() const;
    void setSelect(bool selected);
    bool isSelected() const;
    /// Reddens the supply of a card that would take the team past the cap.
    void updateStatus(unsigned supplySum);
    LCardViewSmall* cardIcon() const { return viewCard; }

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCardTapped();

    Ref<LUserBraveArenaSelfCard> card;
    Ref<LCardViewSmall> viewCard;
    Ref<engine::Scale9Sprite> spriteBG;
    Ref<engine::Layer> layerHPLevel, layerDeath;
    Ref<engine::Sprite> spriteHPBG, spriteDeadBG, spriteStatusInBandOn, spriteSelected, spriteUnselected;
    Ref<engine::Sprite> spriteStatusWeaponBorder, spriteStatusWeaponOn, spriteStatusArmorBorder, spriteStatusArmorOn;
    Ref<engine::Sprite> spriteStatusNecklaceBorder, spriteStatusNecklaceOn, spriteStatusMountBorder,
        spriteStatusMountOn;
    Ref<engine::ProgressTimer> progHP;
    Ref<engine::Label> lblLevel, lblName, lblHP, lblAttack, lblSupply;
    Ref<LProfessionViewSmall> viewProfession;
};

/// The run's cards to choose from. Living cards are chosen and let go by touch, within the number and the supply cap;
/// the fallen are neither.
class LBraveArenaCardListView : public engine::TableView,
                                public engine::TableViewDelegate,
                                public engine::TableViewDataSource,
                                public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CELL_TAPPED = "event_cell_tapped";
    static constexpr const char* EVENT_SELECTION_CHANGED = "event_selection_changed";

    static LBraveArenaCardListView* create(Size viewSize) { return make<LBraveArenaCardListView>(viewSize); }
    explicit LBraveArenaCardListView(Size viewSize);

    Property<Array<LUserBraveArenaSelfCard>> cards;
    Property<Array<LUserBraveArenaSelfCard>> selectedCards;
    Property<unsigned> maxSelection;
    Property<bool> shouldCancelTouch;

    unsigned getCurSupply() const;
    bool isSelected(unsigned cardRecordId) const;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
};
