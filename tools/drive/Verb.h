#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace drive {

class Arguments;
class Session;

/// A word that a script's line can start with. Constructing one registers it, so verbs are objects at namespace
/// scope; each file under verbs/ is a topic of the help.
struct Verb {
    /// Takes all of its arguments; what it leaves over fails the line.
    using Action = std::function<void(Session&, Arguments&)>;

    Verb(std::string name, std::string usage, std::string help, Action action,
         std::source_location place = std::source_location::current());
    Verb(const Verb&) = delete;

    /// Null when there is no such verb.
    static const Verb* find(const std::string& name);
    static std::string helpForAll();

    std::string name;
    std::string usage;
    std::string help;
    Action action;
    std::string topic;
};

}  // namespace drive
