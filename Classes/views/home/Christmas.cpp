/*
 * Holds the layout loaders of the two decorations, one for each.
 */
#include "Classes/views/home/Christmas.h"

const LayoutLoader<LChristmasForBandView> LChristmasForBandViewLoader;
const LayoutLoader<LChristmasForInfoPanelView> LChristmasForInfoPanelViewLoader;
