#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LScene.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Scene;
}
class LBattleView;
class LFairyLandSearchView;
class LFairyLandSelectView;
class LGeneralRewardView;
class LHttpResponse;

/// A fairyland run, floor by floor: the choice of a way, the floor's fight, or its search, as the run's status says.
/// Every way out leads to the stable's fairyland page.
class FairyLandScene : public FromLayout<FairyLandScene, "FairyLandScene.ccbi", LScene> {
public:
    enum Status : unsigned { NO_RUN = 0, CHOOSING = 1, FIGHTING = 2, SEARCHING = 3, FIGHTING_BLESSED = 5 };

    static engine::Scene* scene();

    Property<bool> isLost;

    void updateStatus();
    void reloadData();
    void fight();
    void getNextFloor();
    void showPath();
    /// The damned ways have a mask over the fight; the last blessed one has no fight at all.
    static bool isShowMask();
    static bool needFight();
    Point getBgPosition(unsigned step) const;

    void onEnter() override;
    void onEnterTransitionFinished() override;

    Property<Ref<LBattleView>> viewBattle;
    Property<Ref<LFairyLandSearchView>> viewSearch;
    Property<Ref<LFairyLandSelectView>> viewSelect;
    Property<Ref<engine::Label>> lblStageDes;
    Property<Ref<engine::Label>> lblStage;
    Property<Ref<engine::Sprite>> spriteMask;
    Property<Ref<engine::Sprite>> spritePath;
    Property<Ref<engine::Button>> btnSkip;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onFought(LHttpResponse& reply);
    void onFightEnded();
    void onWaveTitleShown();
    void onSkipTapped();

    unsigned shownStatus = CHOOSING;
    unsigned shownFloor = 1;
};

/// The popup of a lost run, whose close leads to the stable.
class LFairyLandRewardView : public FromLayout<LFairyLandRewardView, "FairyLandRewardView.ccbi">,
                             public mlib::MEventDispatcher {
public:
    void reloadData() {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();

    Ref<LGeneralRewardView> viewGeneral;
    Ref<engine::Label> lblTapToContinue;
};

namespace fairyland {

/// What a failed request of the run does: a lost connection offers to try again, which `retry` does, and answers
/// true; any other failure is left to the common alert.
bool offerRetry(LHttpResponse& reply, std::function<void()> retry);

}  // namespace fairyland
