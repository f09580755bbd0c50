#pragma once

#include "mlib/c++/MEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace mlib {

/// Whom a listener belongs to: any address. An engine::Object is also watched, and its listeners die with it.
struct EventOwner {
    EventOwner(std::nullptr_t = nullptr) {}
    EventOwner(const void* address) : tag(address) {}
    EventOwner(const engine::Object* owner) : tag(owner), object(const_cast<engine::Object*>(owner)) {}
    template <class Holder>
    requires requires(const Holder& holder) { *holder.get(); }
    EventOwner(const Holder& owner) : EventOwner(owner.get()) {}

    const void* tag = nullptr;
    engine::Object* object = nullptr;
};

/// Delivers named events to listeners, lowest priority first, on the main thread, then bubbles them to its parent.
///
///     memory->addEventListener(LMemory::EVENT_X, [this] { reloadData(); }, this);
///     cell->addEventListener(EVENT_TAPPED, [this](mlib::MEvent* event) { select(event->target<LCell>()); }, this);
///     cell->addEventListener(EVENT_TAPPED, this, &LCardsView::onCellTapped);
///
/// A listener may add and remove listeners and destroy the dispatcher, its parent or its own owner: a dispatcher or
/// owner that is an engine::Object is kept alive until the call has returned.
class MEventDispatcher {
public:
    using Callback = std::function<void(MEvent*)>;

    MEventDispatcher();
    MEventDispatcher(const MEventDispatcher&) = delete;
    MEventDispatcher& operator=(const MEventDispatcher&) = delete;
    virtual ~MEventDispatcher();

    void addEventListener(const std::string& name, Callback callback, EventOwner owner = {}, int priority = 0);
    void addEventListener(const std::string& name, std::function<void()> callback, EventOwner owner = {},
                          int priority = 0);
    /// A member function of the owner, with or without the event parameter.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void addEventListener(const std::string& name, Owner* owner, Method method, int priority = 0) {
        if constexpr (std::is_invocable_v<Method, Owner*, MEvent*>)
            addEventListener(
                name, [owner, method](MEvent* event) { (owner->*method)(event); }, owner, priority);
        else
            addEventListener(
                name, [owner, method](MEvent*) { (owner->*method)(); }, owner, priority);
    }

    void removeEventListenerFor(EventOwner owner);
    void removeAllEventListeners();

    /// May be called from any thread; returns when every listener has.
    void dispatchEvent(MEvent& event);
    void dispatchEvent(MEvent&& event) { dispatchEvent(event); }
    void dispatchEvent(const std::string& name) { dispatchEvent(MEvent(name)); }

    /// Where events bubble to. The link is weak: it ends when the parent does.
    MEventDispatcher* parentDispatcher(MEventDispatcher* parent);
    MEventDispatcher* parentDispatcher() const;

    /// Scratch data of whoever made the dispatcher.
    MBuffer& context() { return context_; }
    const MBuffer& context() const { return context_; }

private:
    struct MEventListener;
    struct Table;

    void deliver(MEvent& event);

    /// Shared with the dispatches under way, which may outlive this object.
    std::shared_ptr<Table> table_;
    MBuffer context_;
};

}  // namespace mlib
