#pragma once

#include "Classes/views/battle/BattleHostScene.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine
class LGuildBossRewardView;
class LReward;

/// One attack on the guild's boss at the altar of `LMemory::selectGuildBoss`, with the renown that it drops counted on
/// screen, and its result. Every way out leads to the guild's shrine.
class GuildBossScene : public FromLayout<GuildBossScene, "GuildBossScene.ccbi", BattleHostScene> {
public:
    static engine::Scene* scene();

    Property<Ref<engine::Label>> lblRenown;
    Array<LReward> rewards() const { return rewards_; }
    void rewards(Array<LReward> newRewards) { rewards_ = newRewards; }

    void reloadData();
    void onEnter() override;
    void onEnterTransitionFinished() override;

protected:
    LHttpRequest* createFightRequest() override;
    void onFightReply(LHttpResponse& reply) override;
    void leave() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onFightEnded();
    /// As the frame's `fight`, but a killed or escaped boss, and any other refusal, lead to the shrine.
    void attack();
    void onAttackFailed(LHttpResponse& reply);

    Array<LReward> rewards_;
    unsigned renownGot = 0;
    /// Made with the scene, so that the frame that ends the fight only fills it in.
    Ref<LGuildBossRewardView> result;
};

class LGeneralRewardView;
class LGuildBossStatus;
class LRewardView;

/// The result of an attack on the guild's boss: the banner, then the renown, the damage and the total damage, with
/// the rewards of a victory or the boss's health and remaining life after a defeat. It leads to the shrine.
class LGuildBossRewardView : public FromLayout<LGuildBossRewardView, "GuildBossRewardView.ccbi">,
                             public mlib::MEventDispatcher {
public:
    Property<Array<LReward>> rewards;
    Property<Ref<LGuildBossStatus>> boss;
    Property<unsigned> renown;
    Property<unsigned> damage;
    Property<unsigned> totalDamage;
    Property<bool> won;

    void reloadData();
    void countDown();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();
    void tick(float elapsed);

    Ref<engine::Button> btnClose;
    Ref<LGeneralRewardView> viewGeneral;
    Ref<engine::Layer> viewVictory, viewDefeat;
    Ref<engine::Label> lblRenownV, lblDamageV, lblTotalDmgV, lblRenown, lblDamage, lblTotalDmg, lblHpLeft, lblLeftTime;
    Ref<LRewardView> viewReward;
};
