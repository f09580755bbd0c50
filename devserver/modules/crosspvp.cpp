#include "devserver/Module.h"

namespace server {
namespace {

// "count_down" is the time at which the client asks again.
const Action getStatus("crosspvp.get_pvp_status", [](Call& call) {
    call.reply = object({{"status", 0}, {"count_down", startOfWeek() + WEEK}, {"pvp_rids", array()}});
});

}  // namespace
}  // namespace server
