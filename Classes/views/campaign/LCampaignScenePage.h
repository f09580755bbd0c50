#pragma once

#include <array>

#include "Classes/views/common/View.h"

class LCampaignConfigSpec;

/// A page of `LCampaignMapScene`: five places for campaigns along a road.
class LCampaignScenePage : public InLayout<LCampaignScenePage> {
public:
    static constexpr unsigned PAGE_COUNT = 5;
    static constexpr unsigned SLOT_COUNT = 5;

    /// Null for a page outside 1 to PAGE_COUNT.
    static LCampaignScenePage* createWithCCB(unsigned page, Size size);

    /// The page's campaigns, drawn when it has come on stage.
    Property<Array<LCampaignConfigSpec>> data;
    Array<engine::Button> campaignButtons() const;

    /// Slots count from 0. An enabled one is styled as the player's current campaign.
    void resetButtonsDisabled(unsigned slotIndex);
    void resetButtonsEnabled(unsigned slotIndex);

    void onEnterTransitionFinished() override;

private:
    struct Slot {
        Ref<engine::Button> button;
        Ref<engine::Label> name, info;
        Ref<engine::Sprite> selection, rating;
        Ref<engine::Scale9Sprite> openPlate, lockedPlate;
        Ref<engine::Layer> selectedLayer, informationLayer;

        void bind(engine::Bindings& layout, const std::string& number);
        void reset() const;
        void style(bool isOpen) const;
        void markAsCurrent() const;
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    /// Null for an empty slot.
    LCampaignConfigSpec* campaignIn(unsigned slotIndex) const;
    void show(unsigned slotIndex, const LCampaignConfigSpec* row);
    void onCampaignTapped(engine::Control* sender);

    std::array<Slot, SLOT_COUNT> slots;
    Ref<engine::Label> limitlbl1, limitlbl2;
};
