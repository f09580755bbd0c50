#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class LCardViewSmall;
class LReward;
class LUserEquipCard;

/// An equipment slot, 100 by 100: the icon, the item's level, and a bobbing arrow when the player can improve it.
class LCardViewSmallRichDisplay : public FromLayout<LCardViewSmallRichDisplay, "CardViewSmallRichDisplay.ccbi"> {
public:
    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Sprite>> spriteLvBg;
    Property<Ref<engine::Sprite>> spriteArrow;
    Property<Ref<engine::Layer>> layerLv;
    Property<Ref<engine::Label>> lblLevel;

    LReward* reward() const { return shownReward; }
    /// Draws it too.
    void reward(LReward* newReward);
    void reloadData();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showProgressOf(LUserEquipCard* equip);

    Ref<LReward> shownReward;
    Point arrowHome;
};
