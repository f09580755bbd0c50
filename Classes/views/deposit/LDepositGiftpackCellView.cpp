/*
 * Draws one row of the total-deposit packs and the strip that shows the player's total so far. The
 * owner sets the row's `depositGiftPackSpec`, and `reloadData` derives every label, button and
 * sprite from that pack and from the achievements kept in `LMemory`. The row keeps no state of its
 * own about a claim. Its taps ask the server, open a popup or go to the shop, and it reports back
 * through events, so a changed pack shows only after another `reloadData` or when the row enters
 * the screen again.
 */
#include "Classes/views/deposit/LDepositGiftpackCellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LDepositGiftPackSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MRemoteSprite.h"

const LayoutLoader<LDepositGiftpackCellView> LDepositGiftpackCellViewLoader;
const LayoutLoader<LInforBarForTotalDepositView> LInforBarForTotalDepositViewLoader;

namespace {

// Ties `showFirstPayFrame`, which puts this tag on the frame, to `reloadData`, which finds the
// frame by it. No other child of `spriteContent` may carry the same tag, or it would be removed
// instead.
constexpr int FIRST_PAY_FRAME_TAG = 999989;
constexpr const char* FIRST_PAY_FRAME = "eff_small_frame_selected";
constexpr int FIRST_PAY_FRAME_FPS = 12;
constexpr engine::Color3 BROWN{88, 36, 0};
constexpr engine::Color3 GREEN{0, 255, 0};
// Bright green needs a dark edge on the parchment; brown reads best without one.
constexpr engine::Color3 GREEN_EDGE{0, 60, 0};
constexpr float GREEN_EDGE_WIDTH = 2;
constexpr unsigned TOTAL_DEPOSIT_ACTIVITY = 14;
// The first argument of `showRewardsPreview`: 0 for a look at what a pack holds, 1 for rewards
// that a claim has just brought.
constexpr unsigned PREVIEW_PACK = 0;
constexpr unsigned REWARDS_OBTAINED = 1;

}  // namespace

void LDepositGiftpackCellView::bind(engine::Bindings& layout) {
    layout.member("lblDepositTips", lblDepositTips);
    layout.member("lblReceive", lblReceive);
    layout.member("lblFirstDepositTips", lblFirstDepositTips);
    layout.member("lblFirstReceive", lblFirstReceive);
    layout.member("firstReceiveGround", firstReceiveGround);
    layout.member("btnAward", btnAward);
    layout.member("btnBuy", btnBuy);
    layout.member("btnRewardView", btnRewardView);
    layout.member("spriteContent", spriteContent);
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("spriteEnable", spriteEnable);
    layout.member("placeHoderLayer", placeHoderLayer);
    layout.member("firstPaySprite", firstPaySprite);
    layout.tap("onBuyTapped", this, &LDepositGiftpackCellView::onBuyTapped);
    layout.tap("onAwardTapped", this, &LDepositGiftpackCellView::onAwardTapped);
    layout.tap("onRewardViewTapped", this, &LDepositGiftpackCellView::onRewardViewTapped);
}

void LDepositGiftpackCellView::onLoaded() {
    spriteDisEnable->setVisible(false);
    spriteEnable->setVisible(false);
    firstPaySprite->setVisible(false);
    // The row sits in a scrolling table. Buttons that swallowed their touches would keep a drag
    // that starts on them from reaching it.
    for (engine::Button* button : {btnAward.get(), btnBuy.get(), btnRewardView.get()})
        button->setSwallowsTouches(false);
}

void LDepositGiftpackCellView::onEnter() {
    FromLayout::onEnter();
    reloadData();
}

void LDepositGiftpackCellView::reloadData() {
    // A row that showed the first-purchase pack keeps no frame when it is given another.
    if (engine::Node* frame = spriteContent->childByTag(FIRST_PAY_FRAME_TAG)) frame->removeFromParent();
    // The old frame is already gone here, so a row that becomes blank does not carry it along.
    // Hiding `placeHoderLayer` is all a missing pack needs; the other parts keep their last values
    // until a pack comes.
    LDepositGiftPackSpec* pack = depositGiftPackSpec();
    if (!pack) {
        placeHoderLayer->setVisible(false);
        return;
    }
    placeHoderLayer->setVisible(true);
    spriteContent->setSrc(pack->image());

    // Three states follow from these flags: not earned shows `btnBuy`, earned but unclaimed shows
    // `btnAward`, and claimed shows neither. A pack counts as claimed only if it is also earned.
    // Of the three sprites exactly one is visible: `spriteDisEnable` once claimed, otherwise
    // `firstPaySprite` or `spriteEnable`.
    const bool isFirst = pack->is_first_pay();
    const bool earned = pack->isCanReceive();
    const bool claimed = earned && pack->isReceiveGiftPack();
    // The first-purchase pack writes to its own label until it is claimed and then falls back to
    // the common one. Text, color and stroke below all go to the label chosen here.
    engine::Label* state = isFirst && !claimed ? lblFirstReceive.get() : lblReceive.get();
    lblReceive->setVisible(state == lblReceive);
    lblFirstReceive->setVisible(state == lblFirstReceive);
    firstReceiveGround->setVisible(state == lblFirstReceive && !earned);
    btnAward->setVisible(earned && !claimed);
    btnBuy->setVisible(!earned);
    spriteDisEnable->setVisible(claimed);
    spriteEnable->setVisible(!claimed && !isFirst);
    firstPaySprite->setVisible(!claimed && isFirst);
    if (claimed) {
        state->setText(mlib::tr("已领取"));
        state->setFillColor(BROWN);
        state->disableStroke();
    } else if (earned) {
        state->setText(mlib::tr("可领取"));
        state->setFillColor(GREEN);
        state->enableStroke(GREEN_EDGE, GREEN_EDGE_WIDTH);
    } else {
        // Without achievements the total counts as 0 and the whole sum is still missing. With 500
        // expected and 320 deposited the label asks for 180 more. The first-purchase pack names no
        // sum, since its text accepts any amount.
        const LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
        const unsigned total = achievements ? achievements->total_cash_deposit() : 0;
        state->setText(isFirst ? mlib::tr("充值任意金额")
                               : mlib::trf("还差 %u 金币", static_cast<unsigned>(pack->expected()) - total));
        state->setFillColor(BROWN);
        state->disableStroke();
    }

    lblFirstDepositTips->setVisible(isFirst);
    lblDepositTips->setVisible(!isFirst);
    (isFirst ? lblFirstDepositTips : lblDepositTips)->setText(pack->name());
    // Runs for a claimed first-purchase pack too. Since the old frame was removed at the top,
    // repeated reloads never stack two.
    if (isFirst) showFirstPayFrame();
}

void LDepositGiftpackCellView::showFirstPayFrame() {
    engine::Animation* frames =
        MFrameAnimation::createAnimation(lutils::get_animation_filename(FIRST_PAY_FRAME), FIRST_PAY_FRAME_FPS);
    engine::Sprite* frame = lutils::get_sprite_for_animation(FIRST_PAY_FRAME, 2.0f, 0);
    // Without a sprite for the effect the row simply stays unframed. The frame is centered on
    // `spriteContent` and added as its child, which is where `reloadData` looks for it.
    if (!frame) return;
    frame->setScale(2.0f);
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setTag(FIRST_PAY_FRAME_TAG);
    frame->setPosition(spriteContent->width() / 2, spriteContent->height() / 2);
    spriteContent->addChild(frame);
    using namespace engine::actions;
    frame->runAction(repeatForever(animate(frames)));
}

void LDepositGiftpackCellView::onBuyTapped() {
    dispatchEvent(EVENT_CLOSE_DEPOSITPOPUP);
    MainScene::showDepositShop(TAB_ACTIVITIES, TOTAL_DEPOSIT_ACTIVITY);
}

void LDepositGiftpackCellView::onAwardTapped() {
    LDepositGiftPackSpec* pack = depositGiftPackSpec();
    if (!pack) return;
    auto* request = LMessageCenter::SharedInstance()->receivDepositGiftPack(pack->id(), pack->reward_id());
    // The reply may come after the row has left the screen, so the callback holds a `Ref` to it.
    // `EVENT_AWARD_TAPPED` waits until the rewards popup closes; if no popup could be shown it
    // goes out at once, so that a listener hears of every successful claim.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        auto* preview = LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
        if (!preview) return self->dispatchEvent(EVENT_AWARD_TAPPED);
        preview->addEventListener(LRewardsPreview::EVENT_CLOSE, [self] { self->dispatchEvent(EVENT_AWARD_TAPPED); });
    });
    request->send();
}

void LDepositGiftpackCellView::onRewardViewTapped() {
    if (LDepositGiftPackSpec* pack = depositGiftPackSpec())
        LRewardsPreview::showRewardsPreview(PREVIEW_PACK, LComplexReward::parsePreviews(pack->preview()));
}

// ---- The total so far ----

void LInforBarForTotalDepositView::bind(engine::Bindings& layout) {
    layout.member("lblCostDes", lblCostDes);
    layout.member("lblTotalRecharge", lblTotalRecharge);
    layout.member("lblDialogWord", lblDialogWord);
}

void LInforBarForTotalDepositView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LInforBarForTotalDepositView::reloadData() {
    const LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    lblTotalRecharge()->setText(std::to_string(achievements ? achievements->total_cash_deposit() : 0));
    // Places the total 5 units after the description: with that label at 20 and 80 wide, x becomes
    // 105. This must follow `setText` of neither label, but it counts on the description being
    // anchored at its left edge.
    lblTotalRecharge()->setPositionX(lblCostDes()->positionX() + lblCostDes()->width() + 5);
}
