#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LBattlecry;
class LHttpRequest;
class LUserSpirit;

/// One slot of a battle-cry panel: a battle cry with its value and level, an open empty slot, or a locked one.
class LBattlecryItemUnit : public FromLayout<LBattlecryItemUnit, "BattlecryItemUnit.ccbi"> {
public:
    enum Mode : unsigned { MODE_GRAY = 0, MODE_NORMAL = 1, MODE_FIXED = 2 };

    /// Borrowed: the panel's spirit owns it.
    Property<LBattlecry*> data{nullptr};
    Property<bool> isFixed;
    Property<bool> hasData;
    Property<bool> isUp;
    Property<bool> isDown;
    Property<bool> isRefresh;

    Property<Ref<engine::Scale9Sprite>> spriteBack;
    Property<Ref<engine::Sprite>> spriteLock;
    Property<Ref<engine::Label>> lblBattleCry;
    Property<Ref<engine::Label>> lblBattleCryValue;
    Property<Ref<engine::Sprite>> spriteUp;
    Property<Ref<engine::Sprite>> spriteDown;
    Property<Ref<engine::Sprite>> spriteRefresh;

    void reloadData();
    void changeBG(Mode mode);
    void actionVisible(bool visible);
    /// Turns the slot over after `delay` and shows it again; answers the seconds that it takes.
    float runRefreshAction(float delay);
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showBattleCry(const LBattlecry* cry);

    float labelX = 0;
};

/// Four slots of battle cries: the spirit's own, or the candidates of its last refresh compared with its own.
class LBattlecryUnit : public FromLayout<LBattlecryUnit, "BattlecryUnit.ccbi"> {
public:
    static constexpr size_t SLOTS = 4;

    /// Reloads for a spirit; null leaves the slots as they are.
    void userSpirit(LUserSpirit* spirit);
    LUserSpirit* userSpirit() const { return spirit_.get(); }
    /// The candidates instead of the spirit's own.
    void bNew(bool candidates) { isCandidates = candidates; }

    /// Locks every slot.
    void reset();
    void reloadData();
    /// Turns over the slots that hold a battle cry, one after the other; answers when the last has shown.
    float runRefreshAction();

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();
    void compareWithCurrent();

    Ref<LUserSpirit> spirit_;
    bool isCandidates = false;
    std::array<Ref<LBattlecryItemUnit>, SLOTS> items;
};

/// Re-rolls a spirit's battle cries, free once a day and then for cash, and takes the candidates when asked.
class LBattlecryRefreshView : public FromLayout<LBattlecryRefreshView, "BattlecryRefreshView.ccbi">,
                              public mlib::MEventDispatcher {
public:
    /// Posted when the close control is tapped, just before the popup closes.
    static constexpr const char* EVENT_BATTLECRY_CLOSED = "EVENT_BATTLECRY_CLOSED";

    void userSpirit(LUserSpirit* spirit);
    LUserSpirit* userSpirit() const { return spirit_.get(); }
    void reloadData();
    bool isBtnUpdateEnable() const;
    void onEnterTransitionFinished() override;

    Property<Ref<LBattlecryUnit>> battlecryOld;
    Property<Ref<LBattlecryUnit>> battlecryNew;
    Property<Ref<engine::Button>> btnRefresh;
    Property<Ref<engine::Button>> btnUpdate;
    Property<Ref<engine::Button>> btnDisableAll;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();
    void onRefreshTapped();
    void onUpdateTapped();
    void showPrice();
    void setBusy();
    void setIdle();
    /// Busy until the request ends, however it ends.
    void lockUntilAnswered(LHttpRequest* request);
    void revealCandidates();

    Ref<LUserSpirit> spirit_;
    Ref<engine::Label> lblBattleCry;
    Ref<engine::Label> lblTitleOld;
    Ref<engine::Label> lblTitleNew;
    Ref<engine::Label> lblCash;
    Ref<engine::Label> lblTitle;
    Ref<engine::Layer> layerCost;
    Ref<engine::Label> lblCost;
    Ref<engine::Label> lblCostTips;
    Ref<engine::Sprite> spriteCost;
};
