#pragma once

#include "Classes/views/shared/LTabButton.h"

/// The guild's skin of a tab: its own plates, a grey title that turns white when selected, and no zoom.
class LModuleTabButton : public InLayout<LModuleTabButton, LTabButton> {
protected:
    void onLoaded() override;
};

/// The same, widened to its title.
class LModuleTabButtonAdjust : public InLayout<LModuleTabButtonAdjust, LModuleTabButton> {
protected:
    void onLoaded() override;
};
