#pragma once

#include <array>
#include <string>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LActivityExchange;
class LCardViewSmall;
class LReward;

/// One offer of the item exchange: one or two costs, an arrow and the reward, how often it may still be made, and the
/// button that makes it when the player holds the costs.
class LItemExchangeCellView
    : public FromLayout<LItemExchangeCellView, "ItemExchangeCellView2.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher,
      public mlib::MControlListener {
public:
    /// An exchange is done and its rewards were shown.
    static constexpr const char* EVENT_ITEM_EXCHANGE_AWARD_TAPPED = "EVENT_ITEM_EXCHANGE_AWARD_TAPPED";
    static constexpr unsigned UNLIMITED = 999999999;

    Property<Ref<LActivityExchange>> activityExchange;

    void reloadData();
    void layout();
    void setButtonDelegate();
    void onExchangeTapped();

    static bool checkRewardType(unsigned type);
    bool checkItemEnough() const;
    static bool checkItemEnough(const std::string& cost, const std::string& extra);
    static std::string getItemViewNums(const LReward* item);
    static void consumeExchangeItem(const std::string& text);

    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;
    void onEnterTransitionFinished() override;

    Property<Ref<engine::Button>> btnExchange;
    Property<Ref<engine::Label>> lblExchangeCount;
    Property<Ref<engine::Layer>> placeHoderLayer;
    Property<Ref<engine::Sprite>> spriteAdd, spriteArrow;
    Property<Ref<engine::Scale9Sprite>> spriteEnable1, spriteDisEnable1, spriteEnable2, spriteDisEnable2;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    std::array<Ref<LCardViewSmall>, 3> cardViews;
    std::array<Ref<engine::Label>, 3> viewNums;
    std::array<Ref<engine::Scale9Sprite>, 3> viewNumBgs, itemBgEnables, itemBgDisEnables;
    std::array<engine::Point, 3> cardViewOrigins, itemBgOrigins, numOrigins, numBgOrigins;
    engine::Point addOrigin, arrowOrigin, buttonOrigin;
};

/// How much of a cost the player holds: free main cards of that card, own equipment of that item, the prop's amount,
/// spirits and mounts of that kind, or the balance of a currency; nothing is missing for any other kind.
unsigned exchange_holding(const LReward& cost, bool& isCounted);
