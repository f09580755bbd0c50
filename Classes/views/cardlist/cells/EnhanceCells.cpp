#include "Classes/views/cardlist/cells/EnhanceCells.h"

#include "Classes/module/LUserCard.h"

const LayoutLoader<LCardCellViewForEnhanceTarget> LCardCellViewForEnhanceTargetLoader;
const LayoutLoader<LCardCellViewForEnhanceTargetVavud> LCardCellViewForEnhanceTargetVavudLoader;
const LayoutLoader<LCardCellViewForEnhanceTargetEquip> LCardCellViewForEnhanceTargetEquipLoader;
const LayoutLoader<LCardCellViewForEnhanceMaterialVavud> LCardCellViewForEnhanceMaterialVavudLoader;
const LayoutLoader<LCardCellViewForEnhanceMaterialEquip> LCardCellViewForEnhanceMaterialEquipLoader;

void LCardCellViewForEnhanceTarget::bind(engine::Bindings& layout) {
    ContentCell::bind(layout);
    layout.member("lblLevel", lblLevel);
}

void LCardCellViewForEnhanceTarget::showCard(LUserCard* card) {
    ContentCell::showCard(card);
    lblLevel()->setText(engine::format("%u/%u", card->level(), card->maxLevel()));
}
