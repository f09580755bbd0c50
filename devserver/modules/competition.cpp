#include "devserver/Module.h"

namespace server {
namespace {

// A competition that is on would be the member "1" to "4" of the reply.
const Action getShown("activity.get_competition_reward", [](Call& call) { call.reply = object(); });

}  // namespace
}  // namespace server
