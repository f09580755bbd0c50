/*
 * Requests growth fund data and claims fund rewards; the claim and the full listing replace the
 * stored funds through one reader, while the query by type attaches no handler here.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LUserGrowthFund.h"
#include "Classes/network/Replies.h"

using namespace replies;

namespace {

// Replaces the whole list, so callers should fetch funds from memory() again after a reply and not
// hold on to earlier entries.
void readFunds(Reply& reply) {
    memory().userGrowthFunds(reply["user_growth_fund"].objects<LUserGrowthFund>());
}

}  // namespace

LHttpRequest* LMessageCenter::getUserGrowthFundByType(unsigned type) {
    return createRequest("growthfund", "get_user_growth_fund")->with("t", type);
}

LHttpRequest* LMessageCenter::receiveGrowthFundRewards(unsigned rowId, unsigned type, unsigned expect) {
    return createRequest("growthfund", "receive_growth_fund_rewards")
        ->with("record_id", rowId)
        ->with("t", type)
        ->with("e", expect)
        ->onReply([](Reply& reply) {
            grantComplexRewards(reply);
            readFunds(reply);
        });
}

LHttpRequest* LMessageCenter::getGrowthServerBuyNums() {
    return createRequest("growthfund", "get_user_growth_funds")->onReply(readFunds);
}
