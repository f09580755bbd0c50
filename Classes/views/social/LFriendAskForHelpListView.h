#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class ProgressTimer;
}
class LCardViewSmall;
class LUserWorldBossStatus;

/// The bar under the help list: the attacks on world bosses left today.
class LInfoBarForBossChances : public FromLayout<LInfoBarForBossChances, "InfoBarForBossChances.ccbi">,
                               public mlib::MEventDispatcher {
public:
    Property<Ref<engine::Label>> lblCap, lblTips;

    /// The list fills the bar.
    void reloadData() {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
};

/// One friend's boss: the friend, the boss, its life and health, and its strength or the player's cool-down on it.
class LFriendAskForHelpCellView
    : public FromLayout<LFriendAskForHelpCellView, "FriendAskForHelpCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    /// Posted when the boss's life runs out.
    static constexpr const char* EVENT_ATTACK_RECORD = "EVENT_ATTACK_RECORD";

    LUserWorldBossStatus* userWorldBossStatus() const { return status; }
    /// Null leaves the row empty and hidden.
    void userWorldBossStatus(LUserWorldBossStatus* newStatus);
    void reloadData();
    void updatedRemainingBossTime(float elapsed);
    void updatedCDTime(float elapsed);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showFriend();
    void showBossIcon();

    Ref<LUserWorldBossStatus> status;
    int remaining = 0;
    int coolDown = 0;

    Ref<engine::Sprite> spriteStageTypeBg, spriteVIP;
    Ref<engine::Label> lblFriendName, lblTimeDes, lblRemainingTime, lblCDDes, lblCDTime, lblATK;
    Ref<engine::Layer> viewHp, layerATK;
    Ref<engine::ProgressTimer> progHp;
    Ref<LCardViewSmall> cardBossIcon;
};

/// Tab 60: the world bosses that friends have found and asked the player to help with, attackable ones first, and
/// the bar of the attacks left. A tap on a row leads to the team check and the fight.
class LFriendAskForHelpListView : public FromLayout<LFriendAskForHelpListView, "FriendAskForHelp.ccbi">,
                                  public engine::TableViewDataSource,
                                  public engine::TableViewDelegate,
                                  public mlib::MEventDispatcher,
                                  public LMainSceneTab {
public:
    Property<Array<LUserWorldBossStatus>> cards;

    void updateFriendsBossStatus();
    void reloadData() override;
    void onTabShown() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();
    void refreshTick(float elapsed);
    void stopRefresh();
    void closeInfoBar();
    void attack(LUserWorldBossStatus* request);
    void offerAttack();

    size_t tableCellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    Ref<engine::Node> tableViewContent;
    Ref<engine::Button> btnSelectMain;
    Ref<engine::Scale9Sprite> spriteStageLabelBg;
    Ref<engine::Label> lblPropEmpty;
    Ref<engine::TableView> tableView;
    Ref<LInfoBarForBossChances> viewInfoBar;
};
