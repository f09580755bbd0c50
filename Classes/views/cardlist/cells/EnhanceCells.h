#pragma once

#include "Classes/views/cardlist/cells/ContentCell.h"

class LCardCellViewForEnhanceTargetVavud
    : public FromLayout<LCardCellViewForEnhanceTargetVavud, "CardCellViewForEnhanceTargetVavud.ccbi",
                        ContentOf<cardlist::TotalsPart, cardlist::LockPart, cardlist::BandPart, cardlist::GearPart>> {};

class LCardCellViewForEnhanceTargetEquip
    : public FromLayout<
          LCardCellViewForEnhanceTargetEquip, "CardCellViewForEnhanceTargetEquip.ccbi",
          ContentOf<cardlist::AttributePart, cardlist::LockPart, cardlist::BandPart, cardlist::EquipMarksPart>> {};

/// A card that may be enhanced, with its level over its top level.
class LCardCellViewForEnhanceTarget
    : public FromLayout<LCardCellViewForEnhanceTarget, "CardCellViewForEnhanceTarget.ccbi",
                        CellWithContent<LCardCellViewForEnhanceTargetVavud, LCardCellViewForEnhanceTargetEquip>> {
public:
    Property<Ref<engine::Label>> lblLevel;

private:
    void bind(engine::Bindings& layout) override;
    void showCard(LUserCard* card) override;
};

/// A character that may be used up, with the experience that it gives.
class LCardCellViewForEnhanceMaterialVavud
    : public FromLayout<
          LCardCellViewForEnhanceMaterialVavud, "CardCellViewForEnhanceMaterialVavud.ccbi",
          cardlist::WithParts<LCardCellViewBase, cardlist::TotalsPart, cardlist::MaterialExpPart, cardlist::GearPart>> {
};

/// The same for equipment. The card table has no mode that makes it.
class LCardCellViewForEnhanceMaterialEquip
    : public FromLayout<LCardCellViewForEnhanceMaterialEquip, "CardCellViewForEnhanceMaterialEquip.ccbi",
                        cardlist::WithParts<LCardCellViewBase, cardlist::AttributePart, cardlist::MaterialExpPart,
                                            cardlist::EquipMarksPart>> {};
