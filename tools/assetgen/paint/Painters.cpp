/*
 * Turns a tree of recipe layers into one image. paintLayers creates the image and hands each top
 * layer to paintLayer, which works out local time and box, runs the painter found under the
 * layer's name, and calls itself for the children with that box and time as their parent. A layer
 * with children or a filter is drawn on an overlay, filtered and then blended; a plain leaf goes
 * straight to the cairo context.
 */
#include "tools/assetgen/paint/Painters.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// paintLayer scans this list to decide on an overlay and layerModifiers accepts the same words, so
// a new filter or blend word must be added here as well as where it is applied.
constexpr const char* FILTERS[] = {"bevel",  "tint",  "mono", "dark", "outline", "blur", "glow",
                                   "shadow", "alpha", "add",  "clip", "cut",     "mask", "behind"};

Box placeIn(const Arguments& args, double parentWidth, double parentHeight) {
    // A negative place in px counts back from the far edge: -20px in a parent 200 wide gives 180.
    // Without `at` the layer is centred.
    const auto position = [&](size_t axis, double whole) {
        const double place = args.length("at", axis, whole, whole / 2);
        return place < 0 && args.part("at", axis).ends_with("px") ? whole + place : place;
    };
    // A single size makes a square, measured against the shorter side of the parent.
    const bool isSquare = args.has("size") && args.part("size", 1).empty();
    const double width =
        args.length("size", 0, isSquare ? std::min(parentWidth, parentHeight) : parentWidth, parentWidth);
    const double height = isSquare ? width : args.length("size", 1, parentHeight, parentHeight);
    return Box::around({position(0, parentWidth), position(1, parentHeight)}, width, height).inset(args.number("pad"));
}

// The first word found wins, so `cut` and `mask` together act as `cut`.
cairo_operator_t blendOf(const Arguments& args) {
    if (args.has("add")) return CAIRO_OPERATOR_ADD;
    if (args.has("clip")) return CAIRO_OPERATOR_ATOP;
    if (args.has("cut")) return CAIRO_OPERATOR_DEST_OUT;
    if (args.has("mask")) return CAIRO_OPERATOR_DEST_IN;
    return args.has("behind") ? CAIRO_OPERATOR_DEST_OVER : CAIRO_OPERATOR_OVER;
}

// The order is fixed here, not by the recipe. Blur comes after outline and softens it too, while
// glow and shadow start from the finished shape.
void applyFilters(Image& image, const Arguments& args, double side) {
    if (args.has("bevel")) image.bevel(args.number("bevel", 0, 3), 0.8);
    if (args.has("mono")) image.desaturate();
    if (args.has("tint")) image.tint(args.color("tint"), args.number("tint", 1, 100) / 100);
    if (args.has("dark")) image.tint(INK, args.number("dark", 0, 35) / 100);
    if (args.has("outline")) image.outline(args.color("outline", INK), args.number("outline", 1, 2));
    if (args.has("blur")) image.blur(args.number("blur", 0, 4));
    if (args.has("glow"))
        image.halo(args.color("glow"), args.number("glow", 1, std::clamp(side / 10, 3.0, 24.0)), 0, 1.7);
    if (args.has("shadow")) {
        const double radius = args.number("shadow", 0, std::clamp(side / 18, 2.0, 10.0));
        image.halo(INK.faded(0.7), radius, static_cast<int>(std::ceil(radius / 2)), 1);
    }
}

void paintLayer(cairo_t* context, const Layer& layer, const Palette& palette, Point parentSize, double parentTime) {
    const Arguments timing(layer.values, palette);
    const double start = timing.number("time", 0, 0), end = timing.number("time", 1, 1);
    // Testing end <= start also keeps the division below from dividing by zero. With time 0.2 to
    // 0.6, a parent time of 0.3 becomes 0.25.
    if (parentTime < start || parentTime > end || end <= start) return;
    const double time = (parentTime - start) / (end - start);
    const Arguments args(layer.values, palette, time);
    const Box box = placeIn(args, parentSize.x, parentSize.y);
    if (box.w < 0.5 || box.h < 0.5) return;

    // Seeding from name and seed repeats the same random numbers at every time, so a layer does
    // not flicker between frames.
    Random random(hashOf(layer.name + args.text("seed")));
    Canvas canvas(context, box.w, box.h, time, args, random);
    const auto draw = [&](Canvas& target) {
        if (const Painter* painter = findPainter(layer.name)) painter->paint(target);
        for (const Layer& child : layer.children) paintLayer(target.context, child, palette, {box.w, box.h}, time);
    };
    const bool isFiltered =
        std::any_of(std::begin(FILTERS), std::end(FILTERS), [&](auto key) { return args.has(key); });

    canvas.placed(box.center(), args.number("rot") * PI / 180, {args.has("flip") ? -1.0 : 1.0, 1}, [&] {
        // Turning and flipping happen about the centre, while painters draw from the top left
        // corner.
        cairo_translate(context, -box.w / 2, -box.h / 2);
        // A group always gets its own picture, so that `clip`, `cut` and `mask` stay inside it.
        if (!isFiltered && layer.children.empty()) return draw(canvas);
        const double margin = 32 + std::max(box.w, box.h) / 4;
        canvas.overlay(
            margin, draw, [&](Image& image) { applyFilters(image, args, canvas.side()); }, blendOf(args),
            args.number("alpha", 0, 100) / 100);
    });
}

}  // namespace

const Painters& allPainters() {
    static const Painters painters = [] {
        Painters all;
        for (const Painters& group :
             {surfacePainters(), objectPainters(), sceneryPainters(), villagePainters(), effectPainters()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return painters;
}

// Gives null for an unknown name; paintLayer then paints just the children.
const Painter* findPainter(const std::string& name) {
    for (const Painter& painter : allPainters()) {
        if (name == painter.name) return &painter;
    }
    return nullptr;
}

const Signature& layerModifiers() {
    static const Signature modifiers("at size pad rot flip time loop seed move " +
                                     join({std::begin(FILTERS), std::end(FILTERS)}));
    return modifiers;
}

Image paintLayers(const std::vector<Layer>& layers, const Palette& palette, int width, int height, double time) {
    Image image(width, height);
    for (const Layer& layer : layers) paintLayer(image.context(), layer, palette, {1.0 * width, 1.0 * height}, time);
    // A cairo context keeps its first error, so one check after all layers is enough.
    if (const cairo_status_t status = cairo_status(image.context())) throw Error(cairo_status_to_string(status));
    return image;
}

}  // namespace assetgen
