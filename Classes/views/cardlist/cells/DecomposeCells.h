#pragma once

#include "Classes/views/cardlist/cells/ContentCell.h"

// The yield takes the line on which other rows show a card's figures, so these two layers are marks only.

class LCardCellViewForDecomposeVavud
    : public FromLayout<LCardCellViewForDecomposeVavud, "CardCellViewForDecomposeVavud.ccbi",
                        ContentOf<cardlist::LockPart, cardlist::BandPart, cardlist::GearPart>> {};

class LCardCellViewForDecomposeEquip
    : public FromLayout<LCardCellViewForDecomposeEquip, "CardCellViewForDecomposeEquip.ccbi",
                        ContentOf<cardlist::LockPart, cardlist::BandPart, cardlist::EquipMarksPart>> {};

/// A row of the decomposition list: what the card yields, and whether it is free to go. It sets its own state.
class LCardCellViewForDecompose
    : public FromLayout<LCardCellViewForDecompose, "CardCellViewForDecompose.ccbi",
                        CellWithContent<LCardCellViewForDecomposeVavud, LCardCellViewForDecomposeEquip>> {
public:
    Property<Ref<engine::Label>> lblDes;
    Property<Ref<engine::Layer>> layerIcon;
    Property<Ref<engine::Label>> lblCount;
    Property<Ref<engine::Label>> lblHint;
    Property<Ref<engine::Sprite>> spriteMain;
    Property<Ref<engine::Sprite>> spriteEquip;

    void reloadData() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showCard(LUserCard* card) override;
    void showYieldIcon();
};
