#pragma once

#include <vector>

#include "Classes/module/LGuildBossStatus.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class ProgressTimer;
}
namespace mlib {
class MRemoteSprite;
}

/// A summoned guild boss at an altar: its health, its life, the member's cool-down, the price of an attack at once, and
/// once it is dead or gone whether it fell. The damages of the members' latest hits float over it.
class LGuildBossView : public InLayout<LGuildBossView>, public mlib::MEventDispatcher {
public:
    /// The boss is dead or gone and its day still runs.
    static constexpr const char* EVENT_REFRESH_GUILD_BOSS = "EVENT_REFRESH_GUILD_BOSS";
    /// The boss is dead or gone and its day is over.
    static constexpr const char* EVENT_GUILD_BOSS_COMPLETE = "EVENT_GUILD_BOSS_COMPLETE";

    LGuildBossStatus* boss() const { return boss_; }
    /// Does not reload.
    void boss(LGuildBossStatus* status) { boss_ = status; }
    void reloadData();
    void showDamageEff(std::vector<unsigned> damages);
    void countDown();

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void reloadAtkInfo();
    void onAttackTapped();
    void onBuyTapped();
    void buy();
    void fight();
    void showKilledAlert();
    /// Refreshes the statuses, then goes on with the altar's fresh boss; a boss already killed only says so.
    void refreshThen(std::function<void(LGuildBossView*)> next);

    Ref<LGuildBossStatus> boss_;
    bool isLifeOver = false;
    bool isAtkReady = false;
    bool isDayOver = false;

    Ref<mlib::MRemoteSprite> spriteBoss;
    Ref<engine::Label> lblDes, lblProgress, lblLifeDes, lblLifeTime, lblCost, lblCDTime, lblAtk, lblKill;
    Ref<engine::Layer> layerAtk, layerCost, layerCd, layerKill;
    Ref<engine::ProgressTimer> progressHP;
    Ref<engine::Sprite> spriteCost, spriteKill;
    Ref<engine::Button> btnAttack;
};

namespace guildboss {
/// Percent of the health left, 0 for a boss without a maximum.
float hpPercent(long long hpLeft, long long hpMax);
}  // namespace guildboss
