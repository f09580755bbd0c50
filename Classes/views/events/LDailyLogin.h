#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LCardViewSmall;
class LDailyTooltipView;
namespace mlib {
class MGrid;
}

/// One of the nine face-down cards of the login flip. Turned, it shows the reward that the server drew under it; once
/// the day's turns are used up, the closed ones show what they held, under a mask.
class LDailyLoginUnit : public FromLayout<LDailyLoginUnit, "DailyLoginUnit.ccbi">,
                        public mlib::MEventDispatcher,
                        public mlib::MControlListener {
public:
    static constexpr const char* EVENT_TAPPED = "daily_login_unit_tapped";
    static constexpr const char* EVENT_FINAL = "daily_login_unit_final";

    void reloadData();
    void runFlipAction(bool fake);
    void onCoverTapped();

    Property<bool> bFake;
    Property<unsigned> amount{1};
    Property<int> pos;

    Property<Ref<engine::Sprite>> spriteBack, spriteMask;
    Property<Ref<engine::Label>> lblValue;
    Property<Ref<mlib::MControl>> layerTooltip;
    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Button>> btnCover;

    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LDailyTooltipView> tooltipView;
};

/// The daily login page of the events hub: a card to turn for each day in a row that the player has come, up to three.
class LDailyLogin : public FromLayout<LDailyLogin, "DailyLogin.ccbi">, public mlib::MEventDispatcher {
public:
    void reloadData();
    void splitDailyBounsID();
    void setRemainCount();
    void uinitTapped(mlib::MEvent* event);
    void FinalOther(mlib::MEvent* event);
    void flipOther(mlib::MEvent* event);
    void onGrowthViewTapped();

    /// Rewrites a day's record of rewards, ",1,5,12,300", into the preview grammar, "m,5;coin,300".
    static std::string parseTypeValue(const std::string& text);

    Property<Ref<mlib::MGrid>> grid;
    Property<Ref<engine::Sprite>> spriteCard1, spriteCard2, spriteCard3;
    Property<Ref<engine::Label>> lblDay1, lblDay2, lblDay3, lblDes;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    /// Gives the rewards that could have been won to the cards left unturned, in order, and shows each with `show`.
    void dealFakes(const std::function<void(LDailyLoginUnit*)>& show);

    Array<LDailyLoginUnit> cards;
    std::vector<std::string> flippedPositions;
    std::string convertedRewards;
    bool isRevealScheduled = false;
};

/// The flips that are left today; never below 0.
int login_flips_left(unsigned continuousLogin, unsigned flipsToday);
