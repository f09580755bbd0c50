#pragma once

#include <functional>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace engine {
class BitmapLabel;
class ProgressTimer;
}  // namespace engine
namespace mlib {
class MRemoteSprite;
}

/// The world boss hub's attack pane: the boss of the running or next window of the schedule, the count-down to its
/// start or end, and once the player has found a boss its strength, hit points, life, the attacks left and the
/// cool-down between two, with the button to the fight or to buy an attack.
class LAttackWorldBoss : public InLayout<LAttackWorldBoss>, public LMainSceneTab {
public:
    Property<Ref<mlib::MRemoteSprite>> spriteBossImage;
    Property<Ref<engine::Label>> lblBossName, lblAttackBossTip, lblRemainTimeTip, lblInvasionRemainingTimeValue;
    Property<Ref<engine::Layer>> layerTips, layerShowDetail, layerProgress, layerAttackChances, layerCDTime;
    Property<Ref<engine::Scale9Sprite>> spriteBg;
    Property<Ref<engine::BitmapLabel>> lblBattleValue;
    Property<Ref<engine::ProgressTimer>> lblRemainingBloodProgress;
    Property<Ref<engine::Label>> lblPrograssBarValue, lblRemainingTimeValue, lblAttackChanges, lblCDTimeValue;
    Property<Ref<engine::Button>> btnAttack;

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

    void updatedKillBossTime(float elapsed);
    void updatedRemainingBossTime(float elapsed);
    void updatedCDTime(float elapsed);

    /// Asks whether to buy one more attack for its price, buys it when the player agrees and has the cash, and then
    /// runs `afterPurchase`. The boss's hub and the friends' help list both offer it so.
    static void offerBoughtAttack(std::function<void()> afterPurchase);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAttackTapped();
    void offerAttack();

    void stopTimers();
    void showBoss(unsigned bossId);
    void showAlive();
    void showAttacks();
    void showLifeLeft();
    void layOutTips();

    int eventCountDown = 0;
    int bossTimeLeft = 0;
    int cdTimeLeft = 0;
    bool isEventRunning = false;
};
