#pragma once

#include <string>

class LUserCard;

namespace engine {
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// Signs and effects on cards, spirits and badges.
namespace lutils {

/// The level plate of a card below 3 stars.
enum LevelPlateStyle : unsigned { LEVEL_PLATE_PLAIN = 0, LEVEL_PLATE_BROWN = 1, LEVEL_PLATE_BLUE = 2 };
enum BandKind : unsigned { BAND_ANY = 0, BAND_MAIN = 1, BAND_DEFENCE = 2, BAND_PEAK_ARENA = 3, BAND_MISSION = 4 };

/// Gives the plate behind a card's level its star's colour; the size stays.
void change_s9sprite_for_card_lv(engine::Scale9Sprite* plate, unsigned star, unsigned style);
/// Shows the sign of the team of that BandKind if the card stands in it, else hides the sprite.
void set_in_band_status_sprite(engine::Sprite* sign, const LUserCard* card, unsigned kind);
/// A new grey sprite of the file, at the position of `reference` and without a parent.
engine::Sprite* getGraySprite(const std::string& file, const engine::Node* reference);

/// The decorations of the few cards and spirits that have one.
void show_card_effect(engine::Node* layer, engine::Node* secondLayer, unsigned cardId);
void show_spirit_effect(engine::Node* layer, unsigned spiritNumber);
/// A light in the star's colour that runs round a small icon.
void run_card_small_effect(engine::Sprite* sprite, unsigned star);
/// Adds a guild badge's glow at the layer's centre and answers it; null for a plain badge.
engine::Sprite* run_badge_effect_if_need(engine::Node* layer, unsigned badgeId);

}  // namespace lutils
