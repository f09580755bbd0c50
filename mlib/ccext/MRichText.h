#pragma once

#include "engine/base/Color.h"

#include <string>
#include <vector>

// Rich-text markup is one line of XML content: `a<text c="255,0,0" s="30">b</text>`. An element sets the colour (`c`:
// "r,g,b" or "#rrggbb"), font (`f`), size (`s`) or bitmap font (`bmp`) of what it holds, and inherits all but `bmp`.
namespace mlib {

struct MRichTextStyle {
    std::string fontName = "Helvetica";
    float fontSize = 12;
    engine::Color3 color{255, 255, 255};
    std::string bitmapFont;  ///< Empty for text drawn with fontName.
};

/// A stretch of text in one style.
struct MRichTextRun {
    std::string text;
    MRichTextStyle style;
};

/// The runs in reading order. A text that is not well-formed markup is one run, as it stands.
std::vector<MRichTextRun> parse_markup(const std::string& markup, const MRichTextStyle& baseStyle);

/// Makes a name or any other outside text safe to put into markup.
std::string escape_markup(const std::string& text);

}  // namespace mlib
