#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MSprite;
}

/// The price of a turn from the list of prices, whose last one repeats; nothing for turn 0 or an empty list.
std::optional<unsigned> diamondBoxPrice(const std::string& prices, int turn);
/// Five entries from a list that the server may send short: the missing ones take `fallback` of their place.
std::vector<unsigned> fiveBoxValues(const std::vector<unsigned>& values, const std::array<unsigned, 5>& fallback);
/// How far the icon and the gold of a box stand from its middle, by the digits of the gold.
struct BoxLabelPlaces {
    float icon;
    float label;
};
BoxLabelPlaces boxLabelPlaces(size_t characters, float cellWidth, float iconWidth, float labelWidth);

/// One of the five boxes: closed, open with its gold, or open and grey. It knows nothing of requests.
class LDmdBoxCell : public FromLayout<LDmdBoxCell, "DmdBoxCell.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_DIAMOND_BOX_TAPPED = "EVENT_DIAMOND_BOX_TAPPED";

    Property<unsigned> type, cash, position;
    Property<bool> isSelect, isOpen, isGreyPlaying;
    Property<Ref<mlib::MSprite>> spriteBox;
    Property<Ref<engine::Sprite>> spriteDiamond;
    Property<Ref<engine::Label>> lblCash;
    Point DiamondOldPos, LblOldPos;

    void reloadData();
    void ElementsEffect(float distance, float duration);
    void playBoxAnimation(bool grey);
    void elementsRestore();
    void setHasOpenedPOs();

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void showImage(const char* frame);
    void onTapped();
};

/// Five mystery boxes of cash: each turn one is opened for free, which shows what all of them hold, and the chosen one
/// may be bought for the turn's price.
class LDiamondBoxView : public FromLayout<LDiamondBoxView, "DiamondBoxView.ccbi">, public mlib::MEventDispatcher {
public:
    Property<Ref<engine::Label>> lblLeftTime, lblCash, lblDes;
    Property<Ref<engine::Sprite>> TimerSprite, DiamondSprite;
    Property<Ref<engine::Button>> btnWish;
    std::array<Ref<LDmdBoxCell>, 5> cells;

    void getOperationalActivities();
    void reloadData();
    void openDiamondBox(unsigned position);
    void playOpenBoxAnimation(unsigned index);
    void playAllBoxsEffect();
    void countDown();
    long getLeftTime() const;
    std::optional<unsigned> getCostByCount(int turn) const;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onBoxTapped(LDmdBoxCell* cell);
    void onWishTapped();
    void startCountDown();

    bool isActive = true;
    unsigned selectedBox = 0;
    unsigned openedIndex = 0;
    bool actedThisVisit = false;
    bool isAnimating = false;
    unsigned endTime = 0;
};
