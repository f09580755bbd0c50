#pragma once

#include <string>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "mlib/ccext/MControl.h"

class LCardViewSmall;
class LReward;
class LUserCard;

/// The protect event's page: the day's signing of the protection and the days protected in a row, the award that a
/// full run earns, and the day's raids of rogues, each with its coins, its cool-down and the gift that a won raid
/// leaves. It is the events hub's fifth page and main-scene tab 68.
class LProtectTinaView : public FromLayout<LProtectTinaView, "ProtectTinaView.ccbi", mlib::MControl> {
public:
    Property<int> reward_index{-1};
    Property<bool> isShowEffect;
    /// The card of a card gift's icon.
    LUserCard* userCard() const;
    void userCard(LUserCard* card);

    /// Redraws the whole page from the client state.
    void reloadData();
    void changeBtn();
    void adjust();
    void openEffect();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    Property<Ref<engine::Sprite>> tipIcon, goldIcon, btnBg, cardView, rewardBg;
    Property<Ref<engine::Layer>> mask;
    Property<Ref<engine::Label>> lblText, lblLeftTimes, goldNum, giftWords, text1, text2, result, title, rewardID,
        showTimeText, showTime;
    Property<Ref<engine::Scale9Sprite>> bg1, bg2, spriteNumber;
    Property<Ref<engine::Node>> effectNode, labelNode, specialEffect;
    Property<Ref<engine::Button>> getRewardBtn, protectBtn, rewardBtn, btn1, btnProp;
    Property<Ref<LCardViewSmall>> cardCellView;

private:
    void bind(engine::Bindings& layout) override;
    void onProtectTina();
    void onGetProtectReward();
    void onGetReward();
    void onBtnClicked_1(engine::Control* sender, engine::ControlEvent event);
    void onBtnClicked_2(engine::Control* sender, engine::ControlEvent event);
    void countTime();
    void run();
    void updatedKillMonsterTime();
    void refresh();
    void showRaids();
    void showGift();
    void claimGift();
    void startRaid();
    void playProtectButtonEffect();
    /// The rotating glow behind the protect button, with its sound every 2 s.
    void rotateButtonBackground();
    LReward* giftReward(unsigned type, unsigned value);

    /// Held by the claim of a gift under way.
    RequestLock claimingGift;
    Ref<LUserCard> userCard_;
};
