// Things that stand in a picture: emoji, figures, lettering, shapes, coins, gems and chests.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/paint/Glyphs.h"
#include "tools/assetgen/paint/Painters.h"

namespace assetgen {
namespace {

double edgeWidth(const Canvas& c) {
    // A side of 88 gives a width of 2. Below 44 it stays at 1 and above 176 at 4.
    return std::clamp(c.side() / 44, 1.0, 4.0);
}

/// Draws a silhouette, raises it with a bevel and gives it a dark edge.
void emboss(Canvas& c, double bevel, double strength, const Color& edge, double width, const Canvas::Drawing& drawing) {
    c.overlay(width + bevel + 4, drawing, [&](Image& image) {
        // The bevel has to come before the outline: it follows the opacity, and an outline already
        // in place would move the lit edge outwards from the shape to the line around it.
        image.bevel(bevel, strength);
        if (edge.a > 0) image.outline(edge, width);
    });
}

// `top` and `bottom` are where the gradient starts and ends in canvas coordinates, so callers pass
// the extent of the shape they fill.
Paint enamel(const Color& color, double top, double bottom) {
    return Paint::vertical(top, bottom, {{0, color.lighter(0.5)}, {0.45, color}, {1, color.darker(0.3)}});
}

void emoji(Canvas& c) {
    c.emoji(c.args.text("glyph"), c.box());
}

/// An emoji as a lit, inked character or object.
void figure(Canvas& c) {
    // Bevel and edge grow with the picture: a side of 150 gives a bevel of about 6.8 and an edge
    // of 2.
    emboss(c, std::max(2.0, c.side() / 22), 0.4, c.args.color("edge"), std::clamp(c.side() / 75, 1.0, 4.5),
           [](Canvas& layer) {
               layer.emoji(layer.args.text("glyph"), layer.box());
               // ATOP paints just where the emoji already has opacity. Without it the gradient
               // would fill the whole rectangle, and emboss would then raise a box instead of the
               // figure.
               cairo_set_operator(layer.context, CAIRO_OPERATOR_ATOP);
               const Color shade = Color::hex(0x24104a);
               layer.rect(layer.box().inset(-2))
                   .fill(Paint::linear(
                       layer.box().at(0.35, 0), layer.box().at(0.65, 1),
                       {{0, WHITE.faded(0.08)}, {0.4, WHITE.faded(0)}, {0.5, shade.faded(0)}, {1, shade.faded(0.3)}}));
           });
}

void flat(Canvas& c) {
    c.shape(c.args.text("name"), c.box()).fill(c.args.color("color"));
}

void shape(Canvas& c) {
    const Color color = c.args.color("color");
    const double width = edgeWidth(c);
    // The outline grows outwards by `width`, so the shape is inset by the same amount to keep its
    // edge within the box.
    emboss(c, std::max(1.5, c.side() / 18), 0.7, c.args.color("edge", color.darker(0.85)), width,
           [&](Canvas& layer) { layer.shape(c.args.text("name"), c.box().inset(width)).fill(enamel(color, 0, c.h)); });
}

/// An enamel shape in a metal setting.
void badge(Canvas& c) {
    const std::string name = c.args.text("name");
    const Color color = c.args.color("color"), metal = c.args.color("rim");
    // The outer shape leaves room for its outline, and the gap to the inner one becomes the
    // visible metal: 9 wide for a side of 100.
    const Box outer = c.box().inset(edgeWidth(c)), inner = outer.inset(std::max(2.0, c.side() * 0.09));
    emboss(c, std::max(1.5, c.side() / 30), 0.8, metal.darker(0.85), edgeWidth(c),
           [&](Canvas& layer) { layer.shape(name, outer).fill(Paint::metal(metal, outer)); });
    // Stroked before the enamel, which then covers the inner half, so a dark line of 0.8 edge
    // widths remains on the metal.
    c.shape(name, inner).stroke(metal.darker(0.75), edgeWidth(c) * 1.6);
    c.shape(name, inner).inside([&] {
        c.rect(inner).fill(
            Paint::radial(inner.at(0.5, 0.6), inner.h * 0.7,
                          {{0, color.lighter(0.2)}, {0.55, color.darker(0.15)}, {1, color.darker(0.55)}}));
        // The gloss is centred near the top and 0.85 of the height tall, so its lower rim ends at
        // 0.05 + 0.425 = 0.475, just above the middle. The shape's clip trims the rest.
        c.oval(Box::around(inner.at(0.4, 0.05), inner.w * 1.5, inner.h * 0.85)).fill(WHITE.faded(0.16));
    });
}

void text(Canvas& c) {
    constexpr double NOMINAL = 100, CAP_HEIGHT = 71;
    const std::string words = c.args.text("text");
    const Color color = c.args.color("color");
    const double width = c.args.number("width", 0, std::clamp(c.h / 16, 1.2, 5.0));
    double left = 0, top = 0, right = 0, bottom = 0;
    // Measures the words at a fixed nominal size. The path serves just for its extents and is
    // dropped before anything is painted.
    textPath(c.context, words, NOMINAL);
    cairo_path_extents(c.context, &left, &top, &right, &bottom);
    cairo_new_path(c.context);
    // Empty or blank text has no extent, and the division for `room` below needs one.
    if (right <= left) return;

    // The height fixes the size and the baseline, so that the glyphs of a font line up; a long text is narrowed.
    const double room = (c.w - 2 * width) / (right - left);
    // Height may exceed the width scale by a quarter at most, after which the whole text shrinks.
    // With 150 of room for 300 nominal units, room is 0.5, so scaleY is at most 0.625 and scaleX
    // 0.5.
    const double scaleY = std::min((c.h - 2 * width) / (NOMINAL * 1.08), room * 1.25), scaleX = std::min(scaleY, room);
    // Places the baseline so that capitals are centred vertically: for a height of 100 and scaleY
    // 0.625 it is 50 + 71 * 0.625 / 2, about 72.
    const double slant = c.args.number("slant") / 100, baseline = c.h / 2 + CAP_HEIGHT * scaleY / 2;
    const auto letters = [&](Canvas& layer) {
        layer.placed({c.w / 2, baseline}, 0, {scaleX, scaleY}, [&] {
            // Glyphs extend to negative y, so -slant pushes their tops to the right. The offset
            // centres the ink and takes back half of that shift: a slant of 20 moves the cap line
            // by 14.2 and the whole word by -7.1.
            const cairo_matrix_t lean{1, 0, -slant, 1, -(left + right) / 2 - slant * CAP_HEIGHT / 2, 0};
            cairo_transform(layer.context, &lean);
            textPath(layer.context, words, NOMINAL);
        });
    };
    letters(c);
    // The stroke is centred on the outline and the letters painted next cover its inner half, so
    // twice the width leaves `width` visible.
    c.stroke(c.args.color("edge", color.darker(0.85)), 2 * width);
    // The edge is already drawn, so CLEAR keeps emboss from adding another one.
    emboss(c, std::max(0.8, scaleY * 3), 0.5, CLEAR, 0, [&](Canvas& layer) {
        letters(layer);
        // The stops at 0.48 and 0.52 lie close together, which makes a sharp change of tone
        // halfway up the capitals.
        layer.fill(Paint::vertical(
            baseline - CAP_HEIGHT * scaleY, baseline,
            {{0, color.lighter(0.75)}, {0.48, color.lighter(0.12)}, {0.52, color}, {1, color.darker(0.2)}}));
    });
}

void coin(Canvas& c) {
    const Color metal = c.args.color("color");
    const Box box = c.square().inset(edgeWidth(c));
    // The face is 0.94 of the box high and the side is the same oval moved down by 0.06, so
    // together they end exactly at the bottom of the box.
    const Box face{box.x + box.w * 0.02, box.y, box.w * 0.96, box.h * 0.94}, field = face.inset(face.w * 0.12);
    const Box side = face.moved(0, box.h * 0.06);
    // Both ovals are stroked as one path before they are filled, so the fills hide the inner
    // halves and the line where they overlap.
    c.oval(face).oval(side).stroke(metal.darker(0.85), 2 * edgeWidth(c));
    c.oval(side).fill(metal.darker(0.45));
    c.oval(face).fill(Paint::linear(face.at(0.2, 0), face.at(0.8, 1),
                                    {{0, metal.lighter(0.85)}, {0.5, metal}, {1, metal.darker(0.25)}}));
    // This gradient runs from dark to light, against that of the face, which makes the field look
    // sunken.
    c.oval(field).fill(
        Paint::linear(field.at(0.2, 0), field.at(0.8, 1), {{0, metal.darker(0.38)}, {1, metal.lighter(0.15)}}));
    c.oval(field).stroke(metal.darker(0.5).faded(0.7), edgeWidth(c) * 0.7);
    emboss(c, std::max(1.0, c.side() / 36), 0.8, metal.darker(0.55), edgeWidth(c) * 0.4, [&](Canvas& layer) {
        layer.shape(c.args.text("mark"), field.inset(field.w * 0.15))
            .fill(enamel(metal.lighter(0.25), field.y, field.bottom()));
    });
    c.glint(face.at(0.24, 0.17), face.w * 0.16, WHITE);
}

void gem(Canvas& c) {
    const Color color = c.args.color("color");
    // Fewer than three corners would not enclose an area.
    const int sides = std::max(3, c.args.count("sides", 16));
    const auto corner = [&](double index, double radius) {
        // Index 0 points straight up, and a fractional index lies between two corners. The radius
        // is halved because positions are shares of the box measured from its centre at 0.5.
        const Point unit = polar(index * TURN / sides - PI / 2, radius / 2);
        return c.box().inset(edgeWidth(c)).at(0.5 + unit.x, 0.5 + unit.y);
    };
    const auto facet = [&](const std::vector<Point>& points, double index, double contrast) {
        // The tone follows the facet's direction, lightest near the top and darkest opposite.
        // Index 0 with contrast 0.28 gives cos(0.6) * 0.28, about 0.23 lighter.
        const double lit = std::cos(index * TURN / sides + 0.6) * contrast;
        const Color tone = lit > 0 ? color.lighter(lit) : color.darker(-lit);
        c.polygon(points).fill(tone);
        c.polygon(points).stroke(tone.lighter(0.4).faded(0.7), 0.8);
    };
    std::vector<Point> girdle, table;
    for (int i = 0; i < sides; ++i) {
        girdle.push_back(corner(i, 1));
        // The table is turned by half a step, so its corners face the middles of the girdle's
        // sides. Those lie cos(PI / sides) from the centre, and 0.62 of that is about 0.54 for six
        // sides.
        table.push_back(corner(i + 0.5, 0.62 * std::cos(PI / sides)));
    }
    c.polygon(girdle).stroke(color.darker(0.85), 2 * edgeWidth(c) + 1);
    // Each step adds one triangle on a girdle side and one from a girdle corner to two table
    // corners, which closes the ring without gaps. Adding `sides - 1` before the modulo makes
    // corner 0 wrap to the last one instead of to -1.
    for (int i = 0; i < sides; ++i) {
        facet({girdle[i], girdle[(i + 1) % sides], table[i]}, i + 0.5, 0.6);
        facet({girdle[i], table[i], table[(i + sides - 1) % sides]}, i, 0.28);
    }
    c.polygon(table).fill(
        Paint::linear(c.box().at(0.3, 0.25), c.box().at(0.7, 0.75),
                      {{0, color.lighter(0.7)}, {0.45, color.lighter(0.15)}, {0.5, color}, {1, color.lighter(0.3)}}));
    c.glint(c.box().at(0.34, 0.28), c.side() * 0.18, WHITE);
}

/// A raised piece of a costume or a chest.
void piece(Canvas& c, const Color& color, double top, double bottom, const Canvas::Drawing& outline) {
    // `outline` just sets the path and the fill follows here. `bottom` may lie beyond the shape,
    // which then never reaches the darkest end of the gradient.
    emboss(
        c, std::max(1.5, c.side() / 40), 0.55, color.darker(0.88), std::clamp(c.side() / 70, 1.0, 4.0),
        [&](Canvas& layer) {
            outline(layer);
            layer.fill(Paint::vertical(top, bottom, {{0, color.lighter(0.3)}, {0.4, color}, {1, color.darker(0.5)}}));
        });
}

void chestLid(Canvas& c, const Color& wood, const Color& metal, bool isOpen) {
    const Box all = c.box();
    const Box lid =
        isOpen ? Box{c.w * 0.1, c.h * 0.06, c.w * 0.8, c.h * 0.46} : Box{c.w * 0.04, c.h * 0.16, c.w * 0.92, c.h * 0.6};
    // The metal goes first and the smaller wood on top, so a border of 6% of the width stays
    // visible. The open lid gets darker wood, since it shows its inside.
    piece(c, metal, lid.y, lid.bottom(), [&](Canvas& layer) { layer.rect(lid, c.w * 0.2); });
    piece(c, isOpen ? wood.darker(0.55) : wood, lid.y, lid.bottom(),
          [&](Canvas& layer) { layer.rect(lid.inset(c.w * 0.06), c.w * 0.15); });
    if (!isOpen) return;
    c.light(Box::around(all.at(0.5, 0.42), c.w, c.h * 0.8), Color::hex(0xffe27a));
    for (int i = 0; i < 22; ++i) {
        const double across = c.random.between(0.18, 0.82);
        // Later coins lie slightly lower and overlap earlier ones, and distance from the middle
        // lowers them too, which forms a heap: at 0.18 across a coin sits 0.08 of the height
        // deeper.
        const Box gold =
            Box::around(all.at(across, 0.38 + i * 0.004 + std::abs(across - 0.5) * 0.25), c.w * 0.14, c.h * 0.09);
        c.oval(gold).stroke(Color::hex(0x8a4a08), edgeWidth(c));
        c.oval(gold).fill(enamel(Color::hex(0xffcf3f), gold.y, gold.bottom()));
    }
}

void chest(Canvas& c) {
    const Color wood = c.args.color("color"), metal = c.args.color("rim");
    const bool isOpen = c.args.number("open") > 0;
    const Box body{c.w * 0.06, c.h * 0.5, c.w * 0.88, c.h * 0.44};
    // The lid and its gold come first, because the body starts at half the height and has to cover
    // their lower parts.
    chestLid(c, wood, metal, isOpen);
    piece(c, metal, body.y, body.bottom(), [&](Canvas& layer) { layer.rect(body, c.w * 0.04); });
    piece(c, wood.darker(0.15), body.y, body.bottom(), [&](Canvas& layer) { layer.rect(body.inset(c.w * 0.06), 2); });
    // On a closed chest the straps start at 0.16, the top edge of the lid, and so run across lid
    // and body. On an open one they start at the body.
    const double strapTop = isOpen ? body.y : c.h * 0.16;
    // Straps and band form one path and are embossed together, so no edge shows where they cross.
    piece(c, metal, strapTop, c.h * 1.2, [&](Canvas& layer) {
        for (double across : {0.24, 0.68}) layer.rect({c.w * across, strapTop, c.w * 0.08, body.bottom() - strapTop});
        layer.rect({c.w * 0.03, c.h * 0.48, c.w * 0.94, c.h * 0.08}, 2);
    });
    const Box lock = Box::around(c.box().at(0.5, 0.58), c.w * 0.22, c.h * 0.26);
    piece(c, metal.lighter(0.2), lock.y, lock.bottom() + lock.h, [&](Canvas& layer) { layer.shape("shield", lock); });
    c.circle(lock.at(0.5, 0.42), lock.w * 0.14).fill(INK);
    c.line({lock.at(0.5, 0.45), lock.at(0.5, 0.68)}).stroke(INK, lock.w * 0.13);
}

/// Runs `drawing` for the left half and again mirrored for the right.
void mirrored(Canvas& c, const std::function<void()>& drawing) {
    drawing();
    // Mirroring maps x to c.w - x, so a point at 0.1 of the width lands at 0.9.
    c.placed({c.w, 0}, 0, {-1, 1}, drawing);
}

/// A closed smooth outline through points given as shares of the box.
Canvas::Drawing outlineThrough(std::vector<Point> shares) {
    // The points are captured by value because the drawing runs after this function has returned.
    // They become coordinates on the canvas that it is given then.
    return [shares](Canvas& c) {
        std::vector<Point> points;
        for (const Point& share : shares) points.push_back(c.box().at(share.x, share.y));
        // Repeating the first point brings the curve back to its start.
        points.push_back(points.front());
        c.curve(points);
    };
}

void pauldrons(Canvas& c, const Color& steel, const Color& trim) {
    mirrored(c, [&] {
        // The lowest plate is drawn first, so that each higher one overlaps the plate beneath it.
        for (double step : {2, 1, 0}) {
            const double x = -0.022 * step, y = 0.15 * step;
            // `lift` raises the two lower corners and leaves the upper ones, so the steel drawn
            // over the trim at 0.05 leaves a strip of trim along the bottom.
            const auto lame = [&](double lift) {
                return outlineThrough({{x + 0.05, y + 0.44 - lift},
                                       {x + 0.1, y + 0.2},
                                       {x + 0.22, y + 0.1},
                                       {x + 0.33 - step * 0.02, y + 0.16},
                                       {x + 0.26, y + 0.36 - lift}});
            };
            piece(c, trim, c.h * y, c.h * (y + 0.8), lame(0));
            piece(c, steel, c.h * (y + 0.1), c.h * (y + 0.55), lame(0.05));
        }
    });
}

/// Shoulders and chest to put a head on.
void bust(Canvas& c) {
    const std::string style = c.args.text("style");
    // Checked before anything is drawn, because the tests below treat a style that is neither
    // armor nor robe as a cloak.
    if (style != "cloak" && style != "armor" && style != "robe") throw Error("a bust is a cloak, armor or robe");
    const Color cloth = c.args.color("color").darker(0.22), trim = c.args.color("rim"), steel = Color::hex(0xa9b8cf);
    const Color chest = style == "armor" ? steel : style == "robe" ? Color::hex(0xe9ddc0) : Color::hex(0x7a4e2c);
    // The parts are stacked from back to front: cloth behind the shoulders, chest, belt, then
    // armor or drapes, and the clasp last, over the middle.
    piece(c, cloth.darker(0.3), 0, c.h,
          outlineThrough({{0.5, 0.02},
                          {0.8, 0.16},
                          {0.93, 0.5},
                          {0.97, 0.96},
                          {0.5, 0.99},
                          {0.03, 0.96},
                          {0.07, 0.5},
                          {0.2, 0.16}}));
    piece(c, chest, 0, c.h * 1.2,
          outlineThrough({{0.5, 0.05}, {0.76, 0.25}, {0.73, 0.94}, {0.5, 0.99}, {0.27, 0.94}, {0.24, 0.25}}));
    piece(c, style == "robe" ? trim : Color::hex(0x4a2c18), c.h * 0.76, c.h, [&](Canvas& layer) {
        layer.rect({c.w * 0.25, c.h * 0.78, c.w * 0.5, c.h * 0.1}, 3);
    });
    if (style == "armor") {
        c.line({c.box().at(0.5, 0.3), c.box().at(0.5, 0.76)}).stroke(WHITE.faded(0.4), edgeWidth(c));
        pauldrons(c, steel.mix(cloth, 0.3), trim);
    } else {
        // This sets how far the front edges reach towards the middle. At 0.62 of the height a
        // robe's edge is at 0.45 and a cloak's at 0.33, so the cloak shows more of the chest.
        const double open = style == "robe" ? 0.42 : 0.3;
        mirrored(c, [&] {
            const auto drape = [&](double hem) {
                return outlineThrough({{0.5, 0.08},
                                       {0.47 - hem, 0.36},
                                       {open + 0.03 - hem, 0.62},
                                       {open - 0.02 - hem, 0.96},
                                       {0.16, 0.98},
                                       {0.03, 0.94},
                                       {0.07, 0.48},
                                       {0.2, 0.15}});
            };
            piece(c, trim, 0, c.h * 1.4, drape(0));
            // The hem of 0.028 pulls the front edge of the cloth back from the trim beneath, which
            // leaves a strip of that width in view.
            piece(c, cloth, 0, c.h * 1.1, drape(0.028));
            for (double fold : {0.0, 0.09}) {
                c.curve({c.box().at(0.26 + fold, 0.34), c.box().at(0.18 + fold * 0.8, 0.6),
                         c.box().at(0.13 + fold * 0.7, 0.92)})
                    .stroke(cloth.darker(0.6).faded(0.45), edgeWidth(c) * 1.2);
            }
        });
    }
    // Both sizes come from the width, so the clasp keeps its proportions when the box is not
    // square.
    const Box clasp = Box::around(c.box().at(0.5, 0.44), c.w * 0.13, c.w * 0.15);
    piece(c, trim, clasp.y, clasp.bottom() + clasp.h, [&](Canvas& layer) { layer.shape("hex", clasp); });
    c.oval(clasp.inset(clasp.w * 0.24)).fill(enamel(c.args.color("color").lighter(0.2), clasp.y, clasp.bottom()));
}

}  // namespace

// The names in each argument list must match what the painter asks c.args for. Those with an empty
// default, `edge=` and `width=`, are read with a fallback computed from the colour or the height.
Painters objectPainters() {
    return {
        {"emoji", "glyph", emoji},
        {"figure", "glyph edge=ink/85", figure},
        {"flat", "name color=white", flat},
        {"shape", "name color=gold edge=", shape},
        {"badge", "name color=blue rim=gold", badge},
        {"text", "text color=gold edge= width= slant=0", text},
        {"coin", "color=gold mark=star", coin},
        {"gem", "color=red sides=6", gem},
        {"chest", "color=brown rim=gold open=0", chest},
        {"bust", "style color=blue rim=gold", bust},
    };
}

}  // namespace assetgen
