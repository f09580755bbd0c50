#pragma once

#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LCardViewSmall;
class LDailyActiveConfigsSpec;
class LInfoBarForDailyActiveTaskGo;

/// A row of the daily task board: the task's first reward, its words, its progress and score, and whether it is open,
/// waiting to be claimed, or claimed. A touch on an open task slides in the bar that leads to it; on a done one,
/// claims.
class LDailyActiveTaskCellView
    : public FromLayout<LDailyActiveTaskCellView, "DailyActiveTaskCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher,
      public mlib::MControlListener {
public:
    /// A claim has succeeded; it bubbles to the board.
    static constexpr const char* EVENT_LIST_CHANGED = "event_list_changed";
    /// The icon was tapped: the same touch is no touch of the row.
    static constexpr const char* EVENT_DAILY_ACTIVITY_VIEW_TOUCHED = events::DAILY_ACTIVITY_VIEW_TOUCHED;

    enum Touch : int { TOUCH_NOTHING = 0, TOUCH_BAR_OPENED = 1, TOUCH_CLAIM_STARTED = 2 };

    LDailyActiveConfigsSpec* dailyActiveSpec() const { return task; }
    /// Stores the task and redraws, also for the same task.
    void dailyActiveSpec(LDailyActiveConfigsSpec* newTask);

    void reloadData();
    int onTouchMe();
    void slideOutInfoBar(bool animated);
    void removeInfoBar();
    bool shouldShowForwardInfoBar() const;
    void doReceiveAward();

    Property<LInfoBarForDailyActiveTaskGo*> infoBar;

    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;
    void onEnter() override;
    void onExit() override;

    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Layer>> layerNormal, layerReceived, layerRewardDesc, layerProgress, layerActive;
    Property<Ref<engine::Sprite>> spriteCompleted;
    Property<Ref<engine::Label>> lblRewardDesc, lblDesc, lblProgressValue, lblActiveTitle, lblActiveValue;
    Property<Ref<engine::Node>> nodeInfoBarHolder;

    ~LDailyActiveTaskCellView() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void closeInfoBar();

    Ref<LDailyActiveConfigsSpec> task;
};
