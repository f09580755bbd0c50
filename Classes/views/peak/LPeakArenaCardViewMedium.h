#pragma once

#include "Classes/views/shared/LUserCardViewMedium.h"

/// One place of the peak arena's team editor: a team place whose captain's mark follows the peak team being edited.
class LPeakArenaCardViewMedium
    : public FromLayout<LPeakArenaCardViewMedium, "PeakArenaCardViewMedium.ccbi", LUserCardViewMedium> {
public:
    void reloadData();
    void onEnterTransitionFinished() override;
};
