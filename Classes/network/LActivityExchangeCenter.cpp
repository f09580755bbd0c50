#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LActivityDrop.h"
#include "Classes/module/LActivityExchange.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/Replies.h"
#include "mlib/c++/mlib_utils.h"

using namespace replies;

namespace {

void readOffers(Reply& reply) {
    memory().activityExchange(reply["activity_exchange"].objects<LActivityExchange>());
}

/// The server leaves a hero spent in an exchange without his gear, mount and gems, which stay with the player, as
/// after a break-down; the row of the offer then takes the hero himself away.
void releaseSpentHeroes(Reply& reply) {
    for (const auto& entry : mlib::split_string(reply["consumeItems"].asString(), ";")) {
        const auto fields = mlib::split_string(entry, ",");
        if (fields.size() < 2 || fields[0] != "m") continue;
        LUserCard* card = memory().getUserCard(mlib::value_from_string<unsigned>(fields[1]));
        if (!card) continue;
        returnGems(card);
        stripEquipment(card);
        freeMount(card);
    }
}

}  // namespace

LHttpRequest* LMessageCenter::getActivityExchange() {
    return createRequest("activityexchange", "get_activity_exchange")->onReply(readOffers);
}

LHttpRequest* LMessageCenter::getActivityDrop() {
    return createRequest("activityexchange", "get_activity_drop")
        ->onReply(listAsContext<LActivityDrop>("activity_drop"));
}

LHttpRequest* LMessageCenter::itemExchange(unsigned userId, unsigned exchangeId) {
    return createRequest("activityexchange", "item_exchange")
        ->with("user_id", userId)
        ->with("activity_id", exchangeId)
        ->onReply([](Reply& reply) {
            releaseSpentHeroes(reply);
            grantComplexRewards(reply);
            readOffers(reply);
        });
}
