/*
 * Turns text and its per-character widths into index ranges, filling each line with as much as
 * fits before starting the next. Newlines first divide the text into paragraphs, then each is
 * wrapped on its own and its lines are appended to one shared list. Ranges index the whole text,
 * so `advances` needs an entry for each character, newlines included.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// A text must still fit a box made from its own measured width.
constexpr float ROUNDING_SLACK = 0.01f;

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == 0x3000;
}

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool isAmong(char32_t c, std::u32string_view characters) {
    return characters.find(c) != std::u32string_view::npos;
}

// Needs `at` to be at least 1. The order of the tests matters: a run of blanks stays with the line
// before it, and punctuation after a blank may still start a line.
bool canBreakBefore(std::u32string_view text, std::size_t at) {
    const char32_t before = text[at - 1], after = text[at];
    if (isBlank(after)) return false;
    if (isBlank(before)) return true;
    if (isAmong(after, U",.!?:;)%，。！？：；、）》」』】…") || isAmong(before, U"(（《「『【")) return false;
    // A hyphen that starts a word is a minus sign, and one between two digits joins a range such as a stage's "1-8".
    if (before == U'-') return at >= 2 && !isBlank(text[at - 2]) && !(isDigit(text[at - 2]) && isDigit(after));
    return isIdeograph(before) || isIdeograph(after);
}

TextLine lineOf(std::span<const float> advances, std::size_t begin, std::size_t end) {
    return {begin, end, std::accumulate(advances.begin() + begin, advances.begin() + end, 0.0f)};
}

/// Appends the lines of the paragraph from `begin` up to `end`.
void wrap(std::u32string_view text, std::span<const float> advances, std::size_t begin, std::size_t end, float maxWidth,
          std::vector<TextLine>& lines) {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; maxWidth > 0 && i < end; ++i) {
        if (i > begin && canBreakBefore(text, i)) lastBreak = i;
        width += advances[i];
        // A line takes at least one character however narrow the box, so wrapping always advances.
        // Blanks may hang over the edge.
        if (i == begin || isBlank(text[i]) || width <= maxWidth + ROUNDING_SLACK) continue;

        const bool splitsWord = lastBreak == begin;
        const std::size_t next = splitsWord ? i : lastBreak;
        // With advances of 10 and a limit of 35, "ab cd" overflows at "d": the first line is 0 to
        // 2, 20 wide without its blank, and scanning resumes at 3.
        std::size_t inkEnd = next;
        while (inkEnd > begin && isBlank(text[inkEnd - 1])) --inkEnd;
        lines.push_back(lineOf(advances, begin, inkEnd));
        lines.back().splitsWord = splitsWord;
        begin = lastBreak = next;
        i = next - 1;
        width = 0;
    }
    lines.push_back(lineOf(advances, begin, end));
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    // `<=` gives a text that ends in a newline its last, empty line.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        wrap(text, advances, begin, end, maxWidth, lines);
        begin = end + 1;
    }
    return lines;
}

float widestOf(const std::vector<TextLine>& lines) {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace engine
