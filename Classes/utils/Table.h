#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace lutils {

/// The text that a small table holds for `key`: `pick(star, {{3, "green"}, {4, "blue"}}, "white")`.
inline std::string pick(unsigned key, std::initializer_list<std::pair<unsigned, const char*>> table,
                        const char* otherwise = "") {
    for (const auto& [each, text] : table) {
        if (each == key) return text;
    }
    return otherwise;
}

}  // namespace lutils
