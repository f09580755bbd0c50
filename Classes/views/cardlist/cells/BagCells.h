#pragma once

#include <array>

#include "Classes/views/cardlist/cells/ContentCell.h"

class LControlButton;

/// A character in the bag, with a button that leads to its equipment.
class LCardCellViewForBagVavud
    : public FromLayout<LCardCellViewForBagVavud, "CardCellViewForBagVavud.ccbi",
                        ContentOf<cardlist::TotalsPart, cardlist::LockPart, cardlist::BandPart, cardlist::GearPart>> {
public:
    Property<Ref<LControlButton>> searchButton;

    void onSearchTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showCard(LUserCard* card) override;
};

class LCardCellViewForBagEquip
    : public FromLayout<
          LCardCellViewForBagEquip, "CardCellViewForBagEquip.ccbi",
          ContentOf<cardlist::AttributePart, cardlist::LockPart, cardlist::BandPart, cardlist::EquipMarksPart>> {};

/// A row of the card bag, with the card's stars.
class LCardCellViewForBag : public FromLayout<LCardCellViewForBag, "CardCellViewForBag.ccbi",
                                              CellWithContent<LCardCellViewForBagVavud, LCardCellViewForBagEquip>> {
    void bind(engine::Bindings& layout) override;
    void showCard(LUserCard* card) override;

    std::array<Ref<engine::Sprite>, 6> stars;
};
