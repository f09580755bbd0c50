#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MEvent;
class MGrid;
}  // namespace mlib
class LCardViewSmall;
class LControlButton;
class LDialogView;
class LOtherUser;
class LUserFormation;
class LUserSpirit;

/// What the team check's fight button starts, and what its opener has put into the client state for that.
enum FightType : unsigned {
    FIGHT_NONE = 0,
    FIGHT_CAMPAIGN = 1,    ///< `curStage`
    FIGHT_ARENA = 2,       ///< `opponent`
    FIGHT_PROTECT = 4,     ///< `protectTinaBattleMap` and `protectTinaLegoinId`
    FIGHT_WORLD_BOSS = 5,  ///< `worldBossOwner`
    FIGHT_FAIRYLAND = 6,
    FIGHT_GUILD_BOSS = 7,  ///< `selectGuildBoss`
};

/// The last look at the main formation before a fight. Cards change places by dragging; the new order is not saved
/// here, but travels with the fight's request.
class LBandAdjustmentView : public FromLayout<LBandAdjustmentView, "BandAdjustmentView.ccbi">, public LMainSceneTab {
public:
    /// Borrows the helper's captain, or nobody's, and pushes the check. LCandidatesView::offer lets the player choose.
    static void open(unsigned fightType, LOtherUser* helper = nullptr);

    Property<unsigned> type;  ///< A FightType, set right after the push.
    Property<Ref<LUserSpirit>> spiritCard;

    void reloadData() override;
    void onTabShown() override;
    void onEnterTransitionFinished() override;

private:
    // LBandAdjustmentView.cpp
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showCards(const LUserFormation& formation);
    void showCaptainSkills(const LUserFormation& formation);
    void showSpirit();
    void onTroopDragged(mlib::MEvent* event);
    void onSpiritCoverTapped();
    void teachDragging();
    void pointAtFight();
    engine::Node* createFinger(engine::Node* stage) const;

    // LBandAdjustmentViewFight.cpp
    void onFightTapped();
    static void startCampaignFight();
    static void confirmFightArena();
    static void enterFairyLand();

    Ref<mlib::MGrid> grid, gridBandBg;
    Ref<engine::Label> lblCaptain, lblArenaCaptain, lblFriendCaptainSkill, lblSpiritLv;
    Ref<engine::Button> btnFight, btnTransmit;
    Ref<engine::Layer> layerArena, layerBattle, layerSpirit;
    Ref<engine::Node> placeholderNewbie;
    Ref<LCardViewSmall> viewCard;
    Ref<LControlButton> btnCover;
    Ref<engine::Sprite> spritLock;
    Weak<LDialogView> newbieDialog;
    std::vector<Ref<engine::Scale9Sprite>> slotBackgrounds;
};
