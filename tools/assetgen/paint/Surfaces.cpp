// Fills, panels, frames, buttons and bars: what the interface is built from.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/paint/Painters.h"

namespace assetgen {
namespace {

/// The room that a raised surface leaves inside its box for its shadow.
constexpr double SHADOW = 3;

// For painters whose row in the table below gives `r` a default. `bar` reads its own because its
// row leaves `r` empty.
double radiusOf(const Canvas& c) {
    return c.args.number("r");
}

/// A metal band along the inside of `box`, with a dark line on both sides.
void metalRim(Canvas& c, const Box& box, double radius, double width, const Color& metal) {
    // A clear colour or a width of zero is how a recipe leaves the rim out. The dark line has to
    // go as well, so this comes before any drawing.
    if (metal.a == 0 || width <= 0) return;
    // A stroke lies half on either side of its path, so the path runs half a width inside and the
    // metal's outer edge meets the box.
    const Box middle = box.inset(width / 2);
    // Two wider and drawn first, so one pixel shows on each side of the metal. A band of 6 has its
    // dark line from 1 outside the box to 7 inside, which is why callers keep some room around the
    // box.
    c.rect(middle, radius - width / 2).stroke(metal.darker(0.85), width + 2);
    c.rect(middle, radius - width / 2).stroke(Paint::metal(metal, box), width);
    // The two hairlines below take a pixel each and would leave hardly any metal between them on a
    // thinner band. A button's rim of 3 gets them, a tab's 2.5 does not.
    if (width < 3) return;
    // Bright at the top of the outer edge, while the inner edge goes the other way, from dark at
    // the top to light at the bottom. Together they make the band look raised.
    c.rect(box.inset(0.6), radius - 0.6)
        .stroke(Paint::vertical(box.y, box.bottom(), {{0, WHITE.faded(0.75)}, {1, WHITE.faded(0.08)}}), 1);
    c.rect(box.inset(width - 0.6), radius - width + 0.6)
        .stroke(Paint::vertical(box.y, box.bottom(), {{0, INK.faded(0.4)}, {1, metal.lighter(0.6).faded(0.6)}}), 1);
}

/// The reflection on the upper half of a glossy surface.
void gloss(Canvas& c, const Box& box, double radius, double strength) {
    // Slightly less than half, and the white falls to 14 percent of its strength by the lower
    // edge. A strength of 0.5 ends at 0.07, so a faint edge stays visible there.
    const Box upper{box.x, box.y, box.w, box.h * 0.48};
    c.rect(upper, radius)
        .fill(
            Paint::vertical(upper.y, upper.bottom(), {{0, WHITE.faded(strength)}, {1, WHITE.faded(strength * 0.14)}}));
}

void fill(Canvas& c) {
    // Without `to` both ends are the same colour and the ramp is a flat fill.
    const Color top = c.args.color("color"), bottom = c.args.color("to", top);
    // Half a box to either side of the middle, in fractions of the box, so the direction stretches
    // with a box that is not square. At 45 degrees each end is about 0.35 from the middle both
    // ways, and two of the corners lie beyond the ramp.
    const Point reach = polar(c.args.number("angle") * PI / 180, 0.5);
    const Point from = c.box().at(0.5 - reach.x, 0.5 - reach.y), to = c.box().at(0.5 + reach.x, 0.5 + reach.y);
    // A clear end keeps the other end's hue, or the ramp would pass through grey.
    c.rect(c.box(), radiusOf(c))
        .fill(Paint::linear(from, to,
                            {{0, top.a > 0 ? top : bottom.faded(0)}, {1, bottom.a > 0 ? bottom : top.faded(0)}}));
}

// The glow sits a little above the middle, and its radius is chosen to end near the farthest
// corners. In a square of 100 it is 79.2, and the lower corners are 78.1 away.
void backdrop(Canvas& c) {
    const Color color = c.args.color("color");
    c.rect(c.box(), radiusOf(c))
        .fill(Paint::radial(c.box().at(0.5, 0.4), std::hypot(c.w, c.h) * 0.56,
                            {{0, color.lighter(0.25)}, {0.45, color.darker(0.3)}, {1, color.darker(0.78)}}));
}

void light(Canvas& c) {
    c.light(c.box(), c.args.color("color"));
}

void vignette(Canvas& c) {
    const Color color = c.args.color("color").faded(c.args.number("strength") / 100);
    // Scaled so that the box runs from -1 to 1 both ways, which turns the round gradient into an
    // ellipse that fits any proportions. A corner is 1.414 from the middle, just within the radius
    // of 1.45, so it gets almost the full colour. The middle of a side, at 1 / 1.45 = 0.69, gets
    // about a third of it.
    c.placed(c.center(), 0, {c.w / 2, c.h / 2}, [&] {
        c.rect({-1, -1, 2, 2})
            .fill(Paint::radial({}, 1.45, {{0.4, color.faded(0)}, {0.7, color.faded(0.35)}, {1, color}}));
    });
}

void stroke(Canvas& c) {
    const double width = c.args.number("width");
    // Inset by half the width so that the whole line stays within the box and is not cut at the
    // canvas edge.
    c.rect(c.box().inset(width / 2), radiusOf(c)).stroke(c.args.color("color"), width);
}

// Painted from the back to the front: shadow, body, inner glow, hairline, rim. The rim comes last
// because it has to cover the outer edge of the glow.
void plate(Canvas& c) {
    const Color color = c.args.color("color");
    const Box box = c.box().inset(SHADOW);
    const double radius = radiusOf(c), rim = c.args.number("width");
    c.softShadow(box, radius, SHADOW);
    c.rect(box, radius)
        .fill(Paint::vertical(box.y, box.bottom(), {{0, color.lighter(0.14)}, {0.35, color}, {1, color.darker(0.35)}}));
    // The cap of 14 applies from a side of 84 upwards. Smaller plates get a narrower glow, 8 at a
    // side of 48, so that their middle keeps its colour.
    c.innerGlow(box, radius, std::min(14.0, c.side() / 6), color.darker(0.7).faded(0.55));
    // The rim's inner dark line ends at `rim` + 1, and this line covers `rim` + 1 to `rim` + 2, so
    // the two touch without overlapping. Changing the dark line in `metalRim` means changing the
    // 1.5 here.
    c.rect(box.inset(rim + 1.5), radius - rim - 1.5)
        .stroke(Paint::vertical(box.y, box.bottom(),
                                {{0, WHITE.faded(0.3)}, {0.3, WHITE.faded(0.07)}, {1, WHITE.faded(0.04)}}),
                1);
    metalRim(c, box, radius, rim, c.args.color("rim"));
}

void glass(Canvas& c) {
    const Color color = c.args.color("color"), rim = c.args.color("rim");
    // There is no shadow to make room for, only the outer half of the dark outline, which is 2
    // wide.
    const Box box = c.box().inset(1);
    const double radius = radiusOf(c);
    c.rect(box, radius)
        .fill(Paint::vertical(0, c.h, {{0, color.lighter(0.07)}, {0.3, color}, {1, color.darker(0.25)}}));
    c.innerGlow(box, radius, std::min(10.0, c.side() / 6), rim.faded(0.22));
    // Multiplied by the glass's own alpha, so the outline fades along with a more transparent
    // pane.
    c.rect(box, radius).stroke(INK.faded(0.5 * color.a), 2);
    c.rect(box.inset(1), radius - 1)
        .stroke(Paint::vertical(0, c.h, {{0, rim}, {0.5, rim.faded(0.5)}, {1, rim.faded(0.65)}}), 1.5);
}

void parchment(Canvas& c) {
    const Color color = c.args.color("color"), burnt = color.mix(Color::hex(0x7a4418), 0.8);
    const Box box = c.box().inset(SHADOW);
    const double radius = radiusOf(c);
    c.softShadow(box, radius, SHADOW);
    // The stains land anywhere on the canvas and spread beyond their spot, so they are clipped to
    // the sheet. The glow and the outline follow outside the clip, and the outline keeps its full
    // width.
    c.rect(box, radius).inside([&] {
        c.rect(box).fill(Paint::vertical(0, c.h, {{0, color.lighter(0.2)}, {1, color.mix(burnt, 0.12)}}));
        // Scorched and white stains take turns. Each is only 5 percent strong, and the mottling
        // comes from many of them overlapping.
        for (int i = 0; i < 40; ++i) {
            const Point spot = c.anywhere();
            c.light(spot, c.side() * c.random.between(0.06, 0.25), (i % 2 ? burnt : WHITE).faded(0.05));
        }
    });
    c.innerGlow(box, radius, std::min(24.0, c.side() / 5), burnt.faded(0.55));
    c.rect(box, radius).stroke(burnt.darker(0.5), 2);
    if (c.side() >= 64) c.rect(box.inset(7), radius - 5).stroke(burnt.faded(0.45), 1);
}

// A hollow, so the light is the reverse of a plate's: dark at the top, where the edge casts its
// shade, and lighter below.
void slot(Canvas& c) {
    const Color color = c.args.color("color");
    const Box box = c.box().inset(1.5);
    const double radius = radiusOf(c);
    // One pixel lower and painted before the body, which hides most of it. What remains is a lit
    // lip along the bottom.
    c.rect(box.moved(0, 1), radius).stroke(WHITE.faded(0.16), 1.5);
    c.rect(box, radius)
        .fill(Paint::vertical(0, c.h, {{0, color.darker(0.45)}, {0.4, color}, {1, color.lighter(0.05)}}));
    c.innerGlow(box, radius, std::min(9.0, c.side() / 4), BLACK.faded(0.6));
    c.rect(box, radius).stroke(c.args.color("rim"), 1.5);
}

/// A curl of filigree in the top left corner of a frame, `size` long each way.
void cornerOrnament(Canvas& c, double size, const Color& metal, const Color& jewel) {
    const Box box{0, 0, size, size};
    const auto leaf = [&](double side) {
        // Swapping the two coordinates mirrors the leaf over the diagonal, so one list of points
        // serves both arms.
        const auto at = [&](double along, double off) { return side > 0 ? box.at(along, off) : box.at(off, along); };
        c.curve({at(0.08, 0.02), at(0.5, 0.0), at(0.72, 0.12), at(1, 0.1), at(0.76, 0.25), at(0.5, 0.22),
                 at(0.36, 0.38), at(0.1, 0.3), at(0.08, 0.02)});
    };
    // Both outlines are done before either filling. In a single loop the second leaf's outline
    // would cut across the first leaf where they meet at the corner.
    for (double side : {1, -1}) {
        leaf(side);
        c.stroke(metal.darker(0.85), 2.5);
    }
    for (double side : {1, -1}) {
        leaf(side);
        c.fill(Paint::linear({0, 0}, {size * 0.6, size * 0.6},
                             {{0, metal.lighter(0.7)}, {0.5, metal}, {1, metal.darker(0.4)}}));
    }
    const Point middle = box.at(0.22, 0.22);
    // The dark setting under the jewel. At a size of 80 it has a radius of 12.8 against the
    // jewel's 10, which leaves a ring of 2.8.
    c.circle(middle, size * 0.16).fill(metal.darker(0.75));
    c.circle(middle, size * 0.125)
        .fill(Paint::radial(middle - Point{1, 1} * (size * 0.04), size * 0.18,
                            {{0, jewel.lighter(0.9)}, {0.4, jewel}, {1, jewel.darker(0.5)}}));
}

void frame(Canvas& c) {
    const Color metal = c.args.color("color");
    const Box box = c.box().inset(2);
    const double ornament = c.args.number("corners");
    metalRim(c, box, radiusOf(c), c.args.number("width"), metal);
    // `corners` is the size of the ornaments, and the default of 0 means a plain rim.
    if (ornament <= 0) return;
    for (const Point& corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        // The factor 1 - 2 * corner is 1 at the left or top and -1 at the right or bottom. The top
        // left ornament is thus mirrored into each corner, with its shading, and always grows
        // inwards.
        c.placed(box.at(corner.x, corner.y), 0, {1 - 2 * corner.x, 1 - 2 * corner.y},
                 [&] { cornerOrnament(c, ornament, c.args.color("trim", metal), c.args.color("jewel")); });
    }
}

void button(Canvas& c) {
    const Color color = c.args.color("color");
    // Raised by one pixel, which leaves more of the shadow showing below than above.
    const Box box = c.box().inset(SHADOW).moved(0, -1), face = box.inset(3);
    const double radius = radiusOf(c);
    c.softShadow(box, radius, SHADOW);
    c.rect(box, radius).fill(color.darker(0.6));
    // The face ends 3 short of its own box at the bottom, 6 above the edge of the button. The rim
    // and its dark line cover 4 of those, so 2 pixels of the dark base show as a lower lip. On the
    // other sides the rim hides the base completely.
    c.rect({face.x, face.y, face.w, face.h - 3}, radius - 3)
        .fill(Paint::vertical(
            face.y, face.bottom(),
            {{0, color.lighter(0.2)}, {0.48, color}, {0.52, color.darker(0.14)}, {1, color.lighter(0.08)}}));
    c.innerGlow(face, radius - 3, 8, color.darker(0.6).faded(0.5));
    gloss(c, face.inset(2), radius - 5, 0.36);
    metalRim(c, box, radius, 3, c.args.color("rim"));
}

void tab(Canvas& c) {
    const Color color = c.args.color("color");
    const double radius = radiusOf(c);
    // The lower corners fall outside the stencil, which leaves the tab open towards its page.
    const Box box{2, 2, c.w - 4, c.h + radius + 4};
    // The gradient is measured over the canvas and not over the taller box, so the darkest tone
    // falls on the visible lower edge. With a height of 40 and a radius of 14 the box ends at 60
    // and its corners begin at 46, all below the clip.
    c.rect(c.box()).inside([&] {
        c.rect(box, radius)
            .fill(Paint::vertical(0, c.h, {{0, color.lighter(0.22)}, {0.45, color}, {1, color.darker(0.4)}}));
        c.innerGlow(box, radius, 8, color.darker(0.6).faded(0.5));
        gloss(c, {6, 6, c.w - 12, c.h - 12}, radius - 4, 0.2);
        metalRim(c, box, radius, 2.5, c.args.color("rim"));
    });
}

void bar(Canvas& c) {
    const Color color = c.args.color("color");
    // Half the height, passed along with the name, makes the ends of the bar semicircles.
    const double radius = c.args.number("r", 0, c.h / 2);
    c.rect(c.box(), radius)
        .fill(Paint::vertical(
            0, c.h, {{0, color.lighter(0.3)}, {0.5, color}, {0.85, color.darker(0.3)}, {1, color.darker(0.15)}}));
    gloss(c, c.box().inset(std::min(2.0, c.h / 8)), radius, 0.5);
    c.rect(c.box().inset(0.5), radius).stroke(color.darker(0.6).faded(0.8), 1);
}

void disc(Canvas& c) {
    const Color color = c.args.color("color");
    // Below a side of 48 the shadow shrinks with the disc, down to 1 at 16, so a small icon does
    // not lose its area to it.
    const double shadow = std::min(SHADOW, c.side() / 16);
    const Box box = c.square().inset(shadow);
    // The suggested rim grows with the disc, 5.5 at a side of 100, but stays at least 1.5 so that
    // it can still be seen on a tiny one.
    const double rim = c.args.number("width", 0, std::max(1.5, c.side() * 0.055));
    c.softShadow(box, box.w, shadow);
    // The bright spot is low in the disc and the shine is high, as in a glass ball that gathers
    // the light at its far side.
    c.oval(box).fill(Paint::radial(box.at(0.5, 0.68), box.w * 0.7,
                                   {{0, color.lighter(0.22)}, {0.5, color.darker(0.12)}, {1, color.darker(0.6)}}));
    c.innerGlow(box, box.w, box.w * 0.16, color.darker(0.75).faded(0.6));
    const Box shine = Box::around(box.at(0.5, 0.28), box.w * 0.66, box.h * 0.4);
    c.oval(shine).fill(Paint::vertical(shine.y, shine.bottom(), {{0, WHITE.faded(0.42)}, {1, WHITE.faded(0.02)}}));
    metalRim(c, box, box.w / 2, rim, c.args.color("rim"));
}

void ribbon(Canvas& c) {
    const Color color = c.args.color("color"), trim = c.args.color("rim");
    const double tail = std::min(c.h * 0.8, c.w / 5), top = c.h * 0.24, low = c.h - 2;
    // The band starts at 0.62 of the tail's length, so the inner 38 percent of each tail lies
    // behind it. With 300 x 50 the tail is 40 long and the band runs from 24.8 to 275.2.
    const Box band{tail * 0.62, 2, c.w - tail * 1.24, c.h * 0.76};
    for (double side : {1, -1}) {
        // For the right end the origin moves to the right edge and x runs backwards, so the same
        // points draw both ends.
        c.placed({side > 0 ? 0 : c.w, 0}, 0, {side, 1}, [&] {
            const std::vector<Point> end = {
                {2, top}, {tail, top}, {tail, low}, {2, low}, {tail * 0.36, (top + low) / 2}};
            c.polygon(end).stroke(color.darker(0.85), 3);
            c.polygon(end).fill(Paint::linear({0, 0}, {tail, 0}, {{0, color.darker(0.1)}, {1, color.darker(0.5)}}));
            // The fold: a dark triangle from the band's lower corner to the inner end of the tail,
            // which makes the tail seem to pass behind the band.
            c.polygon({band.at(0, 1), {tail, band.bottom()}, {tail, low}}).fill(color.darker(0.75));
        });
    }
    c.rect(band, 3).stroke(color.darker(0.85), 3);
    c.rect(band, 3).fill(
        Paint::vertical(band.y, band.bottom(), {{0, color.lighter(0.2)}, {0.45, color}, {1, color.darker(0.38)}}));
    c.innerGlow(band, 3, 8, color.darker(0.6).faded(0.4));
    for (double down : {0.09, 0.91}) {
        c.line({band.at(0, down) + Point{2, 0}, band.at(1, down) - Point{2, 0}}).stroke(trim, std::max(1.0, c.h / 36));
    }
}

void band(Canvas& c) {
    const auto fading = [&](const Color& color) {
        // The ends keep the colour's hue and lose only its alpha, so the band thins out without
        // turning grey.
        return Paint::linear({0, 0}, {c.w, 0},
                             {{0, color.faded(0)}, {0.25, color}, {0.75, color}, {1, color.faded(0)}});
    };
    c.rect(c.box()).fill(fading(c.args.color("color")));
    c.rect({0, 0, c.w, 1.5}).rect({0, c.h - 1.5, c.w, 1.5}).fill(fading(c.args.color("rim")));
}

void divider(Canvas& c) {
    const Color color = c.args.color("color");
    const double thickness = std::min(1.5, c.h / 2);
    // A flat rhombus: thickest in the middle and running out to a point at both ends.
    c.polygon({{0, c.h / 2}, {c.w / 2, c.h / 2 - thickness}, {c.w, c.h / 2}, {c.w / 2, c.h / 2 + thickness}})
        .fill(color);
    if (c.h < 8) return;
    for (double place : {-1, 0, 1}) {
        const double size = c.h * (place == 0 ? 0.85 : 0.45);
        // Studs of two points and two equal notches, which makes them diamonds. At a height of 20
        // the middle one is 22.1 wide and the others, 22 away, are 11.7 wide, so about 5 of the
        // line shows between them.
        const Box stud = Box::around(c.center() + Point{place * c.h * 1.1, 0}, size * 1.3, size);
        c.star(stud, 2, 1).stroke(color.darker(0.8), 2);
        c.star(stud, 2, 1).fill(Paint::metal(color, stud));
    }
}

void lattice(Canvas& c) {
    // The lower limit keeps the loops finite, since a step of zero would not advance them.
    const double step = std::max(4.0, c.args.number("step"));
    const Color color = c.args.color("color");
    c.rect(c.box()).inside([&] {
        // The remainder lines the grid up with the middle of the canvas. The lines lean by 45
        // degrees, so they must start more than a full height to the left for the lower left
        // corner to be covered. With 200 x 100 and a step of 48 the first x is 4 - 4 * 48 = -188.
        for (double x = std::fmod(c.w / 2, step) - std::ceil(c.h / step + 1) * step; x < c.w + step; x += step) {
            c.line({{x, 0}, {x + c.h, c.h}}).line({{c.w - x, 0}, {c.w - x - c.h, c.h}}).stroke(color, 1);
        }
        for (double y = 0; y < c.h + step; y += step) {
            // The same remainder puts the studs on crossings of the lines. The crossings halfway
            // between these rows stay bare.
            for (double x = std::fmod(c.w / 2, step); x < c.w + step; x += step) {
                c.star(Box::around({x, y}, step * 0.36, step * 0.36), 4, 0.35).fill(color);
            }
        }
    });
}

void grain(Canvas& c) {
    const double strength = c.args.number("strength") / 100;
    // One speck for every 90 square pixels, so the density does not depend on the size of the
    // canvas.
    for (double left = c.w * c.h / 90; left > 0; --left) {
        const Point spot = c.anywhere();
        const Color speck = c.random.unit() < 0.5 ? BLACK : WHITE;
        // Whole pixel positions keep the specks crisp. A fraction would smear each one over its
        // neighbours.
        c.rect({std::floor(spot.x), std::floor(spot.y), 2, 1}).fill(speck.faded(strength * c.random.unit()));
    }
}

void rays(Canvas& c) {
    const Color color = c.args.color("color");
    const int count = c.args.count("count");
    c.placed(c.center(), 0, {c.w / 2, c.h / 2}, [&] {
        for (int i = 0; i < count; ++i) {
            // Wide and narrow rays take turns. While `time` goes from 0 to 1 the rays move on by
            // two places, onto rays of their own kind, so with an even count the last picture
            // matches the first. A count of zero skips the loop and with it the division.
            const double angle = (i + 2 * c.time) * TURN / count, spread = PI / count * (i % 2 ? 0.3 : 0.55);
            c.polygon({{}, polar(angle - spread, 1), polar(angle + spread, 1)})
                .fill(Paint::radial({}, i % 2 ? 0.8 : 1, {{0, color}, {0.45, color.faded(0.5)}, {1, color.faded(0)}}));
        }
    });
}

}  // namespace

// Each row pairs a name and its arguments, with their defaults, with the function that paints it.
// The painters ask for arguments by these names, so a new argument needs an entry here as well.
// One without a value after the = has its fallback in the painter.
Painters surfacePainters() {
    return {
        {"fill", "color to= r=0 angle=90", fill},
        {"backdrop", "color=slate r=0", backdrop},
        {"light", "color=white", light},
        {"vignette", "strength=70 color=ink", vignette},
        {"stroke", "color=gold width=2 r=12", stroke},
        {"plate", "color=slate rim=gold r=14 width=2", plate},
        {"glass", "color=night/82 rim=steel/70 r=14", glass},
        {"parchment", "color=paper r=12", parchment},
        {"slot", "color=night rim=ink r=12", slot},
        {"frame", "color=gold width=6 r=16 corners=0 jewel=red trim=", frame},
        {"button", "color=blue rim=gold r=16", button},
        {"tab", "color=slate rim=steel r=14", tab},
        {"bar", "color=green r=", bar},
        {"disc", "color=blue rim=gold width=", disc},
        {"ribbon", "color=red rim=gold", ribbon},
        {"band", "color=ink/75 rim=gold", band},
        {"divider", "color=gold", divider},
        {"lattice", "color=white/5 step=48", lattice},
        {"grain", "strength=6", grain},
        {"rays", "color=gold/60 count=16", rays},
    };
}

}  // namespace assetgen
