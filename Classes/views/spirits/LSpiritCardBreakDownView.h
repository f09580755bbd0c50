#pragma once

#include "Classes/views/spirits/BreakDownPage.h"

class LSpiritListView;
class LUserSpirit;

/// How many spirits the player owns against the cap.
class LInfoBarForSpiritBreakDownNumView
    : public FromLayout<LInfoBarForSpiritBreakDownNumView, "InfoBarForSpiritBreakDownNumView.ccbi",
                        LBreakDownCountBar> {
protected:
    unsigned count() const override;
    int cap() const override;
};

/// How many spirits are picked, the spirit soul they yield, and the button that breaks them down.
class LInfoBarForSpiritBreakDownSelectChangeView
    : public FromLayout<LInfoBarForSpiritBreakDownSelectChangeView, "InfoBarForSpiritBreakDownSelectChangeView.ccbi",
                        LBreakDownSelectionBar> {
public:
    static constexpr const char* EVENT_SPIRIT_BREAKDOWN_TAPPED = "event_spirit_breakdown_tapped";

    /// The list's own set, so that the bar sees every pick.
    Property<Set<LUserSpirit>> selectedCards;
    Property<Ref<engine::Label>> lblSelectTips;
    Property<Ref<engine::Label>> lblSelectNum;
    Property<Ref<engine::Label>> lblSpiritNumSoul;
    Property<Ref<engine::Label>> lblSpiritNumTips;
    Property<Ref<engine::Sprite>> spritSpiritSoul;

    void reloadData() override;
    const char* tappedEvent() const override { return EVENT_SPIRIT_BREAKDOWN_TAPPED; }

private:
    void bind(engine::Bindings& layout) override;
};

/// The spirit hub's break-down page: spirits turn into spirit soul. The captain cannot be picked.
class LSpiritCardBreakDownView
    : public FromLayout<LSpiritCardBreakDownView, "SpiritCardBreakDownView.ccbi", LBreakDownPage> {
public:
    LSpiritListView* tableView() const { return tableView_; }
    Property<Ref<engine::Button>> btnSelectAll;
    Property<Ref<engine::Button>> btnCancelAll;

    void reloadData() override;
    void setSelectBtnStatus();
    void onChangeTapped(mlib::MEvent* event) override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSelectAllTapped();
    void onCancelAllTapped();

    size_t selectionCount() const override;
    LBreakDownCountBar* createCountBar() override;
    LBreakDownSelectionBar* createSelectionBar() override;
    void handSelection(LBreakDownSelectionBar* bar) override;
    bool needsWarning() const override;
    std::string warningText() const override;
    LHttpRequest* requestBreakDown() override;
    void onBrokenDown(LHttpResponse& reply) override;

    /// Held by its parent layer.
    LSpiritListView* tableView_ = nullptr;
    /// What the request that is out was expected to yield.
    unsigned expectedSoul = 0;
};
