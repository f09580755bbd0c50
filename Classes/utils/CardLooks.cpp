/*
 * Decorates existing card, spirit and badge nodes with plates, team signs and looping effects. The
 * choice of image or effect comes from small tables and constants: star and style for the plate,
 * team membership for the sign, family for a card's effect. Nodes made here are added to the
 * caller's layer, except the grey sprite, which is returned without a parent. Where nothing
 * applies, the functions mostly leave the node as it was, but the team sign is hidden.
 */
#include "Classes/utils/CardLooks.h"

#include "Classes/module/LGuildBadge.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Table.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MSprite.h"
#include "mlib/ccext/MUtils.h"

namespace lutils {
namespace {

using namespace engine::actions;
using engine::Node;
using engine::Sprite;

constexpr int GLOW_RATE = 12;
constexpr unsigned FAMILY_WITH_HALO = 446;
constexpr unsigned FAMILY_WITH_AURA = 447;
constexpr unsigned SPIRIT_WITH_AURA = 11;

struct BandSign {
    BandKind kind;
    bool (LUserCard::*applies)() const;
    const char* image;
    Point position;
};

// The order is the priority under BAND_ANY: a card in both the main and the defence team shows the
// main sign.
constexpr BandSign BAND_SIGNS[] = {
    {BAND_MAIN, &LUserCard::isInBand, "icon_status_inband.png", {0, 0}},
    {BAND_DEFENCE, &LUserCard::isInArenaBand, "icon_status_inband_yellow.png", {2, 3}},
    {BAND_PEAK_ARENA, &LUserCard::isInPeakArenaBand, "icon_status_inband_blue.png", {2, 3}},
    {BAND_MISSION, &LUserCard::isInMisiionBand, "icon_status_inband_green.png", {2, 3}},
};

// Stars 3 to 6 have their own plate and ignore the style, so star 4 gives "tbg_for_card_s9_4.png".
// Any other star goes by style: star 2 with LEVEL_PLATE_BROWN gives the brown plate, and an
// unlisted style the plain one.
std::string levelPlateImage(unsigned star, unsigned style) {
    if (star >= 3 && star <= 6) return "tbg_for_card_s9_" + std::to_string(star) + ".png";
    return pick(style, {{LEVEL_PLATE_BROWN, "tbg_brown_s9_3.png"}, {LEVEL_PLATE_BLUE, "tbg_blue_s9_3.png"}},
                "tbg_for_card_s9_0.png");
}

void addHalo(Node* layer) {
    Sprite* halo = mlib::MSprite::create("misc_eff_card_44660.png");
    if (!halo) return;
    halo->setAnchorPoint({0, 0});
    halo->setPosition(80, 120);
    layer->addChild(halo);
    // One cycle takes four seconds, two to appear and two to fade.
    halo->runAction(repeatForever(sequence(fadeIn(2), fadeOut(2))));
}

}  // namespace

void change_s9sprite_for_card_lv(engine::Scale9Sprite* plate, unsigned star, unsigned style) {
    engine::SpriteFrame* frame = plate ? mlib::get_sprite_frame(levelPlateImage(star, style)) : nullptr;
    if (!frame) return;
    // The size is read before the frame changes and set again afterwards, so plates keep their
    // layout whatever the size of the new image.
    const Size size = plate->contentSize();
    plate->setFrame(frame);
    // The inset is 13 divided by the content scale factor, so a factor of 2 halves it.
    plate->setInsets(engine::Insets::all(13 / engine::director().contentScaleFactor()));
    plate->setPreferredSize(size);
}

void set_in_band_status_sprite(Sprite* sign, const LUserCard* card, unsigned kind) {
    // Hiding first covers the null card and the card in no matching team, and clears the sign of a
    // reused cell.
    sign->setVisible(false);
    for (const BandSign& each : BAND_SIGNS) {
        if (!card || (kind != BAND_ANY && kind != each.kind) || !(card->*each.applies)()) continue;
        mlib::change_sprite_frame(sign, each.image);
        sign->setPosition(each.position);
        sign->setVisible(true);
        return;
    }
}

Sprite* getGraySprite(const std::string& file, const Node* reference) {
    Sprite* sprite = mlib::MSprite::create();
    mlib::change_sprite_texture_to_gray(sprite, file);
    sprite->setPosition(reference->position());
    return sprite;
}

// The effect goes by family, so cards of one family share it. Only the halo family uses
// secondLayer. An unknown card id adds nothing.
void show_card_effect(Node* layer, Node* secondLayer, unsigned cardId) {
    const LMainSpec* card = LMainSpec::getCardById(cardId);
    if (!card) return;
    if (card->familyId() == FAMILY_WITH_HALO) {
        addHalo(layer);
        add_effect("eff_card_44660_1", secondLayer, {87, 117});
        add_effect("eff_card_44660_2", layer, {100, 600});
    } else if (card->familyId() == FAMILY_WITH_AURA) {
        add_effect("eff_card_44760", layer, {61, 286});
    }
}

void show_spirit_effect(Node* layer, unsigned spiritNumber) {
    if (spiritNumber == SPIRIT_WITH_AURA) add_effect("eff_spirit_11", layer, {56, 178});
}

void run_card_small_effect(Sprite* sprite, unsigned star) {
    if (!sprite) return;
    // A reused icon would otherwise run two animations at once. This also ends any other action on
    // the sprite.
    sprite->stopAllActions();
    sprite->setColor(get_color_by_star(star));
    sprite->runAction(repeatForever(animate_sheet("eff_small_frame_rotating", GLOW_RATE)));
}

Sprite* run_badge_effect_if_need(Node* layer, unsigned badgeId) {
    const std::string effect = LGuildBadge::GetBadgeEffect(badgeId);
    if (effect.empty()) return nullptr;
    Sprite* glow = Sprite::create();
    glow->setPosition(layer->contentCenter());
    // The layer owns the glow; the returned pointer lets the caller reach it later.
    layer->addChild(glow);
    glow->runAction(repeatForever(animate_sheet(effect, GLOW_RATE)));
    return glow;
}

}  // namespace lutils
