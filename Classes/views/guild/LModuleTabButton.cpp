/*
 * Dresses the guild's tab buttons in their plates once the layout is loaded; the adjusting variant
 * then widens to its title.
 */
#include "Classes/views/guild/LModuleTabButton.h"

const LayoutLoader<LModuleTabButton> LModuleTabButtonLoader;
const LayoutLoader<LModuleTabButtonAdjust> LModuleTabButtonAdjustLoader;

void LModuleTabButton::onLoaded() {
    dress("bg_sociaty_2.png", "bg_sociaty_1.png", "bg_sociaty_3.png", {16, 2, 16, 16});
}

void LModuleTabButtonAdjust::onLoaded() {
    LModuleTabButton::onLoaded();
    widenToFitTitle();
}
