#pragma once

// The pieces that card rows are put together from. Each binds the members of one piece in assets/layouts/cardlist
// and draws them from a card; `WithParts` mixes them into a row or a content layer.

#include <string>

#include "Classes/utils/CardLooks.h"
#include "Classes/views/cardlist/CardListRules.h"
#include "Classes/views/common/View.h"

class LCardViewSmall;

namespace cardlist {

inline constexpr Color3 COLOR_REFUSED{255, 12, 12};
inline constexpr Color3 COLOR_ALLOWED{100, 255, 118};

/// Empty for a card without a table row.
std::string nameOf(const LUserCard* card);
/// What breaking the card down yields; equipment yields nothing.
unsigned breakDownOutput(const LUserCard* card);
/// Shows the gem set into the equipment, or hides the view.
void showGem(LCardViewSmall* view, const LUserCard* card);
void showVerdict(engine::Label* label, Verdict verdict, Color3 allowed = COLOR_ALLOWED, Color3 refused = COLOR_REFUSED);

/// Health and attack, with gear.
struct TotalsPart {
    Property<Ref<engine::Label>> lblHP;
    Property<Ref<engine::Label>> lblAttack;

    void bindPart(engine::Bindings& layout);
    void showPart(LUserCard* card);
};

/// A mark for each piece of gear and the mount, on a border in its grade's colour.
struct GearPart {
    Property<Ref<engine::Sprite>> spriteStatusWeaponOn;
    Property<Ref<engine::Sprite>> spriteStatusArmorOn;
    Property<Ref<engine::Sprite>> spriteStatusNecklaceOn;
    Property<Ref<engine::Sprite>> spriteStatusMountOn;
    Property<Ref<engine::Sprite>> spriteStatusWeaponBorder;
    Property<Ref<engine::Sprite>> spriteStatusArmorBorder;
    Property<Ref<engine::Sprite>> spriteStatusNecklaceBorder;
    Property<Ref<engine::Sprite>> spriteStatusMountBorder;

    void bindPart(engine::Bindings& layout);
    void showPart(LUserCard* card);
};

struct LockPart {
    Property<Ref<engine::Sprite>> spriteStatusLockOn;

    void bindPart(engine::Bindings& layout);
    void showPart(LUserCard* card);
};

/// The sign of the line-up that holds the card.
struct BandPart {
    /// Which line-up the sign is about, a `lutils::BandKind`.
    Property<unsigned> bandCellFlag{lutils::BAND_ANY};
    Property<Ref<engine::Sprite>> spriteStatusInBandOn;
    Property<Ref<engine::Layer>> layerStatusInBand;

    void bindPart(engine::Bindings& layout);
    void showPart(LUserCard* card);
};

struct SupplyPart {
    Property<Ref<engine::Label>> lblSupply;

    void bindPart(engine::Bindings& layout);
    void showPart(LUserCard* card);
};

/// The experience that the card gives as an enhance material.
struct MaterialExpPart {
    Property<Ref<engine::Label>> lblExp;

    void bindPart(engine::Bindings& layout);
    void showPart(LUserCard* card);
};

/// The attribute of a piece of equipment.
struct AttributePart {
    Property<Ref<engine::Sprite>> spritePropertyIcon;
    Property<Ref<engine::Label>> lblPropertyValue;

    void bindPart(engine::Bindings& layout);
    void showPart(LUserCard* card);
};

/// Whether a piece of equipment is worn and drilled, and its gem.
struct EquipMarksPart {
    Property<Ref<engine::Sprite>> spriteStatusEquipOn;
    Property<Ref<engine::Sprite>> spriteStatusGemOn;
    Property<Ref<LCardViewSmall>> mountGemView;

    void bindPart(engine::Bindings& layout);
    void showPart(LUserCard* card);
};

template <class Base, class... Parts>
class WithParts : public Base, public Parts... {
protected:
    void bind(engine::Bindings& layout) override {
        Base::bind(layout);
        (Parts::bindPart(layout), ...);
    }
    void showCard(LUserCard* card) override {
        Base::showCard(card);
        (Parts::showPart(card), ...);
    }
};

}  // namespace cardlist
