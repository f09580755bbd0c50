/*
 * Loads the player's achievement state from a server reply and counts owned things for achievement
 * goals. `parseJson()` hands the reply to group parsers, which know three forms of id list:
 * compressed bitmaps, JSON text inside a string, and plain arrays. Plain arrays that are null keep
 * their former content, while numbers, flags and bitmaps are overwritten by each parse. The
 * counting methods read the parsed sets, the spec tables and the live lists in `LMemory`, and
 * store nothing.
 */
#include "Classes/module/LUserAchievements.h"

#include <json/value.h>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "engine/files/Inflate.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"

namespace {

/// Bit j of byte i stands for id i * 8 + j.
std::set<unsigned> decodeIdBitmap(const std::string& encoded) {
    std::set<unsigned> ids;
    // An empty text means no ids and is not an error, so it returns before the log below.
    if (encoded.empty()) return ids;
    // The text is base64 around compressed bytes, so the two steps can only be undone in this
    // order.
    const std::string bitmap = engine::inflate(mlib::base64_decode(encoded));
    // Only logged: the loop then has no bytes to read, and the caller stores an empty set.
    if (bitmap.empty()) mlib::logError("uncompress error in loadAchievement");
    // A byte 1 with the value 4 has bit 2 set and so gives id 10. Ids come in rising order, which
    // makes the end the right hint for a cheap insertion.
    for (unsigned id = 0; id < bitmap.size() * 8; ++id)
        if (static_cast<unsigned char>(bitmap[id / 8]) >> (id % 8) & 1) ids.insert(ids.end(), id);
    return ids;
}

template <class Container>
void replaceIds(Container& ids, JsonView json) {
    // Null means "not sent" and keeps the old ids; an empty array does clear them.
    if (json.isNull()) return;
    const auto received = json.asUInts();
    // Built from a range, so one template serves lists and sets; a set also merges duplicates. The
    // result is written through the reference that the property returned.
    ids = Container(received.begin(), received.end());
}

}  // namespace

void LUserAchievements::parseJson(JsonView json) {
    // The two bitmaps have no null check as the plain arrays have: an empty text empties the
    // collection.
    parseCollection(json["collection"].asString());
    parsePropCollection(json["prop_collection"].asString());
    parseMountCollection(json["mount_collection"]);
    parseSpiritCollection(json["spirit_collection"]);
    parseProgress(json);
    parseQuestCounters(json);
    parseClaims(json);
    parseDiamondBoxOffer(json);
}

void LUserAchievements::parseProgress(JsonView json) {
    newbieFlag(json["newbie_flag"].asUInt());
    newbie_finish_time(json["newbie_finish_time"].asUInt());
    veteranTime(json["veteran_time"].asUInt());
    campaign(json["campaign"].asUInt());
    campaignElite(json["campaign_elite"].asUInt());
    campaignHero(json["campaign_hero"].asUInt());
    arenaRank(json["arena_rank"].asUInt());
    continuous_protect_day(json["continuous_protect_days"].asUInt());
    // Unlike the id lists, this map is replaced on every parse.
    parseDreamland(json["dreamland"]);
    lastLogin(json["last_login"].asUInt());
    continuousLogin(json["continuous_login"].asUInt());
    loginBonusClaimed(json["login_bonus_claimed"].asUInt());
    sevenDayLogin(json["seven_day_login"].asUInt());
}

void LUserAchievements::parseQuestCounters(JsonView json) {
    // Arrives as a string that itself contains JSON, hence a parser of its own.
    parseCompleted(json["completed"].asString());
    gem_mounted(json["gem_mounted"].asUInt());
    gem_fused(json["gem_fused"].asUInt());
    main_used(json["main_used"].asUInt());
    equip_used(json["equip_used"].asUInt());
    guild_joined(json["guild_joined"].asBool());
    invitedUsers(json["invited_users"].asUInt());
    lowLevelUserReferred(json["low_level_user_referred"].asUInt());
    midLevelUserReferred(json["mid_level_user_referred"].asUInt());
    questShopCount(json["quest_shop_count"].asUInt());
    weapon_growth(json["weapon_growth"].asUInt());
    armor_growth(json["armor_growth"].asUInt());
    necklace_growth(json["necklace_growth"].asUInt());
    fuse_gem_level(json["fuse_gem_level"].asUInt());
    fuse_gem_id(json["fuse_gem_id"].asString());
    mount_train_max_speed(json["mount_train_max_speed"].asDouble());
    fairyland_max_floor(json["fairyland_max_floor"].asUInt());
}

void LUserAchievements::parseClaims(JsonView json) {
    totalCashDeposit(json["total_cash_deposit"].asUInt());
    // Two properties carry the same total, so both must be set here or their readers would
    // disagree.
    total_cash_deposit(totalCashDeposit());
    cash_bought(json["cash_bought"].asUInt());
    // From here to the camp rewards, a null key leaves the claims as they were, so a partial reply
    // does not make claimed packs look unclaimed.
    parsePurchasedCashPacks(json["purchased_cash_packs"]);
    parseReceiveInviteGiftpack(json["receive_invite_giftpack"]);
    parseReceiveDepositGiftpack(json["receive_deposit_giftpack"]);
    parseReceiveSevenDayPacks(json["seven_day_receive_packs"]);
    parseCampReceivedRwd(json["camp_received_rwd"]);
    parseCampReceivedSRwd(json["camp_received_s_rwd"]);
    parseActivityUpgrade(json["activity_upgrade"]);
    share_to_facebook(json["share_to_facebook"].asBool());
    receive_share_rewards(json["receive_share_rewards"].asBool());
}

// The selection, count, time and flag are written on each call, but the two lists in between stay
// as they are when their keys are null.
void LUserAchievements::parseDiamondBoxOffer(JsonView json) {
    diamondBoxSelect(json["diamond_box_select"].asUInt());
    parseDiamondBoxes(json["diamond_boxes"]);
    parsediamondBoxTypes(json["diamond_box_types"]);
    diamondBoxCounts(json["diamond_box_counts"].asInt());
    diamondBoxTime(json["diamond_box_time"].asUInt());
    hasBuyAllDmdBoxes(json["has_buy_all_diamond_boxes"].asBool());
}

void LUserAchievements::parseCollection(const std::string& encoded) {
    collection(decodeIdBitmap(encoded));
}

void LUserAchievements::parsePropCollection(const std::string& encoded) {
    propCollection(decodeIdBitmap(encoded));
}

void LUserAchievements::parseCompleted(const std::string& jsonText) {
    // Nothing sent: the quests already known as completed stay.
    if (jsonText.empty()) return;
    if (Json::Value ids; mlib::parse_json(jsonText, ids)) {
        // The text "[3,7]" gives the ids 3 and 7, which replace the former list.
        completed(JsonView(ids).asUInts());
    } else {
        // Text that cannot be parsed is logged, and the former list stays.
        mlib::logError("parsing json error!");
    }
}

void LUserAchievements::parseReceiveInviteGiftpack(JsonView json) {
    replaceIds(receiveInviteGiftpack(), json);
}

void LUserAchievements::parseReceiveDepositGiftpack(JsonView json) {
    replaceIds(receiv_deposit_giftpack(), json);
}

void LUserAchievements::parseReceiveSevenDayPacks(JsonView json) {
    replaceIds(receive_seven_day_packs(), json);
}

void LUserAchievements::parseCampReceivedRwd(JsonView json) {
    replaceIds(campReceivedRwd(), json);
}

void LUserAchievements::parseCampReceivedSRwd(JsonView json) {
    replaceIds(campReceivedSRwd(), json);
}

void LUserAchievements::parsePurchasedCashPacks(JsonView json) {
    // Same null rule as `replaceIds()`, which cannot serve here because it reads numbers and these
    // are product names.
    if (json.isNull()) return;
    const auto products = json.asStrings();
    purchased_cash_packs(std::set<std::string>(products.begin(), products.end()));
}

void LUserAchievements::parseDiamondBoxes(JsonView json) {
    replaceIds(diamondBoxes(), json);
}

void LUserAchievements::parsediamondBoxTypes(JsonView json) {
    replaceIds(diamondBoxTypes(), json);
}

void LUserAchievements::parseMountCollection(JsonView json) {
    replaceIds(mountCollection(), json);
}

void LUserAchievements::parseSpiritCollection(JsonView json) {
    replaceIds(spiritCollection(), json);
}

void LUserAchievements::parseActivityUpgrade(JsonView json) {
    // Replaced without a null check, so earlier entries do not survive a parse.
    activity_upgrade(json.asIdMap());
}

void LUserAchievements::parseDreamland(JsonView json) {
    dreamland(json.asIdMap());
}

int LUserAchievements::getCardsGotNum() const {
    // Walks the table rather than the collection, so a collected id counts only if its row is
    // marked to be shown.
    return LMainSpec::getRecords().count(
        [this](LMainSpec* row) { return row->isShow() == 1 && collection().contains(row->cardId()); });
}

// The lists of equipment and skills also hold those of other players' captains.
int LUserAchievements::getEquipsGotNum(unsigned minStar) const {
    auto* memory = LMemory::SharedInstance();
    auto* player = memory->hostProfile();
    // Without a profile there is no user id to compare owners with, so the count is 0.
    if (!player) return 0;
    // The minimum is inclusive: of the player's items with 3, 4 and 5 stars, a `minStar` of 4
    // counts two.
    return memory->equipments().count(
        [&](LUserEquipCard* item) { return item->user_id() == player->userId() && item->star() >= minStar; });
}

int LUserAchievements::getCardSkillNum(unsigned minLevel) const {
    auto* memory = LMemory::SharedInstance();
    auto* player = memory->hostProfile();
    if (!player) return 0;
    // The owner test comes with an inclusive level, so a `minLevel` of 0 counts each skill of the
    // player.
    return memory->userSkills().count(
        [&](LUserSkill* skill) { return skill->userId() == player->userId() && skill->level() >= minLevel; });
}

int LUserAchievements::getMountGotNum(unsigned minBreakthrough) const {
    auto* memory = LMemory::SharedInstance();
    // The mounts are not filtered by owner; the profile is tested only so that the answer is 0
    // before one exists, as in the counts above.
    if (!memory->hostProfile()) return 0;
    return memory->mounts().count([&](LUserMount* mount) { return mount->bkth_level() >= minBreakthrough; });
}

int LUserAchievements::getPassedDreamlandNum(unsigned minStage) const {
    int count = 0;
    for (const auto& [campaignId, stage] : dreamland())
        if (stage >= minStage && LStageConfigSpec::getStage(campaignId, stage)) ++count;
    return count;
}
