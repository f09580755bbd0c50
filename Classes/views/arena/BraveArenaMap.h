#pragma once

#include <array>
#include <vector>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MEvent;
}
class LCardViewSmall;
class LUserBraveArenaOpponent;
class MScrollView;

/// A stage's opponent on the map: masked while locked, glowing while he waits, marked once beaten. A tap on a ready
/// one opens the fight, fetching his cards first when they are not all known.
class LBraveArenaMapOpponentView : public InLayout<LBraveArenaMapOpponentView>, public mlib::MEventDispatcher {
public:
    LUserBraveArenaOpponent* userOpponent() const { return opponent; }
    void userOpponent(LUserBraveArenaOpponent* newOpponent);
    Property<unsigned> page;

    void reloadData();
    void updateEffect(bool on, unsigned star);
    void gotoFightView();
    void onTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LUserBraveArenaOpponent> opponent;
    Ref<LCardViewSmall> viewCard;
    Ref<engine::Sprite> spriteStatus, spriteMask, spriteEffect;
};

/// A stage's chest: shut until the opponent is beaten, glowing while its reward waits, empty once claimed.
class LBraveArenaMapRewardView : public InLayout<LBraveArenaMapRewardView>, public mlib::MEventDispatcher {
public:
    LUserBraveArenaOpponent* userOpponent() const { return opponent; }
    void userOpponent(LUserBraveArenaOpponent* newOpponent);
    Property<unsigned> page;

    void reloadData();
    void updateEffect(bool on, unsigned star);
    void onTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LUserBraveArenaOpponent> opponent;
    Ref<engine::Sprite> spriteStatus, spriteMask, spriteEffect;
};

/// Five stages of the map.
class LBraveArenaMapPage : public InLayout<LBraveArenaMapPage>, public mlib::MEventDispatcher {
public:
    /// Null for a page other than 1, 2 or 3.
    static LBraveArenaMapPage* createWithCCB(unsigned page, Size size);

    Property<unsigned> page;

    void reloadData();
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onUnlocked(mlib::MEvent* event);

    std::array<Ref<LBraveArenaMapOpponentView>, 5> opponentViews;
    std::array<Ref<LBraveArenaMapRewardView>, 5> rewardViews;
};

/// The three pages of the map, side by side, with arrows to turn them.
class LBraveArenaMapView : public InLayout<LBraveArenaMapView> {
public:
    static constexpr unsigned PAGES = 3;

    /// Builds the pages afresh and opens that one.
    virtual void reloadData(unsigned page);
    unsigned getCurPage() const;
    void switchPage(unsigned page, bool animated);
    void refreshPages();
    void updatePageButtonVisible();

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onLeftTapped();
    void onRightTapped();
    void onUnlocked(mlib::MEvent* event);

    Ref<MScrollView> scrollView;
    Ref<engine::Button> btnLeft, btnRight;
    std::vector<LBraveArenaMapPage*> pages;
};
