#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/Alignment.h"

namespace engine {

struct TextStyle {
    Color3 color;
    float fontSize = 22;
    TextAlignment alignment = TextAlignment::Left;
    /// The address that the text links to, or empty.
    std::string link;

    bool operator==(const TextStyle&) const = default;
};

/// Characters, with line ends as newlines, and the style of each as an index into `styles`.
struct StyledText {
    std::u32string characters;
    std::vector<std::size_t> styleIndices;
    std::vector<TextStyle> styles;

    const TextStyle& styleAt(std::size_t character) const { return styles[styleIndices[character]]; }
};

/// Reads the HTML of notices and mails: `p` and `div` (with `align`), `br`, `font` (`color`, `size` in points), `a`
/// (`href`) and entities. It never fails: other tags are dropped, and tags may be left open or closed out of order.
StyledText parseMarkup(std::string_view html, const TextStyle& base);

}  // namespace engine
