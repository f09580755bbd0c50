/*
 * Adds up a card's attributes with its equipment and mount for display, and holds the matching and
 * ordering rules of the selection lists. The functions keep no state and change nothing they are
 * given. Most attribute texts take one path: the pieces' bonuses are summed, a mount buff may be
 * added, and the raised total is rounded up and written as text.
 */
#include "Classes/views/equip/EquipRules.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"

namespace equip {
namespace {

// The four lowest bits, so this mask shares a bit with a card whose profession is 1, 2, 4 or 8.
constexpr unsigned EVERY_PROFESSION = 15;

enum MountBuff : unsigned { BUFF_REDUCE_DAMAGE = 1, BUFF_HIT = 2, BUFF_TOUGHNESS = 3 };

// No mount and a mount without this buff both count as 0.
float mountBuff(const LUserMount* mount, unsigned key) {
    if (!mount) return 0;
    const auto buffs = mount->getBuff();
    const auto found = buffs.find(key);
    return found == buffs.end() ? 0 : found->second;
}

/// The sum of one percentage bonus over the worn pieces.
template <class Bonus>
float sumOf(const std::array<const LUserEquipCard*, 3>& pieces, Bonus bonus) {
    float sum = 0;
    for (const LUserEquipCard* piece : pieces)
        if (piece) sum += (piece->*bonus)();
    return sum;
}

// The bonus is a fraction and the result is rounded up: a total of 101 with a bonus of 0.05 gives
// 106.05 and shows 107.
std::string raised(int total, float bonus) {
    return floatText(std::ceil(static_cast<float>(total) * (1 + bonus)));
}

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string floatText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The card must not be null. The first piece is taken as the weapon and the second as the armor:
// without armor that value is 0, without a weapon the card's own damage is shown.
AttributeTexts attributeTexts(const LUserCard* card, const std::array<const LUserEquipCard*, 3>& pieces,
                              const LUserMount* mount) {
    const LUserEquipCard* weapon = pieces[0];
    const LUserEquipCard* armor = pieces[1];
    AttributeTexts texts;
    texts.hp = std::to_string(card->total_hp_calculate());
    texts.pierce = raised(card->totalPatk, sumOf(pieces, &LUserEquipCard::PAtkInc));
    texts.armor = std::to_string(armor ? card->total_armor_calculate() : 0);
    texts.pdef = raised(card->totalPdef, sumOf(pieces, &LUserEquipCard::PDefInc));
    texts.hit = raised(card->totalHit, sumOf(pieces, &LUserEquipCard::HitInc) + mountBuff(mount, BUFF_HIT));
    texts.critical = raised(card->totalCritical, sumOf(pieces, &LUserEquipCard::CriticalInc));
    texts.damage = std::to_string(weapon ? card->total_damage_calculate() : card->damage());
    texts.speed = mount ? formatted("%0.2f", mount->getFinalSpeed()) : "0";
    texts.heal = raised(card->totalHeal, sumOf(pieces, &LUserEquipCard::HealInc));
    texts.dodge = raised(card->totalDodge, sumOf(pieces, &LUserEquipCard::DodgeInc));
    texts.toughness =
        raised(card->totalToughness, sumOf(pieces, &LUserEquipCard::ToughnessInc) + mountBuff(mount, BUFF_TOUGHNESS));
    // The buff is a fraction, so 0.125 shows as 12.5%.
    texts.reduceDamage = formatted("%.1f%%", mountBuff(mount, BUFF_REDUCE_DAMAGE) * 100);
    return texts;
}

namespace {
// A missing piece or table row gives 0, a mask that shares no bit with a card, so suits() then
// answers no.
unsigned professionOf(const LUserEquipCard* piece) {
    return piece && piece->cardSpec() ? piece->cardSpec()->profession() : 0;
}
}  // namespace

bool suits(const LUserEquipCard* piece, const LUserCard* card) {
    return card && (professionOf(piece) & card->profession()) != 0;
}

// For a card of profession 2, masks 2 and 15 come first; mask 3 suits the card too but falls into
// the later group.
bool isFirstChoice(const LUserEquipCard* piece, const LUserCard* card) {
    const unsigned mask = professionOf(piece);
    return card && (mask == card->profession() || mask == EVERY_PROFESSION);
}

// A negative result puts a first, and 0 means that all four keys are equal.
int comparePieces(const LUserEquipCard* a, const LUserEquipCard* b) {
    if (a->maxLevel() != b->maxLevel()) return a->maxLevel() > b->maxLevel() ? -1 : 1;
    if (a->star() != b->star()) return a->star() > b->star() ? -1 : 1;
    if (a->level() != b->level()) return a->level() > b->level() ? -1 : 1;
    if (a->cardId() != b->cardId()) return a->cardId() < b->cardId() ? -1 : 1;
    return 0;
}

}  // namespace equip
