#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "mlib/c++/Json.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LHttpResponse;
class LReward;

/// One of the seven chests that a duel's winner chooses from; a chest that somebody has taken is greyed and masked.
class LDuelRwdCardView : public FromLayout<LDuelRwdCardView, "DuelRwdCardView.ccbi">, public mlib::MEventDispatcher {
public:
    Property<Ref<LReward>> reward;
    Property<bool> hasReceived{true};
    Property<bool> isSelect;
    /// From 1.
    Property<unsigned> posittion;

    void reloadData();

    Property<Ref<LCardViewMedium>> viewCard;
    Property<Ref<engine::Sprite>> spriteMask, spriteSelected;
    Property<Ref<engine::Label>> lblNum;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onTapped();
};

/// The winner's choice of one of the seven chests that all players share, against a count-down after which the server
/// chooses. Taking a chest leads to the duel's page of the events hub.
class LDuelRcvRwdView : public FromLayout<LDuelRcvRwdView, "DuelRcvRwdView.ccbi">, public mlib::MEventDispatcher {
public:
    /// Posted by a chest on itself when it is tapped.
    static constexpr const char* EVTNT_TAP_DUEL_REWARD = "EVTNT_TAP_DUEL_REWARD";
    static constexpr unsigned CHESTS = 7;

    LDuelRwdCardView* selectCard() const { return selectCard_; }
    void selectCard(LDuelRwdCardView* cell) { selectCard_ = cell; }

    void getDuelFrags();
    /// Marks the chests that the array names, by their positions from 1; other numbers are passed over.
    void parseRcvFrags(JsonView taken);
    void reloadData();
    /// Also the timer.
    void countDown();
    bool isShowDetail() const;
    /// Position 0 with a time-out lets the server choose.
    void rcvDuelReward(unsigned position, bool timedOut, unsigned type, unsigned value, unsigned amount);

    void onEnter() override;
    void onExit() override;

    std::array<Ref<LDuelRwdCardView>, CHESTS> cards;
    Property<Ref<engine::Label>> lblDes, lblLeftTime, lbmfLeftTimeNum;
    Property<Ref<engine::Button>> btnDetail, btnAward;

private:
    void bind(engine::Bindings& layout) override;
    void onCellTapped(LDuelRwdCardView* cell);
    void onDetailTapped();
    void onAwardTapped();
    /// Gives each chest its reward from the array, in order; a chest beyond its end keeps none.
    void fillRewards(JsonView rewards);
    void startCountDown();
    void stopCountDown();
    void onRewardReceived(LHttpResponse& reply, bool timedOut);

    std::array<bool, CHESTS> received{};
    LDuelRwdCardView* selectCard_ = nullptr;
    long countDownStart = 0;
};
