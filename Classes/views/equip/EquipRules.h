#pragma once

// The rules of the equipment screens that need no node: what a card's attributes add up to with its equipment, and
// the orders of the selection lists.

#include <array>
#include <string>

class LUserCard;
class LUserEquipCard;
class LUserMount;

namespace equip {

/// The twelve values of the equipment page, as its labels show them.
struct AttributeTexts {
    std::string hp, pierce, armor, pdef, hit, critical, damage, speed, heal, dodge, toughness, reduceDamage;
};

/// Needs `LUserCard::setTotalValue()` first. The pieces and the mount may be null.
AttributeTexts attributeTexts(const LUserCard* card, const std::array<const LUserEquipCard*, 3>& pieces,
                              const LUserMount* mount);

/// A float as a text stream writes it: six significant digits, and no point for a whole number.
std::string floatText(float value);

/// Whether a piece may go on the card: their professions share a bit.
bool suits(const LUserEquipCard* piece, const LUserCard* card);
/// The selection list's groups: a piece of the card's very profession, or of all of them, comes first.
bool isFirstChoice(const LUserEquipCard* piece, const LUserCard* card);
/// Higher top level, star and level first, then the lower table id.
int comparePieces(const LUserEquipCard* a, const LUserEquipCard* b);

}  // namespace equip
