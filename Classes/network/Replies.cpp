/*
 * Supplies the steps from which request methods and reply handlers are put together. A step that
 * takes the Reply picks its member from the JSON, changes the state in LMemory or leaves a result
 * as the reply's context, or does both; others work on a JsonView or record that the caller
 * already has. Equipment, mounts and characters are linked by record id, with 0 for no link, so
 * those steps look partners up in LMemory and cut a link by writing 0.
 */
#include "Classes/network/Replies.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/module/LActivity.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LLegendRank.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserPartner.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "engine/base/Clock.h"
#include "mlib/c++/MLogger.h"

namespace replies {
namespace {

void keepReport(Reply& reply) {
    reply.context(LBattleReport::createWithJson(reply["battle"]["log"]));
}

// The end is the discovery time plus 60 times the configured life: found at 100000 with a life of
// 30, a boss ends at 101800 and can be attacked at 101799 but not at 101800. Without a status of
// the player's own, the owner test passes.
bool isAttackable(const LUserWorldBossStatus* boss) {
    const LUserWorldBossStatus* own = memory().worldBossStatus();
    const long endTime = boss->discoverTime() + LConfig::sharedInstance()->worldBossLife() * 60L;
    return (!own || boss->userId() != own->userId()) && boss->hpLeft() > 0 && endTime > memory().serverTime();
}

void clearSlot(LUserCard& wearer, unsigned slot) {
    if (slot == LUserCard::Weapon) wearer.weapon(0);
    if (slot == LUserCard::Armor) wearer.armor(0);
    if (slot == LUserCard::Necklace) wearer.necklace(0);
}

}  // namespace

LUser* player() {
    return orBlank(memory().hostProfile());
}

LUserFormation* mainFormation() {
    return orBlank(memory().formation());
}

LUserFormation* dreamlandFormation(unsigned campaignId) {
    return orBlank(orBlank(memory().dreamland())->formation().get(campaignId));
}

// Only arrays and objects are tested for emptiness: {} and [] are blank, while 0, false and "" are
// not.
bool isBlank(JsonView json) {
    return json.isNull() || ((json.isArray() || json.isObject()) && json.empty());
}

unsigned kindOf(const LUserCard* card) {
    return card->isMainCard() ? LUserCard::CharacterKind : LUserCard::EquipKind;
}

void readUser(Reply& reply) {
    if (LUser* user = memory().hostProfile()) user->parseJson(reply["user"]);
}

void refillDaily(JsonView daily) {
    if (LUserDailyInfo* info = memory().dailyInfo()) info->parseJson(daily, true);
}

void readDaily(Reply& reply) {
    refillDaily(reply["daily"]);
}

void readPartners(Reply& reply) {
    memory().partners(reply["partners"].objects<LUserPartner>());
}

void readLegendStatus(JsonView status) {
    memory().legendStatus(status["status"].asUInt());
    memory().legendEndTime(status["end_time"].asUInt());
    memory().hasCheered(status["has_cheered"].asBool());
    // A blank "cRank" stores null, so a rank from an earlier reply does not linger.
    memory().challengerRank(isBlank(status["cRank"]) ? nullptr : LLegendRank::createWithJson(status["cRank"]));
}

// The test is made once, against the server time at storing; a boss that ends later is not taken
// out here.
void readFriendBosses(JsonView bosses) {
    memory().attackRecords(bosses.objects<LUserWorldBossStatus>().filtered(isAttackable));
}

void readDreamlandCampaigns(JsonView campaigns) {
    memory().dreamlandOpenCampaigns(campaigns.objects<LActivity>());
    memory().getDreamlandCampignsTime(static_cast<int>(engine::clock::now()));
}

void replaceUserActivity(unsigned type, JsonView record) {
    // The old record goes first: with the new one already in the list, a lookup by type could find
    // either.
    memory().userActivities().remove(memory().getUserActByType(type));
    memory().userActivities().add(LUserActivity::createWithJson(record));
}

void grantRewards(Reply& reply) {
    reply.context(memory().handleRewards(reply["rewards"], false));
}

void grantComplexRewards(Reply& reply) {
    reply.context(memory().handleComplexRewards(reply["rewards"], false));
}

// The two flags of parseTroops tell the modes apart: the first is set for the brave arena, the
// second for dreamland, and neither here.
void readBattle(Reply& reply) {
    memory().parseTroops(reply["battle"], false, false);
    keepReport(reply);
}

void readBraveArenaBattle(Reply& reply) {
    memory().parseTroops(reply["battle"], true, false);
    keepReport(reply);
}

void readDreamlandBattle(Reply& reply) {
    memory().parseTroops(reply["battle"], false, true);
    keepReport(reply);
}

void readSimulatedBattle(Reply& reply) {
    memory().parseSimulateTroops(reply["battle"]);
    keepReport(reply);
}

// The record carries the new total, not a difference: with 5 held and an amount of 3, the stack
// becomes 3.
LUserProp* storeProp(JsonView prop) {
    auto* record = LUserProp::createWithJson(prop);
    memory().setPropAmount(record->propId(), record->amount());
    return record;
}

void reloadProps() {
    mlib::logWarning("props out of sync, reload it!");
    LMessageCenter::SharedInstance()->loadProps()->send();
}

// The items lose their link to the card, but the card's own armor, weapon and necklace ids stay as
// they are. Resetting a slot also returns its members other than the status to their defaults;
// slots without a gem are left alone.
Array<LUserEquipCard> stripEquipment(LUserCard* card) {
    auto items = Array<LUserEquipCard>::create();
    for (const unsigned recordId : {card->armor(), card->weapon(), card->necklace()})
        items.add(memory().getEquipCard(recordId));
    for (auto* item : items) {
        item->main(0);
        // The server has put the gems back into the bag.
        for (auto& slot : item->gemSet())
            if (LUserEquipCard::isGemSlotMounted(slot)) slot = {.status = LUserEquipCard::SlotOpened};
    }
    return items;
}

void returnGems(LUserCard* card) {
    for (auto* gem : card->getGems()) memory().obtainProp(gem->propId(), gem->amount());
}

void freeMount(LUserCard* card) {
    if (LUserMount* mount = card->mount() != 0 ? memory().getEquipMountCard(card->mount()) : nullptr) mount->main(0);
}

void discardEquipment(LUserCard* card) {
    LUserEquipCard* item = memory().getEquipCard(card->recordId());
    if (!item) return;
    LUserCard* wearer = item->main() != 0 ? memory().getUserCard(item->main()) : nullptr;
    // The wearer's slot is cleared while the item is still held: its type picks the slot, and the
    // removal may release it.
    if (wearer) clearSlot(*wearer, item->type());
    memory().equipments().remove(item);
}

void announce(unsigned type, const std::string& param2, const std::string& param3, const std::string& param4,
              const std::string& param5) {
    auto* line = LBroadcastMessage::create();
    line->type(type);
    line->param1(player()->nickname());
    line->param2(param2);
    line->param3(param3);
    line->param4(param4);
    line->param5(param5);
    memory().addLocalBroadcastMessage(line);
}

bool isNotableLevel(long maxLevel) {
    return maxLevel >= LConfig::sharedInstance()->broadcastCardLevel();
}

// A card is judged by the maximum level of its spec, equipment by the item's own. A reward whose
// record or spec is missing gets no line.
void announceNotableRewards(const Array<LReward>& rewards, unsigned type, const std::string& where) {
    for (auto* reward : rewards) {
        if (reward->type() == LReward::Card) {
            const auto* card = cast<LUserCard>(reward->context());
            if (card && card->mainSpec() && isNotableLevel(card->mainSpec()->maxLevel()))
                announce(type, where, card->mainSpec()->name(), std::to_string(card->star()));
        } else if (reward->type() == LReward::Equip) {
            const LUserEquipCard* item = reward->equipItem();
            if (item && item->cardSpec() && isNotableLevel(item->maxLevel()))
                announce(type, where, item->name(), std::to_string(item->star()));
        }
    }
}

// The price is passed on as given, not multiplied by the count.
void reportSpending(const std::string& item, double price, unsigned count) {
    if (price == 0) return;
    ReyunTracker::sharedInstance()->setEconomy(item, count, static_cast<float>(price), player()->level());
}

}  // namespace replies
