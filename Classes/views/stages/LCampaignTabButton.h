#pragma once

#include "engine/layout/Layout.h"
#include "mlib/ccext/MTabButton.h"

/// A tab over the lists of campaigns.
class LCampaignTabButton : public InLayout<LCampaignTabButton, MTabButton> {
public:
    bool touchBegan(const engine::Touch& touch) override;

private:
    void onLoaded() override;
};
