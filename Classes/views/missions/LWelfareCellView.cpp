/*
 * Draws one welfare offer as a table row and sends its claim. The owner hands over the offer and
 * then calls reloadData, which shows the rewards, picks the claim button or the cleared stamp from
 * the player's welfare record, and stretches the row to its description. A tap on the button sends
 * the claim, and the row posts its event when the rewards preview has been closed, or at once if
 * there is none.
 */
#include "Classes/views/missions/LWelfareCellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserWelfare.h"
#include "Classes/module/LWelfareActivity.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/activity/RewardIcons.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/scene/Layer.h"

using namespace engine;

const LayoutLoader<LWelfareCellView> LWelfareCellViewLoader;

namespace {

constexpr float AMOUNT_SCALE = 1.0f / 0.9f;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LWelfareCellView::bind(Bindings& layout) {
    layout.member("btnAward", btnAward_);
    layout.member("spriteBg0", spriteBg0_);
    layout.member("spriteBg1", spriteBg1_);
    layout.member("spriteClear", spriteClear_);
    layout.member("lblTime", lblTime_);
    layout.member("lblDes", lblDes_);
    layout.member("layerContent", layerContent_);
    layout.member("spriteDesBg", spriteDesBg_);
    layout.members("cardView", cardViews);
    layout.members("cardBg", cardBgs);
    layout.tap("onAwardTapped", this, &LWelfareCellView::onAwardTapped);
}

// Done once for the life of the row; the offer's own content comes with reloadData.
void LWelfareCellView::onLoaded() {
    for (LCardViewSmallWithNum* slot : cardViews) {
        LCardViewSmall* icon = slot->viewCard();
        icon->listener(this);
        icon->isIgnoreTips(false);
        icon->hideBGIfDataEmpty(true);
        icon->setBGVisible(false);
        slot->lblNum()->setScale(AMOUNT_SCALE);
        // Reads the icon's reward at the tap, so the detail matches the offer that the row shows
        // by then.
        icon->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [icon] { LReward::showDetail(icon->data()); }, this);
    }
    hide();
}

// Only stores the offer: the row keeps its old look until reloadData is called.
void LWelfareCellView::welfareActivity(LWelfareActivity* activity) {
    if (activity == activity_) return;
    activity_ = activity;
}

void LWelfareCellView::hide() {
    spriteClear_->setVisible(false);
    for (LCardViewSmallWithNum* slot : cardViews) slot->setVisible(false);
}

// Looked up by the offer's record at each call and not kept in the row, so drawing and claiming
// both go by the current record. Without a record or an offer nothing counts as earned.
unsigned LWelfareCellView::state() const {
    const LUserWelfare* welfare = memory().userWelfare();
    return welfare && activity_ ? welfare->stateOf(activity_->recordId()) : LUserWelfare::NOT_EARNED;
}

void LWelfareCellView::reloadData() {
    if (!activity_) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // Clears the slots and the stamp of the former offer before the new one fills them.
    hide();
    // Four slots; an offer's further rewards are not shown.
    activity_rows::showRewards(cardViews, activity_->rewards());
    // A reused row keeps no claim of the offer that it showed before.
    const unsigned shown = state();
    // The button and the stamp exclude each other, and an offer in another state shows neither.
    btnAward_->setVisible(shown == LUserWelfare::CLAIMABLE);
    spriteClear_->setVisible(shown == LUserWelfare::CLAIMED);
    fitDescription();
}

/// The description is at least its minimum high; the panel behind it, the row and its backgrounds follow.
void LWelfareCellView::fitDescription() {
    // The width is kept and the height freed, so that the label takes the height of the new text
    // and not that of the previous one.
    lblDes_->setDimensions({lblDes_->dimensions().width, 0});
    lblDes_->setText(activity_->desc());
    if (lblDes_->height() < MIN_DESCRIPTION_HEIGHT)
        lblDes_->setDimensions({lblDes_->dimensions().width, MIN_DESCRIPTION_HEIGHT});
    const float height = lblDes_->height();
    // Measured against the panel as it stands now, so a reused row can shrink as well as grow.
    // From a panel of 148, a text 200 high gives 52; a next text 100 high is raised to 148 and
    // gives -52, which takes the row back.
    const float delta = height - spriteDesBg_->height();
    spriteDesBg_->setContentSize({spriteDesBg_->width(), height});
    setContentSize({width(), this->height() + delta});
    for (Node* part : std::initializer_list<Node*>{layerContent_, spriteBg0_, spriteBg1_})
        part->setContentSize({part->width(), part->height() + delta});
}

// A description 200 high adds 200 - 148 = 52 to the current size; one of 148 or less adds nothing.
Size LWelfareCellView::getRealSize() {
    if (!activity_) return contentSize();
    lblDes_->setText(activity_->desc());
    Size size = contentSize();
    if (lblDes_->height() > MIN_DESCRIPTION_HEIGHT) size.height += lblDes_->height() - MIN_DESCRIPTION_HEIGHT;
    return size;
}

void LWelfareCellView::onAwardTapped() {
    if (!activity_) return;
    const long remaining = static_cast<long>(activity_->endTime()) - memory().serverTime();
    // Checked at the tap, since the offer may have ended while the button was in view. An offer
    // with one second left can still be claimed.
    if (remaining < 1 || state() != LUserWelfare::CLAIMABLE) return;
    auto* request = LMessageCenter::SharedInstance()->rcvWelfareActivityreRewards(activity_->recordId());
    // The row stays until the claim's rewards have been closed.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        auto* preview =
            LRewardsPreview::showRewardsPreview(LRewardsPreview::RECEIVED, reply.contextArray<LComplexReward>());
        if (preview)
            preview->addEventListener(LRewardsPreview::EVENT_CLOSE,
                                      [self] { self->dispatchEvent(EVENT_ACTIVITY_AWARD_TAPPED); });
        else
            self->dispatchEvent(EVENT_ACTIVITY_AWARD_TAPPED);
        // Redraws without waiting for the preview to close; the event for listeners waits.
        self->reloadData();
    });
    request->onAnyFailure([self = Ref(this)] {});
    request->send();
}

mlib::MToolTipPlacement LWelfareCellView::onPrepareShowToolTip(mlib::MControl* control) {
    for (LCardViewSmallWithNum* slot : cardViews) {
        LCardViewSmall* icon = slot->viewCard();
        if (icon != control) continue;
        return {mlib::MToolTipPosition::Left, icon->tooltip() ? icon->tooltip()->contentSize() : Size{},
                icon->scaleX()};
    }
    return {mlib::MToolTipPosition::ScreenCenter, {}, 0};
}
