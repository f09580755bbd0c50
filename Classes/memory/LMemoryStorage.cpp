/*
 * Saves the client state to the user defaults as JSON text and restores it. One blob under the
 * basic key holds the account and device settings, and a further blob per server holds what
 * belongs to that server. loadBasic() has to come before load(), because it restores lastServerId,
 * which selects the server blob, and because it sets userId to 0, which load() then fills in.
 * Plain fields go through a visitor that serves both directions; secrets and lists are handled by
 * hand around it. A failed read leaves the state in memory as it was.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/module/LGuildChatInfo.h"
#include "engine/files/KeyStore.h"
#include "engine/files/UserDefaults.h"
#include "mlib/c++/MLogger.h"

#include <json/value.h>
#include <json/writer.h>

namespace {

const std::string BASIC_KEY = "lmemory_basic";
constexpr unsigned LAST_CLEARED_SERVER_ID = 99;

std::string serverKey(unsigned serverId) {
    // Server 7 is kept under "lmemory_7"; as ids are digits, no server key can equal the basic
    // key.
    return "lmemory_" + std::to_string(serverId);
}

void writeBlob(const std::string& key, const Json::Value& blob) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "\t";
    writer["emitUTF8"] = true;
    engine::userDefaults::setString(key, Json::writeString(writer, blob));
    engine::userDefaults::flush();
}

bool readBlob(const std::string& key, Json::Value& blob) {
    // Valid JSON that is not an object is refused too, since JsonCpp cannot look up members by
    // name in an array or a number.
    if (mlib::parse_json(engine::userDefaults::getString(key), blob) && blob.isObject()) return true;
    mlib::logWarning("error reading user default");
    return false;
}

/// Older versions stored their secrets as they were; the next save seals them. A sealed one that does not unseal was
/// sealed under a key that is gone or was replaced, and is no secret at all: it reads as none.
std::string unseal(JsonView stored) {
    const std::string text = stored.asString();
    // The holder is tested and not the string in it, so a secret that decrypts to an empty text
    // still counts as found.
    if (auto secret = engine::keyStore::decrypt(text)) return *secret;
    if (!engine::keyStore::looksSealed(text)) return text;
    mlib::logError("a saved secret does not unseal; it is dropped");
    return "";
}

// Visitor that copies a field into the blob; its keys come from the visit functions shared with
// FieldReader, which keeps both directions in step.
struct FieldWriter {
    Json::Value& blob;

    template <class T>
    void operator()(const char* key, const T& value) const {
        blob[key] = value;
    }
};

// Assigns through the references it is given. A field of another type, such as int, will not
// compile until it gets an overload here, as it cannot bind to unsigned&. Presence of a key is not
// checked; JsonView decides what an absent one gives.
struct FieldReader {
    JsonView blob;

    void operator()(const char* key, unsigned& value) const { value = blob[key].asUInt(); }
    void operator()(const char* key, bool& value) const { value = blob[key].asBool(); }
    void operator()(const char* key, std::string& value) const { value = blob[key].asString(); }
};

Json::Value objectOf(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

template <class List, class ToJson>
Json::Value arrayOf(const List& list, ToJson toJson) {
    // Starting as an array makes an empty list save as [] and not as null.
    Json::Value array(Json::arrayValue);
    for (const auto& entry : list) array.append(toJson(entry));
    return array;
}

/// Anything but an array reads as empty.
std::vector<JsonView> elementsOf(JsonView list) {
    return list.isArray() ? list.values() : std::vector<JsonView>();
}

}  // namespace

// Runs over the basic fields for saving and loading alike, so a field added here is handled in
// both. The key texts are the stored format: a renamed key no longer finds the value saved under
// its former name.
template <class Visitor>
void LMemory::visitBasicFields(Visitor&& visit) {
    visit("accountId", accountId());
    visit("lastServerId", lastServerId());
    visit("musicOn", musicOn());
    visit("effectOn", effectOn());
    visit("weiboName", weibo_name());
    visit("facebookName", facebook_name());
    visit("qqName", qq_name());
    visit("weiboId", weibo_id());
    visit("facebookId", facebook_id());
    visit("qqId", qq_id());
    visit("hasBindThirdParty", hasBindThirdParty());
    visit("isPexaPlatform", isPexaPlatform());
    visit("shouldCheckOldRoles", shouldCheckOldRoles());
}

// Same scheme for the fields kept per server. Some keys differ from their accessors, as
// "needSyncFormation" does from peakArenaNeedSyncFormation(), and must stay so for saved blobs to
// be read.
template <class Visitor>
void LMemory::visitServerFields(Visitor&& visit) {
    visit("userId", userId());
    visit("tokenExpireAt", tokenExpireAt());
    visit("isNicknameSettingPrompted", isNicknameSettingPrompted());
    visit("shouldShowCardDetail", shouldShowCardDetail());
    visit("firstDailyLoginUse", firstDailyLoginUse());
    visit("firstBlessingUse", firstBlessingUse());
    visit("speedForBattle", speedForBattle());
    visit("isAutoMove", isAutoMove());
    visit("isDreamlandAutoMove", isDreamlandAutoMove());
    visit("isFirstEnergyNotEnough", isFirstEnergyNotEnough());
    visit("popUpSevenDayViewTime", popUpSevenDayViewTime());
    visit("lastPopupEvents", lastPopupEvents());
    visit("lastEventsHash", lastEventsHash());
    visit("maxChatId", maxChatId());
    visit("maxChatIdRead", maxChatIdRead());
    visit("maxAppIdRead", maxAppIdRead());
    visit("isDuelCountDown", isDuelCountDown());
    visit("isFirstEnterPartnerView", isFirstEnterPartnerView());
    visit("mountBattleStatus", mountBattleStatus());
    visit("hasMountGuide", hasMountGuide());
    visit("lastEnterTotalDepositView", lastEnterTotalDepositView());
    visit("lastEnterFirstRechargeView", lastEnterFirstRechargeView());
    visit("lastEnterContinuousDepositView", lastEnterContinuousDepositView());
    visit("dailyAccumulativeDepositView", lastEnterDailyAccumulativeDepositView());
    visit("firstBuySpecifiedPackageView", lastEnterFirstBuySpecifiedPackageView());
    visit("lastEnterTotalSpendingView", lastEnterTotalSpendingView());
    visit("lastEnterDailySpendingView", lastEnterDailySpendingView());
    visit("lastEnterBuyItemView", lastEnterBuyItemView());
    visit("dailyAccumulativeSpendingView", lastEnterDailyAccumulativeSpendingView());
    visit("welfareView", lastEnterWelfareView());
    visit("lastEnterDiamondBoxView", lastEnterDiamondBoxView());
    visit("lastEnterDepositRankView", lastEnterDepositRankView());
    visit("lastEnterCampaignRankView", lastEnterCampaignRankView());
    visit("lastEnterBadgeRankView", lastEnterBadgeRankView());
    visit("lastEnterLevelRankView", lastEnterLevelRankView());
    visit("lastEnterItemExchangeView", lastEnterItemExchangeView());
    visit("hasEnteredUpgradeView", hasEnteredUpgradeView());
    visit("curPVPBegin", curPVPBegin());
    visit("lastEnterPeakArenaRecord", lastEnterPeakArenaRecord());
    visit("lastEnterArenaRecord", lastEnterArenaRecord());
    visit("needSyncFormation", peakArenaNeedSyncFormation());
    visit("campaignHeroShowedReward", campaignHeroShowedReward());
}

void LMemory::saveBasic() {
    Json::Value blob;
    visitBasicFields(FieldWriter{blob});
    // Kept out of the visitor, which would store the text unsealed.
    blob["password"] = engine::keyStore::encrypt(passwordHashed());
    blob["pendingTransactions"] = arrayOf(pendingTransactions(), [](const MIAPTransaction& purchase) {
        return objectOf({{"p", purchase.p}, {"t", purchase.t}, {"r", purchase.r}});
    });
    writeBlob(BASIC_KEY, blob);
}

bool LMemory::loadBasic() {
    Json::Value document;
    if (!readBlob(BASIC_KEY, document)) return false;
    const JsonView blob = document;

    visitBasicFields(FieldReader{blob});
    passwordHashed(unseal(blob["password"]));
    pendingTransactions().clear();
    for (auto entry : elementsOf(blob["pendingTransactions"])) {
        // The braces fill the members by position, so this order must match their declaration in
        // MIAPTransaction.
        pendingTransactions().push_back({entry["p"].asString(), entry["t"].asString(), entry["r"].asString()});
    }
    // Logged out, unless the server's blob follows.
    userId(0);
    return true;
}

// Replaces the whole blob of the current lastServerId, so that id must still be the one this state
// belongs to. A key not written here is gone from the blob afterwards.
void LMemory::save() {
    Json::Value blob;
    visitServerFields(FieldWriter{blob});
    blob["token"] = engine::keyStore::encrypt(token());
    blob["mopupStagesVec"] = arrayOf(mopupStagesVec(), [](const LMopupStageRecord& choice) {
        return objectOf({{"c", choice.campaign}, {"s", choice.stageIndex}, {"t", choice.type}});
    });
    blob["activitiesPassed"] = arrayOf(activitiesPassed(), [](const auto& stage) {
        return objectOf({{"c", stage.first}, {"s", stage.second}});
    });
    blob["readPVPRecords"] = arrayOf(readPVPRecords(), [](unsigned id) { return id; });
    blob["activitiesFirstOpenId"] = arrayOf(activitiesFirstOpenId(), [](unsigned id) { return objectOf({{"c", id}}); });
    saveGuildChatMessages(blob);
    writeBlob(serverKey(lastServerId()), blob);
}

bool LMemory::load() {
    Json::Value document;
    if (!readBlob(serverKey(lastServerId()), document)) return false;
    const JsonView blob = document;

    visitServerFields(FieldReader{blob});
    token(unseal(blob["token"]));

    activitiesPassed().clear();
    for (auto entry : elementsOf(blob["activitiesPassed"]))
        activitiesPassed().emplace_back(entry["c"].asUInt(), entry["s"].asUInt());
    activitiesFirstOpenId().clear();
    for (auto entry : elementsOf(blob["activitiesFirstOpenId"])) activitiesFirstOpenId().push_back(entry["c"].asUInt());
    readPVPRecords().clear();
    for (auto entry : elementsOf(blob["readPVPRecords"])) readPVPRecords().insert(entry.asUInt());
    loadGuildChatMessages(blob["guildchatmessages"]);

    const auto choices = elementsOf(blob["mopupStagesVec"]);
    // A blob without choices keeps those in memory, while activitiesPassed and the two id lists
    // above are emptied even then.
    if (!choices.empty()) mopupStagesVec().clear();
    for (auto entry : choices)
        mopupStagesVec().push_back({entry["c"].asUInt(), entry["s"].asUInt(), entry["t"].asUInt()});
    return true;
}

// The member names must be those LGuildChatInfo::createWithJson reads, because loading hands it
// these objects.
void LMemory::saveGuildChatMessages(Json::Value& blob) const {
    blob["guildchatmessages"] = arrayOf(guildChatMessages(), [](const LGuildChatInfo* line) {
        return objectOf({
            {"chat_id", line->chatId()},
            {"user_id", line->userId()},
            {"timestamp", line->timestamp()},
            {"message", line->message()},
            {"guild_id", line->guildId()},
            {"nickname", line->nickname()},
            {"is_vip", line->isVip()},
        });
    });
}

void LMemory::loadGuildChatMessages(JsonView list) {
    for (auto line : elementsOf(list)) guildChatMessages().add(LGuildChatInfo::createWithJson(line));
}

// Reads the stored blob and leaves the state in memory alone. A missing blob and a missing key
// both give null.
Json::Value LMemory::getMemoryField(unsigned serverId, const std::string& key) const {
    Json::Value blob;
    return readBlob(serverKey(serverId), blob) ? blob[key] : Json::Value();
}

// Copies two flags from the server blob into the basic one, provided both are there. As save()
// writes neither key, a server blob saved since then lacks them, and this returns early and leaves
// the basic values in force.
void LMemory::fixThirdParyLoginForOldVer() {
    const Json::Value usesPexa = getMemoryField(lastServerId(), "isPexaPlatform");
    const Json::Value isBound = getMemoryField(lastServerId(), "hasBindThirdParty");
    if (usesPexa.isNull() || isBound.isNull()) return;
    isPexaPlatform(JsonView(usesPexa).asBool());
    hasBindThirdParty(JsonView(isBound).asBool());
    saveBasic();
}

// Wipes the stored blobs, not the state in memory: a later save() or saveBasic() writes that state
// out again.
bool LMemory::clear() {
    engine::userDefaults::setString(BASIC_KEY, "");
    for (unsigned serverId = 1; serverId <= LAST_CLEARED_SERVER_ID; ++serverId) {
        const std::string key = serverKey(serverId);
        // "false" is the default asked for when a key is not set, so servers without a blob get no
        // entry.
        if (engine::userDefaults::getString(key, "false") != "false") engine::userDefaults::setString(key, "");
    }
    engine::userDefaults::flush();
    return true;
}
