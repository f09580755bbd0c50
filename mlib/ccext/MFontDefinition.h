#pragma once

#include <string>

namespace mlib {

/// The font of a label.
struct MFontDefinition {
    std::string fontName;  ///< A font family or the path of a font file.
    float fontSize = 0;    ///< In points.

    bool operator==(const MFontDefinition&) const = default;
};

}  // namespace mlib
