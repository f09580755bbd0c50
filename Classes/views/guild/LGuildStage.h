#pragma once

#include "Classes/views/common/View.h"

class LTabTopForFunction;
class MScrollView;

/// A member's home in the guild: the buildings on a map, each leading to its page. The shrine and the academy stay
/// locked below their opening level. The guild is asked for again every 30 seconds.
class LGuildStage : public FromLayout<LGuildStage, "GuildStage.ccbi"> {
public:
    void reloadData();
    /// The notice lanterns.
    void tick();
    void refreshGuildData(float elapsed);
    static void adjustName(engine::Scale9Sprite* nameBG, engine::Label* label);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onGreatHallTapped();
    void onShrineTapped();

    Ref<LTabTopForFunction> tabTop;
    Ref<MScrollView> viewScroll;
    Ref<engine::Layer> layerStage;
    Ref<engine::Button> btnGreatHall, btnShop, btnShrine, btnResearch, btnBulletin, btnGate, btnBattle;
    Ref<engine::Button> btnShrineDisable, btnResearchDisable;
    Ref<engine::Scale9Sprite> spriteGreatHallNameBG, spriteShopNameBG, spriteShrineNameBG, spriteResearchNameBG,
        spriteBulletinNameBG, spriteGateNameBG, spriteBattleNameBG;
    Ref<engine::Label> lblGreatHallName, lblShopName, lblShrineName, lblResearchName, lblBulletinName, lblGateName,
        lblBattleName;
    Ref<engine::Label> lblGreatHallLevel, lblShopLevel, lblShrineLevel, lblResearchLevel, lblBulletinLevel,
        lblGateLevel, lblBattleLevel;
    Ref<engine::Sprite> spriteGreatHallNotify, spriteShrineNotify, spriteBulletinNotify;
};
