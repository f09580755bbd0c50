/*
 * Collects pointers to verbs as they are constructed, then serves lookups by name and the help
 * text from that list.
 */
#include "tools/drive/Verb.h"

#include <filesystem>
#include <map>
#include <vector>

#include "engine/base/Text.h"

namespace drive {
namespace {

// Built on first call, so verbs at namespace scope in other files can register whatever the order
// of static initialization.
std::vector<const Verb*>& registry() {
    static std::vector<const Verb*> verbs;
    return verbs;
}

}  // namespace

Verb::Verb(std::string name, std::string usage, std::string help, Action action, std::source_location place)
    : name(std::move(name)),
      usage(std::move(usage)),
      help(std::move(help)),
      action(std::move(action)),
      topic(std::filesystem::path(place.file_name()).stem()) {
    // The parameter `name` has been moved from, so only the member still holds the word.
    if (find(this->name)) throw std::logic_error("two verbs are called " + this->name);
    registry().push_back(this);
}

const Verb* Verb::find(const std::string& name) {
    for (const Verb* verb : registry())
        if (verb->name == name) return verb;
    return nullptr;
}

std::string Verb::helpForAll() {
    // The map sorts topics by name; within one, verbs keep registration order.
    std::map<std::string, std::string> topics;
    for (const Verb* verb : registry())
        topics[verb->topic] +=
            engine::format("  %-44s %s\n", (verb->name + " " + verb->usage).c_str(), verb->help.c_str());
    std::string text;
    for (const auto& [topic, verbs] : topics) text += topic + ":\n" + verbs + "\n";
    return text;
}

}  // namespace drive
