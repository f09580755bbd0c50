#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCampaignConfigSpec;

/// One campaign on the map: its picture, name and state. A tap opens its stages.
class LCampaignMapCellView : public FromLayout<LCampaignMapCellView, "CampaignMapCellView.ccbi">,
                             public mlib::MEventDispatcher {
public:
    // The ends of the two animations.
    static constexpr const char* EVENT_CLEAR_SHOWN = "EVENT_CAMP_CLEAR_EFF_HAS_SHOW";
    static constexpr const char* EVENT_OPENING_SHOWN = "EVENT_CAMP_NEW_EFF_HAS_SHOW";

    /// Shown at the next redraw; without one the cell hides.
    Property<Ref<LCampaignConfigSpec>> config;
    /// The picture of a campaign that is not time-limited.
    Property<unsigned> bgID{1};
    Property<Ref<engine::Button>> btnTap;

    void reloadData();
    bool isCanEnter() const;
    /// Keeps a campaign locked until its opening has been shown.
    void setForbidden(bool forbidden);
    void showClearEff();
    void showNewCampaignEff();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void reloadDataForOpen();
    void reloadDataForUnOpen();
    void updateActivityStatus();
    bool isActivityOpen(const LCampaignConfigSpec* row) const;
    void showPicture(unsigned number, bool inColor);
    void onTapped();
    void announceOpening();
    /// Plays an effect over the whole cell, and `done` at its end.
    void playOverCell(const char* effect, std::function<void()> done);

    Ref<engine::Sprite> spriteMap, spriteMask, spriteRating, spriteIsNew, spriteLock;
    Ref<engine::Label> lblName, lblLevel, lblLeftTime;
    bool isForbidden = false;
};
