#pragma once

#include "engine/layout/Layout.h"

// Seasonal decorations; all that they show is in their layouts.

/// Lies over the formation view.
class LChristmasForBandView : public FromLayout<LChristmasForBandView, "ChristmasForBandView.ccbi"> {};

/// Takes the place of the information panel's background.
class LChristmasForInfoPanelView : public FromLayout<LChristmasForInfoPanelView, "ChristmasForInfoPanelView.ccbi"> {};
