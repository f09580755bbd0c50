/*
 * Shows the rows from which a line-up is picked. MemberCell settles the line-up sign, LineUpCell
 * adds the supply check and its colour, and the peak-arena row adds the team number on top. Each
 * showCard runs its base first and then adjusts the result.
 */
#include "Classes/views/cardlist/cells/TeamCells.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"

namespace {
constexpr Color3 COLOR_FITS{255, 255, 255};
}

const LayoutLoader<LCardCellViewForMission> LCardCellViewForMissionLoader;
const LayoutLoader<LCardCellViewForVavudEquip> LCardCellViewForVavudEquipLoader;
const LayoutLoader<LCardCellViewForVavudBand> LCardCellViewForVavudBandLoader;
const LayoutLoader<LCardCellViewForPeakArenaTeamSelect> LCardCellViewForPeakArenaTeamSelectLoader;

void MemberCell::showCard(LUserCard* card) {
    WithParts::showCard(card);
    // Comes after the parts have shown the card, so the flag has the last word on the sign.
    layerStatusInBand()->setVisible(!cellViewCommon()->hideFlag());
}

bool LineUpCell::isSupplyOK(unsigned usedSupply) const {
    return cardlist::fitsSupply(userCard(), usedSupply);
}

void LineUpCell::setSupplyState(bool isOK) {
    lblSupply()->setFillColor(isOK ? COLOR_FITS : cardlist::COLOR_REFUSED);
}

void LCardCellViewForPeakArenaTeamSelect::bind(engine::Bindings& layout) {
    LineUpCell::bind(layout);
    layout.member("layerFormation", layerFormation);
    layout.member("lblFormationId", lblFormationId);
}

void LCardCellViewForPeakArenaTeamSelect::onLoaded() {
    LineUpCell::onLoaded();
    // Chooses whose line-up sign the row shows, once and before a card is shown.
    bandCellFlag(lutils::BAND_PEAK_ARENA);
}

void LCardCellViewForPeakArenaTeamSelect::showCard(LUserCard* card) {
    LineUpCell::showCard(card);
    const unsigned team = card->peakArenaFormationId();
    layerFormation()->setVisible(team != 0);
    if (team == 0) return;
    lblFormationId()->setText(std::to_string(team));
    // Card team numbers start at 1, as 0 means no team, while the selected index starts at 0. With
    // index 0 selected, a card of team 1 stays usable and one of team 2 is disabled.
    if (team != LMemory::SharedInstance()->peakArenaSelectFormationIndex() + 1)
        setCellState(LCardCellViewCommon::kCellStateDisabled);
}
