/*
 * Creates, changes and removes a player's cards, equipment, spirits and mounts, and keeps the
 * records that name each other in step. A card holds the record ids of its skills, equipment and
 * mount, and those name the card in main, so both ends are written on adding and cleared on
 * removal. Level caps, skills and starting equipment come from the tables, and random values from
 * chance(). New cards and equipment pass through changeCard and changeEquip, which also serve to
 * turn an existing record into another card. Removal first checks isCardInUse, then settles the
 * equipment, and ends in dropCard.
 */
#include "devserver/game/Cards.h"

#include "devserver/Module.h"
#include "devserver/core/Encoding.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

constexpr int GEM_SLOT_STARS[] = {3, 4, 5, 6};
constexpr const char* SKILL_COLUMNS[] = {"skill", "special_skill", "special_skill2"};
constexpr int BATTLECRY_MAX_LEVEL = 5;

/// Bit j of byte i stands for id i * 8 + j.
void setBit(Value& packedBitmap, int id) {
    std::string bitmap = unpack(packedBitmap.asString());
    // Grows the bitmap with zero bytes up to the one needed and never shrinks it. Id 19 needs 19 /
    // 8 + 1 = 3 bytes and sets bit 3 of byte 2.
    bitmap.resize(std::max<std::size_t>(bitmap.size(), id / 8 + 1));
    const char bit = static_cast<char>(1 << id % 8);
    // A bit already set leaves the stored text as it is, without packing it again.
    if (bitmap[id / 8] & bit) return;
    bitmap[id / 8] |= bit;
    packedBitmap = pack(bitmap);
}

void teachSkills(Player& player, Value& card) {
    const Row& row = tables::card(card["card_id"].asInt());
    for (std::size_t slot = 0; slot < std::size(SKILL_SLOTS); ++slot) {
        const int skillId = row[SKILL_COLUMNS[slot]];
        Value& recordId = card[SKILL_SLOTS[slot]];
        // A 0 in the table leaves alone whatever skill record the slot already names.
        if (skillId == 0) continue;
        // A card that changes keeps its skill records, and with them their level and exp; only the
        // skill they stand for is replaced.
        if (Value* known = player.skills().find(recordId.asInt())) {
            (*known)["skill_id"] = skillId;
            continue;
        }
        recordId = player.skills().add(object({{"user_id", player.id()},
                                               {"main", card["record_id"]},
                                               {"skill_id", skillId},
                                               {"level", 1},
                                               {"exp", 0}}))["record_id"];
    }
}

Value recordsIn(Records records, const Value& card, const char* const (&slots)[3]) {
    // The list holds copies, so callers may remove the records while walking it, but must fetch
    // the live record to change one. Slots that name no record are passed over, so it can be
    // shorter than slots.
    Value list = array();
    for (const char* slot : slots)
        if (const Value* record = records.find(card[slot].asInt())) list.append(*record);
    return list;
}

/// "low,high,weight;..."
int rollTalent(const std::string& ranges) {
    std::vector<std::vector<int>> options;
    std::vector<int> weights;
    for (const std::string& range : split(ranges, ';')) {
        options.push_back(splitNumbers(range));
        // With "1,5,70;6,10,30" the weights are 70 and 30, and the chosen range then bounds the
        // roll, say 1 to 5. A range with fewer than three numbers, such as the empty piece after a
        // trailing semicolon, makes at throw.
        weights.push_back(options.back().at(2));
    }
    const auto& chosen = options[chance().weighted(weights)];
    return chance().between(chosen[0], chosen[1]);
}

/// What a battle cry gains with each level.
int battlecryStep(int type) {
    switch (type) {
        case CRY_DAMAGE: return 20;
        case CRY_ARMOR: return 10;
        case CRY_HP: return 100;
        default: return 60;
    }
}

}  // namespace

Value& addCard(Player& player, int cardId, int level) {
    const Row& row = tables::card(cardId);
    Value& card = player.cards().add(object({{"user_id", player.id()},
                                             {"level", std::min(level, row["max_level"])},
                                             {"exp", 0},
                                             {"influence", row["influence"]},
                                             {"mount", 0}}));
    // The record has to be added first, because teachSkills copies its record_id into the main of
    // each new skill.
    changeCard(player, card, cardId);
    for (const char* slot : EQUIP_SLOTS) {
        const int equipId = row[std::string("equip_") + slot];
        if (equipId == 0) continue;
        Value& equip = addEquip(player, equipId);
        // The link is written at both ends: wornBy follows the slot of the card, and removeEquip
        // follows main back to the wearer.
        equip["main"] = card["record_id"];
        card[slot] = equip["record_id"];
    }
    return card;
}

Value& addEquip(Player& player, int cardId, int level) {
    level = std::min(level, tables::equip(cardId)["max_level"]);
    Value& equip = player.equips().add(object({{"user_id", player.id()}, {"level", level}, {"main", 0}}));
    changeEquip(player, equip, cardId);
    return equip;
}

Value& addSpirit(Player& player, int spiritId, int level) {
    const Row& row = tables::spirit(spiritId);
    Value cries = array();
    std::vector<int> types{CRY_PIERCE,    CRY_RESISTANCE, CRY_HIT,   CRY_DODGE, CRY_CRITICAL,
                           CRY_TOUGHNESS, CRY_DAMAGE,     CRY_ARMOR, CRY_HP};
    // Taking types from the front of a shuffled list keeps the cries of one spirit distinct. The
    // fixed cry is rolled apart from them and may repeat a type; a battlecry_num above the nine
    // types makes at throw.
    chance().shuffle(types);
    for (int slot = 0; slot < row["battlecry_num"]; ++slot) cries.append(rollBattlecry(types.at(slot), 1));
    addOnce(player.achievements()["spirit_collection"], spiritId);
    return player.spirits().add(
        object({{"user_id", player.id()},
                {"spirit_id", spiritId},
                {"level", std::min(level, row["max_level"])},
                {"in_band", false},
                {"battlecry_fixed", rollBattlecry(row["battlecry0_type"], row["battlecry0_level"])},
                {"battlecries", cries},
                {"battlecries_refreshed", array()},
                {"devoured_spirits", array()}}));
}

Value& addMount(Player& player, int mountId) {
    const Row& row = tables::mount(mountId);
    addOnce(player.achievements()["mount_collection"], mountId);
    return player.mounts().add(object({{"user_id", player.id()},
                                       {"mount_id", mountId},
                                       {"level", 1},
                                       {"speed", row["speed"]},
                                       {"talent", rollTalent(row.text("talent"))},
                                       {"main", 0},
                                       {"status", 1},  // may be trained
                                       {"bkth_level", 0}}));
}

void changeCard(Player& player, Value& card, int cardId) {
    card["card_id"] = cardId;
    // Reads card_id from the card, so the new id must be in place before this call.
    teachSkills(player, card);
    collectCard(player, cardId);
}

void changeEquip(Player& player, Value& equip, int cardId) {
    equip["card_id"] = cardId;
    // Equipment of star 5 has its first three slots raised to at least GEM_SLOT_CLOSED, while the
    // fourth, which needs 6, stays as it was. Since raise keeps the greater status, changing the
    // equipment does not set a slot back or touch the gem in it.
    for (int index = 0; index < std::ssize(GEM_SLOT_STARS); ++index) {
        Value& slot = equip["gem_info"][index];
        if (slot.isNull()) slot = object({{"type", 0}, {"level", 0}, {"status", GEM_SLOT_LOCKED}});
        if (tables::equip(cardId)["star"] >= GEM_SLOT_STARS[index]) raise(slot["status"], GEM_SLOT_CLOSED);
    }
    collectCard(player, cardId);
}

void gainCardExp(Value& card, int amount) {
    const Row& row = tables::card(card["card_id"].asInt());
    add(card["exp"], amount);
    // Exp counts from the start of the current level, and one gain may pass several. If levels 1
    // and 2 cost 100 and 150, a gain of 300 takes a card from level 1 with 0 exp to level 3 with
    // 50 left, provided the next step costs more. At max_level, or where no step is listed, the
    // exp stays on the card unspent.
    while (card["level"].asInt() < row["max_level"]) {
        const Row* step = tables::find("card_upgrade_specs WHERE star = ? AND form = ? AND level = ?", row["star"],
                                       row["form"], card["level"].asInt());
        if (!step || card["exp"].asInt() < (*step)["exp"]) return;
        add(card["exp"], -(*step)["exp"]);
        add(card["level"]);
    }
}

// The flags lie on the card itself, while the formations name it by record id, so both are looked
// at. A flag that the card lacks reads as false.
bool isCardInUse(Player& player, const Value& card) {
    const int recordId = card["record_id"].asInt();
    // Until the player sets a defence of his own, the main team defends his place.
    return card["locked"].asBool() || card["in_mission"].asBool() || card["in_defence"].asBool() ||
           isInFormation(player.formation(), recordId) || isInFormation(player.state("arena_defence"), recordId);
}

namespace {

/// What goes with a card whatever becomes of its equipment: its skills, and the hold on its mount.
void dropCard(Player& player, const Value& card) {
    for (const char* slot : SKILL_SLOTS) player.skills().remove(card[slot].asInt());
    // The mount itself stays with the player, free for another card.
    if (Value* mount = player.mounts().find(card["mount"].asInt())) (*mount)["main"] = 0;
    player.cards().remove(card["record_id"].asInt());
    // Runs last, so its handlers find the card already gone from the player's records.
    OnCardGone::run(player, card["record_id"].asInt());
}

}  // namespace

void removeCard(Player& player, int recordId) {
    // A copy, because the slots and the record id are still needed while removeEquip and dropCard
    // take the live records apart.
    const Value card = player.cards().at(recordId);
    require(!isCardInUse(player, card), Code::NotAllowed, "the card is in use");
    // The equipment goes with the card, though removeEquip gives back the gems set in it. It runs
    // before dropCard, while the wearer can still be found.
    for (const Value& equip : wornBy(player, card)) removeEquip(player, equip["record_id"].asInt());
    dropCard(player, card);
}

void useUpCard(Player& player, int recordId) {
    const Value card = player.cards().at(recordId);
    require(!isCardInUse(player, card), Code::NotAllowed, "the card is in use");
    // Unlike removeCard, this leaves the equipment with the player, unworn and with its gems taken
    // out. The list holds copies, so each live record is fetched to be changed.
    for (const Value& worn : wornBy(player, card)) {
        Value& equip = player.equips().at(worn["record_id"].asInt());
        for (Value& slot : equip["gem_info"]) {
            if (slot["status"].asInt() != GEM_SLOT_MOUNTED) continue;
            // Must come before the slot is reset, which wipes the type and level that name the
            // gem.
            grant(player, Reward::prop(gemPropId(slot["type"].asInt(), slot["level"].asInt())));
            slot = object({{"type", 0}, {"level", 0}, {"status", GEM_SLOT_OPEN}});
        }
        equip["main"] = 0;
    }
    dropCard(player, card);
}

void removeEquip(Player& player, int recordId) {
    const Value equip = player.equips().at(recordId);
    for (const Value& slot : equip["gem_info"]) {
        if (slot["status"].asInt() == GEM_SLOT_MOUNTED)
            grant(player, Reward::prop(gemPropId(slot["type"].asInt(), slot["level"].asInt())));
    }
    // Empties the wearer's slot, so that the card does not go on naming a record that is about to
    // go.
    if (Value* wearer = player.cards().find(equip["main"].asInt())) {
        for (const char* slot : EQUIP_SLOTS)
            if ((*wearer)[slot].asInt() == recordId) (*wearer)[slot] = 0;
    }
    player.equips().remove(recordId);
}

Value wornBy(const Player& player, const Value& card) {
    return recordsIn(player.equips(), card, EQUIP_SLOTS);
}

Value skillsOf(const Player& player, const Value& card) {
    return recordsIn(player.skills(), card, SKILL_SLOTS);
}

int gemPropId(int family, int level) {
    // The property column is matched as text, hence key(level). A family and level without a prop
    // end the whole action as a bad request, so a removal that meets such a gem is undone.
    return tables::row("prop_specs WHERE family = ? AND property = ?", family, key(level))["prop_id"];
}

Value rollBattlecry(int type, int level) {
    const int step = battlecryStep(type);
    return object({{"type", type},
                   {"level", level},
                   {"max_lv", BATTLECRY_MAX_LEVEL},
                   {"value", chance().between(step * level - step / 2, step * level)},
                   {"max_val", step * BATTLECRY_MAX_LEVEL}});
}

void collectCard(Player& player, int cardId) {
    // Both changeCard and changeEquip end here, so cards and equipment share one bitmap, indexed
    // by card id. Nothing is noted for a resident.
    if (!player.isResident()) setBit(player.achievements()["collection"], cardId);
}

void collectProp(Player& player, int propId) {
    if (!player.isResident()) setBit(player.achievements()["prop_collection"], propId);
}

}  // namespace server
