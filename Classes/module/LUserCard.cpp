/*
 * Models a character card or a piece of equipment, told apart by the type of row that `cardSpec`
 * holds. Parsing stores mostly record ids; gear, skills and teams are resolved through `LMemory`
 * when asked for. A card with a `context()` may instead take gear, mount and guild technology from
 * a trial snapshot or another player. Gem effects reach the public totals only through
 * `setTotalValue`, which must run before `total_hp_calculate` and again after gear or gems change.
 */
#include "Classes/module/LUserCard.h"

#include <algorithm>
#include <array>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LCardUpgradeSpec.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"

namespace {

/// A suit needs three pieces of this star, and is complete at the next.
constexpr unsigned SUIT_STAR = 5;
constexpr unsigned FULL_SUIT_STAR = 6;
/// The bonuses that a suit earns by its form. The fourth needs a complete suit.
constexpr unsigned FORM_BONUS_COUNT = 3;

// One bonus of a character row. `type` is matched against the attribute asked for, such as
// `SuitHp`.
struct SuitBonusColumns {
    int type;
    int value;
};

// The order carries meaning: the first three places are bonuses 1 to 3, whose number is also the
// form they ask for, and the last is the one for a complete suit.
std::array<SuitBonusColumns, 4> suitBonuses(const LMainSpec& row) {
    return {{{row.equipbonus1Type(), row.equipbonus1Value()},
             {row.equipbonus2Type(), row.equipbonus2Value()},
             {row.equipbonus3Type(), row.equipbonus3Value()},
             {row.equipbonus4Type(), row.equipbonus4Value()}}};
}

/// Whether all three slots are filled with pieces that pass the test.
template <class Test>
bool wearsSuitOf(const LUserCard& card, Test passes) {
    // Stops at the first empty slot or failing piece, so a test that records something may not see
    // all three.
    for (auto slot : LUserCard::EQUIP_SLOTS) {
        auto* piece = card.getUserEquipByType(slot);
        if (!piece || !passes(*piece)) return false;
    }
    return true;
}

// An empty slot adds 0. The result stays a `float` so that callers round once, over the whole sum.
float wornAttr(const LUserCard& card, LUserCard::EquipSlot slot) {
    auto* piece = card.getUserEquipByType(slot);
    return piece ? piece->attr() : 0;
}

// Points into the card itself, so the caller adds to the total directly. A family that raises none
// of these totals gives null.
int* totalRaisedBy(LUserCard& card, unsigned gemFamily) {
    switch (gemFamily) {
        case LUserProp::AttackGem: return &card.totalPatk;
        case LUserProp::DefenceGem: return &card.totalPdef;
        case LUserProp::HpGem: return &card.totalHp;
        case LUserProp::CriticalGem: return &card.totalCritical;
        case LUserProp::DodgeGem: return &card.totalDodge;
        case LUserProp::ToughnessGem: return &card.totalToughness;
        case LUserProp::HitGem: return &card.totalHit;
        default: return nullptr;
    }
}

// Counts by prop, not by slot: three slots with the same family and level become one entry with
// amount 3. A gem without a prop row is left out.
void countGem(Array<LUserProp>& gems, const LUserEquipCard::GemInfo& slot) {
    auto* row = LPropSpec::getPropByFamilyAndProperty(slot.family, slot.level);
    if (!row) return;
    if (auto* counted = gems.find([row](LUserProp* gem) { return gem->propId() == row->prop_id(); })) {
        ++counted->amount();
    } else {
        gems.add(LUserProp::create(row->prop_id(), 1));
    }
}

/// 0 when the card has no such skills.
unsigned highestSkillLevel(const LUserCard& card) {
    unsigned highest = 0;
    for (unsigned recordId : {card.normalSkill(), card.activeSkill(), card.specialSkill()}) {
        // A record id that finds no skill in `LMemory` is passed over.
        if (auto* skill = LMemory::SharedInstance()->getUserSkillByRecordId(recordId))
            highest = std::max(highest, skill->level());
    }
    return highest;
}

}  // namespace

LUserCard* LUserCard::create(LSpecsBase* spec) {
    auto* card = create();
    card->cardSpec(spec);
    return card;
}

// `kind` chooses the table in which `card_id` is looked up. Anything but `CharacterKind` is read
// as equipment and returns early, leaving the character's own fields untouched.
void LUserCard::parseJson(JsonView json, unsigned kind) {
    recordId(json["record_id"].asUInt());
    user_id(json["user_id"].asUInt());
    level(json["level"].asUInt());
    exp(json["exp"].asUInt());
    slot_open(json["slot_open"].asUInt());
    gem_type(json["gem_type"].asUInt());
    gem_level(json["gem_level"].asUInt());
    locked(json["locked"].asBool());
    if (kind != CharacterKind) {
        // For equipment this is the record id of the wearer, which `standsIn` uses to place the
        // piece in a team.
        main(json["main"].asUInt());
        cardSpec(LEquipSpec::getEquipById(json["card_id"].asUInt()));
        return;
    }
    cardSpec(LMainSpec::getCardById(json["card_id"].asUInt()));
    weapon(json["weapon"].asUInt());
    armor(json["armor"].asUInt());
    necklace(json["necklace"].asUInt());
    mount(json["mount"].asUInt());
    influence(json["influence"].asUInt());
    normalSkill(json["normal_skill"].asUInt());
    activeSkill(json["active_skill"].asUInt());
    specialSkill(json["special_skill"].asUInt());
    inMission(json["in_mission"].asBool());
    inDefence(json["in_defence"].asBool());
}

// ---- The row ----

LMainSpec* LUserCard::mainSpec() const {
    return cast<LMainSpec>(cardSpec());
}

LEquipSpec* LUserCard::equipSpec() const {
    return cast<LEquipSpec>(cardSpec());
}

// This getter and the three after it prefer the character row, then try the equipment row, and
// give 0 when there is neither.
unsigned LUserCard::cardId() const {
    if (auto* row = mainSpec()) return row->cardId();
    return isEquipCard() ? equipSpec()->card_id() : 0;
}

unsigned LUserCard::star() const {
    if (auto* row = mainSpec()) return row->star();
    return isEquipCard() ? equipSpec()->star() : 0;
}

unsigned LUserCard::maxStar() const {
    if (auto* row = mainSpec()) return row->maxStar();
    return isEquipCard() ? equipSpec()->max_star() : 0;
}

unsigned LUserCard::maxLevel() const {
    if (auto* row = mainSpec()) return row->maxLevel();
    return isEquipCard() ? equipSpec()->max_level() : 0;
}

unsigned LUserCard::form() const {
    auto* row = mainSpec();
    return row ? row->form() : 0;
}

unsigned LUserCard::profession() const {
    auto* row = mainSpec();
    return row ? row->profession() : 0;
}

// The row's image name comes first. Equipment, and a character whose row names no image, fall back
// on the card id: card 1203 has the medium image "images/1203_m.png".
std::string LUserCard::imagePath(const char* suffix) const {
    auto* row = mainSpec();
    return "images/" + (row && !row->image().empty() ? row->image() : std::to_string(cardId())) + suffix;
}

std::string LUserCard::srcSmall() const {
    return imagePath("_spt.jpg");
}

std::string LUserCard::srcMedium() const {
    return imagePath("_m.png");
}

std::string LUserCard::srcLarge() const {
    return imagePath("_l.png");
}

// ---- Attributes ----

int LUserCard::hp() const {
    // The row's value grown to the card's level, without gems, gear, suit or technology;
    // `total_hp_calculate` adds those.
    auto* row = mainSpec();
    return row ? saturated<int>(attributeAtLevel(row->hp(), row->hpInc(), level())) : 0;
}

int LUserCard::damage() const {
    auto* row = mainSpec();
    return row ? saturated<int>(attributeAtLevel(row->damage(), row->damageInc(), level())) : 0;
}

int LUserCard::attr() const {
    auto* row = equipSpec();
    return row ? saturated<int>(attributeAtLevel(row->attr(), row->attr_inc(), level())) : 0;
}

unsigned LUserCard::price() const {
    auto* row = mainSpec();
    // Grows in step with the level: a row price of 50 gives 500 at level 10. Equipment gives 0.
    return row ? row->price() * level() : 0;
}

unsigned LUserCard::expValue() const {
    auto* row = mainSpec();
    return row ? row->exp() * level() : 0;
}

// Every total restarts from the row before gems are added, so repeated calls do not count a gem
// twice. The row values are taken without level growth; for hp that is applied later, in
// `total_hp_calculate`.
void LUserCard::setTotalValue() {
    auto* row = mainSpec();
    totalHp = row ? row->hp() : 0;
    totalPatk = row ? row->patk() : 0;
    totalPdef = row ? row->pdef() : 0;
    totalHit = row ? row->hit() : 0;
    totalCritical = row ? row->critical() : 0;
    totalHeal = row ? row->healEffect() : 0;
    totalDodge = row ? row->dodge() : 0;
    totalToughness = row ? row->toughness() : 0;
    for (unsigned worn : {weapon(), armor(), necklace()}) calculateTotalValueWithEquipId(worn);
}

// Only adds, so it relies on `setTotalValue` having reset the totals; a second call for the same
// piece would count its gems again. With a base of 100 and two attack gems of effect 20,
// `totalPatk` ends at 140.
void LUserCard::calculateTotalValueWithEquipId(unsigned equipRecordId) {
    if (equipRecordId == 0) return;
    auto* frozen = cast<LUserBraveArenaSelfCard>(context());
    // A frozen card must find the piece in its snapshot, as the live collection may have changed
    // since.
    auto* piece = frozen ? frozen->getEquip(equipRecordId) : LMemory::SharedInstance()->getEquipCard(equipRecordId);
    if (!piece) return;
    for (const auto& slot : piece->gemSet()) {
        if (!LUserEquipCard::isGemSlotMounted(slot)) continue;
        auto* gem = LGemConfigSpec::getGemsByFamilyAndLevel(slot.family, slot.level);
        int* total = totalRaisedBy(*this, slot.family);
        // A gem counts only if it has a row and its family raises one of the totals.
        if (gem && total) *total += gem->effect();
    }
}

int LUserCard::total_hp_calculate() const {
    auto* row = mainSpec();
    if (!row) return 0;
    // Gems are already within `totalHp`, so their effect goes through the level formula together
    // with the base. Necklace, suit and technology are added flat afterwards.
    return saturated<int>(attributeAtLevel(totalHp, row->hpInc(), level()) + wornAttr(*this, Necklace) +
                          equip_suit_bonus_attr(SuitHp) + getExtHPByGuildTech());
}

int LUserCard::total_damage_calculate() const {
    // Attack gems raise `totalPatk`, which is not read here, so this figure does not depend on
    // `setTotalValue`.
    return saturated<int>(wornAttr(*this, Weapon) + damage() + equip_suit_bonus_attr(SuitDamage) +
                          getExtDamageByGuildTech());
}

int LUserCard::total_armor_calculate() const {
    // No base value comes from the character's row: without armor, suit bonus or technology the
    // result is 0.
    return saturated<int>(wornAttr(*this, Armor) + equip_suit_bonus_attr(SuitArmor) + getExtArmorByGuildTech());
}

// The profession picks the technology and the context picks whose level counts: the snapshot's for
// a frozen card, the other player's for a card of theirs, and the player's current one otherwise.
LGuildTechConfigSpec* LUserCard::getGuildTechConfigSpec() const {
    if (!isMainCard()) return nullptr;
    const unsigned technology = LGuildTechConfigSpec::getSpecTypeByProfession(profession());
    if (cast<LUserBraveArenaSelfCard>(context()))
        return LUserBraveArenaGuildTech::getGuildTechConfigSpecForSelf(technology);
    if (auto* owner = cast<LOtherUser>(context())) return owner->getGuildTechSpec(technology);
    return LUserGuildTech::getGuildTechConfigSpec(technology);
}

int LUserCard::getExtHPByGuildTech() const {
    auto* technology = getGuildTechConfigSpec();
    return technology ? technology->getHP() : 0;
}

int LUserCard::getExtDamageByGuildTech() const {
    auto* technology = getGuildTechConfigSpec();
    return technology ? technology->getDamage() : 0;
}

int LUserCard::getExtArmorByGuildTech() const {
    auto* technology = getGuildTechConfigSpec();
    return technology ? technology->getArmor() : 0;
}

// ---- Equipment ----

// Looked up afresh each time: replies swap both the slots and the items behind them.
LUserEquipCard* LUserCard::getUserEquipByType(unsigned slotType) const {
    if (!isMainCard()) return nullptr;
    auto* frozen = cast<LUserBraveArenaSelfCard>(context());
    // 0 marks an empty slot and is answered without a lookup.
    const auto owned = [](unsigned id) { return id ? LMemory::SharedInstance()->getEquipCard(id) : nullptr; };
    switch (slotType) {
        case Weapon: return frozen ? frozen->weapon() : owned(weapon());
        case Armor: return frozen ? frozen->armor() : owned(armor());
        case Necklace: return frozen ? frozen->necklace() : owned(necklace());
        default: return nullptr;
    }
}

LUserMount* LUserCard::getUserMount() const {
    if (!isMainCard()) return nullptr;
    // Only a card without a context uses its `mount` id on the player's own collection. An
    // unrecognised context ends in null below, so that id is never looked up among mounts of the
    // wrong owner.
    if (!context()) return LMemory::SharedInstance()->getEquipMountCard(mount());
    if (auto* frozen = cast<LUserBraveArenaSelfCard>(context())) return frozen->mount();
    if (auto* owner = cast<LOtherUser>(context())) return owner->mountOnCaptainCard();
    return nullptr;
}

unsigned LUserCard::getMainEquipNum() const {
    // Counts filled slots by their ids alone, so a piece counts even if its record cannot be
    // found.
    return isMainCard() ? (weapon() != 0) + (armor() != 0) + (necklace() != 0) : 0;
}

// Both gem fields must be set and name an existing prop; otherwise the piece is treated as having
// no gem.
unsigned LUserCard::getEquipGemLevel() const {
    if (!isEquipCard() || gem_type() == 0 || gem_level() == 0) return 0;
    return LPropSpec::getPropByFamilyAndProperty(gem_type(), gem_level()) ? gem_level() : 0;
}

// `slotType` is overwritten on each call, with 0 for no match. Pass a real record id, since 0
// would match an empty slot.
bool LUserCard::hasEquip(unsigned equipRecordId, unsigned& slotType) const {
    slotType = 0;
    if (weapon() == equipRecordId) slotType = Weapon;
    if (armor() == equipRecordId) slotType = Armor;
    if (necklace() == equipRecordId) slotType = Necklace;
    return slotType != 0;
}

bool LUserCard::hasUpgradeEquip() const {
    for (auto slot : EQUIP_SLOTS) {
        auto* piece = getUserEquipByType(slot);
        // Level 1 counts as not upgraded.
        if (piece && piece->level() > 1) return true;
    }
    return false;
}

Array<LUserProp> LUserCard::getGems() const {
    // A fresh array with fresh props is built on each call, so the amounts start from zero and
    // changing them does not affect the equipment.
    auto gems = Array<LUserProp>::create();
    for (auto slot : EQUIP_SLOTS) {
        auto* piece = getUserEquipByType(slot);
        if (!piece) continue;
        for (const auto& gemSlot : piece->gemSet())
            if (LUserEquipCard::isGemSlotMounted(gemSlot)) countGem(gems, gemSlot);
    }
    return gems;
}

// ---- The equipment suit ----

bool LUserCard::isShowEquipSuit() const {
    // The suit is hidden for a card that cannot reach star 5 and for yield types 0 and 1. Past
    // that, one non-zero column in any of the four bonuses is enough to show it.
    auto* row = mainSpec();
    if (!row || maxStar() < SUIT_STAR || row->yieldType() == 0 || row->yieldType() == 1) return false;
    const auto bonuses = suitBonuses(*row);
    return std::any_of(bonuses.begin(), bonuses.end(), [](auto bonus) { return bonus.type != 0 || bonus.value != 0; });
}

bool LUserCard::equip_suit_reach_6_star() const {
    return wearsSuitOf(*this, [](const LUserEquipCard& piece) { return piece.star() == FULL_SUIT_STAR; });
}

// A complete suit passes for any form. Otherwise each 5-star piece needs at least `minForm`, a
// piece above star 5 passes whatever its form, and a lower one fails the suit. At least one 5-star
// piece must be present. Two 6-star pieces with a 5-star one of form 2 reach form 2 but not form
// 3.
bool LUserCard::equip_suit_reach(unsigned minForm) const {
    if (equip_suit_reach_6_star()) return true;
    bool hasSuitStarPiece = false;
    const bool allPass = wearsSuitOf(*this, [&](const LUserEquipCard& piece) {
        if (piece.star() != SUIT_STAR) return piece.star() > SUIT_STAR;
        hasSuitStarPiece = true;
        return piece.form() >= minForm;
    });
    return allPass && hasSuitStarPiece;
}

// Asks whether the row defines the bonus, not whether it is earned, except that a complete suit
// answers true for any number. Numbers start at 1, and the range check keeps 0 from wrapping when
// 1 is subtracted for the index.
bool LUserCard::equip_suit_have(unsigned bonusNumber) const {
    if (equip_suit_reach_6_star()) return true;
    if (!isMainCard() || bonusNumber < 1 || bonusNumber > FORM_BONUS_COUNT) return false;
    const auto bonus = suitBonuses(*mainSpec())[bonusNumber - 1];
    return bonus.type != 0 && bonus.value != 0;
}

// Sums the earned bonuses of one type. If bonuses 1 and 4 both raise hp, by 100 and 300, a suit of
// 5-star pieces of form 1 gives 100 and a complete one gives 400.
int LUserCard::equip_suit_bonus_attr(unsigned bonusType) const {
    if (!isShowEquipSuit()) return 0;
    int sum = 0;
    unsigned number = 0;
    for (const auto& bonus : suitBonuses(*mainSpec())) {
        // Counted before the type test, so that a skipped bonus still moves the number on.
        ++number;
        if (static_cast<unsigned>(bonus.type) != bonusType) continue;
        if (number <= FORM_BONUS_COUNT ? equip_suit_reach(number) : equip_suit_reach_6_star()) sum += bonus.value;
    }
    return sum;
}

// ---- Growth ----

void LUserCard::gainExp(unsigned amount) {
    exp() += amount;
    while (level() < maxLevel()) {
        auto* step = LCardUpgradeSpec::getSpec(star(), form(), level());
        if (!step || exp() < static_cast<unsigned>(step->exp())) break;
        exp() -= step->exp();
        ++level();
    }
}

// Measures the way to the maximum level, not to the next one. Steps of 100 and 150 with 30 already
// held leave 220. The comparison at the end avoids an unsigned wrap when more is held than needed.
unsigned LUserCard::getRemainExp() const {
    unsigned needed = 0;
    for (unsigned at = level(); at < maxLevel(); ++at)
        if (auto* step = LCardUpgradeSpec::getSpec(star(), form(), at)) needed += step->exp();
    return needed > exp() ? needed - exp() : 0;
}

std::map<unsigned, unsigned> LUserCard::getFusePropsMap() const {
    return parseEvolveProps(isMainCard() ? mainSpec()->evolveCost() : "");
}

// Copies just the level and experience. Record id, gear, skills and context are not carried over,
// so changing the preview leaves the owned card as it is.
LUserCard* LUserCard::previewAs(LSpecsBase* spec) const {
    auto* preview = create(spec);
    preview->level(level());
    preview->exp(exp());
    return preview;
}

// Null when the card has no evolution or its target has no row.
LUserCard* LUserCard::createEvolveTargetCard() const {
    auto* row = mainSpec();
    auto* next = row && row->evolveTo() != 0 ? LMainSpec::getCardById(row->evolveTo()) : nullptr;
    return next ? previewAs(next) : nullptr;
}

// Keeps the same row, which gives a separate card on which a gain of experience can be tried out.
LUserCard* LUserCard::createEnhanceTargetCard() const {
    return previewAs(cardSpec());
}

// ---- Skills ----

bool LUserCard::hasSkill(unsigned skillRecordId, unsigned& kind) const {
    // The match is gathered here first so that `kind` stays untouched when nothing is found,
    // unlike `slotType` in `hasEquip`.
    unsigned found = 0;
    if (normalSkill() == skillRecordId) found = NormalSkill;
    if (activeSkill() == skillRecordId) found = ActiveSkill;
    if (specialSkill() == skillRecordId) found = SpecialSkill;
    if (found != 0) kind = found;
    return found != 0;
}

// Never below 1, even for a card without skills.
unsigned LUserCard::getMaxSkillLevel() const {
    return std::max(1u, highestSkillLevel(*this));
}

// Only raises the stored level: a stored 4 stays when the highest skill is now 3.
void LUserCard::resetMaxSkillLevel() {
    maxSkillLevel(std::max(maxSkillLevel(), highestSkillLevel(*this)));
}

// ---- Teams ----

// Equipment is in a team when its wearer is.
bool LUserCard::standsIn(const LUserFormation* team) const {
    return team && team->contains(isEquipCard() ? main() : recordId());
}

bool LUserCard::isInBand() const {
    return standsIn(LMemory::SharedInstance()->formation());
}

bool LUserCard::isInDreamlandBand() const {
    auto* memory = LMemory::SharedInstance();
    auto* campaign = memory->curDreamlandCampaignSpec();
    // The dreamland keeps a formation for each campaign, so without a current campaign the answer
    // is false.
    return memory->dreamland() && campaign && standsIn(memory->dreamland()->formation().get(campaign->campaign_id()));
}

bool LUserCard::isInArenaBand() const {
    return standsIn(LMemory::SharedInstance()->defenceFormation());
}

// True if any of the peak arena's formations has the card. Unlike `standsIn`, it tests this card's
// own record id, so equipment is not traced to its wearer.
bool LUserCard::isInPeakArenaBand() const {
    auto* peakArena = LMemory::SharedInstance()->userPeakArena();
    return peakArena && std::any_of(peakArena->formations.begin(), peakArena->formations.end(),
                                    [this](LUserFormation* team) { return team && team->contains(recordId()); });
}

// Looks at the selected formation alone, so a card standing in another one gives false here while
// `isInPeakArenaBand` gives true.
bool LUserCard::isInSelectPeakArenaBand() const {
    auto* memory = LMemory::SharedInstance();
    auto* peakArena = memory->userPeakArena();
    auto* team = peakArena ? peakArena->formationAt(memory->peakArenaSelectFormationIndex()) : nullptr;
    return team && team->contains(recordId());
}
