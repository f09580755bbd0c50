#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// The characters from `begin` up to `end`, without the break that ends them.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// The line ends inside a word that is wider than a whole line.
    bool splitsWord = false;
};

/// Breaks at newlines and, when `maxWidth` is positive, wraps at blanks, after hyphens and between ideographs.
/// `advances` holds the width of each character. An empty text has no lines.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth);

float widestOf(const std::vector<TextLine>& lines);

}  // namespace engine
