// The parts that buildings and their gardens are put together from. Each fills its box and is lit from the left.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/paint/Painters.h"

namespace assetgen {
namespace {

// The shared dark wood, so that beams, frames, bars and stems match whatever colour a recipe
// picks.
constexpr Color TIMBER = Color::hex(0x5c3620);

// The ramp spans the canvas and not the shape being filled. Small parts such as the spots on a
// toadstool are therefore shaded by where they lie, and the brightest place is a quarter of the
// way in.
Paint leftLit(const Canvas& c, const Color& color) {
    return Paint::linear(
        {0, 0}, {c.w, 0},
        {{0, color.lighter(0.08)}, {0.25, color.lighter(0.2)}, {0.65, color}, {1, color.darker(0.38)}});
}

// Lays only translucent ink and white, so the wall's colour must be there already and shows
// through. Stones run past the right edge and rely on the caller's clip.
void drawStones(Canvas& c) {
    constexpr double COURSE = 8;
    for (int row = 0; row * COURSE < c.h; ++row) {
        // Each row starts up to 10 outside the left edge, so the joints of neighbouring rows
        // seldom line up. The body sets `width`, and the step then uses it with 1.5 for the
        // mortar.
        for (double x = -c.random.between(0, 10), width = 0; x < c.w; x += width + 1.5) {
            width = c.random.between(9, 17);
            const Box stone{x, row * COURSE, width, COURSE - 1.5};
            c.rect(stone.moved(0.6, 1.2), 2.5).fill(INK.faded(0.2));
            c.rect(stone, 2.5).fill(WHITE.faded(c.random.between(0.04, 0.26)));
        }
    }
}

// Like the stones, a translucent layer over a colour that is already painted. It covers the full
// canvas, so `doorway` can use it inside its own clip.
void drawPlanks(Canvas& c) {
    for (double x = 0; x < c.w; x += 9) {
        c.rect({x, 0, 8, c.h}).fill(WHITE.faded(c.random.between(0, 0.14)));
        c.line({{x, 0}, {x, c.h}}).stroke(INK.faded(0.35), 1.2);
    }
}

void drawTimbers(Canvas& c) {
    // The second limit keeps the braces within the upper half of a low wall: at 200 x 60 they are
    // 30 long and not 44.
    const double brace = std::min(c.w * 0.22, c.h * 0.5);
    c.line({{0, brace}, {brace, 0}}).line({{c.w, brace}, {c.w - brace, 0}}).stroke(TIMBER, 3);
    // The line is centred on the edge of the box and the clip removes its outer half, so the beams
    // appear 4.5 thick.
    c.rect(c.box()).stroke(TIMBER, 9);
}

// Adds the odd stripes of nine to one path and fills them together. The base colour keeps five
// stripes, including both outer ones.
void drawStripes(Canvas& c, double topWidth) {
    constexpr int STRIPES = 9;
    for (int i = 1; i < STRIPES; i += 2) {
        // The x of a stripe's edge on a line of the given width, centred on the canvas. With both
        // at 180, edge 1 is at 20 and edge 2 at 40, while a width of 0 puts every edge at 90. The
        // factor 1.0 prevents an integer division, which would give 0 for these edges.
        const auto across = [&](int edge, double width) { return c.w / 2 + width * (1.0 * edge / STRIPES - 0.5); };
        c.polygon(
            {{across(i, topWidth), 0}, {across(i + 1, topWidth), 0}, {across(i + 1, c.w), c.h}, {across(i, c.w), c.h}});
    }
    c.fill(leftLit(c, Color::hex(0xfff0d0)));
}

void walls(Canvas& c) {
    const std::string style = c.args.text("style");
    // Everything is clipped to the wall because the patterns overshoot it.
    c.rect(c.box(), 3).inside([&] {
        c.rect(c.box()).fill(leftLit(c, c.args.color("color")));
        if (style == "stone") {
            drawStones(c);
        } else if (style == "planks") {
            drawPlanks(c);
        } else if (style == "timber") {
            drawTimbers(c);
        } else if (style == "stripes") {
            drawStripes(c, c.w);
        } else if (style != "plain") {
            throw Error("no wall style '" + style + "'");
        }
        // Comes last so that it also darkens the pattern: strongly under the eaves and lightly at
        // the foot.
        c.rect(c.box()).fill(Paint::vertical(
            0, c.h, {{0, INK.faded(0.45)}, {0.35, INK.faded(0)}, {0.85, INK.faded(0)}, {1, INK.faded(0.25)}}));
    });
}

/// Sides that sweep in from a sagging hem to a ridge `ridge` pixels long.
Canvas& roofOutline(Canvas& c, double ridge) {
    // The hem starts above the bottom to leave room for its sag. Its control points are at 1.04 of
    // the height, which brings the lowest point of the curve to exactly the height of the box:
    // 0.25 * 0.88 + 0.75 * 1.04 = 1.
    const double left = (c.w - ridge) / 2, right = c.w - left, hem = c.h * 0.88;
    cairo_move_to(c.context, 0, hem);
    cairo_curve_to(c.context, left * 0.5, c.h * 0.66, left * 0.82, c.h * 0.35, left, 0);
    // The ridge dips by 4.5 percent of its length. With a ridge of 0 this curve shrinks to a point
    // and the roof ends in a tip.
    cairo_curve_to(c.context, c.w / 2, ridge * 0.06, c.w / 2, ridge * 0.06, right, 0);
    // Uses the left side's control points mirrored and in reverse order, as this side is drawn
    // downwards. Change both together or the roof becomes lopsided.
    cairo_curve_to(c.context, c.w - left * 0.82, c.h * 0.35, c.w - left * 0.5, c.h * 0.66, c.w, hem);
    cairo_curve_to(c.context, c.w * 0.75, c.h * 1.04, c.w * 0.25, c.h * 1.04, 0, hem);
    cairo_close_path(c.context);
    // The path is left pending on the canvas, for the caller to clip to or stroke.
    return c;
}

/// From the hem upwards, so that each row lies over the one below.
void drawShingles(Canvas& c, const Color& color) {
    constexpr double WIDTH = 11, RISE = 8;
    int row = 0;
    for (double y = c.h - RISE; y > -2 * RISE; y -= RISE, ++row) {
        // Odd rows start half a shingle further right, at -5.5 in place of -11, so that the joints
        // are staggered.
        for (double x = -WIDTH + row % 2 * WIDTH / 2; x < c.w; x += WIDTH) {
            // Zero in the middle and a tenth of the height upwards at the sides, so the rows bend
            // like the hem.
            const double across = x / c.w, sag = -c.h * 0.4 * (across - 0.5) * (across - 0.5);
            // Shingles are 12 tall but the rows are 8 apart, so each row covers the top 4 of the
            // row below.
            const Box shingle{x, y + sag - 4, WIDTH - 0.6, RISE + 4};
            // Runs from -0.22 at the left to 0.33 at the right, with a little noise. Below zero it
            // is an amount of light and above zero one of shade, and the two meet at 0.4 of the
            // width.
            const double shade = across * 0.55 - 0.22 + c.random.around(0.07);
            c.rect(shingle.moved(0, 1.6), 4.5).fill(color.darker(0.55).faded(0.7));
            c.rect(shingle, 4.5).fill(shade < 0 ? color.lighter(-shade) : color.darker(shade));
        }
    }
}

void drawThatch(Canvas& c, const Color& color) {
    for (int i = 0; i < c.w * c.h / 14; ++i) {
        const Point from = c.anywhere();
        // Straws hang straight down in the middle and splay outwards by up to 4.5 at the sides,
        // following the flare of the roof.
        const Point along{(from.x / c.w - 0.5) * 9, 10};
        c.line({from, from + along}).stroke((i % 2 ? color.lighter(0.45) : color.darker(0.4)).faded(0.5), 1);
    }
}

void roof(Canvas& c) {
    const Color color = c.args.color("color");
    const std::string style = c.args.text("style");
    // `ridge` is a percentage of the width.
    const double ridge = c.w * c.args.number("ridge") / 100;
    roofOutline(c, ridge).inside([&] {
        c.rect(c.box()).fill(leftLit(c, color));
        if (style == "shingles") {
            drawShingles(c, color);
        } else if (style == "thatch") {
            drawThatch(c, color);
        } else if (style == "stripes") {
            // The ridge is the stripes' upper width, so they narrow along with the roof and meet
            // in one point when it has none.
            drawStripes(c, ridge);
        } else {
            throw Error("no roof style '" + style + "'");
        }
    });
    // The outline is traced again for the edge and stroked outside the clip, which would have cut
    // off half of its width.
    roofOutline(c, ridge).stroke(color.darker(0.55), 1.5);
}

/// The pointed end of a house: a triangle of wall under two thick eaves.
void gable(Canvas& c) {
    const Color eaves = c.args.color("roof");
    // Set 4 or 5 in from the box, because the eaves are 9 thick and reach 4.5 to either side of
    // this line.
    const std::vector<Point> edge = {{4, c.h - 4}, {c.w / 2, 5}, {c.w - 4, c.h - 4}};
    c.polygon({{8, c.h}, {c.w / 2, 5}, {c.w - 8, c.h}}).fill(leftLit(c, c.args.color("color")));
    // The shadow that the eaves cast on the wall. It lies further in and lower, and is painted
    // first so that the eaves cover its upper part.
    c.line({edge[0] + Point{5, 1}, edge[1] + Point{0, 7}, edge[2] + Point{-5, 1}}).stroke(INK.faded(0.3), 6);
    c.line(edge).stroke(eaves.darker(0.55), 9);
    c.line(edge).stroke(leftLit(c, eaves.lighter(0.1)), 6);
}

void toadstool(Canvas& c) {
    const Color color = c.args.color("color");
    // The pale underside goes first, and the cap then hides all but its lower part.
    c.oval({c.w * 0.05, c.h * 0.7, c.w * 0.9, c.h * 0.3}).fill(Color::hex(0xb08c68));
    // The return type is spelled out because a lambda would otherwise return a copy of the canvas.
    // The control points at -0.25 of the height only pull the curve, whose top ends up almost
    // exactly at the upper edge of the box.
    const auto cap = [&]() -> Canvas& {
        cairo_move_to(c.context, 0, c.h * 0.76);
        cairo_curve_to(c.context, c.w * 0.06, -c.h * 0.25, c.w * 0.94, -c.h * 0.25, c.w, c.h * 0.76);
        cairo_curve_to(c.context, c.w * 0.8, c.h * 0.95, c.w * 0.2, c.h * 0.95, 0, c.h * 0.76);
        return c;
    };
    cap().inside([&] {
        c.rect(c.box()).fill(Paint::radial(c.box().at(0.32, 0.2), c.w * 0.75,
                                           {{0, color.lighter(0.35)}, {0.45, color}, {1, color.darker(0.45)}}));
        // The places are fixed and only the sizes vary, so the spots stay well spread. Those near
        // the rim are cut by the clip.
        for (Point spot : {Point{0.2, 0.5}, {0.42, 0.2}, {0.52, 0.62}, {0.72, 0.32}, {0.87, 0.64}, {0.06, 0.72}}) {
            const double size = c.w * c.random.between(0.1, 0.17);
            c.oval(Box::around(c.box().at(spot.x, spot.y), size, size * 0.75)).fill(leftLit(c, Color::hex(0xfff4dc)));
        }
    });
}

// Straight sides under a half circle as wide as the box, so the box must be at least half as high
// as it is wide. The left side has no call of its own, because cairo joins the current point to
// the start of an arc. The path is left pending for the caller.
Canvas& arch(Canvas& c, const Box& box) {
    const double radius = box.w / 2;
    cairo_move_to(c.context, box.x, box.bottom());
    cairo_arc(c.context, box.x + radius, box.y + radius, radius, PI, TURN);
    cairo_line_to(c.context, box.x + box.w, box.bottom());
    cairo_close_path(c.context);
    return c;
}

void window(Canvas& c) {
    const Color glow = c.args.color("color");
    // The glow goes first and reaches well beyond the frame, so it lights the wall around the
    // window.
    c.light(c.center(), c.w * 1.3, glow.faded(0.45));
    arch(c, c.box()).fill(TIMBER.darker(0.2));
    arch(c, c.box().inset(2)).fill(Paint::vertical(0, c.h, {{0, glow.lighter(0.7)}, {1, glow}}));
    c.line({{c.w / 2, 1}, {c.w / 2, c.h}}).line({{0, c.h / 2}, {c.w, c.h / 2}}).stroke(TIMBER, 1.3);
}

/// Of planks, or open onto a light.
void doorway(Canvas& c) {
    const Color color = c.args.color("color");
    // The frame is 3 thick at the sides and the top. There is none below, where the leaf ends
    // flush with the box.
    const Box leaf{3, 3, c.w - 6, c.h - 3};
    arch(c, c.box()).fill(TIMBER.darker(0.35));
    arch(c, leaf).inside([&] {
        if (c.args.number("open") != 0) {
            c.rect(leaf).fill(Paint::radial(leaf.at(0.5, 0.85), c.h * 0.9,
                                            {{0, color.lighter(0.75)}, {0.4, color}, {1, color.darker(0.75)}}));
            // Leaves only the lambda, so an open doorway keeps its frame and skips the planks and
            // the knob.
            return;
        }
        c.rect(leaf).fill(leftLit(c, color));
        drawPlanks(c);
        c.circle(leaf.at(0.76, 0.6), 1.8).fill(Color::hex(0xffd860));
    });
}

/// A windmill's four, about the middle of the box.
void sails(Canvas& c) {
    const double reach = c.side() / 2;
    for (int i = 0; i < 4; ++i) {
        // Inside, lengths are fractions of the sail's reach, stroke widths included: at a reach of
        // 50 the spar of 0.06 is 3 pixels thick.
        c.placed(c.center(), i * TURN / 4, {reach, reach}, [&] {
            c.rect({0.24, 0, 0.7, 0.24}).fill(c.args.color("color"));
            // Four panes from 0.24 to 0.94, the same span as the cloth. The limit of 0.9 stops the
            // loop before a fifth.
            for (double x = 0.24; x < 0.9; x += 0.175) c.rect({x, 0, 0.175, 0.24}).stroke(TIMBER.lighter(0.15), 0.022);
            c.line({{0, 0}, {0.96, 0}}).stroke(TIMBER, 0.06);
        });
    }
    c.circle(c.center(), reach * 0.11).fill(TIMBER.darker(0.3));
}

/// Clumps of leaves in the shape of a dome, from the shaded back to the lit front.
void foliage(Canvas& c) {
    const Color color = c.args.color("color");
    const double clump = c.args.number("clump");
    // Follows the area, so the cover is equally dense at any size. A box of 200 x 150 with clumps
    // of 14 gets 114.
    const int count = static_cast<int>(c.w * c.h / (clump * clump) * 0.75);
    for (int i = 0; i < count; ++i) {
        // Turning by 2.4 radians, close to the golden angle, spreads the clumps without visible
        // spokes. The square root keeps them evenly dense from the rim, where the first ones go,
        // to the middle, where the last ones lie on top.
        const Point unit = polar(i * 2.4 + c.random.around(0.3), std::sqrt(1 - 1.0 * i / count));
        // Drawn in by one clump, which is also how far its leaves can reach: 0.6 plus a radius of
        // at most 0.4. The crown so stays inside a box at least two clumps wide and high.
        const Point place = c.center() + Point{unit.x * (c.w / 2 - clump), unit.y * (c.h / 2 - clump)};
        // Brightest towards the upper left. At (-0.5, -0.7) it is 0.5 + 0.125 + 0.315 = 0.94
        // before the noise, which could push it past 1 without the clamp.
        const double lit = std::clamp(0.5 - 0.25 * unit.x - 0.45 * unit.y + c.random.around(0.12), 0.0, 1.0);
        const Color top = color.darker(0.35).mix(color.mix(Color::hex(0xf0f080), 0.5), lit);
        const Paint shading = Paint::vertical(place.y - clump, place.y + clump, {{0, top}, {1, top.darker(0.3)}});
        for (int leaf = 0; leaf < 8; ++leaf)
            c.circle(place + polar(leaf * TURN / 8 + i, clump * 0.6), clump * c.random.between(0.28, 0.4))
                .fill(shading);
        c.circle(place, clump * 0.65).fill(shading);
    }
}

/// An old tree's, flaring into boughs above and roots below.
void trunk(Canvas& c) {
    const Color bark = c.args.color("color");
    // One bough and its root as a single line. `side` scales the distance from the middle, so 0 is
    // straight and 1 and -1 are the outer edges, narrowest just below half height.
    const auto strand = [&](double side) {
        return std::vector<Point>{c.box().at(0.5 + side * 0.46, 0.04), c.box().at(0.5 + side * 0.2, 0.26),
                                  c.box().at(0.5 + side * 0.15, 0.55), c.box().at(0.5 + side * 0.22, 0.82),
                                  c.box().at(0.5 + side * 0.46, 0.96)};
    };
    // From the outside inwards, so the middle strands lie on top and the trunk looks round.
    for (double side : {1.0, -1.0, 0.66, -0.66, 0.3, -0.3, 0.0}) {
        const Color tone = side < 0 ? bark.lighter(-side * 0.16) : bark.darker(side * 0.4);
        // Wider than the bark stroke that follows, so its edges remain as a dark crack between the
        // strands.
        c.curve(strand(side)).stroke(bark.darker(0.6), c.w * 0.095);
        c.curve(strand(side)).stroke(Paint::vertical(0, c.h, {{0.1, tone.darker(0.5)}, {0.5, tone}}), c.w * 0.082);
        c.curve(strand(side - 0.1)).stroke(tone.lighter(0.25).faded(0.35), 2);
    }
}

void pine(Canvas& c) {
    constexpr int TIERS = 5;
    const Color color = c.args.color("color");
    c.rect({c.w * 0.45, c.h * 0.8, c.w * 0.1, c.h * 0.2}).fill(TIMBER);
    // From the bottom up, so each tier hangs over the one below. The lowest hem is at 0.88 of the
    // height and the highest at 0.26, which puts the top tier's tip at 0.
    for (int tier = 0; tier < TIERS; ++tier) {
        const double hem = c.h * (0.88 - tier * 0.155), reach = c.w * (0.5 - tier * 0.075);
        std::vector<Point> outline = {{c.w / 2, hem - c.h * 0.26}};
        // Runs along the hem from right to left, from 1 to -1 times the reach, and lifts every
        // second point to make the teeth.
        for (int tooth = 0; tooth <= 8; ++tooth)
            outline.push_back({c.w / 2 + reach * (1 - tooth / 4.0), hem - (tooth % 2) * c.h * 0.03});
        c.polygon(outline).fill(Paint::linear({c.w / 2 - reach, hem}, {c.w / 2 + reach * 0.5, hem - c.h * 0.1},
                                              {{0, color.lighter(0.25)}, {1, color.darker(0.35)}}));
    }
}

/// Grass below a rolling edge.
void lawn(Canvas& c) {
    const Color grass = c.args.color("color");
    // Starts with the two bottom corners, so that the edge can be added from left to right and the
    // polygon closes down the right side.
    std::vector<Point> outline = {{c.w, c.h}, {0, c.h}};
    // Goes up to one step past the right edge, so a width that is no multiple of 4 leaves no gap.
    // The waves add up to at most 14, which keeps the edge between 2 and 30 from the top.
    for (double x = 0; x <= c.w + 4; x += 4)
        outline.push_back({x, 16 + 9 * std::sin(x / 83) + 5 * std::sin(x / 37 + 1)});
    c.polygon(outline).inside([&] {
        c.rect(c.box()).fill(Paint::vertical(
            0, c.h, {{0, grass.mix(Color::hex(0xf4f090), 0.45)}, {0.35, grass}, {1, grass.darker(0.4)}}));
        for (int i = 0; i < c.w * c.h / 6000; ++i) {
            const Color patch = i % 2 ? grass.darker(0.4) : grass.mix(Color::hex(0xffff90), 0.6);
            c.light(Box::around(c.anywhere(), c.random.between(90, 220), c.random.between(26, 60)), patch.faded(0.35));
        }
        for (int i = 0; i < c.w * c.h / 500; ++i) {
            const Point foot = c.anywhere();
            // Blades grow from 3 at the top to 9 at the bottom, so the lower grass looks nearer.
            const double blade = 3 + 6 * foot.y / c.h;
            for (double lean : {-0.5, 0.0, 0.5})
                c.line({foot + Point{lean * 3, 0}, foot + Point{lean * 1.5, -1} * blade});
            c.stroke((i % 2 ? grass.darker(0.4) : grass.lighter(0.4)).faded(0.55), 1.2);
        }
    });
}

void flowers(Canvas& c) {
    // Counts beds and not flowers: each has four, so the default of 12 gives 48.
    for (int left = c.args.count("count"); left > 0; --left) {
        const Point bed = c.anywhere();
        for (int flower = 0; flower < 4; ++flower) {
            const Point head = bed + Point{c.random.around(13), c.random.around(6)};
            c.line({head, head + Point{0, 6}}).stroke(Color::hex(0x24642c), 1.2);
            // The petals share one path and are filled at once, after the stem and before the
            // yellow centre, which has to cover the place where they meet.
            for (int petal = 0; petal < 5; ++petal) c.circle(head + polar(petal * TURN / 5, 2.2), 1.6);
            c.fill(c.args.color("color"));
            c.circle(head, 1.3).fill(Color::hex(0xffc830));
        }
    }
}

/// Pebbles all over the box; `clip` keeps them to a path.
void cobbles(Canvas& c) {
    const Color color = c.args.color("color");
    // Stones may overlap, as their places are not compared. Each brings its own shadow, which
    // falls on the stones laid before it and gives the path its depth.
    for (int left = static_cast<int>(c.w * c.h / 130); left > 0; --left) {
        const Box stone = Box::around(c.anywhere(), c.random.between(7, 15), c.random.between(4, 7));
        c.oval(stone.moved(0, 1.2)).fill(color.darker(0.4).faded(0.45));
        c.oval(stone).fill(color.lighter(c.random.between(0, 0.35)));
    }
}

void fence(Canvas& c) {
    const Color wood = c.args.color("color");
    // The rails go first, so that the posts stand in front of them.
    for (double rail : {0.3, 0.62}) c.rect({0, c.h * rail, c.w, c.h * 0.14}).fill(wood.darker(0.2));
    for (double x = 2; x < c.w - 5; x += 15) {
        // The height is fixed and the top starts up to 2 lower, so the posts look uneven but still
        // end within the box.
        const Box post{x, c.random.between(0, 2), 5.5, c.h - 2};
        // The gradient spans this post alone, unlike `leftLit`, so that each one looks round.
        c.rect(post, 2).fill(Paint::linear({x, 0}, {x + post.w, 0}, {{0, wood.lighter(0.25)}, {1, wood.darker(0.3)}}));
    }
}

}  // namespace

// Works like the table of surfaces: name, arguments with their defaults, painter. The `style`
// defaults must be among those that `walls` and `roof` test for, since both throw on any other.
Painters villagePainters() {
    return {
        {"walls", "color=cream style=timber", walls},
        {"roof", "color=red ridge=0 style=shingles", roof},
        {"gable", "color=cream roof=red", gable},
        {"toadstool", "color=red", toadstool},
        {"window", "color=amber", window},
        {"doorway", "color=brown open=0", doorway},
        {"sails", "color=cream", sails},
        {"foliage", "color=green clump=14", foliage},
        {"trunk", "color=brown", trunk},
        {"pine", "color=green-30", pine},
        {"lawn", "color=green", lawn},
        {"flowers", "color=white count=12", flowers},
        {"cobbles", "color=sand", cobbles},
        {"fence", "color=sand", fence},
    };
}

}  // namespace assetgen
