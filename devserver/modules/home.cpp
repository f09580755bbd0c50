// What the home screen opens by itself: the announcements and the first week's login packs.

#include "devserver/Module.h"

namespace server {
namespace {

struct Announcement {
    const char* title;
    const char* content;
    const char* forwardPage;
};

// The order here is what the client receives: an entry's position gives both its record_id and its
// rank, so inserting one renumbers those after it.
constexpr Announcement ANNOUNCEMENTS[] = {
    {"Добро пожаловать в Светлолесье!",
     "Хмарь погасила Великий Фонарь. Соберите отряд, пройдите восемь земель и верните его искры домой.", ""},
    {"Семь дней подарков",
     "<html><p>Заходите каждый день первой недели. В седьмом подарке спит <font color=\"#c04010\">Жар-птица</font>, "
     "а в остальных лежат <font color=\"#1060b0\">алмазы</font>, монеты и герои.</p></html>",
     ""},
    {"Спите на здоровье", "Энергия копится, даже когда вы не играете. Если ждать не хочется, её можно докупить.",
     "2,9"},
    {"Тайные сундуки", "Откройте любой из пяти сундуков бесплатно и заберите его алмазы за малую цену.", "0,3,9"},
};

/// A ready account hears none until `announce`, so that nothing covers its home screen.
Value announcementsFor(Player& player) {
    Value events = array();
    if (player.state("skips_announcements").asBool()) return events;
    for (const auto& [title, content, forwardPage] : ANNOUNCEMENTS) {
        // The ids start at 1, since the list is still empty for the first announcement.
        const int id = static_cast<int>(events.size()) + 1;
        events.append(object(
            {{"record_id", id}, {"rank", id}, {"title", title}, {"content", content}, {"forward_page", forwardPage}}));
    }
    return events;
}

const OnLoadAll load([](Player& player, Value& reply) { reply["events"] = announcementsFor(player); });
const Action getEvents("media.get_events", [](Call& call) { call.reply["events"] = announcementsFor(call.player()); });
// Clearing the flag makes both the next load and media.get_events return the full list again.
const Control announce("announce", [](Call& call) { call.player().state("skips_announcements") = false; });

// Pays a login pack of the first week. The table must hold a row with both the day and the reward
// id, so a reward cannot be taken under another day.
const Action receiveSevenDayPack("user.receive_seven_day_pack", [](Call& call) {
    Player& player = call.player();
    const int day = call.number("day");
    const Row& pack = tables::row("seven_day_configs WHERE day = ? AND reward = ?", day, call.number("rewardId"));
    Value& claimed = player.achievements()["seven_day_receive_packs"];
    // Compares with the count of login days: at 3, the packs of days 1 to 3 can be claimed, in any
    // order and also later.
    require(player.achievements()["seven_day_login"].asInt() >= day, Code::BadRequest, "that day has not come");
    // Claims are kept by day alone, so a day pays once even if the table offers several rewards
    // for it.
    require(!contains(claimed, day), Code::BadRequest, "that pack was claimed");
    // The day is noted before the pack is drawn and granted.
    claimed.append(day);
    call.reply["rewards"] = grant(player, drawPack(pack["reward"]));
    call.sendUser();
});

}  // namespace
}  // namespace server
