#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LCardViewSmallWithNum;
class LOperationalActivity;
class LUserActivity;

/// What a tier of an operational activity stands at for the player.
enum class TierState { Open, Claimable, Claimed };

/// How a row draws a tier: by the activity's type, its title, its state and what an open tier offers.
struct TierLook {
    std::string title;
    TierState state = TierState::Open;
    /// A progress line "3 / 7" while below the target; empty without one.
    std::string progress;
    /// The claims that wait, for an item sale; 0 for the plain claim label.
    unsigned claims = 0;
    enum Offer { Deposit, BuyItem, Nothing } offer = Deposit;
    /// The activities-tab page to which the deposit shop returns; nothing for a type that sets none.
    std::optional<unsigned> backPage;
};
/// The count that the player's progress in an activity holds under the key: 0 without a context, for a missing key, or
/// for what is no count.
unsigned countIn(const Json::Value& context, const char* key);
/// Plain, for tests: `productName` and `itemName` are the names that types 6 and 13 show, empty when unknown.
TierLook lookOfTier(unsigned type, unsigned target, const Json::Value& context, const std::vector<unsigned>& received,
                    const std::string& productName, const std::string& itemName);
/// The shop kind of a shop item's shelf, for the buy button of an item sale.
unsigned shopKindOfShelf(unsigned shelf);

/// One reward tier of an operational activity against the player's progress in it, with the one action that fits:
/// claim, go to the deposit shop, or buy what the tier is about. A row without both is invisible.
class LActivityCellView : public FromLayout<LActivityCellView, "ActivityCellView.ccbi", engine::TableViewCell>,
                          public mlib::MEventDispatcher,
                          public mlib::MControlListener {
public:
    /// Posted on the row once the rewards of a claim have been shown.
    static constexpr const char* EVENT_ACTIVITY_AWARD_TAPPED = "EVENT_ACTIVITY_AWARD_TAPPED";
    static constexpr size_t SLOTS = 4;

    LOperationalActivity* act() const { return act_; }
    void act(LOperationalActivity* tier);
    LUserActivity* userAct() const { return userAct_; }
    void userAct(LUserActivity* progress);

    void reloadData();
    void hide();

    void onEnter() override;
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

    Property<Ref<engine::Label>> lblTitle, lblDes, lblReceive;
    Property<Ref<engine::Layer>> layerDes, layerReceive;
    Property<Ref<engine::Button>> btnAward, btnBuy, btnBuyItem;
    Property<Ref<engine::Scale9Sprite>> spriteDisEnable, spriteEnable;
    Property<Ref<engine::Sprite>> spriteClear;
    std::array<Ref<LCardViewSmallWithNum>, SLOTS> cardViews;
    Property<unsigned> backActivityIdx;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAwardTapped();
    void onBuyTapped();
    void onBuyItemTapped();

    Ref<LOperationalActivity> act_;
    Ref<LUserActivity> userAct_;
};

/// The first-recharge page's row: an LActivityCellView that its layout names by this class.
class LActFirstRechargeCellView : public InLayout<LActFirstRechargeCellView, LActivityCellView> {};
