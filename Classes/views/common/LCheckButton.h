#pragma once

#include "engine/layout/Layout.h"
#include "mlib/ccext/MTabButton.h"

/// A tab button that clicks, does not zoom, and can be tapped while it is selected too.
class LButtonStage : public InLayout<LButtonStage, MTabButton> {
public:
    bool touchBegan(const engine::Touch& touch) override;

protected:
    void onLoaded() override;
};

/// A check box. It is ticked while it is selected; its tap handler does the ticking.
class LCheckButton : public InLayout<LCheckButton, LButtonStage> {
    void onLoaded() override;
};
