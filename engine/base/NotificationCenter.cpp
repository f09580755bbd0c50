/*
 * Keeps one list of subscriptions and calls those that match a posted name, in the order they were
 * added. Each subscription is shared between the list and the posts under way, which is how a
 * removal reaches a post that has already begun. Nothing here locks, so all calls belong on one
 * thread.
 */
#include "engine/base/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(Object* observer, const std::string& name, Handler handler) {
    for (const auto& known : subscriptions_) {
        // The first handler stays, and the new one is dropped.
        if (known->observer == observer && known->name == name) return;
    }
    subscriptions_.push_back(std::make_shared<Subscription>(Subscription{observer, name, std::move(handler)}));
}

void NotificationCenter::removeObserver(Object* observer, const std::string& name) {
    removeWhere([&](const Subscription& known) { return known.observer == observer && known.name == name; });
}

void NotificationCenter::removeAllObservers(Object* observer) {
    removeWhere([&](const Subscription& known) { return known.observer == observer; });
}

void NotificationCenter::post(const std::string& name, Object* payload) {
    // Keeps the payload alive even if a handler lets go of the last other reference.
    const Ref<Object> heldPayload = payload;
    // Walks a copy, since handlers may change the list. The copy shares the subscriptions
    // themselves, so an observer reset meanwhile reads null here.
    for (const auto& subscription : std::vector(subscriptions_)) {
        if (subscription->name != name) continue;
        // The `Ref` holds the observer until its handler returns, even if the handler removes it
        // from everything else.
        if (const Ref<Object> observer = subscription->observer.get()) subscription->handler(payload);
    }
}

void NotificationCenter::removeWhere(const std::function<bool(const Subscription&)>& matches) {
    // Clearing the observer first also silences the subscription in a post that is under way.
    for (const auto& known : subscriptions_) {
        if (matches(*known)) known->observer.reset();
    }
    // This also sweeps out subscriptions whose observers have died without being removed.
    std::erase_if(subscriptions_, [](const auto& known) { return !known->observer; });
}

}  // namespace engine
