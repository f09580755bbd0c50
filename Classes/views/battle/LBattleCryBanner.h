#pragma once

#include <string>

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Label;
}
class LBattleView;
class LBattlecry;
class LCardViewSmall;
class LUserSpirit;

/// Shows a spirit with the bonuses of its battle cries, on its own side's half of the screen.
class LBattleCryBanner : public FromLayout<LBattleCryBanner, "BattleCryBanner.ccbi"> {
public:
    /// The battle that waits for the cry. Without one the field is not dimmed, and nothing follows.
    Property<Weak<LBattleView>> battleView;

    /// `next` cries afterwards; it may be null.
    void playBattleCry(LUserSpirit* spirit, LUserSpirit* next);
    void reloadData() {}

private:
    struct Half {
        Ref<engine::Node> holder, node, placeholderLabel;
        Ref<LCardViewSmall> cardView;
        float cardScale = 1;

        void bind(engine::Bindings& layout, const std::string& side);
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showSpirit(const Half& half, LUserSpirit* spirit);
    void showBonus(const Half& half, const LBattlecry* cry, float start);
    void dimUntil(float seconds, LUserSpirit* next);

    Half own, opposing;
    Ref<engine::Label> lblBattleCryNameTpl, lblBattleCryValueTpl;
    Ref<engine::LayerColor> layerMask;
};
