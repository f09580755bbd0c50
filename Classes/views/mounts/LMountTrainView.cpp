/*
 * Shows one chosen mount and trains it with stones. userMount stores the choice without drawing,
 * and reloadData then redraws the page from the mount, the stones held and the configuration, so
 * callers run the two in that order. Below the five-star speed the page shows the way to the next
 * star, from it on the breakthrough part. Both training buttons first pass checkMountStone; a
 * single training reloads the page when its reply arrives, a batch training when its popup reports
 * success.
 */
#include "Classes/views/mounts/LMountTrainView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/LMountBatchTrainView.h"
#include "Classes/views/mounts/LMountBreakthroughView.h"
#include "Classes/views/mounts/MountLooks.h"
#include "Classes/views/mounts/MountTexts.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Slider.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LMountTrainView> LMountTrainViewLoader;

namespace {

constexpr float TITLE_MARGIN = 20;
constexpr float CHANCE_GAP = 10;
constexpr unsigned TOP_SPEED_STAR = 5;

// The configured stone's row, used for the stone icon and for the batch training popup.
LPropSpec* stoneRow() {
    return LPropSpec::getPropById(LConfig::sharedInstance()->idPropMountStoneID());
}

}  // namespace

void LMountTrainView::bind(Bindings& layout) {
    layout.member("viewMount", viewMount);
    layout.member("btnMount", btnMount);
    layout.member("lblSelectCard", lblSelectCard);
    layout.member("placeHolderMountCenter", placeHolderMountCenter);
    layout.member("lblName", lblName);
    layout.member("lblSpeed", lblSpeed);
    layout.member("lblTalent", lblTalent);
    layout.member("layerStar", layerStar);
    layout.member("lblStarMaxed", lblStarMaxed);
    layout.member("layerStarProgress", layerStarProgress);
    layout.member("lblCurStar", lblCurStar);
    layout.member("lblNextStar", lblNextStar);
    layout.member("lblProgress", lblProgress);
    layout.member("spriteProgressBarBG", spriteProgressBarBG);
    layout.member("layerBuff", layerBuff);
    layout.member("lblBreakthroughHint", lblBreakthroughHint);
    layout.member("layerBuffContainer", layerBuffContainer);
    layout.member("lblReduceDamage", lblReduceDamage);
    layout.member("lblHit", lblHit);
    layout.member("lblTough", lblTough);
    layout.member("viewStone", viewStone);
    layout.member("lblStoneNum", lblStoneNum);
    layout.member("lblSpeedIncreaseTitle", lblSpeedIncreaseTitle);
    layout.member("lblSpeedIncreasePercent", lblSpeedIncreasePercent);
    layout.member("lblSpeedKeepTitle", lblSpeedKeepTitle);
    layout.member("lblSpeedKeepPercent", lblSpeedKeepPercent);
    layout.member("lblSpeedDecreaseTitle", lblSpeedDecreaseTitle);
    layout.member("lblSpeedDecreasePercent", lblSpeedDecreasePercent);
    layout.member("btnBatchTrain", btnBatchTrain);
    layout.member("btnTrain", btnTrain);
    layout.member("btnInheritance", btnInheritance);
    layout.member("btnBreakthrough", btnBreakthrough);
    layout.tap("onMountTapped", this, &LMountTrainView::onMountTapped);
    layout.tap("onStoneTapped", this, &LMountTrainView::onStoneTapped);
    layout.tap("onBatchTrainTapped", this, &LMountTrainView::onBatchTrainTapped);
    layout.tap("onTrainTapped", this, &LMountTrainView::onTrainTapped);
    layout.tap("onInheritanceTapped", this, &LMountTrainView::onInheritanceTapped);
    layout.tap("onBreakthroughTapped", this, &LMountTrainView::onBreakthroughTapped);
}

void LMountTrainView::onLoaded() {
    for (Button* button : std::initializer_list<Button*>{btnBatchTrain(), btnTrain(), btnInheritance, btnBreakthrough})
        lutils::adjust_button_title(button, TITLE_MARGIN);

    // The bar only shows the way to the next star.
    slider = Slider::create("pb_intro_gray_loading.png", "pb_yellow.png", "pb_yellow_thumb.png");
    slider->thumb()->setVisible(false);
    slider->setPosition(spriteProgressBarBG->position());
    slider->setAnchorPoint(spriteProgressBarBG->anchorPoint());
    slider->setScale(spriteProgressBarBG->scale());
    slider->onValueChanged([](float) {}, "onSliderChanged");
    layerStarProgress->addChild(slider);
    // Disabled so that a touch cannot move the bar; showStars sets its value.
    slider->setEnabled(false);
    // The bar counts in percent, as showStars passes it StarProgress's percent.
    slider->setMinimumValue(1);
    slider->setMaximumValue(100);
    // The slider joins the layer after the layout's own nodes, so the label needs a higher order
    // to be drawn on top of it.
    lblProgress->setZOrder(slider->zOrder() + 1);

    viewStone->data(LReward::create(stoneRow()));
    mounts::fadeInOutForever(lblSelectCard());

    // The three chances come in the order increase, keep, decrease. Without a result the labels
    // keep the text they already have.
    if (const auto chances = mounts::speedChances(LConfig::sharedInstance()->mountUpgradeWeight())) {
        lblSpeedIncreasePercent->setText(std::to_string((*chances)[0]) + "%");
        lblSpeedKeepPercent->setText(std::to_string((*chances)[1]) + "%");
        lblSpeedDecreasePercent->setText(std::to_string((*chances)[2]) + "%");
    }
    // The setting is in hundredths, so 8500 stands for a talent of 85.
    const float quality = LConfig::sharedInstance()->mountPromoteQuality() / 100.f;
    lblBreakthroughHint->setText(trf("该召唤兽资质未达到%s，不能突破。", mounts::twoDecimals(quality)));
}

void LMountTrainView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData(false);
}

void LMountTrainView::userMount(LUserMount* newMount) {
    // Null passes this test and clears the choice. A mount that may not be trained leaves the
    // present one in place, so a caller cannot assume that its mount was taken.
    if (newMount && !LMemory::SharedInstance()->isOKForMountTrain(newMount)) return;
    if (newMount == mount) return;
    mount = newMount;
}

void LMountTrainView::reloadData(bool animate) {
    // A mount that was eligible when chosen may have stopped being so; it is dropped here, and the
    // page falls back to its empty state with the hint to choose one.
    if (mount && !LMemory::SharedInstance()->isOKForMountTrain(mount)) userMount(nullptr);
    viewMount()->userMount(mount);
    lblSelectCard()->setVisible(!mount);
    lblName()->setVisible(mount);
    lblSpeed()->setVisible(mount);
    lblTalent()->setVisible(mount);
    // Everything that depends on the star state is hidden first and the matching parts are shown
    // again below, so nothing remains from the mount drawn before.
    for (Node* part : std::initializer_list<Node*>{layerStar, layerBuff, lblStarMaxed, layerStarProgress})
        part->setVisible(false);

    if (mount) {
        lblName()->setText(mount->getName());
        const std::string speed = mounts::twoDecimals(mount->getFinalSpeed());
        // The comparison uses the displayed text and must come before setText replaces it. A
        // change too small to alter that text causes no blink.
        if (animate && speed != lblSpeed()->text()) {
            lblSpeed()->stopAllActions();
            // A stopped blink may have left the label in its hidden phase, so it is shown again
            // before the new one starts.
            lblSpeed()->setVisible(true);
            lblSpeed()->runAction(blink(0.3f, 2));
        }
        // Must be set before showStars, which reads the speed back from this label.
        lblSpeed()->setText(speed);
        lblTalent()->setText(mounts::twoDecimals(mount->getRealTalent()));
        const bool reached = mount->isReachSpeed(TOP_SPEED_STAR);
        lblStarMaxed->setVisible(reached);
        layerStarProgress->setVisible(!reached);
        if (reached)
            showBuffs();
        else
            showStars();
    }

    lblStoneNum()->setText(std::to_string(getMountStoneCount()));
    // Without a mount both training buttons are disabled; the tap handlers test for one as well.
    btnBatchTrain()->setEnabled(mount);
    btnTrain()->setEnabled(mount);
    // The titles differ in width, so the percentages are placed after them: a title at x 100 with
    // a width of 60 puts its percentage at 170.
    for (auto [title, percent] :
         {std::pair{lblSpeedIncreaseTitle, lblSpeedIncreasePercent}, std::pair{lblSpeedKeepTitle, lblSpeedKeepPercent},
          std::pair{lblSpeedDecreaseTitle, lblSpeedDecreasePercent}})
        percent->setPositionX(title->positionX() + title->width() + CHANCE_GAP);
}

void LMountTrainView::showBuffs() {
    layerBuff->setVisible(true);
    const bool canBreakThrough = mount->isCanBreakthrough();
    // The hint and the bonuses exclude each other: a mount that cannot break through yet gets the
    // hint, and its bonuses are not read.
    lblBreakthroughHint->setVisible(!canBreakThrough);
    layerBuffContainer->setVisible(canBreakThrough);
    if (!canBreakThrough) return;
    const auto buffs = mount->getBuff();
    const auto percentOf = [&](unsigned kind) {
        // A bonus kind that the mount lacks is shown as 0, so the three labels are filled in
        // either case.
        const auto found = buffs.find(kind);
        return mounts::buffText(found == buffs.end() ? 0 : found->second);
    };
    lblReduceDamage->setText(percentOf(1));
    lblHit->setText(percentOf(2));
    lblTough->setText(percentOf(3));
}

void LMountTrainView::showStars() {
    layerStar->setVisible(true);
    const mounts::StarProgress progress = mounts::starProgress(*mount);
    lblCurStar->setText(std::to_string(progress.star));
    lblNextStar->setText(std::to_string(progress.nextStar));
    // The threshold is in hundredths while the label already holds the displayed speed: a label of
    // 11.80 and a threshold of 1250 give "11.80/12.50".
    lblProgress->setText(engine::format("%s/%.2f", lblSpeed()->text().c_str(), progress.threshold / 100.f));
    slider->setValue(progress.percent);
}

unsigned LMountTrainView::getMountStoneCount() const {
    const LUserProp* stones = LMemory::SharedInstance()->getProp(LConfig::sharedInstance()->idPropMountStoneID());
    // No stone entry counts as 0. A negative amount is raised to 0 before the conversion to
    // unsigned, where -1 would turn into a huge number of stones.
    return stones ? std::max(stones->amount(), 0) : 0;
}

bool LMountTrainView::isMountStoneEnough() const {
    return getMountStoneCount() >= 1;
}

// Returns at once, without waiting for the answer to the alert. On false the caller must give up
// the training, which the player starts again after buying. The alert holds a reference to the
// mount, so that the shop tab can be given it later.
bool LMountTrainView::checkMountStone() {
    if (isMountStoneEnough()) return true;
    LAlertView::ShowAlert(tr("兽灵石不足，是否前往商城购买？"), "", tr("取消"), tr("确定(Confirm)"),
                          LAlertView::on(LAlertView::BUTTON2,
                                         [mount = Ref(mount)] { MainScene::switchTab(TAB_SHOP_MOUNT_STONE, mount); }));
    return false;
}

void LMountTrainView::onTrainTapped() {
    // The mount is tested first, so that a tap without one does not bring up the offer to buy
    // stones.
    if (!mount || !checkMountStone()) return;
    auto* request = LMessageCenter::SharedInstance()->mountTrain(mount, 0);
    request->isBackground(false);
    // The reference keeps the page alive until the reply arrives. The choice can change meanwhile,
    // hence the second test of the mount before its talent is read.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        if (reply["is_maxed"].asBool())
            LTextTooltipView::show(tr("恭喜，您的召唤兽的速度已经达到最大值，更高追求请等待新的版本。"));
        else if (self->mount)
            LTextTooltipView::show(
                mounts::trainingMessage(reply["level_change"].asInt(), self->mount->getRealTalent()));
        // The speed label still holds the text from before the training, which lets the reload see
        // the change and blink.
        self->reloadData(true);
    });
    request->send();
}

void LMountTrainView::onBatchTrainTapped() {
    if (!mount || !checkMountStone()) return;
    auto* popup = LMountBatchTrainView::createWithCCB(winSize());
    popup->addEventListener(
        LMountBatchTrainView::EVENT_SUCCESS, [this] { reloadData(false); }, this);
    popup->userMount(mount);
    popup->data(stoneRow());
    mlib::MScreenManager::popupWithAnimation(popup);
}

void LMountTrainView::onMountTapped() {
    MainScene::pushTab(TAB_MOUNT_LIST, this, true, false);
}

void LMountTrainView::onStoneTapped() {
    const LReward* stone = viewStone->data();
    // The reward was created from the stone's row, which is expected back as its context. No
    // reward, a context of another type or no detail view ends the tap without a popup.
    if (auto* row = stone ? dynamic_cast<LPropSpec*>(stone->context()) : nullptr) {
        if (Node* detail = screens::createPropDetail(row)) mlib::MScreenManager::popup(detail);
    }
}

void LMountTrainView::onInheritanceTapped() {
    MainScene::switchTab(TAB_MOUNT_INHERIT_ALIAS, mount);
}

void LMountTrainView::onBreakthroughTapped() {
    MainScene::switchTab(TAB_MOUNT_BREAKTHROUGH, LMountBreakthroughContext::create(mount, nullptr));
}
