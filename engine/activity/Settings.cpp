/*
 * Keeps named texts in a map built on first use, so that code running during static initialization
 * can already store one.
 */
#include "engine/activity/Settings.h"

#include <map>

namespace engine::settings {
namespace {

std::map<std::string, std::string>& values() {
    static std::map<std::string, std::string> instance;
    return instance;
}

}  // namespace

std::string get(const std::string& name) {
    // Unlike operator[], find adds no entry for an unknown name.
    const auto value = values().find(name);
    return value == values().end() ? "" : value->second;
}

void set(const std::string& name, const std::string& value) {
    values()[name] = value;
}

}  // namespace engine::settings
