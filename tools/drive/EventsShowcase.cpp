// A tab of the driver's own for the daily task bar that claims a task's reward or leads to the task, which no screen
// of the game opens: the number is the task's id.

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LDailyActiveConfigsSpec.h"
#include "Classes/views/events/LInfoBarForDailyActiveTask.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

namespace drive {
namespace {

constexpr MainTab TAB_DAILY_TASK_BAR{220};

/// The task's words, and its bar at the right edge: a claim for a done task, the way to it for an open one.
engine::Node* dailyTaskBar(const TabRequest& request) {
    const auto taskId = request.requiredNumber();
    LDailyActiveConfigsSpec* task = nullptr;
    for (LDailyActiveConfigsSpec* row : LDailyActiveConfigsSpec::getAllSpecs())
        if (taskId && row->id() == *taskId) task = row;
    if (!task) return nullptr;

    auto* page = engine::LayerColor::create({22, 30, 52, 255}, request.contentSize);
    auto* words = engine::Label::create(task->desc(), 26);
    words->setPosition(request.contentSize.width / 2, request.contentSize.height / 2 + 90);
    page->addChild(words);

    auto* bar = LInfoBarForDailyActiveTaskRewardReceive::createWithCCB(request.contentSize);
    bar->dailyActiveSpec(task);
    const bool isClaimable = task->isCompleted() && !task->isReceived();
    bar->setMode(isClaimable ? LInfoBarForDailyActiveTaskRewardReceive::kInfoBarModeReceive
                             : LInfoBarForDailyActiveTaskRewardReceive::kInfoBarModeGoto);
    bar->setIgnoresAnchorForPosition(false);
    bar->setAnchorPoint({1, 0.5f});
    bar->setPosition(request.contentSize.width, request.contentSize.height / 2);
    page->addChild(bar);
    return page;
}

const TabRow rows[] = {{TAB_DAILY_TASK_BAR, dailyTaskBar}};

}  // namespace
}  // namespace drive
