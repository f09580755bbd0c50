#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LControlButton;
class LDailyActiveConfigsSpec;

/// The bar that slides in beside an open daily task and leads to the screen where it is done.
class LInfoBarForDailyActiveTaskGo
    : public FromLayout<LInfoBarForDailyActiveTaskGo, "InfoBarForDailyActiveTaskGo.ccbi">,
      public mlib::MEventDispatcher {
public:
    Property<Ref<LDailyActiveConfigsSpec>> dailyActiveSpec;
    Property<unsigned> activeType;  ///< the task's id
    Property<Ref<LControlButton>> btnGoto;

    /// Slides out by its own width; with `remove` it then leaves its parent.
    void hide(bool remove);
    void onGotoTapped();

private:
    void bind(engine::Bindings& layout) override;
};

/// A bar that claims one daily task's reward, or leads to it; whoever creates it sets its task and mode.
class LInfoBarForDailyActiveTaskRewardReceive
    : public FromLayout<LInfoBarForDailyActiveTaskRewardReceive, "InfoBarForDailyActiveTaskRewardReceive.ccbi">,
      public mlib::MEventDispatcher {
public:
    enum kInfoBarMode : unsigned { kInfoBarModeGoto = 0, kInfoBarModeReceive = 1 };

    Property<Ref<LDailyActiveConfigsSpec>> dailyActiveSpec;
    Property<Ref<engine::Button>> btnReceive, btnGoto;

    void setMode(unsigned mode);
    void hide(bool remove);
    void onHideTapped();
    void onReceiveTapped();
    void onGotoTapped() {}

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
};
