#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LBraveArenaCardViewSmall;
class LUserBraveArenaOpponent;

/// One side of the brave arena's look before a fight: the captain and four more. Taps on the player's own side open
/// the choice of cards.
class LBraveArenaFightBandView : public InLayout<LBraveArenaFightBandView> {
public:
    /// The run's LUserBraveArenaSelf, or an LUserBraveArenaOpponent.
    engine::Object* userBraveArena() const { return side; }
    void userBraveArena(engine::Object* newSide);

    void reloadData();
    /// Free icons show their plus only on the player's side.
    template <class Cards>
    void updateCardsExceptCaptain(Cards cards, bool offersAdding);
    LUserBraveArenaOpponent* getOpponent() const;
    void onFightCardViewTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Object> side;
    Ref<LBraveArenaCardViewSmall> viewCardCaptain;
    std::array<Ref<LBraveArenaCardViewSmall>, 4> cardViews;
};

/// The run's team against a stage's opponent, before the fight.
class LBraveArenaFightView : public FromLayout<LBraveArenaFightView, "BraveArenaFightView.ccbi">, public LMainSceneTab {
public:
    Property<Ref<LUserBraveArenaOpponent>> userOpponent;

    void onTabShown() override {}
    void reloadData() override;
    /// Centres a name and its level in their box.
    void adjustInfo(engine::Layer* box, engine::Label* first, engine::Label* second);
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();
    void onFightTapped();

    Ref<engine::Label> lblTitle, lblSelfNickname, lblSelfLevel, lblSelfAbility, lblOppoNickname, lblOppoLevel;
    Ref<LBraveArenaFightBandView> viewBandSelf, viewBandOppo;
    Ref<engine::Layer> layerSelfInfo, layerOppoInfo;
    Ref<engine::Button> btnFight;
};
