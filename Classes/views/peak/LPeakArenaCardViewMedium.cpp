/*
 * Fills the place from the peak team whose index LMemory holds as selected, and does so again
 * whenever its entering transition ends. Without a peak arena record it is shown as member of no
 * team.
 */
#include "Classes/views/peak/LPeakArenaCardViewMedium.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserPeakArena.h"

const LayoutLoader<LPeakArenaCardViewMedium> LPeakArenaCardViewMediumLoader;

void LPeakArenaCardViewMedium::onEnterTransitionFinished() {
    MControl::onEnterTransitionFinished();
    reloadData();
}

void LPeakArenaCardViewMedium::reloadData() {
    const auto* memory = LMemory::SharedInstance();
    const LUserPeakArena* record = memory->userPeakArena();
    showAsMemberOf(record ? record->formationAt(memory->peakArenaSelectFormationIndex()) : nullptr);
}
