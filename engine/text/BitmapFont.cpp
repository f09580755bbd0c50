/*
 * Parses a text font description line by line into maps of glyphs and kerning pairs, which the
 * lookups then only read. Fonts sit in one table for the process: the first request for a name
 * fills its entry, and later requests reuse it, even when reading failed.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

// The leading space keeps the key x from matching inside a longer key that ends in x. In "char
// id=65 x=10" the match for x is at 10, so 13 characters go and "10" is left. Quoted values may
// hold spaces; a bare one also stops at the carriage return that getline leaves.
std::string_view valueOf(std::string_view line, const std::string& key) {
    const std::size_t at = line.find(" " + key + "=");
    if (at == std::string_view::npos) return "";
    line.remove_prefix(at + key.size() + 2);
    return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find_first_of(" \r"));
}

int numberOf(std::string_view line, const std::string& key) {
    const std::string_view text = valueOf(line, key);
    int number = 0;
    // A missing key gives empty text, which leaves the number at 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

const BitmapFont* BitmapFont::named(const std::string& file) {
    static auto& fonts = *new std::map<std::string, BitmapFont>;
    // Adding entries to a map does not move the others, so pointers handed out earlier stay valid.
    auto [entry, isNew] = fonts.try_emplace(file);
    BitmapFont& font = entry->second;
    if (isNew) {
        font.read(file);
        if (!font.isUsable()) log::error("Cannot read the bitmap font %s", file.c_str());
    }
    return font.isUsable() ? &font : nullptr;
}

void BitmapFont::read(const std::string& file) {
    std::istringstream lines(files::read(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&](const char* key) { return numberOf(line, key); };
        // The space after each tag keeps out lines such as "chars count=95".
        if (line.starts_with("common ")) {
            lineHeight_ = number("lineHeight");
        } else if (line.starts_with("page ")) {
            texture_ = TextureCache::shared().load(imageBeside(file, std::string(valueOf(line, "file"))));
        } else if (line.starts_with("char ")) {
            glyphs_[number("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                     {number("xoffset"), number("yoffset")},
                                     static_cast<float>(number("xadvance"))};
        } else if (line.starts_with("kerning ")) {
            kerning_[{number("first"), number("second")}] = number("amount");
        }
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kerning_.find({first, second});
    return found == kerning_.end() ? 0 : found->second;
}

}  // namespace engine
