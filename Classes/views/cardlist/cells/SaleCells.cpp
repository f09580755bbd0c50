/*
 * Registers the loaders of the sale rows and adds the price to what ContentCell binds and shows;
 * the price is written as a plain number, without grouping or unit.
 */
#include "Classes/views/cardlist/cells/SaleCells.h"

#include "Classes/module/LUserCard.h"

const LayoutLoader<LCardCellViewForSell> LCardCellViewForSellLoader;
const LayoutLoader<LCardCellViewForSellVavud> LCardCellViewForSellVavudLoader;
const LayoutLoader<LCardCellViewForSellEquip> LCardCellViewForSellEquipLoader;

void LCardCellViewForSell::bind(engine::Bindings& layout) {
    ContentCell::bind(layout);
    layout.member("lblPrice", lblPrice);
}

void LCardCellViewForSell::showCard(LUserCard* card) {
    ContentCell::showCard(card);
    lblPrice()->setText(std::to_string(card->price()));
}
