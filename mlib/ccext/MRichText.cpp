/*
 * Turns markup into styled runs by feeding it to a SAX reader whose callbacks keep a stack of
 * styles. An element pushes a changed copy of the top style and its end pops it, so the top is the
 * style of the text being read.
 */
#include "mlib/ccext/MRichText.h"

#include "engine/files/SaxReader.h"
#include "mlib/c++/mlib_utils.h"

#include <cstdint>
#include <cstdlib>

namespace mlib {

namespace {

engine::Color3 lowBytes(unsigned long red, unsigned long green, unsigned long blue) {
    // The casts keep the low eight bits, so callers need not mask: "#00ff80" shifted right by 8 is
    // 0x00ff and gives green 255.
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

engine::Color3 parseColor(const std::string& value) {
    if (value.starts_with('#')) {
        const unsigned long rgb = std::strtoul(value.c_str() + 1, nullptr, 16);
        return lowBytes(rgb >> 16, rgb >> 8, rgb);
    }
    auto parts = split_string(value, ",");
    // Missing parts become empty strings, which keeps the three indexes below in range.
    parts.resize(3);
    return lowBytes(value_from_string<unsigned>(parts[0]), value_from_string<unsigned>(parts[1]),
                    value_from_string<unsigned>(parts[2]));
}

class RunCollector : public engine::SaxDelegate {
public:
    // The base style stays at the bottom, under what the elements push, for text outside them.
    explicit RunCollector(const MRichTextStyle& baseStyle) : styles_{baseStyle} {}

    void startElement(const std::string& /*name*/, const Attributes& attributes) override {
        MRichTextStyle style = styles_.back();
        style.bitmapFont.clear();
        for (const auto& [name, value] : attributes) {
            if (name == "c") style.color = parseColor(value);
            if (name == "f") style.fontName = value;
            if (name == "s") style.fontSize = value_from_string<float>(value);
            if (name == "bmp") style.bitmapFont = value;
        }
        styles_.push_back(std::move(style));
    }
    void endElement(const std::string& /*name*/) override { styles_.pop_back(); }
    void characters(const std::string& text) override { runs.push_back({text, styles_.back()}); }

    std::vector<MRichTextRun> runs;

private:
    std::vector<MRichTextStyle> styles_;
};

}  // namespace

std::vector<MRichTextRun> parse_markup(const std::string& markup, const MRichTextStyle& baseStyle) {
    RunCollector collector(baseStyle);
    // XML needs a single root, which the added element provides. On failure the runs collected so
    // far are dropped.
    if (!engine::parseXml("<text>" + markup + "</text>", collector)) return {{markup, baseStyle}};
    return std::move(collector.runs);
}

std::string escape_markup(const std::string& text) {
    // The ampersand goes first; otherwise the "&lt;" made from "<" would turn into "&amp;lt;".
    return string_replace(string_replace(string_replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

}  // namespace mlib
