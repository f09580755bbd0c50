/*
 * Keeps the handlers in one map by door and name, filled as Registration constants are constructed
 * and searched by Api.cpp for game requests, control calls and pages.
 */
#include "devserver/api/Action.h"

#include <map>

#include "devserver/core/Text.h"

namespace server {
namespace {

struct Registry {
    std::map<std::pair<Door, std::string>, Handler> handlers;
    std::vector<std::string> repeated;
};

Registry& registry() {
    // Built on first use, so constants in other files can register during static initialization,
    // whatever order those files are initialized in.
    static Registry shared;
    return shared;
}

}  // namespace

void addHandler(Door door, const std::string& name, Handler handler) {
    if (registry().handlers.try_emplace({door, name}, std::move(handler)).second) return;
    registry().repeated.push_back(name);
    logLine(name + " has two handlers");
}

const Handler* findHandler(Door door, const std::string& name) {
    const auto found = registry().handlers.find({door, name});
    return found == registry().handlers.end() ? nullptr : &found->second;
}

const std::vector<std::string>& repeatedHandlers() {
    return registry().repeated;
}

}  // namespace server
