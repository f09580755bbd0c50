#pragma once

#include <array>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LCardViewSmallWithNum;
class LGrowthFundConfigSpec;
class LGrowthFundServerConfigSpec;
class LReward;
class LUserGrowthFund;
namespace engine {
class BitmapLabel;
}
namespace growthfund {
enum class StepState;
}

/// What the rows of both growth funds share: a title, up to four rewards, a state, and a claim that is sent once and
/// told to the owner when its rewards' popup closes.
class LGrowthFundRowBase : public engine::TableViewCell,
                           public engine::LayoutClient,
                           public mlib::MEventDispatcher,
                           public mlib::MControlListener {
public:
    Property<Ref<LUserGrowthFund>> userGrowthFund;

    /// The rewards' tooltips open beside the icon, inwards at both ends of the row.
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;
    void onEnterTransitionFinished() override;
    virtual void reloadData() = 0;

    Property<Ref<engine::Button>> btnAward;
    Property<Ref<engine::Node>> spriteDisEnable, spriteEnable, spriteClear, spriteNumBg;
    Property<Ref<engine::Label>> lblTitle, lblDes;

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    /// Hides every part and clears the claim.
    void resetParts();
    void showRewards(const Array<LReward>& rewards);
    void showState(growthfund::StepState state, const std::string& progress);
    /// Sends the claim of a step of that fund type; the row takes no other claim until it ends.
    void claim(unsigned rowId, unsigned type, unsigned expected, const char* doneEvent);

    std::array<Ref<LCardViewSmallWithNum>, 4> cardViews;
    float amountScale = 1;
    RequestLock claiming;
};

/// A step of the bought growth fund: cash at a level of the player's.
class LGrowthFundCellView : public FromLayout<LGrowthFundCellView, "GrowthFundCellView.ccbi", LGrowthFundRowBase> {
public:
    static constexpr const char* EVENT_RCV_REWARDS_TAPPED = "EVENT_GROWTH_FUND_RCV_REWARDS_TAPPED";

    Property<Ref<LGrowthFundConfigSpec>> growthFund;
    void reloadData() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAwardTapped();
};

/// A step of the server's growth fund: rewards once so many players on the server have bought the fund.
class LGrowthFundServerCellView
    : public FromLayout<LGrowthFundServerCellView, "GrowthFundServerCellView.ccbi", LGrowthFundRowBase> {
public:
    static constexpr const char* EVENT_RCV_REWARDS_TAPPED = "EVENT_GROWTH_SERVER_RCV_REWARDS_TAPPED";

    Property<Ref<LGrowthFundServerConfigSpec>> growthServer;
    void reloadData() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAwardTapped();
};

/// The growth fund's page of the activities: its price and purchase, its steps to claim, and the way to the server's
/// fund with a dot while something waits there.
class LGrowthFundView : public FromLayout<LGrowthFundView, "GrowthFundView.ccbi">, public engine::TableViewDataSource {
public:
    Property<Ref<engine::TableView>> tableView;
    Property<Array<LGrowthFundConfigSpec>> growthFunds;
    Property<Ref<LUserGrowthFund>> userGrowthFund;

    Property<Ref<engine::Node>> tableViewContent;
    Property<Ref<engine::Label>> lblPrice, lblBuy, lblNonBuyDes, lblBuyDes;
    Property<Ref<engine::Sprite>> spriteIcon, spriteNotify;
    Property<Ref<engine::Button>> btnBuy;

    void reloadData();
    void updateGrowthServerNotify();
    void checkGrowthServerNotify();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBuyTapped();
    void onToFundServerTapped();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
};

/// The server's growth fund: how many have bought the fund, and the steps that their number opens.
class LGrowthFundServerView : public FromLayout<LGrowthFundServerView, "GrowthFundServerView.ccbi">,
                              public engine::TableViewDataSource {
public:
    Property<Ref<engine::TableView>> tableView;
    Property<Array<LGrowthFundServerConfigSpec>> growthServers;
    Property<Ref<LUserGrowthFund>> userGrowthFund;

    Property<Ref<engine::Node>> tableViewContent;
    Property<Ref<engine::BitmapLabel>> lblNum;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
};
