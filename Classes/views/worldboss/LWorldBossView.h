#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LAttackWorldBoss;
class LTabTop;
class LWorldBossRankEntryView;

/// The world boss's hub, tab 73: the attack pane and the contribution ranking behind two tabs, the rules and the way
/// home. Each pane loads its own data.
class LWorldBossView : public FromLayout<LWorldBossView, "WorldBossView.ccbi">, public LMainSceneTab {
public:
    enum WorldBossEnum : unsigned { ATTACK = 0, CONTRIBUTE_RANK = 1 };

    Property<WorldBossEnum> curMod{ATTACK};
    Property<Ref<engine::Button>> btnWorldBoss, btnContributeRank, btnClose;
    Property<Ref<LAttackWorldBoss>> attackWorldBoss;
    Property<Ref<LWorldBossRankEntryView>> viewRankEntry;
    Property<Ref<LTabTop>> tabTop;

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onWorldBossTapped();
    void onContributeRankTapped();
    void onCloseTapped();
    void onTipsTapped();
};
