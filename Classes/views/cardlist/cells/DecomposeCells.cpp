#include "Classes/views/cardlist/cells/DecomposeCells.h"

#include "Classes/module/LUserCard.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LCardCellViewForDecompose> LCardCellViewForDecomposeLoader;
const LayoutLoader<LCardCellViewForDecomposeVavud> LCardCellViewForDecomposeVavudLoader;
const LayoutLoader<LCardCellViewForDecomposeEquip> LCardCellViewForDecomposeEquipLoader;

void LCardCellViewForDecompose::bind(engine::Bindings& layout) {
    ContentCell::bind(layout);
    layout.member("lblDes", lblDes);
    layout.member("layerIcon", layerIcon);
    layout.member("lblCount", lblCount);
    layout.member("lblHint", lblHint);
    layout.member("spriteMain", spriteMain);
    layout.member("spriteEquip", spriteEquip);
}

void LCardCellViewForDecompose::onLoaded() {
    ContentCell::onLoaded();
    showYieldIcon();
}

void LCardCellViewForDecompose::reloadData() {
    ContentCell::reloadData();
    showYieldIcon();
}

void LCardCellViewForDecompose::showYieldIcon() {
    spriteMain()->setVisible(userCard() && userCard()->isMainCard());
    spriteEquip()->setVisible(userCard() && userCard()->isEquipCard());
}

void LCardCellViewForDecompose::showCard(LUserCard* card) {
    ContentCell::showCard(card);
    lblDes()->setText(mlib::tr("分解获得："));
    lblCount()->setText(std::to_string(cardlist::breakDownOutput(card)));
    lutils::arrange_nodes_Horizontal(lblDes(), {{0, layerIcon()}, {0, lblCount()}});

    const cardlist::Verdict verdict = cardlist::decomposeVerdict(card);
    cardlist::showVerdict(lblHint(), verdict);
    setCellState(verdict.isAllowed ? LCardCellViewCommon::kCellStateNormal : LCardCellViewCommon::kCellStateDisabled);
}
