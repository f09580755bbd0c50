#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

namespace engine {
class ProgressTimer;
}
class LBraveArenaFighter;
class LCardViewMedium;
class LCardViewSmall;
class LUserBraveArenaSelfCard;

// The brave arena's card icons: wounds stay from fight to fight, so each shows what health is left.

/// A small icon of either side's card, or an empty place with a plus. Its button posts
/// EVENT_BRAVE_FIGHT_CARD_VIEW_TAPPED on the icon.
class LBraveArenaCardViewSmall : public InLayout<LBraveArenaCardViewSmall>, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_BRAVE_FIGHT_CARD_VIEW_TAPPED = "event_brave_fight_card_view_tapped";

    /// An LUserBraveArenaSelfCard or an LUserBraveArenaOpponentCard; anything else shows an empty place.
    engine::Object* userBraveArena() const { return shown; }
    void userBraveArena(engine::Object* card);
    void setAddVisible(bool visible);
    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Object> shown;
    Ref<engine::Sprite> spriteBG, spriteCaptain, spriteDeath, spriteAdd, spriteHPBG;
    Ref<LCardViewSmall> viewCard;
    Ref<engine::Layer> layerHPLevel;
    Ref<engine::ProgressTimer> progHP;
    Ref<engine::Label> lblLevel;
};

/// A place of the brave arena's formation that can be dragged. It draws itself when it enters the stage.
class LBraveArenaCardViewMedium
    : public FromLayout<LBraveArenaCardViewMedium, "BraveArenaCardViewMedium.ccbi", mlib::MControl> {
public:
    Property<Ref<LUserBraveArenaSelfCard>> braveArenaCard;
    Property<bool> isDisabled;

    void setSelect(bool selected);
    void setSlotVisible(bool visible);
    void setLevelHPVisible(bool visible);
    void reloadData();
    void onEnter() override;

    engine::Layer* levelAndHealth() const { return layerHPLevel; }

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LCardViewMedium> viewCard;
    Ref<engine::Sprite> spriteSlot, spriteSelected, spriteCaptain, spriteHPBG;
    Ref<engine::Layer> layerHPLevel;
    Ref<engine::ProgressTimer> progHP;
    Ref<engine::Scale9Sprite> spriteLvBG;
    Ref<engine::Label> lblLevel;
};

namespace arena {
/// The health bar's share, in percent: never less than a sliver, so that even the fallen show one.
float shownHealth(const LBraveArenaFighter& card);
}  // namespace arena
