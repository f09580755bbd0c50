#pragma once

// The two pages of the activities tab that show a fixed row of a deposit activity: the first recharge, and the daily
// deposit with the continuous one beside it.

#include "Classes/views/common/View.h"

class LActFirstRechargeCellView;
class LActivityCellView;
class LOperationalActivity;
class LUserActivity;

/// Deposits of a set amount on each day, and an extra prize for doing so on a number of days. The count-down stops
/// as soon as either activity has ended.
class LActDailyDepositView : public FromLayout<LActDailyDepositView, "ActDailyDepositView.ccbi"> {
public:
    Property<Array<LOperationalActivity>> activitiesDaily, activitiesContinue;
    Property<Ref<LUserActivity>> userActDaily, userActContinue;
    Property<Ref<engine::Label>> lblTime, lblText, lblDes;
    Property<Ref<LActivityCellView>> viewDaily, viewContinue;

    void getOperationalActivities();
    void reloadData();
    void countDown();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    unsigned dailyEndTime = 0;
    unsigned continueEndTime = 0;
    unsigned totalDeposit = 0;
};

/// The first recharge: a picture, the first tier of the activity and the time left.
class LActFirstRechargeView : public FromLayout<LActFirstRechargeView, "ActFirstRechargeView.ccbi"> {
public:
    Property<Array<LOperationalActivity>> activities;
    Property<Ref<LUserActivity>> userAct;
    Property<Ref<engine::Node>> tableViewContent;
    Property<Ref<engine::Label>> lblTime;
    Property<Ref<LActFirstRechargeCellView>> cellView;
    Property<Ref<engine::Sprite>> spriteSeduce;
    Property<Ref<engine::Layer>> viewBg;

    void getOperationalActivities();
    void reloadData();
    void showCountDown();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    unsigned endTime = 0;
};
