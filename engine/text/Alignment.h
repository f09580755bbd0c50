#pragma once

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

/// The share of the spare room that goes before the text.
constexpr float leadingShare(TextAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}
constexpr float leadingShare(VerticalAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace engine
