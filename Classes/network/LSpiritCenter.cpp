/*
 * Sends the "spirit" requests: exploring, fusing fragments, refreshing, upgrading, breaking down
 * and devouring spirits, and choosing the captain. Most replies are parsed into the spirit object
 * the caller passed in, which the handler holds through a Ref. Spirits and fragments that are used
 * up leave the shared memory only in the reply handler, so a failed request costs none of them.
 * Exploring is the exception, as it takes its price when the request is sent.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/network/Replies.h"
#include "Classes/specs/LConfig.h"

#include <algorithm>
#include <memory>

using namespace replies;

namespace {

// A stack that would reach zero is removed instead of being kept empty: spending 3 from a stack of
// 3 removes it, while from a stack of 5 it leaves 2.
void spendFragments(LUserProp* stack, int count) {
    if (stack->amount() <= count)
        memory().props().remove(stack);
    else
        stack->amount() -= count;
}

}  // namespace

LHttpRequest* LMessageCenter::explore() {
    // The player explores in quick succession, so the balance must fall before the reply comes.
    const auto paid = std::make_shared<int>(0);
    LHttpRequest* request = createRequest("spirit", "explore");
    // The price is taken when the request is sent, not when it is created, so a request that is
    // never sent costs nothing.
    request->addEventListener(LHttpRequest::EVENT_SENT, [paid] {
        const auto price = static_cast<int>(LConfig::sharedInstance()->spiritExploreCost());
        // The price is noted only if useCoin succeeded, so the failure handler gives back exactly
        // what was taken, and zero if nothing was. The shared pointer lets both handlers see this
        // value after explore has returned.
        if (player()->useCoin(price)) *paid = price;
    });
    return request
        ->onReply([](Reply& reply) { memory().fragmentData(memory().handleRewards(reply["rewards"], false)); })
        ->onFailedReply([paid](Reply&) { player()->coin() += *paid; });
}

LHttpRequest* LMessageCenter::spiritFuse(Set<LUserProp> fragments, unsigned type, unsigned batch, bool isNewBie) {
    const std::string propIds =
        joined(fragments, ',', [](LUserProp* stack) { return std::to_string(stack->propId()); });
    return createRequest("spirit", "spirit_fuse")
        ->with("propids", propIds)
        ->with("type", type)
        ->with("batch", batch)
        ->with("isNewBie", isNewBie)
        ->onReply([fragments = fragments.values()](Reply& reply) {
            // The reply decides how many fusions are paid for, not the batch that was asked for.
            // The lower bound of 0 keeps a negative count from adding fragments to a stack.
            const int fusions = std::max(reply["batch_count"].asInt(), 0);
            // Each chosen stack pays one fragment per fusion, so a batch_count of 2 takes 2 from
            // every stack.
            for (auto* stack : fragments) spendFragments(stack, fusions);
            memory().spiritExploreData(memory().handleRewards(reply["rewards"], false));
        });
}

LHttpRequest* LMessageCenter::spiritBattlecryRefresh(LUserSpirit* spirit) {
    return createRequest("spirit", "spirit_refresh")
        ->with("rid", spirit->recordId())
        ->onReply([spirit = Ref(spirit)](Reply& reply) {
            spirit->parseJson(reply["spirit"]);
            readUser(reply);
            readDaily(reply);
            reportSpending("英灵战吼刷新", reply["cash_cost"].asUInt());
        });
}

LHttpRequest* LMessageCenter::spiritUpdate(LUserSpirit* spirit) {
    return createRequest("spirit", "spirit_update")
        ->with("rid", spirit->recordId())
        ->onReply([spirit = Ref(spirit)](Reply& reply) { spirit->parseJson(reply["spirit"]); });
}

LHttpRequest* LMessageCenter::spiritUpgrade(LUserSpirit* spirit) {
    return createRequest("spirit", "spirit_upgrade")
        ->with("rid", spirit->recordId())
        ->onReply([spirit = Ref(spirit)](Reply& reply) {
            spirit->parseJson(reply["spirit"]);
            readUser(reply);
        });
}

LHttpRequest* LMessageCenter::setSpiritCaptain(unsigned recordId) {
    return createRequest("spirit", "set_spirit_captain")->with("c", recordId)->onReply([recordId](Reply&) {
        // The reply is not read; the id that was sent is written to the main formation and to each
        // dreamland team, so that one choice holds in all of them.
        mainFormation()->spirit_captain(recordId);
        for (auto* team : orBlank(memory().dreamland())->formation().values()) team->spirit_captain(recordId);
    });
}

LHttpRequest* LMessageCenter::spiritBreakDown(Set<LUserSpirit> spirits) {
    return createRequest("spirit", "spirit_break_down")
        ->with("m", recordIds(spirits))
        ->onReply([spirits = spirits.values()](Reply& reply) {
            for (auto* spirit : spirits) memory().spirits().remove(spirit);
            readUser(reply);
        });
}

LHttpRequest* LMessageCenter::devourSpirit(LUserSpirit* devourer, LUserSpirit* devoured) {
    return createRequest("spirit", "spirit_devour")
        ->with("m", devourer->recordId())
        ->with("s", devoured->recordId())
        ->onReply([devourer = Ref(devourer), devoured = Ref(devoured)](Reply& reply) {
            // The devoured spirit is gone and the devourer has its new values before the event
            // goes out, so listeners see the finished state.
            memory().spirits().remove(devoured);
            devourer->parseJson(reply["devourer"]);
            memory().dispatchEvent(EVENT_SPIRIT_DEVOUR_FINISH);
        });
}
