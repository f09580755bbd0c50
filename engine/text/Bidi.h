#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/LineBreaker.h"

/// Text written right to left, as the names of players who write Hebrew or Arabic are: lines are broken in the order
/// in which the text is stored, and each line is then turned into the order in which it is seen.
namespace engine::bidi {

/// Whether the text holds a letter of a script that is written right to left. Text without one is shown as stored.
bool hasRightToLeft(std::u32string_view text);

/// In the order of storing, paragraph by paragraph: Arabic letters take the forms that join them to their neighbours,
/// and brackets inside a run written right to left are mirrored. Each character stays one character.
void shape(std::u32string& text);

/// The characters of each line in the order in which they are seen, from left to right. A line keeps its place:
/// `[begin, end)` of each line holds the same characters in the result, reordered.
std::u32string displayOrder(std::u32string_view text, const std::vector<TextLine>& lines);

}  // namespace engine::bidi
