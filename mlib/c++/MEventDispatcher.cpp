#include "mlib/c++/MEventDispatcher.h"

#include "engine/base/Ref.h"
#include "mlib/c++/android/mlib_thread.h"

#include <algorithm>
#include <map>
#include <vector>

namespace mlib {

struct MEventDispatcher::MEventListener {
    EventOwner owner;
    engine::Weak<engine::Object> liveOwner;
    Callback callback;
    int priority = 0;
    /// Tells a dispatch that is under way, and still holds the record, to pass it by.
    bool isRemoved = false;

    bool isActive() const { return !isRemoved && (!owner.object || liveOwner); }
};

struct MEventDispatcher::Table {
    using Listeners = std::vector<std::shared_ptr<MEventListener>>;

    /// Null once the dispatcher is gone.
    MEventDispatcher* dispatcher = nullptr;
    std::weak_ptr<Table> parent;
    std::map<std::string, Listeners> listeners;

    /// Also sweeps out listeners whose owner has died.
    template <class Predicate>
    void removeIf(Predicate matches) {
        // Released only after the walk: a callback's captures may use this table as they die.
        Listeners removed;
        for (auto& [name, list] : listeners) {
            for (const auto& listener : list) {
                if (!listener->isActive() || matches(*listener)) {
                    listener->isRemoved = true;
                    removed.push_back(listener);
                }
            }
            std::erase_if(list, [](const auto& listener) { return listener->isRemoved; });
        }
    }

    Listeners snapshot(const std::string& name) const {
        const auto entry = listeners.find(name);
        return entry == listeners.end() ? Listeners() : entry->second;
    }
};

MEventDispatcher::MEventDispatcher() : table_(std::make_shared<Table>()) {
    table_->dispatcher = this;
}

MEventDispatcher::~MEventDispatcher() {
    table_->dispatcher = nullptr;
    removeAllEventListeners();
}

void MEventDispatcher::addEventListener(const std::string& name, Callback callback, EventOwner owner, int priority) {
    if (!callback) return;
    auto& list = table_->listeners[name];
    if (std::any_of(list.begin(), list.end(), [](const auto& listener) { return !listener->isActive(); }))
        table_->removeIf([](const MEventListener&) { return false; });

    const auto later =
        std::find_if(list.begin(), list.end(), [&](const auto& listener) { return listener->priority > priority; });
    list.insert(later,
                std::make_shared<MEventListener>(MEventListener{owner, owner.object, std::move(callback), priority}));
}

void MEventDispatcher::addEventListener(const std::string& name, std::function<void()> callback, EventOwner owner,
                                        int priority) {
    if (callback)
        addEventListener(
            name, [callback = std::move(callback)](MEvent*) { callback(); }, owner, priority);
}

void MEventDispatcher::removeEventListenerFor(EventOwner owner) {
    table_->removeIf([&](const MEventListener& listener) { return listener.owner.tag == owner.tag; });
}

void MEventDispatcher::removeAllEventListeners() {
    table_->removeIf([](const MEventListener&) { return true; });
}

MEventDispatcher* MEventDispatcher::parentDispatcher(MEventDispatcher* parent) {
    table_->parent = parent ? parent->table_ : nullptr;
    return parent;
}

MEventDispatcher* MEventDispatcher::parentDispatcher() const {
    const auto parent = table_->parent.lock();
    return parent ? parent->dispatcher : nullptr;
}

void MEventDispatcher::dispatchEvent(MEvent& event) {
    // The whole walk crosses over, not each call, so that the tables need no lock.
    if (hasMainThread() && !isMainThread())
        runInMainThread([&] { deliver(event); });
    else
        deliver(event);
}

/// Any listener may destroy `this`: past the first call only the shared tables are looked at.
void MEventDispatcher::deliver(MEvent& event) {
    const auto origin = table_;
    const engine::Ref<MEventDispatcher> keepOrigin(this);
    const engine::Ref<engine::Object> keepContext(event.contextObject_);
    if (!event.target_) event.target_ = this;

    for (auto table = origin; table && table->dispatcher; table = table->parent.lock()) {
        const engine::Ref<MEventDispatcher> keepCurrent(table->dispatcher);
        for (const auto& listener : table->snapshot(event.name())) {
            if (!listener->isActive()) continue;
            const engine::Ref<engine::Object> keepOwner(listener->owner.object);
            event.currentTarget_ = table->dispatcher;
            listener->callback(&event);
            if (event.isCancelled_ || !origin->dispatcher) return;
            if (event.isImmediatePropagationStopped_) break;
        }
        if (!event.bubbles_ || event.isPropagationStopped_) return;
    }
}

}  // namespace mlib
