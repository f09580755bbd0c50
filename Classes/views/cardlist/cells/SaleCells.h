/*
 * Builds the sale list's row from an outer cell and two content cells, one for characters and one
 * for equipment. The contents are put together from parts alone, while the outer cell adds the
 * price.
 */
#pragma once

#include "Classes/views/cardlist/cells/ContentCell.h"

class LCardCellViewForSellVavud : public FromLayout<LCardCellViewForSellVavud, "CardCellViewForSellVavud.ccbi",
                                                    ContentOf<cardlist::TotalsPart, cardlist::GearPart>> {};

class LCardCellViewForSellEquip : public FromLayout<LCardCellViewForSellEquip, "CardCellViewForSellEquip.ccbi",
                                                    ContentOf<cardlist::AttributePart, cardlist::EquipMarksPart>> {};

/// A row of the sale list, with the card's price.
class LCardCellViewForSell : public FromLayout<LCardCellViewForSell, "CardCellViewForSell.ccbi",
                                               CellWithContent<LCardCellViewForSellVavud, LCardCellViewForSellEquip>> {
public:
    // Set by bind from the layout and written by showCard, so it must be bound before a card is
    // shown.
    Property<Ref<engine::Label>> lblPrice;

private:
    void bind(engine::Bindings& layout) override;
    void showCard(LUserCard* card) override;
};
