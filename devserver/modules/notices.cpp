// The notice board of the landing scene.

#include "devserver/Module.h"

namespace server {
namespace {

/// The size of every notice's picture.
constexpr int WIDTH = 560;
constexpr int HEIGHT = 170;

struct Notice {
    int id;
    const char* title;
    /// A beginner is not told of what they cannot join yet.
    int fromLevel;
};

constexpr Notice NOTICES[] = {{1, "Новости Светлолесья", 10}, {2, "", 20}};

Value noticesFor(Player& player) {
    Value notices = array();
    for (const Notice& notice : NOTICES) {
        if (player.level() < notice.fromLevel) continue;
        notices.append(object({{"notice_id", notice.id},
                               {"title", notice.title},
                               {"url", "notices/" + key(notice.id) + ".png"},
                               {"width", WIDTH},
                               {"height", HEIGHT}}));
    }
    return notices;
}

const OnLoadAll load([](Player& player, Value& reply) { reply["notices"] = noticesFor(player); });
const Action getNotices("media.get_notices", [](Call& call) { call.reply["notices"] = noticesFor(call.player()); });

}  // namespace
}  // namespace server
