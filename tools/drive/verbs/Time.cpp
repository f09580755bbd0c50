/*
 * Lets game time pass, either by running frames for a while or by moving the clock in one jump,
 * forward by a duration or to a given minute.
 */
#include <iomanip>
#include <sstream>

#include "engine/base/Clock.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

namespace clock = engine::clock;

std::time_t parseMoment(const std::string& text) {
    // Zeroed because the format sets no seconds: 23:59 becomes 23:59:00.
    std::tm calendar{};
    std::istringstream stream(text);
    if (!(stream >> std::get_time(&calendar, "%Y-%m-%d %H:%M"))) throw Failure("write the time like 2024-05-15 23:59");
    return clock::fromLocalTime(calendar);
}

void setClock(Session& session, Arguments& arguments) {
    if (arguments.peek().text.starts_with('+')) {
        clock::advance(arguments.seconds());
    } else {
        // Taken in a statement of its own, for the operands of + may be evaluated in either order
        // and the time could be read as the date.
        const std::string date = arguments.text();
        clock::freeze(parseMoment(date + " " + arguments.text()));
    }
    if (session.hasStarted()) session.settle();
}

const Verb verbs[] = {
    {"wait", "SECONDS", "runs frames for that long: 0.5, 90, 10m",
     [](Session& session, Arguments& arguments) { session.run(arguments.seconds()); }},
    {"clock", "+DURATION | YYYY-MM-DD HH:MM", "moves the phone's and the server's clock (UTC) in one jump", setClock},
};

}  // namespace
}  // namespace drive
