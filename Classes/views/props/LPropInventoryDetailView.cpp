/*
 * Shows the selected stack with its total worth and offers the actions that fit it: sale, opening
 * for boxes, fusion for gems. propSelected merely stores the stack; reloadData draws it, picks the
 * buttons and then lays them out. While on stage the panel listens to the shared LMemory for
 * changed amounts and opened boxes. The removesSelf flag ties the two sides together: opening a
 * box sets it, selling and fusing clear it, and updateProp acts on an amount only while it is set.
 */
#include "Classes/views/props/LPropInventoryDetailView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/props/GemRules.h"
#include "Classes/views/props/LGemBatchFuseView.h"
#include "Classes/views/props/LItemSellBatchView.h"
#include "Classes/views/props/LPropBoxBatchOpenView.h"
#include "Classes/views/props/LPropViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;
using mlib::trf;

const LayoutLoader<LPropInventoryDetailView> LPropInventoryDetailViewLoader;

namespace {

constexpr float GAP = 5;
constexpr float BUTTON_GAP = 12;
constexpr float SOLD_SECONDS = 0.8f;
constexpr float FUSED_SECONDS = 1.5f;
constexpr float NOT_ENOUGH_SECONDS = 1.0f;

LMemory* memory() {
    return LMemory::SharedInstance();
}

// Whether selling is unlocked is decided by the open conditions in the configuration, checked anew
// at each drawing.
bool saleIsOpen() {
    const auto& stage = LConfig::sharedInstance()->openStagePropSell();
    return lutils::checkOpenConditions(stage);
}

}  // namespace

void LPropInventoryDetailView::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblDesc", lblDesc);
    layout.member("lblPrice", lblPrice);
    layout.member("viewProp", viewProp);
    layout.member("sellButton", sellButton);
    layout.member("btnFuse", fuseButton);
    layout.member("btnFuseDisable", btnFuseDisable);
    layout.member("btnOpen", btnOpen);
    layout.member("spSeperatorDesc", spSeperatorDesc);
    layout.tap("onSellTapped", this, &LPropInventoryDetailView::onSellTapped);
    layout.tap("onFuseTapped", this, &LPropInventoryDetailView::onFuseTapped);
    layout.tap("onFuseDisableTapped", [] { LTextTooltipView::show(tr("当前符石数不足4块。"), NOT_ENOUGH_SECONDS); });
    layout.tap("onOpenTapped", this, &LPropInventoryDetailView::onOpenTapped);
}

void LPropInventoryDetailView::onLoaded() {
    viewProp->addEventListener(LPropViewSmall::EVENT_TAPPED, [this] {
        if (!prop || !prop->getProp()) return;
        if (auto* detail = screens::createPropDetail(prop->getProp())) mlib::MScreenManager::popup(detail);
    });
}

void LPropInventoryDetailView::onEnter() {
    FromLayout::onEnter();
    // LMemory is shared and outlives the panel, while the handlers hold a bare pointer to it. They
    // are registered with the panel as owner so that onExit can remove them.
    memory()->addEventListener(
        LMemory::EVENT_PROP_AMOUNT_UPDATE,
        [this](mlib::MEvent* event) {
            unsigned propId = 0;
            int amount = 0;
            // Rewinds first, since the same event may already have been read by another listener.
            // The id comes before the amount, and the reads must keep that order.
            event->buffer().seekBegin() >> propId >> amount;
            updateProp(propId, amount);
        },
        this);
    memory()->addEventListener(
        events::PROP_BOX_OPEN_SUCCESS, [this] { reloadData(); }, this);
}

// The first drawing waits until the panel has come in; onEnter does no more than start listening.
void LPropInventoryDetailView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LPropInventoryDetailView::onExit() {
    memory()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LPropInventoryDetailView::propSelected(LUserProp* stack) {
    prop = stack;
}

// Without a stack the icon is emptied and the method stops, leaving the texts and the action
// buttons as they were. The sale button is set before that check, so it follows the configuration
// either way.
void LPropInventoryDetailView::reloadData() {
    sellButton->setVisible(saleIsOpen());
    LPropSpec* spec = prop ? prop->getProp() : nullptr;
    viewProp->data(prop);
    if (!spec) return;
    lblName->setText(spec->name());
    lblDesc->setText(spec->getDesc());
    // The price shown is for the whole stack. It is multiplied as long long because the product
    // can pass the int range: 50000 × 60000 is 3000000000, above 2147483647.
    lblPrice->setText(std::to_string(static_cast<long long>(spec->price()) * prop->amount()));
    // Each branch settles all three action buttons, so nothing remains from the stack shown
    // before, and at most one of them is visible afterwards.
    if (prop->isBox()) {
        fuseButton->setVisible(false);
        btnFuseDisable->setVisible(false);
        btnOpen->setVisible(true);
    } else if (prop->isTypeGem()) {
        btnOpen->setVisible(false);
        showGemButtons();
    } else {
        fuseButton->setVisible(false);
        btnFuseDisable->setVisible(false);
        btnOpen->setVisible(false);
    }
    // Comes last because the layout depends on the heights of the new texts and on which buttons
    // are visible.
    adjust();
}

void LPropInventoryDetailView::showGemButtons() {
    const LPropSpec* gem = prop->getProp();
    const LGemConfigSpec* row = gems::configOf(gem);
    // Publishes the cost of one fusion through LMemory, clamped at 0 because a negative value
    // would wrap when cast to unsigned.
    if (row) memory()->_cost(static_cast<unsigned>(std::max(row->fuse_cost(), 0)));
    const LPropSpec* next = gems::nextLevel(gem);
    // A gem without a row in the gem table, or without a next level, offers no fusion.
    if (!row || !next) {
        fuseButton->setVisible(false);
        btnFuseDisable->setVisible(false);
        return;
    }
    // Kept for the notice after a fusion, which names the gem gained.
    nextName = next->name();
    // Exactly one of the two buttons shows. With too few gems it is btnFuseDisable, whose tap
    // explains the shortage instead of fusing.
    const bool enough = prop->amount() >= gems::PER_FUSE;
    fuseButton->setVisible(enough);
    btnFuseDisable->setVisible(!enough);
}

// Stacks name, separator and description downwards, each placed from the one above, so the order
// matters. A name at y 200 that is 30 high puts the separator at 165; if that is 2 high, the
// description lands at 158.
void LPropInventoryDetailView::adjust() {
    spSeperatorDesc->setPosition({lblName->positionX(), lblName->positionY() - (lblName->height() + GAP)});
    lblDesc->setPosition({lblName->positionX(), spSeperatorDesc->positionY() - (spSeperatorDesc->height() + GAP)});
    placeButtons();
}

void LPropInventoryDetailView::placeButtons() {
    // The prop's own action (fuse or open) stands left of the sale; one of them alone stands in the middle.
    engine::Button* action = btnOpen->isVisible()          ? btnOpen.get()
                             : fuseButton->isVisible()     ? fuseButton.get()
                             : btnFuseDisable->isVisible() ? btnFuseDisable.get()
                                                           : nullptr;
    const bool selling = sellButton->isVisible();
    const engine::Node* row = sellButton->parent();
    if (!row) return;
    const float width = sellButton->width();
    // In a row 400 wide with buttons of 120, a pair takes 252, so the action goes to 74 and the
    // sale to 74 + 120 + 12 = 206, leaving 74 on the right as well. A single button goes to 140.
    // The sale button's width is used for all of them.
    const float both = 2 * width + BUTTON_GAP;
    const float alone = (row->width() - width) / 2;
    const float actionX = selling ? (row->width() - both) / 2 : alone;
    // Hidden buttons are moved too, which is harmless as only one can be showing.
    for (engine::Button* button : {btnOpen.get(), fuseButton.get(), btnFuseDisable.get()})
        button->setPositionX(actionX);
    sellButton->setPositionX(action ? actionX + width + BUTTON_GAP : alone);
}

// The flag is spent before the id is compared, so one opening lets at most one update through.
// Amounts that change without it are ignored here.
void LPropInventoryDetailView::updateProp(unsigned propId, int amount) {
    if (!removesSelf) return;
    removesSelf = false;
    if (!prop || prop->propId() != propId) return;
    // An emptied stack takes the panel away with it. Otherwise just the stored amount changes, and
    // the texts follow with the next reloadData, such as the one after PROP_BOX_OPEN_SUCCESS.
    if (amount == 0)
        removeFromParent();
    else
        prop->amount(amount);
}

void LPropInventoryDetailView::onSellTapped() {
    // A sale must not remove the panel when the amount drops to 0, because the panel itself still
    // has to run the delayed refresh.
    removesSelf = false;
    if (!prop) return;
    // A single prop leaves no amount to choose, so it goes straight to the confirmation; larger
    // stacks get the batch dialog and empty ones nothing.
    if (prop->amount() == 1) return sellOne();
    if (prop->amount() < 1) return;
    auto* dialog = LItemSellBatchView::createWithCCB(engine::winSize());
    dialog->items(prop);
    dialog->infoBar(this);
    mlib::MScreenManager::popupWithAnimation(dialog);
}

void LPropInventoryDetailView::sellOne() {
    const LPropSpec* spec = prop->getProp();
    // The stack is captured apart from the panel, so selecting another one while the question is
    // open does not change what is sold.
    const auto sell = [self = Ref(this), stack = prop] {
        auto* request = LMessageCenter::SharedInstance()->sellProp(stack->propId(), stack->amount());
        request->onSuccess([self] {
            LTextTooltipView::show(tr("道具卖出成功。"), SOLD_SECONDS);
            using namespace engine::actions;
            // Posts the refresh once the notice has had its time. The panel does not close itself
            // here; that is left to whoever listens.
            self->runAction(
                sequence(delay(SOLD_SECONDS), call([self] { self->dispatchEvent(events::REFRESH_PROPS); })));
        });
        request->send();
    };
    LAlertView::ShowAlert(trf("是否确定卖出 %s？", spec ? spec->name() : std::string()), tr("确认"), tr("取消"),
                          tr("确定(Confirm)"), LAlertView::on(LAlertView::BUTTON2, sell));
}

void LPropInventoryDetailView::onOpenTapped() {
    if (!prop) return;
    // Set before any request goes out, so that the amount change brought by the opening already
    // finds it.
    removesSelf = true;
    // Several normal boxes get the batch dialog. One normal box, or an advanced box whatever its
    // amount, is opened singly without a dialog.
    if (prop->isBoxNormal() && prop->amount() > 1) {
        auto* dialog = LPropBoxBatchOpenView::createWithCCB(engine::winSize());
        dialog->userProp(prop);
        mlib::MScreenManager::popup(dialog);
    } else if ((prop->isBoxNormal() && prop->amount() == 1) || prop->isBoxAdvanced()) {
        openOne();
    }
}

void LPropInventoryDetailView::openOne() {
    auto* request = LMessageCenter::SharedInstance()->openProp(prop->propId(), 1);
    // Captures nothing of the panel, so the rewards appear even if it has been removed by then.
    // The event goes out on LMemory, where this panel listens too, before the preview opens.
    request->onSuccess([](LHttpResponse& reply) {
        memory()->dispatchEvent(events::PROP_BOX_OPEN_SUCCESS);
        LRewardsPreview::showRewardsPreview(LRewardsPreview::BOX_OPENED, reply.contextArray<LComplexReward>());
    });
    request->send();
}

void LPropInventoryDetailView::onFuseTapped() {
    removesSelf = false;
    if (!prop) return;
    // The dialog is held in a member so that batchFuseView can hand it out while it is open and
    // after.
    batchFuse = LGemBatchFuseView::createWithCCB(engine::winSize());
    batchFuse->currentProp(prop);
    batchFuse->addEventListener(
        LGemBatchFuseView::EVENT_GEM_BATCH_FUSE,
        [this](mlib::MEvent* event) {
            // A result may be absent, in which case the count is taken as 0. The name in the
            // notice is the one showGemButtons stored at the last drawing.
            const auto* result = event->context<GemBatchFuseResult>();
            fusedCount = result ? result->count : 0;
            LTextTooltipView::show(trf("恭喜，您获得 %s × %u", nextName, fusedCount), FUSED_SECONDS);
            dispatchEvent(events::REFRESH_PROPS);
        },
        this);
    mlib::MScreenManager::popupWithAnimation(batchFuse);
}
