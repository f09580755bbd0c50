#pragma once

#include <set>
#include <vector>

#include "Classes/views/common/View.h"
#include "engine/controls/Control.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MGrid;
}
class LComplexReward;
class LFairyLandConfigSpec;
class LHttpResponse;

/// The three ways of a floor, and the way out of the run. Which way the player takes is not sent: the server
/// decides what waits on the floor.
class LFairyLandSelectView : public InLayout<LFairyLandSelectView>, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_SELECT = "EVENT_FAIRYLAND_SELECT";

    void reloadData();
    void doLeave();
    void onEnterTransitionFinished() override;

    Property<Ref<engine::Button>> btnSelect1;
    Property<Ref<engine::Button>> btnSelect2;
    Property<Ref<engine::Button>> btnSelect3;
    Property<Ref<engine::Sprite>> spriteLeft;
    Property<Ref<engine::Sprite>> spriteMid;
    Property<Ref<engine::Sprite>> spriteRight;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSelectTapped(engine::Control* sender, engine::ControlEvent event);
    void onLeaveTapped();

    Ref<engine::Button> btnLeave;
};

/// The search of a won floor, and the preview of what the floor may give.
class LFairyLandSearchView : public InLayout<LFairyLandSearchView>, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_HAS_RECEIVED_REWARDS = "EVENT_FAIRYLAND_HAS_RECEIVED_REWARDS";

    Property<Array<LComplexReward>> rewards;
    /// Opens the reveal of what the player gets for the first time; false when there is nothing new.
    bool showNewsIfNeed(const Array<LComplexReward>& list);
    void showRewards(const Array<LComplexReward>& list);
    void reloadData();
    void onEnterTransitionFinished() override;

    Property<Ref<engine::Sprite>> spriteMagnifier;
    Property<Ref<engine::Label>> lblSearchTips;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSearchTapped();
    void onPreviewTapped();

    std::set<unsigned> ownedCardIds;
    std::set<unsigned> ownedPropIds;
    std::vector<unsigned> ownedMountIds;
    Ref<engine::Button> btnSearch, btnPreView;
};

/// What the floor table promises for a floor, five icons a row.
class LPreviewFairyLandConfigRewards
    : public FromLayout<LPreviewFairyLandConfigRewards, "PreviewFairyLandConfigRewards.ccbi">,
      public mlib::MEventDispatcher {
public:
    Property<Ref<LFairyLandConfigSpec>> fairyLandConfig;

    void setAutoPrefer();
    void reloadData();
    void onViewTapped(mlib::MEvent* event);
    void onEnterTransitionFinished() override;

    Property<Ref<mlib::MGrid>> grid;
    Property<Ref<engine::Button>> btnClose;
    Property<Ref<engine::Label>> lblTitle;
    Property<Ref<engine::Scale9Sprite>> spriteBG;
    Property<Ref<engine::Scale9Sprite>> spriteRwdBG;

private:
    void bind(engine::Bindings& layout) override;
    unsigned rowCount() const;

    Ref<engine::Button> btnOK;
};
