/*
 * Keeps bound names in the order of binding and searches them from the front, so the first of two
 * equal names wins.
 */
#include "engine/layout/Bindings.h"

namespace engine {

void Bindings::addMember(const std::string& name, void* field, const std::type_info& kind, bool isRequired,
                         Assign assign) {
    // A repeated name is dropped here, whereas addHandler() keeps it behind the first, where
    // findHandler() does not get to it.
    if (!findMember(name)) members_.push_back({name, field, assign, &kind, isRequired, false});
}

void Bindings::addHandler(const std::string& name, Handler handler) {
    handlers_.push_back({name, std::move(handler)});
}

Bindings::Member* Bindings::findMember(const std::string& name) {
    for (Member& member : members_) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

const Bindings::Handler* Bindings::findHandler(const std::string& name) const {
    for (const NamedHandler& known : handlers_) {
        if (known.name == name) return &known.handler;
    }
    return nullptr;
}

}  // namespace engine
