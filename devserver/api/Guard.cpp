/*
 * Holds one table of checks by action name: constructing a Guard adds to it, and runGuards runs
 * the entries of one action against the call, stopping when a check throws.
 */
#include "devserver/api/Guard.h"

#include <map>

#include "devserver/api/Call.h"

namespace server {
namespace {

std::multimap<std::string, Handler>& guards() {
    // A local static is built on first use, so a Guard constructed during static initialization
    // finds it ready.
    static std::multimap<std::string, Handler> shared;
    return shared;
}

}  // namespace

Guard::Guard(const std::string& action, Handler check) {
    guards().emplace(action, std::move(check));
}

Guard::Guard(std::initializer_list<std::string> actions, const Handler& check) {
    for (const std::string& action : actions) guards().emplace(action, check);
}

void runGuards(const std::string& action, Call& call) {
    const auto [first, last] = guards().equal_range(action);
    for (auto guard = first; guard != last; ++guard) guard->second(call);
}

Handler opensWith(const std::string& setting) {
    return [setting](Call& call) { call.player().requireOpen(setting); };
}

}  // namespace server
