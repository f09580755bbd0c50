#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Property.h"
#include "engine/controls/Control.h"

namespace engine {

/// What a view asks of its layout: which nodes go into which fields, and what its handlers are called.
///
/// A field is a `Ref<T>`, or a `Property<Ref<T>>` where other classes read it. When a name is bound twice the first
/// binding holds, so a class binds its base's names first.
class Bindings {
public:
    /// A node that the layout must have.
    template <class Field>
    void member(const std::string& name, Field& field) {
        add(name, field, true);
    }
    /// A node that only some of the class's layouts have.
    template <class Field>
    void optional(const std::string& name, Field& field) {
        add(name, field, false);
    }
    /// Numbered nodes into a `std::array`: `members("star", stars)` binds "star1", "star2" and so on.
    template <class Fields>
    void members(const std::string& prefix, Fields& fields, int firstNumber = 1) {
        for (auto& field : fields) member(prefix + std::to_string(firstNumber++), field);
    }

    /// A handler takes nothing, the control (as `Control*` or a base of it), or the control and the event.
    template <class Function>
    void tap(const std::string& name, Function function) {
        addHandler(name, [function]([[maybe_unused]] Control* sender, [[maybe_unused]] ControlEvent event) {
            if constexpr (std::is_invocable_v<Function>) {
                function();
            } else if constexpr (std::is_invocable_v<Function, Control*>) {
                function(sender);
            } else {
                function(sender, event);
            }
        });
    }
    template <class Owner, class Declarer, class Result, class... Arguments>
    void tap(const std::string& name, Owner* owner, Result (Declarer::*method)(Arguments...)) {
        tap(name, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }

private:
    friend class LayoutReader;

    using Handler = std::function<void(Control*, ControlEvent)>;
    /// Stores the node in the field, or null and answers false when it is of another kind.
    using Assign = bool (*)(void* field, Node* node);

    struct Member {
        std::string name;
        void* field;
        Assign assign;
        const std::type_info* kind;
        bool isRequired;
        bool isBound;
    };
    struct NamedHandler {
        std::string name;
        Handler handler;
    };

    template <class T>
    void add(const std::string& name, Ref<T>& field, bool isRequired) {
        addMember(name, &field, typeid(T), isRequired, [](void* target, Node* node) -> bool {
            return *static_cast<Ref<T>*>(target) = dynamic_cast<T*>(node);
        });
    }
    template <class T>
    void add(const std::string& name, Property<Ref<T>>& field, bool isRequired) {
        addMember(name, &field, typeid(T), isRequired, [](void* target, Node* node) -> bool {
            auto& property = *static_cast<Property<Ref<T>>*>(target);
            property(dynamic_cast<T*>(node));
            return property();
        });
    }
    void addMember(const std::string& name, void* field, const std::type_info& kind, bool isRequired, Assign assign);
    void addHandler(const std::string& name, Handler handler);

    Member* findMember(const std::string& name);
    const Handler* findHandler(const std::string& name) const;

    std::vector<Member> members_;
    std::vector<NamedHandler> handlers_;
};

}  // namespace engine
