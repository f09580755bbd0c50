/*
 * Reads a join request as a user record plus its own fields, and stores the pending ones in the
 * client state.
 */
#include "Classes/module/LGuildApplication.h"

#include "Classes/memory/LMemory.h"

void LGuildApplication::parseJson(JsonView json) {
    LOtherUser::parseJson(json);
    recordId(json["record_id"].asUInt());
    timestamp(json["timestamp"].asUInt());
    status(json["status"].asUInt());
}

void LGuildApplication::updateDatas(JsonView list) {
    if (!list) return;
    const auto isPending = [](LGuildApplication* application) { return application->status() == STATUS_PENDING; };
    // Requests with any other status are dropped here.
    LMemory::SharedInstance()->guildApplications(list.objects<LGuildApplication>().filtered(isPending));
}
