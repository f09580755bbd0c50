/*
 * Works out which files a recipe makes and a text to compare it by. The fingerprint starts with
 * the file name and the size, then adds the options and, recursively, the layers with their
 * values. Wherever a word of a value is a colour name, its palette entry follows, so changing that
 * entry changes the text as well.
 */
#include "tools/assetgen/recipe/Recipe.h"

#include <string_view>

namespace assetgen {
namespace {

/// Appends the meaning of every colour name in `text`, so that a palette change redraws only its users.
void describeColors(const std::string& text, const Palette& palette, std::string& out, int depth = 0) {
    // Names that refer to each other in a circle stop adding text at this depth. No Error is
    // thrown here.
    constexpr int MAX_ALIAS_DEPTH = 8;
    std::string word;
    // The added space ends the last word, which would otherwise never be looked up. "gold>red/50"
    // is tested as "gold", "red" and "50".
    for (char letter : text + ' ') {
        if (std::string_view(" ,>+-/").find(letter) == std::string_view::npos) {
            word += letter;
            continue;
        }
        if (auto found = palette.find(word); found != palette.end() && depth < MAX_ALIAS_DEPTH) {
            out += '<' + found->second + '>';
            describeColors(found->second, palette, out, depth + 1);
        }
        word.clear();
    }
}

void describe(const Values& values, const Palette& palette, std::string& out) {
    for (const auto& [key, value] : values) {
        out += ' ' + key + '=' + value;
        describeColors(value, palette, out);
    }
}

// The brackets keep the nesting visible, so a child layer and a following sibling give different
// texts.
void describe(const std::vector<Layer>& layers, const Palette& palette, std::string& out) {
    for (const Layer& layer : layers) {
        out += '(' + layer.name;
        describe(layer.values, palette, out);
        describe(layer.children, palette, out);
        out += ')';
    }
}

}  // namespace

// A font "a.fnt" also makes "a.png", a particle file "a.plist" also makes "a_particle.png", and an
// image "a_sp.jpg" also makes "a_spo.jpg". The names must be distinct within a recipe, because add
// registers each of them.
std::vector<std::string> Recipe::outputs() const {
    const std::string stem = pathWithoutExtension();
    switch (kind) {
        case Kind::Sheet:
        case Kind::Font: return {path, stem + ".png"};
        case Kind::Particles: return {path, stem + "_particle.png"};
        case Kind::Skeleton: return {path, stem + ".atlas", stem + ".png"};
        case Kind::Image:
            if (path.ends_with("_sp.jpg")) return {path, stem + "o.jpg"};
            break;
        case Kind::Sound: break;
    }
    return {path};
}

std::string Recipe::fingerprint(const Palette& palette) const {
    std::string out = fileName() + ' ' + std::to_string(width) + 'x' + std::to_string(height);
    describe(options, palette, out);
    describe(layers, palette, out);
    return out;
}

}  // namespace assetgen
