/*
 * Asks how many boxes of a stack to open, sends one request for them and shows the rewards.
 * Setting the stack through userProp fills the item, name and description, stretches the popup if
 * the text needs it, and sets the picker's limit. A successful reply shows the rewards, posts an
 * event through LMemory and closes the popup; a failure just closes it.
 */
#include "Classes/views/props/LPropBoxBatchOpenView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LPropBoxBatchOpenView> LPropBoxBatchOpenViewLoader;

namespace {

constexpr float INFO_ROOM = 130;
constexpr float INFO_MARGIN = 40;
constexpr float GAP = 10;

void moveY(engine::Node* node, float by) {
    node->setPositionY(node->positionY() + by);
}

}  // namespace

void LPropBoxBatchOpenView::bind(engine::Bindings& layout) {
    picker.bind(layout);
    layout.member("viewItem", viewItem);
    layout.member("lblName", lblName);
    layout.member("lblDes", lblDes);
    layout.member("layerColor", layerColor);
    layout.member("layerNameDes", layerNameDes);
    layout.member("spriteBg", spriteBg);
    layout.member("spriteInfoBg", spriteInfoBg);
    layout.member("layerInfo", layerInfo);
    layout.member("btnClose", btnClose);
    layout.member("layerBtn", layerBtn);
    layout.tap("onOpenTapped", this, &LPropBoxBatchOpenView::onOpenTapped);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

void LPropBoxBatchOpenView::onLoaded() {
    lblName->setText("");
    lblDes->setText("");
    // No callbacks, since nothing else in the popup depends on the chosen amount.
    picker.load({});
}

void LPropBoxBatchOpenView::userProp(LUserProp* newStack) {
    stack = newStack;
    reloadData();
}

void LPropBoxBatchOpenView::reloadData() {
    if (stack) {
        updateInfo();
        updateCount();
        return;
    }
    viewItem->data(nullptr);
    for (engine::Node* label : {lblName.get(), lblDes.get()}) label->setVisible(false);
    picker.hideBounds();
}

void LPropBoxBatchOpenView::updateInfo() {
    viewItem->data(LReward::create(LReward::OwnedGem, static_cast<unsigned>(stack->amount()), stack));
    if (const LPropSpec* spec = stack->getProp()) {
        lblName->setText(spec->name());
        lblDes->setText(spec->desc());
    }
    // With a name of 30, a description of 150 and a layerColor of 10, needed is 230, so the popup
    // grows by 230 - 130 = 100. grownBy remembers this: if a later text needs 250, only 20 are
    // added. A shorter text never shrinks the popup.
    const float needed = lblName->height() + lblDes->height() + layerColor->height() + INFO_MARGIN;
    const float extra = needed - INFO_ROOM - grownBy;
    if (extra <= 0) return;
    // A long description makes the popup taller; the controls below move down.
    grownBy += extra;
    for (engine::Node* node :
         {static_cast<engine::Node*>(this), static_cast<engine::Node*>(spriteBg.get()),
          static_cast<engine::Node*>(layerInfo.get()), static_cast<engine::Node*>(spriteInfoBg.get())})
        node->setContentSize({node->width(), node->height() + extra});
    // Half the growth goes up and half down: for 100, the close button and the item rise by 50,
    // while the slider and the buttons sink by 50.
    moveY(btnClose, extra / 2);
    moveY(layerInfo, extra);
    moveY(viewItem, extra / 2);
    // Stacked downwards from the top of the info background, each position using the one above it,
    // so the order matters.
    lblName->setPositionY(spriteInfoBg->positionY() + spriteInfoBg->height() / 2 - GAP);
    layerColor->setPositionY(lblName->positionY() - lblName->height() - GAP);
    lblDes->setPositionY(layerColor->positionY() - layerColor->height() - GAP);
    moveY(picker.progressBar(), -extra / 2);
    moveY(layerBtn, -extra / 2);
}

unsigned LPropBoxBatchOpenView::getPropCount() const {
    if (!stack) return 0;
    // Clamped while still signed: 250 gives 99, and -3 gives 0 instead of a huge unsigned number.
    return static_cast<unsigned>(std::clamp(stack->amount(), 0, static_cast<int>(LARGEST_COUNT)));
}

void LPropBoxBatchOpenView::updateValueLimit() {
    // At least 1, so that the picker's upper limit never falls below one box.
    picker.reset(std::max(getPropCount(), 1u));
}

void LPropBoxBatchOpenView::updateCount() {
    updateValueLimit();
}

void LPropBoxBatchOpenView::onOpenTapped() {
    const unsigned amount = picker.amountToSend();
    if (!stack || amount == 0) return;
    auto* request = LMessageCenter::SharedInstance()->openProp(stack->propId(), static_cast<int>(amount));
    // The Ref keeps the popup alive until the reply. The event goes out through the shared
    // LMemory, so listeners need not know this popup.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        LRewardsPreview::showRewardsPreview(LRewardsPreview::BOX_OPENED, reply.contextArray<LComplexReward>());
        LMemory::SharedInstance()->dispatchEvent(events::PROP_BOX_OPEN_SUCCESS);
        mlib::MScreenManager::closePopup(self);
    });
    request->onAnyFailure([self = Ref(this)] { mlib::MScreenManager::closePopup(self); });
    request->send();
}
