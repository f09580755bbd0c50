#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace server {

/// A seeded generator that gives the same numbers on every machine.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// 0 to bound - 1; 0 when there is no such number.
    int below(int bound);
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int odds) { return below(100) < odds; }
    /// An index, each as likely as its weight.
    int weighted(const std::vector<int>& weights);

    template <class T>
    const T& pick(const std::vector<T>& items) {
        if (items.empty()) throw std::logic_error("nothing to pick from");
        return items[below(items.size())];
    }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (int left = items.size(); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::uint64_t state_;
};

/// The server's one source of chance. Creating a ready account reseeds it, so a journey plays the same way each time.
Chance& chance();

}  // namespace server
