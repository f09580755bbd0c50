/*
 * Decides which cards, equipment and mounts pass the chosen kinds and stars. A list entry is first
 * reduced to the card behind it; then either the coin-card rule answers alone or the kind and star
 * tests must both agree. Mounts go through the star test only.
 */
#include "Classes/module/LCardFilter.h"

#include <algorithm>

#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"

namespace {

LUserCard* cardOf(engine::Object* entry) {
    if (auto* frozen = cast<LUserBraveArenaSelfCard>(entry)) return frozen->user_card();
    if (auto* equip = cast<LUserEquipCard>(entry)) return equip->asCard();
    // An entry of none of the three classes gives null, which passes rejects.
    return cast<LUserCard>(entry);
}

bool isCoinCard(const LUserCard& card) {
    const auto& coinCards = LConfig::sharedInstance()->idMainCoincardFilter();
    return std::find(coinCards.begin(), coinCards.end(), card.cardId()) != coinCards.end();
}

}  // namespace

void LCardFilter::selectAll() {
    character = true;
    for (auto* choice : {&monster, &weapon, &armor, &neck, &star1, &star3, &star4, &star5, &star6, &frog})
        (*choice)(true);
}

void LCardFilter::unSelectAllType() {
    character = false;
    for (auto* choice : {&monster, &weapon, &armor, &neck}) (*choice)(false);
}

void LCardFilter::defaultSelection() {
    selectAll();
    // The order matters: this clears the kinds that selectAll switched on, and the next lines
    // restore two of them. The stars and frog stay on.
    unSelectAllType();
    character = true;
    monster(true);
    flags = DefaultMode;
}

// True means that the card's kind is shut out, the reverse of passes; stars aren't considered.
bool LCardFilter::filedTheCard(LUserCard* card) const {
    if (auto* row = card->mainSpec()) return !(row->type() == LMainSpec::KIND_HERO ? character : monster());
    return card->isEquipCard() && !passesEquipType(card->equipSpec()->type());
}

Array<LUserMount> LCardFilter::filterMounts(Array<LUserMount> mounts) const {
    return mounts.filtered([this](LUserMount* mount) { return passesStar(mount->getStar()); });
}

bool LCardFilter::passes(engine::Object* entry) const {
    auto* card = cardOf(entry);
    if (!card) return false;
    // In this mode a coin card is judged by frog alone, whatever its kind or star.
    if (flags == CoinCardRule && isCoinCard(*card)) return frog();
    return passesKind(*card) && passesStar(card->star());
}

bool LCardFilter::passesKind(const LUserCard& card) const {
    // The type is tested as bits: with character off, a hero or NPC bit is enough to refuse the
    // card.
    if (auto* row = card.mainSpec()) return character || !(row->type() & (LMainSpec::KIND_HERO | LMainSpec::KIND_NPC));
    return !card.isEquipCard() || passesEquipType(card.equipSpec()->type());
}

bool LCardFilter::passesEquipType(unsigned type) const {
    switch (type) {
        case LUserCard::Weapon: return weapon();
        case LUserCard::Armor: return armor();
        default: return neck();
    }
}

bool LCardFilter::passesStar(unsigned star) const {
    switch (star) {
        // Star 0 passes under any choice. Stars 1 and 2 share one switch, and 6 shares its own
        // with everything above.
        case 0: return true;
        case 1:
        case 2: return star1();
        case 3: return star3();
        case 4: return star4();
        case 5: return star5();
        default: return star6();
    }
}
