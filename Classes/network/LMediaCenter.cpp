#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LEvents.h"
#include "Classes/module/LNews.h"
#include "Classes/module/LNotices.h"
#include "Classes/network/Replies.h"

#include <algorithm>

using namespace replies;

LHttpRequest* LMessageCenter::getNotices() {
    return createRequest("media", "get_notices")->onReply(listInto<LNotices>(&LMemory::notices, "notices"));
}

LHttpRequest* LMessageCenter::getEvents() {
    return createRequest("media", "get_events")->onReply(listInto<LEvents>(&LMemory::events, "events"));
}

LHttpRequest* LMessageCenter::getNews() {
    return createRequest("media", "get_news")->onReply(listInto<LNews>(&LMemory::news, "mails"));
}

LHttpRequest* LMessageCenter::listen(unsigned maxBroadcastId) {
    return createRequest("media", "listen", SIGNED, BACKGROUND)
        ->with("max", maxBroadcastId != 0 ? maxBroadcastId : memory().maxBroadcastId())
        ->onReply([](Reply& reply) {
            for (auto* message : reply["broadcasts"].objects<LBroadcastMessage>()) {
                memory().broadcasts().add(message);
                memory().maxBroadcastId(std::max(memory().maxBroadcastId(), message->recordId()));
            }
        });
}
