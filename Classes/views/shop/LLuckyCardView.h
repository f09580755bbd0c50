#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MGrid;
}
class LLuckyUnit;
class LReward;
class LShopConfigSpec;

/// A bought card bag: nine cards are shown, turned over and shuffled, and the player draws one. The server has fixed
/// what lies at each position; the shuffle only hides which card has which.
class LLuckyCardView : public FromLayout<LLuckyCardView, "LuckyCardView.ccbi">, public mlib::MEventDispatcher {
public:
    /// The guide points at it.
    Property<Ref<engine::Button>> btnStart;

    /// The cards themselves are read from the player's bag; `bagRewards` only tells how many there are.
    void setRewards(Array<LReward> bagRewards, unsigned bagItemId, const std::string& name);

    void onEnter() override;
    void onExit() override;

private:
    static constexpr size_t COLUMNS = 3;
    static constexpr size_t CARD_COUNT = COLUMNS * COLUMNS;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAgainTapped();
    void onAwayTapped();

    void showCards();
    LLuckyUnit* createUnit(unsigned index);
    void resetRewards(size_t count);
    void showButtons();
    void showPrice();
    void playCardEffect(LLuckyUnit* unit, bool show);
    /// Those whose position the bag holds and that are drawn, or not.
    Array<LLuckyUnit> unitsDrawn(bool drawn) const;

    void readyForDraw();
    void shuffleCard();
    engine::Action* shuffleOf(size_t index) const;
    void revealDrawnCards();
    void startPicking();
    void onUnitTapped(LLuckyUnit* unit);
    void onCardDrawn();
    void FlipOther();
    void offerAnotherDraw();
    void setAllIgnoreTap(bool ignore);

    void offerCouponOrCash(const LShopConfigSpec& item);
    void offerCash(unsigned price);
    void drawAgain(bool withCoupon);
    void finishCardBag();
    void close();

    Ref<engine::Button> btnScreen;
    Ref<mlib::MGrid> grid;
    Ref<engine::Label> lblBagName;
    Ref<engine::Button> btnConfirm;
    Ref<engine::Button> btnAway;
    Ref<engine::Label> lblShuffle;
    Ref<engine::Label> lblFinish;
    Ref<engine::Node> layerAgain;
    Ref<engine::Label> lblCostValue;
    Ref<engine::Node> layerCoupon;
    Ref<engine::Label> lblRemainCash;

    unsigned itemId = 0;
    /// By position; null where the bag has none.
    std::vector<Ref<LReward>> rewards;
    Array<LLuckyUnit> units;
    std::array<Point, CARD_COUNT> slotPositions;
    std::array<Point, COLUMNS> rowCentres;
    Point gridCentre;
    bool firstShuffle = true;
    Ref<LLuckyUnit> markNewBieFlagNode;
};
