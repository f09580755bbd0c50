/*
 * Claims a custom gift pack, refreshing the stored pack in place if there is one and granting
 * rewards only when the reply carries them.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/network/Replies.h"

using namespace replies;

LHttpRequest* LMessageCenter::customGiftPackReceive() {
    return createRequest("custom_gift_pack", "custom_gift_pack_receive")->onReply([](Reply& reply) {
        if (LUserCustomGiftPack* pack = memory().userCustomGiftPack()) pack->parseJson(reply["custom_gift_pack"]);
        if (reply["rewards"]) grantComplexRewards(reply);
    });
}
