/*
 * Draws one picture that shows a preview of each recipe other than a sound, with its name above
 * it. The previews are painted in parallel, then scaled and placed in rows. The sheet is created
 * only after the placing, which gives its height, and the tiles are drawn last.
 */
#include "tools/assetgen/output/ContactSheet.h"

#include <algorithm>
#include <optional>

#include "tools/assetgen/output/Builder.h"
#include "tools/assetgen/output/Products.h"
#include "tools/assetgen/paint/Canvas.h"
#include "tools/assetgen/paint/Glyphs.h"

namespace assetgen {
namespace {

constexpr double WIDTH = 1600, GAP = 10, CAPTION = 14, CAPTION_LETTER = 5.2;
constexpr Color BACKGROUND = Color::hex(0x27324a), CAPTION_COLOR = Color::hex(0xaab6d0);

struct Tile {
    std::string name;
    Image image;
    double scale;
    Point place;
};

/// Fills rows from left to right and gives the height that they take.
double arrange(std::vector<Tile>& tiles) {
    Point pen{GAP, GAP};
    double rowHeight = 0;
    for (Tile& tile : tiles) {
        const double width = std::max(tile.image.width() * tile.scale, tile.name.size() * CAPTION_LETTER);
        // Pictures are scaled to fit a row of their own, so only a very long name can be too wide
        // for an empty row.
        if (pen.x + width > WIDTH) {
            pen = {GAP, pen.y + rowHeight + GAP};
            rowHeight = 0;
        }
        tile.place = pen;
        pen.x += static_cast<int>(width + GAP);
        rowHeight = std::max<double>(rowHeight, static_cast<int>(tile.image.height() * tile.scale + CAPTION));
    }
    return pen.y + rowHeight + GAP;
}

void drawTile(Image& sheet, const Tile& tile) {
    cairo_t* context = sheet.context();
    cairo_identity_matrix(context);
    // The name is drawn 10 units below the top of the tile and the picture starts at 14, so
    // CAPTION must stay in step with the height that arrange() reserves.
    cairo_translate(context, tile.place.x, tile.place.y + CAPTION - 4);
    textPath(context, tile.name, 10);
    cairo_set_source(context, Paint(CAPTION_COLOR).pattern());
    cairo_fill(context);
    cairo_translate(context, 0, 4);
    cairo_scale(context, tile.scale, tile.scale);
    sheet.draw(tile.image, 0, 0);
}

}  // namespace

Image contactSheet(const std::vector<Recipe>& recipes, const Palette& palette, int maxSide) {
    std::vector<std::optional<Image>> pictures(recipes.size());
    // Each call writes only to its own slot, so the threads need no lock and the tiles keep the
    // order of the recipes.
    forEachRecipe(recipes, [&](size_t index) {
        if (recipes[index].kind != Kind::Sound) pictures[index] = preview(recipes[index], palette);
    });
    std::vector<Tile> tiles;
    for (size_t i = 0; i < recipes.size(); ++i) {
        if (!pictures[i]) continue;
        // Pictures are never enlarged. A 512x512 sheet with a maxSide of 128 gets 0.25, which its
        // four frames share: the strip shrinks from 2048 to 512.
        const double scale = std::min({1.0, 1.0 * maxSide / std::max(recipes[i].width, recipes[i].height),
                                       (WIDTH - 2 * GAP) / pictures[i]->width()});
        const std::string name = recipes[i].fileName();
        tiles.push_back({name.substr(0, name.rfind('.')), *pictures[i], scale, {}});
    }

    Image sheet(static_cast<int>(WIDTH), static_cast<int>(arrange(tiles)));
    cairo_set_source(sheet.context(), Paint(BACKGROUND).pattern());
    cairo_paint(sheet.context());
    for (const Tile& tile : tiles) drawTile(sheet, tile);
    return sheet;
}

}  // namespace assetgen
