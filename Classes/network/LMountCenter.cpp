#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/Replies.h"
#include "Classes/specs/LConfig.h"

using namespace replies;

namespace {

/// Without the record the stack would lose its prop id, so it is then left alone.
void refillStones(unsigned stoneId, const Reply& reply) {
    if (auto stack = reply["user_prop"]) memory().getProp(stoneId)->parseJson(stack);
}

LHttpRequest::ReplyHandler grown(LUserMount* mount, unsigned stoneId) {
    return [mount = Ref(mount), stoneId](Reply& reply) {
        mount->parseJson(reply["user_mount"]);
        refillStones(stoneId, reply);
    };
}

}  // namespace

LHttpRequest* LMessageCenter::mountTrain(LUserMount* mount, unsigned batchCount) {
    return createRequest("mount", "mount_train")
        ->with("rid", mount->recordId())
        ->with("batch_count", batchCount)
        ->onReply(grown(mount, LConfig::sharedInstance()->idPropMountStoneID()));
}

LHttpRequest* LMessageCenter::mountBreakthrough(LUserMount* mount) {
    return createRequest("mount", "mount_breakthrough")
        ->with("rid", mount->recordId())
        ->onReply(grown(mount, LConfig::sharedInstance()->idPropBreakthroughStone()));
}

LHttpRequest* LMessageCenter::mountBreakDown(Set<LUserMount> mounts) {
    return createRequest("mount", "mount_break_down")
        ->with("m", recordIds(mounts))
        ->onReply([mounts = mounts.values()](Reply& reply) {
            for (auto* broken : mounts) memory().mounts().remove(broken);
            refillStones(LConfig::sharedInstance()->idPropMountStoneID(), reply);
            readUser(reply);
        });
}

LHttpRequest* LMessageCenter::mountInherit(LUserMount* receiver, LUserMount* donor, unsigned cost) {
    return createRequest("mount", "mount_inherit")
        ->with("inheritrecordId", donor->recordId())
        ->with("inheritedrecordId", receiver->recordId())
        ->with("level", donor->level())
        ->with("cost", cost)
        ->onReply([donor = Ref(donor)](Reply&) { memory().mounts().remove(donor); });
}

LHttpRequest* LMessageCenter::inheritMount() {
    return createRequest("mount", "inherit_mount");
}
