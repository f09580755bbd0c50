#pragma once

#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LFragmentPreviewUnit;
class LHttpResponse;
class LPropSpec;
namespace mlib {
class MRemoteSprite;
}

/// The hub's exploration page. Each exploration costs coins (nothing while the guide teaches it) and finds a scroll
/// piece, which flies to its scroll; a complete scroll summons a spirit, one at a time or all at once.
class LSpiritExploreView : public FromLayout<LSpiritExploreView, "SpiritExploreView.ccbi">,
                           public mlib::MEventDispatcher {
public:
    // Posted on the page for the hub.
    static constexpr const char* EVENT_SPIRIT_REFRESH_VIEW = "event_spirit_refresh_view";
    static constexpr const char* EVENT_REFRESH_VIEW_DATA = "event_refresh_view_data";
    static constexpr const char* EVENT_SPIRIT_OPEN_FIRST_TAB = "event_spirit_open_first_tab";
    // Posted on the client state by the effects, for the guide.
    static constexpr const char* EVENT_EXPLORE_START = "events_spirit_explore_start";
    static constexpr const char* EVENT_EXPLORE_FINISH = "events_spirit_explore_finish";
    static constexpr const char* EVENT_FUSE_START = "events_spirit_fuse_start";
    static constexpr const char* EVENT_FUSE_FINISH = "events_spirit_fuse_finish";

    /// True in the exploring state; false while a summoned spirit is on show.
    Property<bool> isFusing{true};
    Property<Set<LUserProp>> breakProps{Set<LUserProp>::create()};
    Property<Set<LUserSpirit>> selectedSpirits{Set<LUserSpirit>::create()};
    Property<unsigned> pendingExploreCount;

    Property<Ref<engine::Button>> btnSpirit;
    Property<Ref<engine::Button>> btnConfirm;
    Property<Ref<engine::Button>> btnTwo;
    Property<Ref<engine::Button>> btnFour;
    Property<Ref<engine::Button>> btnSix;
    Property<Ref<engine::Button>> btnDisableAll;
    Property<Ref<engine::Label>> lblCost;
    Property<Ref<engine::Label>> lblSuccess;
    Property<Ref<engine::Layer>> layerCost;
    Property<Ref<LFragmentPreviewUnit>> fragUnitTwo;
    Property<Ref<LFragmentPreviewUnit>> fragUnitFour;
    Property<Ref<LFragmentPreviewUnit>> fragUnitSix;
    Property<Ref<mlib::MRemoteSprite>> spriteRemote;

    /// The hub calls it when it opens the page while the guide waits at its first step here.
    virtual void onTabShown();
    void reloadData();
    void reloadFragment();
    bool isSupportConsecutiveClick() const;
    void doFuseFragUnit(unsigned type, unsigned batch);
    void showAelert();

    // The effects.
    void showExploreEffect(bool consecutive);
    void spiritFuseEffect(unsigned type, unsigned count);
    void hideSpiritEffect(unsigned count);
    engine::Point getEffectWorldCenterPosition() const;
    static std::string getPicName(const LPropSpec* row);
    static engine::Point getFragmentAnchorPoint(const LPropSpec* row, engine::Point& offset);
    engine::Point getFragmentAppearPosition(const LPropSpec* row, const engine::Node* node) const;
    /// Folds a number into (-1, 1]: values near 0 come out near the edges.
    static float foldRandomOffset(float x);

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onExploreTapped();
    void onConfirmTapped();
    void onTwoTapped();
    void onFourTapped();
    void onSixTapped();
    void onSetTapped(unsigned type);
    void onFuseFailed(LHttpResponse& reply, unsigned type, bool isNewBie);
    void onExploreAnswered();
    bool isFree() const;

    void startBackground();
    engine::Sprite* playEffect(const std::string& name, int fps, engine::Node* parent, float* duration);
    void landPiece(const LPropSpec* row);
    void endSummon();
    void showBatch(unsigned count);
    void breakDownBatch(unsigned energy);

    Ref<engine::Layer> layerEffContainer;
    Ref<engine::Scale9Sprite> spiritCenter;
    Ref<engine::Label> lblCostTips;
    Ref<engine::Sprite> spriteCost;
    float remoteSpriteScale = 1;
    Ref<engine::Sprite> backgroundEffect;
    Ref<engine::Sprite> appearEffect;
};
