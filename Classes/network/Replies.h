#pragma once

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"

/// The steps that many request methods and reply handlers share. For this folder only.
namespace replies {

using Reply = LHttpResponse;

inline LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// The record, or a throwaway in its place: a reply may find the state without it, as it is before the account has
/// loaded or after leaving a guild, and its update is then lost instead of ending the app.
template <class T>
T* orBlank(T* record) {
    return record ? record : T::create();
}

// Never null; see orBlank.
LUser* player();
LUserFormation* mainFormation();
LUserFormation* dreamlandFormation(unsigned campaignId);

/// Refills a record in place, so that its holders see the change; stores a new one when there is none.
template <class T>
void refillOrStore(Property<Ref<T>>& slot, JsonView json) {
    if (slot())
        slot()->parseJson(json);
    else
        slot(T::createWithJson(json));
}

/// Null, or an array or object without elements.
bool isBlank(JsonView json);

// ---- Parameters ----

/// The fields of the entries with `separator` between them. No separator comes before the first non-empty field.
template <class List, class FieldOf>
std::string joined(const List& list, char separator, FieldOf fieldOf) {
    std::string text;
    for (auto entry : list) {
        if (!text.empty()) text += separator;
        text += fieldOf(entry);
    }
    return text;
}

/// "12,34,56"
template <class List>
std::string recordIds(const List& records) {
    return joined(records, ',', [](auto* record) { return std::to_string(record->recordId()); });
}

/// The card's LUserCard::Kind.
unsigned kindOf(const LUserCard* card);

// ---- Steps of a handler; those that take the reply can serve as one ----

/// Refills the player from "user".
void readUser(Reply& reply);
/// Refills the daily counters, announcing a new day.
void refillDaily(JsonView daily);
/// The same, from "daily".
void readDaily(Reply& reply);
void readPartners(Reply& reply);
/// The legend's "status", "end_time", "has_cheered" and "cRank".
void readLegendStatus(JsonView status);
/// Stores those of the friends' world bosses that the player can still attack.
void readFriendBosses(JsonView bosses);
void readDreamlandCampaigns(JsonView campaigns);
/// Puts a new record in the place of the player's activity record of this type.
void replaceUserActivity(unsigned type, JsonView record);

/// Apply "rewards" and leave their list as the context.
void grantRewards(Reply& reply);
void grantComplexRewards(Reply& reply);

/// Build both sides from "battle" and leave its report as the context. In a simulated battle no local formation
/// takes part.
void readBattle(Reply& reply);
void readBraveArenaBattle(Reply& reply);
void readDreamlandBattle(Reply& reply);
void readSimulatedBattle(Reply& reply);

/// A handler that leaves the list under `key` as the context.
template <class T>
LHttpRequest::ReplyHandler listAsContext(const char* key) {
    return [key](Reply& reply) { reply.context(reply[key].objects<T>()); };
}

/// A handler that replaces one of the state's lists with the list under `key`.
template <class T>
LHttpRequest::ReplyHandler listInto(Property<Array<T>> LMemory::*list, const char* key) {
    return [list, key](Reply& reply) { (memory().*list)(reply[key].objects<T>()); };
}

/// Sets a stack to the amount of a {"prop_id", "amount"} record, posts the change and answers the record.
LUserProp* storeProp(JsonView prop);
/// For when the local amounts can no longer be trusted.
void reloadProps();

/// Leaves the equipment that a character wears without a wearer and without its gems, and answers it.
Array<LUserEquipCard> stripEquipment(LUserCard* card);
/// Puts the gems of a character's equipment back into the bag.
void returnGems(LUserCard* card);
/// Leaves the mount that a character rode without a rider, for a character that is gone.
void freeMount(LUserCard* card);
/// Takes the equipment that a card stands for off its wearer and out of the state.
void discardEquipment(LUserCard* card);

// ---- Announcements ----

/// Puts a line about the player at the front of the broadcast ticker.
void announce(unsigned type, const std::string& param2 = {}, const std::string& param3 = {},
              const std::string& param4 = {}, const std::string& param5 = {});
/// Whether a card that can reach this level is worth a line.
bool isNotableLevel(long maxLevel);
/// One line, with the item's name and star, for each notable card or equipment among the rewards.
void announceNotableRewards(const Array<LReward>& rewards, unsigned type, const std::string& where);

/// Tells the tracker of a purchase paid in cash; a free one is not reported.
void reportSpending(const std::string& item, double price, unsigned count = 1);

}  // namespace replies
