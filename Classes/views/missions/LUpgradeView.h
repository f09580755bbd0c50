#pragma once

#include <array>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LCardViewSmallWithNum;
class LUpgradeConfigsSpec;

/// One target of the level-up race: a level within so many days of the guide's end, its prizes and its state.
class LUpgradeCellView : public FromLayout<LUpgradeCellView, "UpgradeCellView.ccbi", engine::TableViewCell>,
                         public mlib::MEventDispatcher,
                         public mlib::MControlListener {
public:
    static constexpr std::size_t ICONS = 3;

    /// Null for the blank row.
    Property<Ref<LUpgradeConfigsSpec>> upgradeConfigSpec;

    /// Seconds to the target's deadline; negative once it has passed.
    long getLeftTime() const;
    void showCellByState();
    void showCountDown(float elapsed);

    engine::Label* lblTime() const { return lblTime_; }
    engine::Label* lblStatus() const { return lblStatus_; }
    engine::Button* btnAward() const { return btnAward_; }
    engine::Button* btnGray() const { return btnGray_; }
    engine::Node* nodeCompleted() const { return nodeCompleted_; }

    void onEnter() override;
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void refresh();
    void stopCountDown();
    void onAwardTapped();
    void onPrizeClosed();

    /// Held by the claim under way.
    RequestLock claiming;
    unsigned state = 0;
    unsigned deadline = 0;

    Ref<engine::Button> btnAward_, btnGray_;
    Ref<engine::Scale9Sprite> spriteEnable, spriteDisEnable, spriteStatus;
    Ref<engine::Label> lblTime_, lblTitle, lblStatus_;
    Ref<engine::Layer> placeHoderLayer;
    Ref<engine::Node> nodeCompleted_;
    std::array<Ref<LCardViewSmallWithNum>, ICONS> icons;
};

/// The level-up race of the activities tab: a row a target and the time left of the whole race.
class LUpgradeView : public FromLayout<LUpgradeView, "UpgradeView.ccbi">,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
public:
    Property<Array<LUpgradeConfigsSpec>> rewards;
    Property<Ref<engine::TableView>> tableView;

    engine::Layer* tableViewContent() const { return tableViewContent_; }
    engine::Label* lblActiveTime() const { return lblActiveTime_; }
    void reloadData();
    void countDown(float elapsed);

    void onEnterTransitionFinished() override;
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Layer> tableViewContent_;
    Ref<engine::Label> lblActiveTime_, lblName;
    unsigned endTime = 0;
};
