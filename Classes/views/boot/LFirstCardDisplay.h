#pragma once

#include <array>

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

/// The carousel of the three starter heroes. A swipe, or a tap on a name beside the middle one, brings in the
/// neighbour: backgrounds cross-fade, the pictures slide along the slider's slant and the name plates move one place.
class LFirstCardDisplay : public FromLayout<LFirstCardDisplay, "FirstCardDisplay.ccbi"> {
public:
    static constexpr int ROLE_COUNT = 3;

    /// A starter that the list lacks stands as its first; 0 without a list.
    static unsigned getCardIDForIndex(unsigned index);
    unsigned getCurCardId() const { return getCardIDForIndex(static_cast<unsigned>(curIndex)); }
    /// Back to the first hero, at once.
    void reset();
    /// Ignored while a switch is under way.
    void switchRole(bool next, float duration);
    void fixTouchPriority(int priority);

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    /// Where a name plate can stand; the outer two are out of sight.
    enum NamePlace { OUTER_NEXT, NEXT, CENTRE, PREVIOUS, OUTER_PREVIOUS, PLACE_COUNT };

    struct Portrait {
        Ref<engine::Sprite> background;
        Ref<engine::Sprite> role;
        void show(int index) const;
    };
    /// Its button's tag is 100 times its place plus the index of its hero.
    struct NamePlate {
        Ref<engine::Layer> layer;
        Ref<engine::Button> button;
        Ref<engine::Sprite> name;
        void assign(int place, int index) const;
    };
    /// A slanted line along which something slides.
    struct Track {
        Point home;
        Point reach;
        Point entry(bool next) const { return next ? home + reach : home - reach; }
        Point exit(bool next) const { return entry(!next); }
    };

    static int getSwitchRoleIndex(bool next, int index);
    static int getSwitchPosition(bool next, int position);

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void initValuesForSwitchRole();
    void switchRole_Role(bool next, float duration, int index);
    void switchRole_Name(bool next, float duration, int index);
    void onNameTapped(engine::Control* sender);

    /// The one on show, and the one that the next switch brings in.
    Portrait shown;
    Portrait spare;
    Ref<engine::Sprite> spriteSlider;
    Ref<engine::Node> nodeNamePreHolder;
    std::array<NamePlate, 4> plates;

    Track roleTrack;
    Track sliderTrack;
    std::array<Point, PLACE_COUNT> namePositions;
    Point touchBeganPos;
    int curIndex = 0;
    bool isSwitching = false;
};
