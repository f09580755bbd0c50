#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Named announcements with an optional object, heard in the order of subscribing. Observers are not kept alive.
class NotificationCenter {
public:
    using Handler = std::function<void(Object* payload)>;

    static NotificationCenter& instance();

    /// An observer hears a name once: observing it again changes nothing.
    void addObserver(Object* observer, const std::string& name, Handler handler);
    void removeObserver(Object* observer, const std::string& name);
    void removeAllObservers(Object* observer);

    /// Handlers may add and remove observers: a removed one is not called, an added one waits for the next post.
    void post(const std::string& name, Object* payload = nullptr);

private:
    struct Subscription {
        Weak<Object> observer;
        std::string name;
        Handler handler;
    };

    void removeWhere(const std::function<bool(const Subscription&)>& matches);

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace engine
