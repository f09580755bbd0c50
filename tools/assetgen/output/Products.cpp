/*
 * Turns a recipe into the bytes of its output files, or into one picture to judge it by. Each kind
 * has its own function, which paints the layers at one or more moments. Kinds with several
 * pictures pack them as equal cells on one page, and the index of a cell links its picture, its
 * name and its place in the description. Where there is a description, it comes before the picture
 * in the result.
 */
#include "tools/assetgen/output/Products.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/assetgen/output/Skeleton.h"
#include "tools/assetgen/paint/Painters.h"
#include "tools/assetgen/sound/Instruments.h"

namespace assetgen {
namespace {

constexpr int MAX_FRAMES = 100;
const std::string PLIST_HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
const std::string PLIST_FOOT = "</dict></plist>\n";

std::string stemOf(const Recipe& recipe) {
    return recipe.fileName().substr(0, recipe.fileName().rfind('.'));
}

Image paintAt(const Recipe& recipe, const Palette& palette, double time) {
    return paintLayers(recipe.layers, palette, recipe.width, recipe.height, time);
}

/// Pictures of one size, in rows on one page.
struct Page {
    // Needs at least one cell, since the first one sets the size for all of them. The number of
    // rows is rounded up: 5 cells in 3 columns take 2 rows, the last one partly empty.
    Page(const std::vector<Image>& cells, size_t columns)
        : columns(columns),
          cellWidth(cells[0].width()),
          cellHeight(cells[0].height()),
          image(cellWidth * static_cast<int>(columns),
                cellHeight * static_cast<int>((cells.size() + columns - 1) / columns)) {
        for (size_t i = 0; i < cells.size(); ++i) image.draw(cells[i], left(i), top(i));
    }
    // Picks a nearly square grid: 10 cells get 4 columns and 3 rows.
    explicit Page(const std::vector<Image>& cells)
        : Page(cells, static_cast<size_t>(std::ceil(std::sqrt(cells.size())))) {}

    int left(size_t index) const { return static_cast<int>(index % columns) * cellWidth; }
    int top(size_t index) const { return static_cast<int>(index / columns) * cellHeight; }

    /// The sprite sheet that gives the cells these names.
    std::string describe(const Words& names) const {
        // The names must be in the order of the cells, because a name finds its rectangle by index
        // alone.
        std::ostringstream out;
        out << PLIST_HEAD << "<key>frames</key><dict>\n";
        for (size_t i = 0; i < names.size(); ++i) {
            out << "<key>" << names[i] << "</key><string>" << left(i) << ',' << top(i) << ',' << cellWidth << ','
                << cellHeight << "</string>\n";
        }
        return out.str() + "</dict>\n" + PLIST_FOOT;
    }

    // These three stay declared before the image, because members are initialised in the order of
    // declaration and the size of the image is computed from them.
    size_t columns;
    int cellWidth;
    int cellHeight;
    Image image;
};

// Two digits suffice for MAX_FRAMES, whose last index is 99, so the names of a sheet also sort in
// the order of its frames.
Words numberedNames(const std::string& stem, size_t count) {
    Words names;
    for (size_t i = 0; i < count; ++i) names.push_back(stem + (i < 10 ? "_0" : "_") + std::to_string(i) + ".png");
    return names;
}

/// Each frame shows the middle of its time slot: neither end of an effect is blank, and a loop does not stutter.
std::vector<Image> paintFrames(const Recipe& recipe, const Palette& palette, int count) {
    if (count < 1 || count > MAX_FRAMES) throw Error("a sheet has from 1 to 100 frames");
    std::vector<Image> frames;
    // Four frames are painted at 0.125, 0.375, 0.625 and 0.875.
    for (int i = 0; i < count; ++i) frames.push_back(paintAt(recipe, palette, (i + 0.5) / count));
    return frames;
}

Words makeImage(const Recipe& recipe, const Palette& palette) {
    const Image image = paintAt(recipe, palette, Arguments(recipe.options, palette).number("t"));
    // JPEG cannot store opacity, so a recipe with a second output gets the colours first and the
    // opacity as a picture of its own.
    if (recipe.outputs().size() > 1) return {image.withoutOpacity().toJpeg(), image.opacityMask().toJpeg()};
    return {recipe.path.ends_with(".jpg") ? image.toJpeg() : image.toPng()};
}

Words makeSheet(const Recipe& recipe, const Palette& palette) {
    const std::vector<Image> frames = paintFrames(recipe, palette, Arguments(recipe.options, palette).count("frames"));
    const Page page(frames);
    return {page.describe(numberedNames(stemOf(recipe), frames.size())), page.image.toPng()};
}

// Fills in the character in the values of the layers and, by recursion, in those of their
// children. The layers are changed in place, so the caller passes a copy.
void putCharacter(std::vector<Layer>& layers, const std::string& character) {
    for (Layer& layer : layers) {
        for (auto& [key, value] : layer.values) value = substitute(value, {{"char", character}});
        putCharacter(layer.children, character);
    }
}

std::vector<Image> paintGlyphs(const Recipe& recipe, const Palette& palette) {
    std::vector<Image> glyphs;
    for (const std::string& character : splitCharacters(recipe.options.at("chars"))) {
        // A fresh copy for each character keeps the "char" marks of the recipe itself, which the
        // next character still needs.
        Recipe glyph = recipe;
        putCharacter(glyph.layers, character);
        glyphs.push_back(paintAt(glyph, palette, 0));
    }
    if (glyphs.empty()) throw Error("a font needs some chars");
    return glyphs;
}

/// The first column and the number of columns in which a picture is at least this opaque.
std::pair<int, int> inkColumns(const Image& image, double opacity) {
    // The range starts out reversed, so the first pixel that counts sets both ends. If none does,
    // last stays at -1 and the result is an empty range at 0.
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y).a < opacity) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return last < 0 ? std::pair(0, 0) : std::pair(first, last - first + 1);
}

Words makeFont(const Recipe& recipe, const Palette& palette) {
    // paintGlyphs() splits the same option in the same way, so one index stands for a character,
    // its glyph and its cell.
    const Words characters = splitCharacters(recipe.options.at("chars"));
    const std::vector<Image> glyphs = paintGlyphs(recipe, palette);
    const Page page(glyphs);
    const auto spacing = static_cast<int>(Arguments(recipe.options, palette).number("spacing"));
    std::ostringstream out;
    // A height of 100 gives a base of 80 and a space that advances by 25. The space is written
    // here without a picture.
    out << "common lineHeight=" << recipe.height << " base=" << recipe.height * 4 / 5 << '\n'
        << "page id=0 file=\"" << stemOf(recipe) << ".png\"\n"
        << "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=" << recipe.height / 4 << '\n';
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The space has its line already, and a second one would repeat id 32. Its cell on the
        // page stays, so the other indices still fit.
        if (characters[i] == " ") continue;
        // A glow may lie over the neighbours, so only the solid part advances the pen.
        const auto [left, width] = inkColumns(glyphs[i], 0.01);
        const auto [solidLeft, solidWidth] = inkColumns(glyphs[i], 0.9);
        // If the glow covers columns 2 to 21 and the solid part 6 to 17, the glyph is 20 wide,
        // starts at an offset of -4 and advances by 12 plus the spacing. The solid part thus
        // begins exactly at the pen, and the glow reaches back over the previous glyph.
        out << "char id=" << static_cast<unsigned>(codePoint(characters[i])) << " x=" << page.left(i) + left
            << " y=" << page.top(i) << " width=" << width << " height=" << recipe.height
            << " xoffset=" << left - solidLeft << " yoffset=0 xadvance=" << solidWidth + spacing << '\n';
    }
    return {out.str(), page.image.toPng()};
}

Words makeParticles(const Recipe& recipe, const Palette& palette) {
    const Arguments options(recipe.options, palette);
    std::ostringstream out;
    // One option can hold two parts: for the keys in the loop below, part 0 is the value and part
    // 1 its variance. For "spread" and "gravity" the parts are x and y.
    const auto number = [&](const std::string& key, const char* option, size_t part) {
        out << "<key>" << key << "</key><real>" << options.number(option, part) << "</real>\n";
    };
    const auto color = [&](const char* key, const char* option) {
        const Color value = options.color(option);
        // Channels run from 0 to 1 and are written as whole numbers up to 255, so 0.5 becomes 128.
        out << "<key>" << key << "</key><string>" << std::lround(value.r * 255) << ',' << std::lround(value.g * 255)
            << ',' << std::lround(value.b * 255) << ',' << std::lround(value.a * 255) << "</string>\n";
    };
    out << PLIST_HEAD << "<key>image</key><string>" << stemOf(recipe) << "_particle.png</string>\n"
        << "<key>additive</key>" << (options.number("additive") > 0 ? "<true/>\n" : "<false/>\n");
    for (const auto& [key, option] : Values{{"life", "life"},
                                            {"speed", "speed"},
                                            {"angle", "angle"},
                                            {"spin", "spin"},
                                            {"startSize", "size"},
                                            {"endSize", "end"}}) {
        number(key, option.c_str(), 0);
        number(key + "Variance", option.c_str(), 1);
    }
    number("maxParticles", "count", 0);
    number("duration", "duration", 0);
    number("xVariance", "spread", 0);
    number("yVariance", "spread", 1);
    number("gravityX", "gravity", 0);
    number("gravityY", "gravity", 1);
    color("startColor", "color");
    color("endColor", "fade");
    return {out.str() + PLIST_FOOT, paintAt(recipe, palette, 0.5).toPng()};
}

Words makeSkeleton(const Recipe& recipe, const Palette& palette) {
    // Without this check, Page would read the first cell of an empty list.
    if (recipe.layers.empty()) throw Error("a skeleton needs a layer");
    std::vector<Image> parts;
    // Each layer is painted alone but on the full area of the recipe. All cells therefore have one
    // size, and describeSkeleton() can give the pivot of a part as a share of that area.
    for (const Layer& layer : recipe.layers)
        parts.push_back(paintLayers({layer}, palette, recipe.width, recipe.height, 0.45));
    const Page page(parts);
    // The bones and the sprite sheet must use the same names, since a bone finds its picture by
    // name.
    const Words names = numberedNames(stemOf(recipe), parts.size());
    return {describeSkeleton(recipe, palette, names), page.describe(names), page.image.toPng()};
}

}  // namespace

std::vector<std::string> produce(const Recipe& recipe, const Palette& palette) {
    switch (recipe.kind) {
        case Kind::Image: return makeImage(recipe, palette);
        case Kind::Sheet: return makeSheet(recipe, palette);
        case Kind::Font: return makeFont(recipe, palette);
        case Kind::Particles: return makeParticles(recipe, palette);
        case Kind::Skeleton: return makeSkeleton(recipe, palette);
        case Kind::Sound: return {toMp3(renderSound(recipe, palette))};
    }
    return {};
}

// Does not depend on the frame count of a sheet: four moments spread over the whole effect are
// shown in one row. Glyphs are laid out in rows of 12, and a short font leaves the rest of its row
// empty.
Image preview(const Recipe& recipe, const Palette& palette) {
    constexpr int FRAMES_SHOWN = 4;
    if (recipe.kind == Kind::Sheet) return Page(paintFrames(recipe, palette, FRAMES_SHOWN), FRAMES_SHOWN).image;
    if (recipe.kind == Kind::Font) return Page(paintGlyphs(recipe, palette), 12).image;
    return paintAt(recipe, palette, Arguments(recipe.options, palette).number("t", 0, 0.45));
}

}  // namespace assetgen
