#pragma once

// The rows from which characters are picked for a line-up, a mission or the equipment screen.

#include "Classes/views/cardlist/LCardCellViewBase.h"
#include "Classes/views/cardlist/RowParts.h"

/// Totals, supply, line-up sign and gear. The common layer's `hideFlag` hides the sign.
class MemberCell : public cardlist::WithParts<LCardCellViewBase, cardlist::TotalsPart, cardlist::SupplyPart,
                                              cardlist::BandPart, cardlist::GearPart> {
protected:
    void showCard(LUserCard* card) override;
};

/// A row whose card has to fit into the player's supply.
class LineUpCell : public MemberCell {
public:
    bool isSupplyOK(unsigned usedSupply) const;
    /// Colours the supply figure.
    void setSupplyState(bool isOK);
};

class LCardCellViewForMission : public FromLayout<LCardCellViewForMission, "CardCellViewForMission.ccbi", MemberCell> {
};

class LCardCellViewForVavudEquip
    : public FromLayout<LCardCellViewForVavudEquip, "CardCellViewForVavudEquip.ccbi", MemberCell> {};

/// For the main, the dreamland and the arena defence team; `bandCellFlag` says whose sign it shows.
class LCardCellViewForVavudBand
    : public FromLayout<LCardCellViewForVavudBand, "CardCellViewForVavudBand.ccbi", LineUpCell> {};

/// Also shows which peak-arena team holds the card, and disables itself when that is not the one being chosen.
class LCardCellViewForPeakArenaTeamSelect
    : public FromLayout<LCardCellViewForPeakArenaTeamSelect, "CardCellViewForPeakArenaTeamSelect.ccbi", LineUpCell> {
public:
    Property<Ref<engine::Layer>> layerFormation;
    Property<Ref<engine::Label>> lblFormationId;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showCard(LUserCard* card) override;
};
