/*
 * Builds owned equipment from a config row or from server JSON, and answers for its stats,
 * evolution and gem slots. The row in cardSpec supplies what is fixed for the item's form, while
 * level, wearer and gems belong to the item itself; without a row the getters return 0 or empty
 * text. A card made by asCard keeps a link to its item, which fromCard follows back.
 */
#include "Classes/module/LUserEquipCard.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"

namespace {

LEquipSpec* originEquipSpec(const LMainSpec& wearer, unsigned slotType) {
    switch (slotType) {
        case LUserCard::Weapon: return LEquipSpec::getEquipById(wearer.equipWeapon());
        case LUserCard::Armor: return LEquipSpec::getEquipById(wearer.equipArmor());
        case LUserCard::Necklace: return LEquipSpec::getEquipById(wearer.equipNecklace());
        default: return nullptr;
    }
}

/// A card and an item name these fields alike.
template <class From, class To>
void copyRecord(const From& from, To& to) {
    to.recordId(from.recordId());
    to.user_id(from.user_id());
    to.level(from.level());
    to.main(from.main());
}

LUserEquipCard* createAtLevel(LEquipSpec* spec, unsigned level) {
    auto* item = LUserEquipCard::create(spec);
    if (item) item->level(level);
    return item;
}

}  // namespace

LUserEquipCard* LUserEquipCard::create(LEquipSpec* spec) {
    auto* item = create();
    return item->initWithSpec(spec) ? item : nullptr;
}

LUserEquipCard* LUserEquipCard::createOriginEquip(unsigned recordId, LUserCard* wearer, unsigned slotType) {
    if (!wearer || !wearer->isMainCard()) return nullptr;
    // An unknown slot type yields a null spec, which create turns into a null item. The level
    // stays at its default of 1.
    auto* item = create(originEquipSpec(*wearer->mainSpec(), slotType));
    if (!item) return nullptr;
    item->recordId(recordId);
    item->main(wearer->recordId());
    return item;
}

bool LUserEquipCard::initWithSpec(LEquipSpec* spec) {
    if (!spec) return false;
    // Set before the loop, because star() reads the row through cardSpec. An item of star 4 gets
    // two closed slots, for 3 and 4, and two locked ones, for 5 and 6.
    cardSpec(spec);
    gemSet().clear();
    for (unsigned unlockStar : EQUIP_OPEN_SLOT_LEVEL)
        gemSet().push_back({.status = star() >= unlockStar ? SlotClosed : SlotLocked});
    return true;
}

void LUserEquipCard::parseJson(JsonView json, unsigned kind) {
    recordId(json["record_id"].asUInt());
    user_id(json["user_id"].asUInt());
    level(json["level"].asUInt());
    main(json["main"].asUInt());
    cardSpec(LEquipSpec::getEquipById(json["card_id"].asUInt()));

    gemSet().clear();
    const auto slots = json["gem_info"];
    // Other kinds, and equipment without gem_info, end up with no slots at all.
    if (kind != LUserCard::EquipKind || slots.isNull()) return;
    if (slots.isArray()) {
        for (auto slot : slots)
            gemSet().push_back({slot["type"].asUInt(), slot["level"].asUInt(), slot["status"].asUInt()});
    }
    // A gem_info that is empty or not an array gives four default slots, all locked.
    if (gemSet().empty()) gemSet().resize(GEM_SLOT_COUNT);
}

LUserCard* LUserEquipCard::asCard() {
    auto* card = LUserCard::create(cardSpec());
    card->equipItem(this);
    copyRecord(*this, *card);
    const auto mounted = std::find_if(gemSet().begin(), gemSet().end(), isGemSlotMounted);
    const bool hasGem = mounted != gemSet().end();
    // A mounted gem implies an open slot, so the card shows one as open even if no slot has the
    // opened status.
    card->slot_open(hasGem || std::any_of(gemSet().begin(), gemSet().end(), isGemSlotOpened));
    card->gem_type(hasGem ? mounted->family : 0);
    card->gem_level(hasGem ? mounted->level : 0);
    return card;
}

Array<LUserCard> LUserEquipCard::asCards(Array<LUserEquipCard> items) {
    auto cards = Array<LUserCard>::create();
    for (auto* item : items) cards.add(item->asCard());
    return cards;
}

LUserEquipCard* LUserEquipCard::fromCard(LUserCard* card) {
    if (!card) return nullptr;
    // The linked item still has its gems. One built below gets only the slots its star allows, as
    // copyRecord carries no gems over.
    if (card->equipItem()) return card->equipItem();
    auto* item = create(card->equipSpec());
    if (item) copyRecord(*card, *item);
    return item;
}

unsigned LUserEquipCard::cardId() const {
    return cardSpec() ? cardSpec()->card_id() : 0;
}

unsigned LUserEquipCard::type() const {
    return cardSpec() ? cardSpec()->type() : 0;
}

unsigned LUserEquipCard::star() const {
    return cardSpec() ? cardSpec()->star() : 0;
}

unsigned LUserEquipCard::maxStar() const {
    return cardSpec() ? cardSpec()->max_star() : 0;
}

unsigned LUserEquipCard::form() const {
    return cardSpec() ? cardSpec()->form() : 0;
}

unsigned LUserEquipCard::maxForm() const {
    return cardSpec() ? cardSpec()->max_form() : 0;
}

unsigned LUserEquipCard::maxLevel() const {
    return cardSpec() ? cardSpec()->max_level() : 0;
}

std::string LUserEquipCard::name() const {
    return cardSpec() ? cardSpec()->name() : "";
}

std::string LUserEquipCard::imagePath(const char* suffix) const {
    return cardSpec() ? "images/" + cardSpec()->image() + suffix : "";
}

std::string LUserEquipCard::srcSmall() const {
    return imagePath("_spt.jpg");
}

std::string LUserEquipCard::srcMedium() const {
    return imagePath("_m.png");
}

std::string LUserEquipCard::srcLarge() const {
    return imagePath("_l.png");
}

int LUserEquipCard::attr() const {
    auto* row = cardSpec();
    return row ? saturated<int>(attributeAtLevel(row->attr(), row->attr_inc(), level())) : 0;
}

float LUserEquipCard::percentBonus(unsigned attrType) const {
    constexpr float WHOLE = 10000;
    auto* row = cardSpec();
    float bonus = 0;
    // The row holds ten-thousandths: 250 gives 0.025. Both attributes can have the same type and
    // then add up, so 250 and 150 give 0.04.
    if (row && row->attr_1_type() == attrType) bonus += row->attr_1() / WHOLE;
    if (row && row->attr_2_type() == attrType) bonus += row->attr_2() / WHOLE;
    return bonus;
}

bool LUserEquipCard::hasEvolveToMax() const {
    // Without a row or a next form there is nothing to evolve into, and canEvolve is false.
    if (!cardSpec() || cardSpec()->evolve_to() == 0) return true;
    // An item that nobody wears has nobody to catch up with.
    auto* wearer = LMemory::SharedInstance()->getUserCard(main());
    // Star and form must both have caught up: an item of star 4 on a wearer of star 5 can still
    // evolve, whatever its form.
    return wearer && star() >= wearer->star() && form() >= wearer->form();
}

std::map<unsigned, unsigned> LUserEquipCard::getFusePropsMap() const {
    return parseEvolveProps(cardSpec() ? cardSpec()->evolve_cost() : "");
}

LUserEquipCard* LUserEquipCard::createEvolveTargetCard() const {
    if (!cardSpec() || cardSpec()->evolve_to() == 0) return nullptr;
    // Only the level is taken from this item; record id, wearer and gems are not carried over.
    return createAtLevel(LEquipSpec::getEquipById(cardSpec()->evolve_to()), level());
}

LUserEquipCard* LUserEquipCard::createEnhanceTargetCard() const {
    // The level is not capped here; canEnhance tells whether the next one is within maxLevel.
    return createAtLevel(cardSpec(), level() + 1);
}

unsigned LUserEquipCard::getEquipUnlockSlotCount() const {
    // Closed, opened and mounted slots all count as unlocked: with two of four slots locked the
    // answer is 2.
    return gemSet().size() - std::count_if(gemSet().begin(), gemSet().end(), isGemSlotLocked);
}
