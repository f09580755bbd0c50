#pragma once

#include <array>
#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LScene.h"

namespace engine {
class Scene;
}
class LBattleCardView;
class LBattleView;
class LReward;

/// One whole cards duel: the two rows of five cards, the defender that each round brings forward, the player's answer
/// by dragging or tapping against a count-down, the fight and its playback, and the result. It builds everything from
/// the duel record of the client state, so a duel left when the game closed goes on where it stood.
class CardsDuelScene : public FromLayout<CardsDuelScene, "CardsDuelScene.ccbi", LScene> {
public:
    static constexpr unsigned CARDS = 5;
    static constexpr unsigned NO_CARD = 99;
    /// The attacker of a round whose time ran out: the server chooses.
    static constexpr unsigned NO_CHOICE = 66;
    enum Phase : unsigned { BEFORE_FIRST_ROUND = 1, CHOOSING = 2, FIGHTING = 3 };
    using Row = std::array<Ref<LBattleCardView>, CARDS>;

    static engine::Scene* scene();
    CardsDuelScene();

    void actByStatus();
    void initBeforeRound();
    /// Shows both rows as the duel record has them.
    void reloadData();
    void showStartEff();
    void showEffBeforeRound();
    void showDlgAfterOppoReady();
    /// Also the round's timer.
    void countDown();
    void setDragableCards();
    /// An unplayed defender, drawn at random; null when none is left.
    LBattleCardView* getRdmCard() const;
    void popupCard(unsigned slot);
    void popDownCard();
    void setFightBtn(LBattleCardView* card);
    /// Where a card of the row stands on the fight spot of its side, in its row's space.
    Point getFightPos(bool isAttacker) const;
    Point getBgPosition(unsigned step) const;
    void setHolderPos();
    /// Sends the round of `atkIndex` and `defIndex`; `moveCard` brings the attacker to the spot once it is fought.
    void fight(bool moveCard);
    void flipEnemyCard();
    void showEffAfterRound();
    void commitDuelResult();
    void showRewards(Array<LReward> rewards);
    void restoreBattleSpeed();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    Property<Ref<LBattleView>> viewBattle;
    Property<Ref<engine::Layer>> layerAtks, layerDefs, layerShow;
    Row atkCards, defCards;
    Property<Ref<engine::Label>> lblDetail, lblLeftTime;
    Property<Ref<engine::Button>> btnStart, btnLeave, btnShowDetail, btnDisableAll, btnFight;
    Property<Ref<engine::Sprite>> spriteAtkHolder, spriteDefHolder;

    Property<unsigned> phase{BEFORE_FIRST_ROUND};
    Property<unsigned> raisedIndex{NO_CARD};
    Property<unsigned> atkIndex, defIndex;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onStartTapped();
    void onShowDetailTapped();
    void onLeaveTapped();
    void onFightTapped();
    void onCardDropped(LBattleCardView* card);
    void onCardMoved(LBattleCardView* card);
    void onCardTapped(LBattleCardView* card);
    void onFightEnded();
    void startCountDown();
    void stopCountDown();
    void showCardDetail(LBattleCardView* card);
    void leaveDuel();
    /// The conversation of the guide, and the one that follows when it closes.
    void converse(unsigned conversation, engine::Node* target, std::function<void()> next = {});
    bool isGuidePending() const;
    void keepCountDownFlag(bool running);
    LBattleCardView* raisedCard() const;

    std::vector<Point> atkHomePositions, defHomePositions;
    Ref<LBattleCardView> atkFightView, defFightView;
    bool isFirstMove = true;
    long roundStartTime = 0;
    bool isStartEffectRunning = false;
};
