/*
 * Builds the cross-server PVP requests and writes the replies it handles here into the shared
 * memory() state. The status reply is the widest: it refreshes status, countdown, record ids and
 * flags, then decides whether the player's read marks still apply.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LPVPRecord.h"
#include "Classes/module/LPVPSignUp.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/network/Replies.h"

using namespace replies;

namespace {

std::string serverName() {
    return orBlank(memory().getCurServer())->serverName();
}

/// What the player has read belongs to one tournament.
void forgetReadRecordsUnlessSame(JsonView begin) {
    // A blank begin leaves curPVPBegin as it was and clears the read records, skipping the save if
    // there are none. Otherwise the stored begin decides: with 100 stored, a reply of 100 returns
    // early, while 200 is stored, clears the records and saves.
    if (isBlank(begin)) {
        if (memory().readPVPRecords().empty()) return;
    } else {
        if (begin.asUInt() == memory().curPVPBegin()) return;
        memory().curPVPBegin(begin.asUInt());
    }
    memory().readPVPRecords().clear();
    memory().save();
}

void readStatus(Reply& reply) {
    memory().pvpStatus(reply["status"].asUInt());
    memory().pvpRefreshTime(reply["count_down"].asUInt());
    // Going through a set drops duplicates, so ids 7, 7, 9 are kept as 7 and 9.
    const std::vector<unsigned> ids = reply["pvp_rids"].asUInts();
    memory().curPVPRecords(std::set<unsigned>(ids.begin(), ids.end()));
    const JsonView flags = reply["context"];
    // Each flag is written only when its key is present; otherwise the earlier value stays.
    if (flags.has("has_present")) memory().pvpHasPresent(flags["has_present"].asBool());
    if (flags.has("has_champion")) memory().hasChampion(flags["has_champion"].asBool());
    forgetReadRecordsUnlessSame(reply["cur_pvp_begin"]);
}

}  // namespace

LHttpRequest* LMessageCenter::getPVPStatus() {
    return createRequest("crosspvp", "get_pvp_status")->onReply(readStatus);
}

LHttpRequest* LMessageCenter::signUpCrossPVP() {
    return createRequest("crosspvp", "sign_up_cross_server_pvp")->with("s", serverName());
}

LHttpRequest* LMessageCenter::changePVPFormation() {
    return createRequest("crosspvp", "change_formation")->with("s", serverName())->onReply([](Reply& reply) {
        memory().userSignUp(LPVPSignUp::createWithJson(reply["signup"]));
    });
}

LHttpRequest* LMessageCenter::presentFlower() {
    return createRequest("crosspvp", "present_flower");
}

LHttpRequest* LMessageCenter::getPVPRecords() {
    return createRequest("crosspvp", "get_pvp_records")->onReply(listAsContext<LPVPRecord>("records"));
}
