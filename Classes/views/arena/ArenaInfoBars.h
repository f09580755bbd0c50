#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/users/LUserActionBar.h"

/// The ladder's strip: the attacks left today and the badges, with a button that buys one more attack.
class LInfoBarForArena : public FromLayout<LInfoBarForArena, "InfoBarForArena.ccbi"> {
public:
    void reloadData();
    void onBuyTapped();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lblLeftTimes, lblBadge, lblTheme;
    Ref<engine::Sprite> spriteBadgeIcon;
    Ref<engine::Button> btnBuy;
    Ref<engine::Layer> placehoder;
};

/// The bar that an opponent's row slides in: its button leads to the team before the fight, or buys an attack when
/// none is left.
class LInfoBarForArenaFight : public FromLayout<LInfoBarForArenaFight, "InfoBarForArenaFight.ccbi", LUserActionBar> {
public:
    engine::Button* btnFight() const { return fightButton; }
    engine::Node* getNewbieTarget() override { return fightButton; }

    void onFightTapped();
    /// Slides out and leaves.
    void hide();
    void gotoBandConfirm();

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Button> fightButton;
};
