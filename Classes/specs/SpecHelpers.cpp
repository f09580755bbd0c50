/*
 * Takes apart the compact texts found in table cells, such as lists and picture names with a mask
 * suffix, and compares rows by several keys.
 */
#include "Classes/specs/SpecHelpers.h"

namespace specs {

std::vector<std::string> splitInto(const std::string& text, const char* separator, std::size_t count) {
    auto pieces = mlib::split_string(text, separator);
    pieces.resize(count);
    return pieces;
}

std::vector<std::string> splitEntries(const std::string& text) {
    auto entries = mlib::split_string(text, ";");
    std::erase(entries, "");
    return entries;
}

std::vector<unsigned> splitNumbers(const std::string& text, const char* separator) {
    std::vector<unsigned> numbers;
    for (const std::string& piece : mlib::split_string(text, separator)) numbers.push_back(toUnsigned(piece));
    return numbers;
}

std::string imageStem(const std::string& image, unsigned id) {
    return "images/" + (image.empty() ? std::to_string(id) : image);
}

unsigned iconMaskOf(const std::string& image) {
    const auto has = [&](const char* flag) { return image.find(flag) != std::string::npos; };
    const unsigned mask = (has("#1") ? ICON_MASK_FRAGMENT : 0u) | (has("#2") ? ICON_MASK_BOX : 0u);
    // "a#2" gives 2 and "a#1#2" gives 3, while "a#" has neither flag and falls back to 1.
    return mask == 0 && has("#") ? ICON_MASK_FRAGMENT : mask;
}

std::string withoutIconMask(const std::string& image) {
    // Without a '#', find returns npos and substr keeps the whole text.
    return image.substr(0, image.find('#'));
}

// Keys go from most to least significant: {{1, 1}, {5, 3}} ties on the first pair and returns 1
// for the second.
int order(std::initializer_list<std::pair<std::int64_t, std::int64_t>> keys) {
    for (const auto& [a, b] : keys) {
        if (a != b) return order(a, b);
    }
    return 0;
}

}  // namespace specs
