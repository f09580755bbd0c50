#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LActivityDrop.h"
#include "Classes/module/LActivityExchange.h"
#include "Classes/network/Replies.h"

using namespace replies;

namespace {

void readOffers(Reply& reply) {
    memory().activityExchange(reply["activity_exchange"].objects<LActivityExchange>());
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
            grantComplexRewards(reply);
            readOffers(reply);
        });
}
