#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Slider;
}
class LCardViewMedium;
class LCardViewSmall;
class LControlButton;
class LUserMount;

/// The training page of the stable: the chosen mount's speed, talent and stars with the way to the next star (or,
/// at the five-star speed, its breakthrough bonuses), the stones held and the chances of a training.
class LMountTrainView : public InLayout<LMountTrainView>, public mlib::MEventDispatcher {
public:
    LUserMount* userMount() const { return mount; }
    /// Ignores a mount that may not be trained now.
    void userMount(LUserMount* newMount);
    bool isUserMountValid() const { return mount != nullptr; }

    /// `animate` lets the speed blink when it changes.
    void reloadData(bool animate);
    unsigned getMountStoneCount() const;
    bool isMountStoneEnough() const;
    /// Offers the shop when there is no stone.
    bool checkMountStone();
    engine::Slider* starSlider() const { return slider; }
    void onEnterTransitionFinished() override;

    Property<Ref<LCardViewMedium>> viewMount;
    Property<Ref<engine::Label>> lblSelectCard;
    Property<Ref<engine::Label>> lblName;
    Property<Ref<engine::Label>> lblSpeed;
    Property<Ref<engine::Label>> lblTalent;
    Property<Ref<engine::Label>> lblStoneNum;
    Property<Ref<engine::Button>> btnBatchTrain;
    Property<Ref<engine::Button>> btnTrain;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showStars();
    void showBuffs();
    void onMountTapped();
    void onStoneTapped();
    void onTrainTapped();
    void onBatchTrainTapped();
    void onInheritanceTapped();
    void onBreakthroughTapped();

    Ref<LUserMount> mount;
    Ref<engine::Slider> slider;
    Ref<engine::Button> btnMount, btnInheritance, btnBreakthrough;
    Ref<engine::Node> placeHolderMountCenter;
    Ref<engine::Layer> layerStar, layerStarProgress, layerBuff, layerBuffContainer;
    Ref<engine::Label> lblStarMaxed, lblCurStar, lblNextStar, lblProgress, lblBreakthroughHint;
    Ref<engine::Sprite> spriteProgressBarBG;
    Ref<engine::Label> lblReduceDamage, lblHit, lblTough;
    Ref<LCardViewSmall> viewStone;
    Ref<engine::Label> lblSpeedIncreaseTitle, lblSpeedIncreasePercent, lblSpeedKeepTitle, lblSpeedKeepPercent,
        lblSpeedDecreaseTitle, lblSpeedDecreasePercent;
};
