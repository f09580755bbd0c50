#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A line of a layout file.
struct LayoutPlace {
    std::string file;
    int line = 0;

    /// Logs an error that names the place.
    void complain(const std::string& problem) const;
};

/// One `name="value"` of a layout. A value that does not read as asked is logged and yields zero.
struct LayoutAttribute {
    std::string name;
    std::string value;
    LayoutPlace place;

    bool asBool() const;
    float asNumber() const;
    /// Numbers between commas; exactly `count` of them.
    std::vector<float> asNumbers(std::size_t count) const;
    /// A sum such as "100%-96", where the percentages are of `whole`.
    float asLength(float whole) const;
    /// The same for a piece of the value, such as one half of a pair, which a complaint names.
    float asLength(std::string_view piece, float whole) const;
    /// Two lengths. One alone stands for both.
    Point asPoint(Size whole = {}) const;
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    Color4 asColor() const;
    /// The position of the value among `choices`.
    int asChoice(std::initializer_list<std::string_view> choices) const;
    /// The translation of the value. Text without letters, and text after a leading "=", stands as it is.
    std::string asText() const;

    /// The trimmed pieces of the value, each as an attribute of its own.
    std::vector<LayoutAttribute> split(char separator) const;
    void complain(const std::string& problem) const;
};

/// An element of a layout, with its includes, repeats and parameters already filled in.
struct LayoutElement {
    std::string className;
    LayoutPlace place;
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutElement> children;

    const LayoutAttribute* find(std::string_view name) const;
    float number(std::string_view name, float fallback = 0) const;
    /// Replaces the attribute of the same name, or adds it.
    void set(const LayoutAttribute& attribute);
    /// Removes an attribute and returns it.
    std::optional<LayoutAttribute> take(std::string_view name);
};

/// The text without the blanks, tabs and line ends around it.
std::string_view trimmedLayoutText(std::string_view text);

/// How the texts of layouts are translated. A translator that answers nothing has no such text, which is logged.
using LayoutTranslator = std::optional<std::string> (*)(const std::string& key);
void setLayoutTranslator(LayoutTranslator translator);

}  // namespace engine
