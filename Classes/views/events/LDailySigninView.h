#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LSignInConfig;

/// One day of the month's sign-in: its first reward, a VIP badge, and the stamp once it is collected.
class LCardViewSmallForSignIn : public FromLayout<LCardViewSmallForSignIn, "CardViewSmallForSignIn.ccbi">,
                                public mlib::MEventDispatcher {
public:
    LSignInConfig* signInConfig() const { return config; }
    /// Stores the day and redraws it.
    void signInConfig(LSignInConfig* day);
    void reloadData();
    void reloadEffect();

    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Sprite>> spriteLvBg, spriteMask, spriteSignIn;
    Property<Ref<engine::Layer>> layerLv;
    Property<Ref<engine::Label>> lblLevel;
    Property<Ref<engine::Button>> btnDisable;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LSignInConfig> config;
    Ref<engine::Sprite> spriteEffect;
};

/// The month's sign-in, page 2 of the events hub: a cell for each sign-in of the month in rows of seven, and one button
/// that signs in once a day.
class LDailySigninView : public FromLayout<LDailySigninView, "DailySigninView.ccbi"> {
public:
    static constexpr unsigned CELLS = 31;
    static constexpr unsigned PER_ROW = 7;

    void reloadData();
    void requestConfig();
    void onSignInTapped();

    Property<Ref<engine::Node>> tableViewContent, placeHolder1;
    Property<Ref<engine::Label>> lblTime, lblMonth;
    Property<Ref<engine::Button>> btnSignIn;
    Property<Ref<engine::Layer>> layerReward, layerRoot;

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Array<LCardViewSmallForSignIn> rewardViews;
};

/// Today's day of the month on the server's calendar.
unsigned todaysDayOfMonth();
