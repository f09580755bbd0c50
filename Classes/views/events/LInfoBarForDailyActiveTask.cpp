/*
 * Runs two bars for a daily task: one leads to the task's screen, the other claims its reward.
 * Both leave by the same slide. A claim goes to the server while the bar slides away, and the
 * reply decides when it leaves its parent. On success the claim bar announces the change through
 * its own dispatcher and then through the client state, where claim bars on stage listen.
 */
#include "Classes/views/events/LInfoBarForDailyActiveTask.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LDailyActiveConfigsSpec.h"
#include "Classes/utils/ForwardPage.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/events/LDailyActiveTaskCellView.h"
#include "engine/actions/Actions.h"

using namespace engine::actions;

const LayoutLoader<LInfoBarForDailyActiveTaskGo> LInfoBarForDailyActiveTaskGoLoader;
const LayoutLoader<LInfoBarForDailyActiveTaskRewardReceive> LInfoBarForDailyActiveTaskRewardReceiveLoader;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;

void slideOut(engine::Node* bar, bool remove) {
    // The move is relative: a bar 200 wide ends 200 to the right of where it was. Without removal
    // it stays there as a child of its parent.
    engine::Action* move = moveBy(SLIDE_SECONDS, {bar->contentSize().width, 0});
    bar->runAction(remove ? sequence(move, removeSelf()) : move);
}

}  // namespace

// ---- The go bar ----

void LInfoBarForDailyActiveTaskGo::bind(engine::Bindings& layout) {
    layout.member("btnGoto", btnGoto);
    layout.tap("onGotoTapped", this, &LInfoBarForDailyActiveTaskGo::onGotoTapped);
}

void LInfoBarForDailyActiveTaskGo::hide(bool remove) {
    slideOut(this, remove);
}

// A locked screen says so itself, and the bar stays where it is.
void LInfoBarForDailyActiveTaskGo::onGotoTapped() {
    if (dailyActiveSpec()) lutils::do_forward_page(dailyActiveSpec()->forward_page());
}

// ---- The claim bar ----

void LInfoBarForDailyActiveTaskRewardReceive::bind(engine::Bindings& layout) {
    layout.member("btnReceive", btnReceive);
    layout.member("btnGoto", btnGoto);
    layout.tap("onReceiveTapped", this, &LInfoBarForDailyActiveTaskRewardReceive::onReceiveTapped);
    layout.tap("onGotoTapped", this, &LInfoBarForDailyActiveTaskRewardReceive::onGotoTapped);
    layout.tap("onHideTapped", this, &LInfoBarForDailyActiveTaskRewardReceive::onHideTapped);
}

void LInfoBarForDailyActiveTaskRewardReceive::onEnter() {
    FromLayout::onEnter();
    // A successful claim in one bar posts this event, so the claim bars on stage slide out and
    // remove themselves.
    LMemory::SharedInstance()->addEventListener(
        LMemory::EVENT_DAILY_ACTIVE_TASK_INFO_BAR_FORWARD, [this] { hide(true); }, this);
}

void LInfoBarForDailyActiveTaskRewardReceive::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    FromLayout::onExit();
}

void LInfoBarForDailyActiveTaskRewardReceive::setMode(unsigned mode) {
    if (mode != kInfoBarModeGoto && mode != kInfoBarModeReceive) return;
    btnReceive()->setVisible(mode == kInfoBarModeReceive);
    btnGoto()->setVisible(mode == kInfoBarModeGoto);
}

void LInfoBarForDailyActiveTaskRewardReceive::hide(bool remove) {
    slideOut(this, remove);
}

void LInfoBarForDailyActiveTaskRewardReceive::onHideTapped() {
    hide(true);
}

void LInfoBarForDailyActiveTaskRewardReceive::onReceiveTapped() {
    if (!dailyActiveSpec()) return;
    auto* request = LMessageCenter::SharedInstance()->dailyActiveReceiveTaskReward(dailyActiveSpec()->id());
    // The handler holds a reference, so the bar outlives the request even if its parent drops it
    // first.
    request->onSuccess([self = Ref(this)] {
        self->dispatchEvent(LDailyActiveTaskCellView::EVENT_LIST_CHANGED);
        LMemory::SharedInstance()->dispatchEvent(LMemory::EVENT_DAILY_ACTIVE_TASK_INFO_BAR_FORWARD);
        // Takes the bar out at once; a slide that the event above started on it is not waited for.
        self->removeFromParent();
    });
    request->onError([self = Ref(this)] { self->removeFromParent(); });
    request->send();
    // Slides without removal, which is left to the reply: the success and error handlers both take
    // the bar out.
    hide(false);
}
