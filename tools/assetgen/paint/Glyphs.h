#pragma once

#include <string>

#include "tools/assetgen/paint/Image.h"

namespace assetgen {

/// The colour picture of one emoji (a joined sequence too), cropped, with a clear margin. Throws when there is none.
Image emojiImage(const std::string& emoji);

constexpr int EMOJI_MARGIN = 4;

/// Makes `text` the current path, in the theme's heavy face, with its baseline starting at the origin.
void textPath(cairo_t* context, const std::string& text, double fontSize);

}  // namespace assetgen
