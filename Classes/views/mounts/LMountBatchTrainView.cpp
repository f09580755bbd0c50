/*
 * Shows a training stone with an amount to spend and sends that amount as one training request for
 * the mount in userMount. Setting the stone or finishing the entry transition runs reloadData,
 * which refills the texts and resets the picker with the stones held in LMemory as its limit. The
 * reply decides between a tooltip for a maxed mount and an alert that sums up the level change.
 * Success dispatches EVENT_SUCCESS before the popup closes; an error closes it without the event.
 */
#include "Classes/views/mounts/LMountBatchTrainView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/mounts/MountTexts.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

const LayoutLoader<LMountBatchTrainView> LMountBatchTrainViewLoader;

void LMountBatchTrainView::bind(engine::Bindings& layout) {
    amount.bind(layout);
    layout.member("viewItem", viewItem);
    layout.member("lblName", lblName);
    layout.member("lblDes", lblDes);
    layout.tap("onCloseTapped", this, &LMountBatchTrainView::onCloseTapped);
    layout.tap("onTrainTapped", this, &LMountBatchTrainView::onTrainTapped);
}

void LMountBatchTrainView::onLoaded() {
    amount.load([](unsigned) {});
}

void LMountBatchTrainView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LMountBatchTrainView::data(LPropSpec* row) {
    stone = row;
    viewItem->data(row ? LReward::create(row) : nullptr);
    reloadData();
}

void LMountBatchTrainView::reloadData() {
    if (stone) {
        lblName->setText(stone->name());
        lblDes->setText(stone->desc());
    }
    // At least one, as the training page opens this only with a stone.
    amount.reset(std::max(getPropCount(), 1u));
}

// Falls back to the configured mount stone while no stone is set. A prop the player does not hold
// counts as 0, and a negative amount is raised to 0 before it becomes unsigned, where -1 would
// turn into a huge count.
unsigned LMountBatchTrainView::getPropCount() const {
    const unsigned id = stone ? stone->prop_id() : LConfig::sharedInstance()->idPropMountStoneID();
    const LUserProp* held = LMemory::SharedInstance()->getProp(id);
    return held ? std::max(held->amount(), 0) : 0;
}

void LMountBatchTrainView::onTrainTapped() {
    if (!userMount()) return;
    auto* request = LMessageCenter::SharedInstance()->mountTrain(userMount(), amount.amountToSend());
    request->isBackground(false);
    // The callback holds a Ref, so the view and its userMount are still there when the reply comes
    // after the popup was closed.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        if (reply["is_maxed"].asBool()) {
            LTextTooltipView::show(tr("恭喜，您的召唤兽的速度已经达到最大值，更高追求请等待新的版本。"));
        } else {
            LAlertView::ShowAlertTextWithHighestPriority(
                mounts::batchTrainingMessage(reply["level_change_detail"].asString(), reply["level_change"].asInt(),
                                             self->userMount()->getRealTalent()));
        }
        self->dispatchEvent(EVENT_SUCCESS);
        mlib::MScreenManager::closePopup(self);
    });
    request->onError([self = Ref(this)] { mlib::MScreenManager::closePopup(self); });
    request->send();
}

void LMountBatchTrainView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}
