// The drop activities: the game learns of those that run with the account's load, and shows their items in the
// previews of the stages they cover; a won stage drops them (game/Stages.cpp).

#include "devserver/Module.h"
#include "devserver/game/Stages.h"

namespace server {
namespace {

const OnLoadAll load([](Player&, Value& reply) { reply["activityDrop"] = runningActivityDrops(); });

const Action list("activityexchange.get_activity_drop",
                  [](Call& call) { call.reply["activity_drop"] = runningActivityDrops(); });

}  // namespace
}  // namespace server
