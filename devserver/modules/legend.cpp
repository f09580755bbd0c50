#include "devserver/Module.h"

namespace server {
namespace {

/// The client asks again every two seconds once the end has passed, so it always lies ahead.
Value legendStatus() {
    return object({{"status", 0}, {"end_time", startOfWeek() + WEEK}, {"has_cheered", false}});
}

const OnLoadAll loadStatus([](Player&, Value& reply) { reply["legend_status"] = legendStatus(); });
const Action getStatus("activity.get_legend_status", [](Call& call) { call.reply = legendStatus(); });
// Chats ask for the champions, whose names they colour. No challenge has been fought yet.
const Action getRecords("activity.get_legend_records", [](Call& call) { call.reply["records"] = array(); });

}  // namespace
}  // namespace server
