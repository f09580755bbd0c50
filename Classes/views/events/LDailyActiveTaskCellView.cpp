/*
 * Draws one daily task as a row and handles its tap, its claim and the info bar that slides in
 * over it. reloadData derives the look from the task, and onTouchMe reads the visibility of those
 * same parts to decide what a tap means, so the two must change together. Opening a bar sends an
 * event through LMemory that makes the listening rows close theirs. The board remembers a task for
 * the bar, which lets a reload put the bar back on the right row.
 */
#include "Classes/views/events/LDailyActiveTaskCellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LDailyActiveConfigsSpec.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/events/LDailyActiveView.h"
#include "Classes/views/events/LInfoBarForDailyActiveTask.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MToolTipPlacement;
using mlib::MToolTipPosition;
using namespace engine::actions;

const LayoutLoader<LDailyActiveTaskCellView> LDailyActiveTaskCellViewLoader;

namespace {

constexpr unsigned REWARDS_OBTAINED = 2;
constexpr float BAR_SLIDE_SECONDS = 0.3f;
/// How far the bar reaches past the row's right edge.
constexpr float BAR_OVERHANG = 30;
constexpr float KOREAN_TITLE_RAISE = 5;

enum class RewardLook { Detail, Amount, Plain };

/// What the icon of a task's first reward offers: the detail of an item, or the amount of a currency.
RewardLook lookOf(unsigned type) {
    switch (type) {
        case 1:
        case 2:
        case 3:
        case 16:
        case 19: return RewardLook::Detail;
        case 11:
        case 12:
        case 14:
        case 15:
        case 17:
        case 18:
        case 20:
        case 21:
        case 23:
        case 24: return RewardLook::Amount;
        // A type not listed above shows its icon alone, with neither a detail on tap nor an
        // amount.
        default: return RewardLook::Plain;
    }
}

}  // namespace

LDailyActiveTaskCellView::~LDailyActiveTaskCellView() = default;

void LDailyActiveTaskCellView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("layerNormal", layerNormal);
    layout.member("spriteCompleted", spriteCompleted);
    layout.member("layerReceived", layerReceived);
    layout.member("layerRewardDesc", layerRewardDesc);
    layout.member("lblRewardDesc", lblRewardDesc);
    layout.member("lblDesc", lblDesc);
    layout.member("layerProgress", layerProgress);
    layout.member("lblProgressValue", lblProgressValue);
    layout.member("layerActive", layerActive);
    layout.member("lblActiveTitle", lblActiveTitle);
    layout.member("lblActiveValue", lblActiveValue);
    layout.member("nodeInfoBarHolder", nodeInfoBarHolder);
}

void LDailyActiveTaskCellView::onLoaded() {
    viewCard()->listener(this);
    viewCard()->isIgnoreTips(false);
    // Reads the card's data at the moment of the tap, so it stays right after the row is given
    // another task.
    viewCard()->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [this] { LReward::showDetail(viewCard()->data()); }, this);
    // Done once on loading, since it adds to the current position; in reloadData the title would
    // climb with every redraw.
    if (LMemory::SharedInstance()->language() == "ko-kr")
        lblActiveTitle()->setPositionY(lblActiveTitle()->positionY() + KOREAN_TITLE_RAISE);
}

void LDailyActiveTaskCellView::onEnter() {
    FromLayout::onEnter();
    auto* memory = LMemory::SharedInstance();
    memory->addEventListener(
        LMemory::EVENT_DAILY_ACTIVE_TASK_INFO_BAR_FORWARD, [this] { closeInfoBar(); }, this);
    memory->addEventListener(
        events::BUY_ENERGY_SUCCESS,
        [this] {
            // Goes first because it may put the remembered bar back, which the lines below then
            // close again if the task is now complete.
            reloadData();
            if (!task || !task->isCompleted()) return;
            closeInfoBar();
            // Clears the board's memory too, or the next reload of this row would bring the bar
            // back.
            if (LDailyActiveView* board = LDailyActiveView::getInstance()) board->dailyActiveSpecInfoBar(nullptr);
        },
        this);
}

void LDailyActiveTaskCellView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    FromLayout::onExit();
}

/// Slides the bar out; the row forgets it, the board still remembers its task.
void LDailyActiveTaskCellView::closeInfoBar() {
    if (!infoBar()) return;
    infoBar()->hide(true);
    // Forgotten at once, so a new bar can be opened while the old one is still sliding away.
    infoBar(nullptr);
}

void LDailyActiveTaskCellView::dailyActiveSpec(LDailyActiveConfigsSpec* newTask) {
    task = newTask;
    reloadData();
}

void LDailyActiveTaskCellView::reloadData() {
    if (!task) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // Everything optional is hidden first, because the branches below only show parts and would
    // leave those of the previous task or state visible.
    for (engine::Layer* part : {layerNormal(), layerReceived(), layerRewardDesc()}) part->setVisible(false);
    spriteCompleted()->setVisible(false);
    viewCard()->isIgnoreTap(true);

    // An open bar may belong to the previous task, so it goes without a slide; a remembered one
    // returns in its final place, also without a slide.
    removeInfoBar();
    if (shouldShowForwardInfoBar()) slideOutInfoBar(false);

    LReward* reward = task->getFirstReward();
    viewCard()->data(reward);
    if (reward) {
        switch (lookOf(reward->type())) {
            case RewardLook::Detail: viewCard()->isIgnoreTap(false); break;
            case RewardLook::Amount:
                layerRewardDesc()->setVisible(true);
                lblRewardDesc()->setText(lutils::get_reward_num(reward));
                break;
            case RewardLook::Plain: break;
        }
    }

    lblDesc()->setText(task->desc());
    // Done beyond the times shows as it is: 7/5.
    const unsigned done = LMemory::SharedInstance()->getDailyActiveTaskProgress(task->id());
    lblProgressValue()->setText(std::to_string(done) + "/" + std::to_string(task->times()));
    lblActiveValue()->setText(std::to_string(task->score()));

    if (!task->isCompleted()) {
        layerNormal()->setVisible(true);
    } else if (task->isReceived()) {
        layerReceived()->setVisible(true);
    } else {
        // Takes back what a detail reward allowed above: while a claim is waiting, the icon does
        // not open the detail.
        viewCard()->isIgnoreTap(true);
        spriteCompleted()->setVisible(true);
        // Shown in this state as well, because onTouchMe ignores a row whose normal layer is
        // hidden.
        layerNormal()->setVisible(true);
    }
    // Must follow the setText above, as it uses the new width: a value at x 300 that is 40 wide
    // puts the title at 260, and a wider number pushes it further left.
    lblActiveTitle()->setPositionX(lblActiveValue()->positionX() - lblActiveValue()->width());
}

int LDailyActiveTaskCellView::onTouchMe() {
    if (layerReceived()->isVisible() || !layerNormal()->isVisible()) return TOUCH_NOTHING;
    if (spriteCompleted()->isVisible()) {
        doReceiveAward();
        // Says only that the claim was begun; the server's answer arrives later in doReceiveAward.
        return TOUCH_CLAIM_STARTED;
    }
    slideOutInfoBar(true);
    return TOUCH_BAR_OPENED;
}

void LDailyActiveTaskCellView::doReceiveAward() {
    if (!task) return;
    auto* request = LMessageCenter::SharedInstance()->dailyActiveReceiveTaskReward(task->id());
    // The captured Ref keeps the row alive until the reply, even if the list has dropped it by
    // then.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        LRewardsPreview::showRewardsPreview(REWARDS_OBTAINED, reply.contextArray<LComplexReward>());
        self->dispatchEvent(EVENT_LIST_CHANGED);
        LMemory::SharedInstance()->dispatchEvent(LMemory::EVENT_DAILY_ACTIVE_TASK_INFO_BAR_FORWARD);
    });
    request->send();
}

void LDailyActiveTaskCellView::slideOutInfoBar(bool animated) {
    removeInfoBar();
    // Sent after this row's old bar is gone and before the new one is stored: this row listens as
    // well, and would otherwise close the bar it is just opening.
    LMemory::SharedInstance()->dispatchEvent(LMemory::EVENT_DAILY_ACTIVE_TASK_INFO_BAR_FORWARD);
    auto* bar = LInfoBarForDailyActiveTaskGo::createWithCCB(contentSize());
    bar->dailyActiveSpec(task);
    bar->parentDispatcher(this);
    bar->activeType(task->id());
    infoBar(bar);

    const engine::Node* holder = nodeInfoBarHolder();
    // The bar's start combines two spaces: x from the row's right edge, y from the holder within
    // its parent. Both pass through world space and come back as row coordinates.
    const engine::Point edge = convertToWorldSpace({width(), 0});
    const engine::Point level = holder->parent()->convertToWorldSpace(holder->position());
    // One below the card's number, so that the bar and the card it can cover do not share a touch
    // priority.
    mlib::MScreenManager::setTouchPriorityForAllChildren(bar, viewCard()->touchPriority() - 1);
    addChild(bar);
    const engine::Point place = convertToNodeSpace({edge.x, level.y});
    bar->setIgnoresAnchorForPosition(false);
    bar->setAnchorPoint({0, 0.5f});
    // The bar is anchored at its left edge, which starts on the row's right edge. A bar 400 wide
    // moves by 30 - 400 = -370 and so ends 30 past that edge.
    const engine::Point offset{BAR_OVERHANG - bar->width(), 0};
    if (animated) {
        bar->setPosition(place);
        bar->runAction(moveBy(BAR_SLIDE_SECONDS, offset));
    } else {
        bar->setPosition(place + offset);
    }
}

// Takes the bar away at once, unlike closeInfoBar, which lets it slide out.
void LDailyActiveTaskCellView::removeInfoBar() {
    if (!infoBar()) return;
    infoBar()->removeFromParent();
    infoBar(nullptr);
}

bool LDailyActiveTaskCellView::shouldShowForwardInfoBar() const {
    const LDailyActiveView* board = LDailyActiveView::getInstance();
    // Without a board or a task there is nothing to restore; otherwise the remembered task has to
    // be this row's own.
    return board && task && board->dailyActiveSpecInfoBar() == task;
}

MToolTipPlacement LDailyActiveTaskCellView::onPrepareShowToolTip(mlib::MControl* control) {
    // A control without a tooltip reports an empty size instead of reading through null.
    const engine::Size size = control->tooltip() ? control->tooltip()->contentSize() : engine::Size{};
    return {MToolTipPosition::Left, size, control->scaleX()};
}
