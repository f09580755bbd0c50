#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/ccext/MControl.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class LCardViewMedium;
class LUserCard;
class LUserFormation;

/// One place of a team, 168 by 196: the card's portrait, its level and its signs. It can be tapped and dragged.
class LUserCardViewMedium : public FromLayout<LUserCardViewMedium, "UserCardViewMedium.ccbi", mlib::MControl> {
public:
    // Drawn by `reloadData`, and on entering the stage.
    Property<Ref<LUserCard>> card;
    Property<bool> isDisabled;

    Property<Ref<engine::Sprite>> spriteSlot;
    Property<Ref<engine::Layer>> layerCard;
    Property<Ref<LCardViewMedium>> viewCard;
    Property<Ref<engine::Layer>> layerLevel;
    Property<Ref<engine::Scale9Sprite>> spriteLvBG;
    Property<Ref<engine::Label>> lblLv;
    Property<Ref<engine::Sprite>> spriteCaptain;
    Property<Ref<engine::Sprite>> sripteFriend;
    Property<Ref<engine::Sprite>> spriteDisabled;
    Property<Ref<engine::Sprite>> spriteSelected;
    Property<Ref<engine::Label>> lblSelectCard;

    void reloadData();
    /// The same, with the captain of the arena's defence.
    void reloadDataForDefenceFormation();
    void hideAll();
    void showNormalEmpty();
    void setSelectCardHintVisible(bool visible);
    void setSlotVisible(bool visible);
    void setLevelBGVisible(bool visible);

    void onEnterTransitionFinished() override;

protected:
    /// Draws the card, with the captain's sign when it captains `team`.
    void showAsMemberOf(const LUserFormation* team);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};
