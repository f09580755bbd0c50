#pragma once

#include "Classes/views/spirits/BreakDownPage.h"

class LMountListView;
class LUserMount;

/// How many mounts the player owns against the cap.
class LInfoBarForMountBreakDownNumView
    : public FromLayout<LInfoBarForMountBreakDownNumView, "InfoBarForMountBreakDownNumView.ccbi", LBreakDownCountBar> {
protected:
    unsigned count() const override;
    int cap() const override;
};

/// How many mounts are picked, the mount stones they yield, and the button that breaks them down.
class LInfoBarForMountBreakDownSelectChangeView
    : public FromLayout<LInfoBarForMountBreakDownSelectChangeView, "InfoBarForMountBreakDownSelectChangeView.ccbi",
                        LBreakDownSelectionBar> {
public:
    static constexpr const char* EVENT_MOUNT_BREAKDOWN_TAPPED = "event_mount_breakdown_tapped";

    /// The list's own set, so that the bar sees every pick.
    Property<Set<LUserMount>> selectedCards;
    Property<Ref<engine::Label>> lblSelectTips;
    Property<Ref<engine::Label>> lblSelectNum;
    Property<Ref<engine::Label>> lblStoneNum;
    Property<Ref<engine::Label>> lblMountNumTips;
    Property<Ref<engine::Sprite>> spriteStone;

    void reloadData() override;
    const char* tappedEvent() const override { return EVENT_MOUNT_BREAKDOWN_TAPPED; }

private:
    void bind(engine::Bindings& layout) override;
};

/// The stable's break-down page: mounts turn into mount stones. Those ridden in the main team cannot be picked.
class LMountBreakDownView : public InLayout<LMountBreakDownView, LBreakDownPage> {
public:
    LMountListView* tableView() const { return tableView_; }

    void reloadData() override;
    /// The riders of broken-down mounts go on foot.
    void takeFromMainCard(const Array<LUserMount>& mounts);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    size_t selectionCount() const override;
    LBreakDownCountBar* createCountBar() override;
    LBreakDownSelectionBar* createSelectionBar() override;
    void handSelection(LBreakDownSelectionBar* bar) override;
    bool needsWarning() const override;
    std::string warningText() const override;
    LHttpRequest* requestBreakDown() override;
    void onBrokenDown(LHttpResponse& reply) override;

    /// Held by its parent layer.
    LMountListView* tableView_ = nullptr;
    /// The mounts of the request that is out.
    Array<LUserMount> sent;
};
