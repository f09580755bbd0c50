#include "Classes/network/Resync.h"

#include <algorithm>
#include <vector>

#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/Replies.h"

namespace replies {
namespace {

bool isAccountRequest(const LHttpRequest& request) {
    return request.module() == "account";
}

bool isAccountLoad(const LHttpRequest& request) {
    return request.module() == "user" && request.action() == "get_all_infos";
}

/// Whether the server may have carried the request out although its answer never came or could not be read.
bool isReplyLost(unsigned code) {
    return code == RC_NETWORK_ERROR || code == RC_INVALID_JSON || code == RC_INFLATE_FAILED;
}

/// Refills each record that the list names and adds the others; answers the ids that it names.
template <class T, class... Kind>
std::vector<unsigned> refillListed(Array<T> held, JsonView listed, const Kind&... kind) {
    std::vector<unsigned> ids;
    for (const JsonView each : listed.values()) {
        const unsigned id = each["record_id"].asUInt();
        if (T* record = held.find([id](const T* own) { return own->recordId() == id; }))
            record->parseJson(each, kind...);
        else
            held.add(T::createWithJson(each, kind...));
        ids.push_back(id);
    }
    return ids;
}

bool isAmong(const std::vector<unsigned>& ids, unsigned id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The list names every record that the player holds of its kind: the others are gone.
template <class T, class Remove, class... Kind>
void refillAll(Array<T> held, JsonView listed, Remove remove, const Kind&... kind) {
    const std::vector<unsigned> kept = refillListed(held, listed, kind...);
    for (T* record : held.copy())
        if (!isAmong(kept, record->recordId())) remove(record);
}

/// The server counts one stack of each kind of prop: the first that the game holds of a kind takes the count, and any
/// other, and a kind that the server no longer lists, holds none.
void refillProps(JsonView listed) {
    Array<LUserProp> held = memory().props();
    auto refilled = Array<LUserProp>::create();
    for (const JsonView each : listed.values()) {
        const unsigned propId = each["prop_id"].asUInt();
        LUserProp* prop = held.find([propId](const LUserProp* own) { return own->propId() == propId; });
        if (prop)
            prop->parseJson(each);
        else
            held.add(prop = LUserProp::createWithJson(each));
        refilled.add(prop);
    }
    for (LUserProp* prop : held)
        if (!refilled.contains(prop)) prop->amount(0);
    memory().props(held);
}

/// Only the equipment that changed since it came with its card is listed, and such an unchanged piece is worn by that
/// card: the player's own pieces that are neither listed nor worn are gone, as are those of a card that is gone.
void dropUnlistedEquipment(const std::vector<unsigned>& listed) {
    std::vector<unsigned> worn;
    for (const LUserCard* card : memory().mainCards())
        for (const unsigned recordId : {card->armor(), card->weapon(), card->necklace()}) worn.push_back(recordId);
    const unsigned playerId = memory().hostProfile()->userId();
    memory().equipments().removeIf([&](const LUserEquipCard* item) {
        const bool isOwn = item->user_id() == playerId || item->user_id() == 0;
        return isOwn && !isAmong(listed, item->recordId()) && !isAmong(worn, item->recordId());
    });
}

/// Brings what the player holds up to the server's count, in place: the screens, the reply handlers under way and the
/// records that point at one another keep the objects that they hold, which only take the server's values.
void refillHoldings(JsonView all) {
    LUser* user = memory().hostProfile();
    // A load of an account that the game has left since.
    if (!user || all["profile"]["user_id"].asUInt() != user->userId()) return;
    user->parseJson(all["profile"]);
    if (memory().props()) refillProps(all["props"]);
    if (memory().mainCards())
        refillAll(
            memory().mainCards(), all["mcards"], [](LUserCard* card) { memory().removeUserCard(card); },
            LUserCard::CharacterKind);
    if (memory().equipments() && memory().mainCards())
        dropUnlistedEquipment(refillListed(memory().equipments(), all["ecards"], LUserCard::EquipKind));
    if (memory().spirits())
        refillAll(memory().spirits(), all["spirits"], [](LUserSpirit* spirit) { memory().spirits().remove(spirit); });
    if (memory().mounts())
        refillAll(memory().mounts(), all["mounts"], [](LUserMount* mount) { memory().mounts().remove(mount); });
}

/// The server may have done what a lost request asked (taken the price, given the goods, spent the cards) while the
/// game heard nothing, and no reply handler could apply it. The action itself is never sent again: the account is
/// loaded in the background instead, and the player's purses, props, cards, spirits and mounts are brought up to it.
/// The rest of what the load holds (a duel, a run, a team) stays with the screens that play it.
class Resync {
public:
    void afterLostReply(const LHttpRequest& request) {
        if (isAccountRequest(request) || isAccountLoad(request) || !memory().hostProfile()) return;
        outOfStep_ = true;
        reload();
    }

    void afterSuccess(const LHttpRequest& request) {
        if (outOfStep_ && !isAccountLoad(request)) reload();
    }

private:
    void reload() {
        if (reloading_) return;
        reloading_ = true;
        outOfStep_ = false;
        LHttpRequest* load = LMessageCenter::SharedInstance()->createRequest("user", "get_all_infos");
        load->onReply([](Reply& reply) { refillHoldings(reply.json()); });
        load->onSuccess([this] {
            reloading_ = false;
            // Another reply was lost while this load was under way: the server may have answered that one later.
            if (outOfStep_) reload();
        });
        load->onAnyFailure([this] {
            reloading_ = false;
            outOfStep_ = true;
        });
        load->sendInBackground();
    }

    bool outOfStep_ = false;
    bool reloading_ = false;
};

Resync& resync() {
    static Resync instance;
    return instance;
}

}  // namespace

void resyncAfterFailure(const LHttpRequest& request) {
    if (isReplyLost(request.parsedResponse()->returnCode())) resync().afterLostReply(request);
}

void resyncAfterSuccess(const LHttpRequest& request) {
    resync().afterSuccess(request);
}

}  // namespace replies
