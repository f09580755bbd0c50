#pragma once

#include <functional>
#include <map>
#include <utility>

namespace server {

/// A moment at which features take part without being known to whoever announces it. Defining a constant of a hook's
/// type adds its function; `run` calls them all, by ascending order.
template <class Tag, class... Arguments>
class Hook {
public:
    using Function = std::function<void(Arguments...)>;

    explicit Hook(Function function, int order = 0) { functions().emplace(order, std::move(function)); }

    static void run(Arguments... arguments) {
        for (const auto& [order, function] : functions()) function(arguments...);
    }

private:
    static std::multimap<int, Function>& functions() {
        static std::multimap<int, Function> all;
        return all;
    }
};

}  // namespace server
