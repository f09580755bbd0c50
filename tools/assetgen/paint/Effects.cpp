// Animated light and matter for effect sheets. Each plays once over its layer's time; with `loop` it never fades
// and its last frame leads into its first.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/paint/Painters.h"

namespace assetgen {
namespace {

// Rounding down rather than towards zero keeps the result from 0 up to, but not reaching, 1 for
// negative input too: 1.3 gives 0.3 and -0.2 gives 0.8.
double fraction(double value) {
    return value - std::floor(value);
}
// The ends may be given in falling order, which turns the ramp round: ramp(t, 1, 0.45) is 1 up to
// 0.45 and sinks to 0 at 1. They must differ, because their difference is the divisor.
double ramp(double value, double from, double to) {
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}
// Fast at first, then settling: a share of 0.5 is already 0.875 of the way. Callers pass shares
// from 0 to 1.
double easeOut(double share) {
    return 1 - std::pow(1 - share, 3);
}
// Rises from 0 to 1 at the half and sinks back to 0. Particles are sized or faded with it so that
// they have vanished when their age jumps from 1 back to 0.
double hump(double share) {
    return std::sin(PI * std::clamp(share, 0.0, 1.0));
}

/// How visible an effect is: quickly in, slowly out.
double presence(const Canvas& c) {
    // The ramps start before 0 and end after 1, so neither the first nor the last frame is empty:
    // visibility is 0.125 at time 0, full from 0.14 to 0.62 and 0.05 at time 1.
    return c.args.has("loop") ? 1 : ramp(c.time, -0.02, 0.14) * ramp(c.time, 1.02, 0.62);
}

/// The age, from 0 to 1, of one particle of an endless stream.
double nextAge(Canvas& c) {
    // Takes one number from the random stream as the particle's phase. The particle moves smoothly
    // only if that number is the same in every frame, so the order and count of draws before this
    // call matter. Times 0 and 1 give the same age, which closes a loop.
    return fraction(c.time + c.random.unit());
}

/// Draws in a space from -1 to 1 both ways, and surrounds the result with a bloom of its colour.
void luminous(Canvas& c, double opacity, const Canvas::Drawing& drawing) {
    c.overlay(
        0,
        [&](Canvas& layer) {
            // The scale differs by axis, so a drawing stretches with a box that is not square. The
            // canvas handed to `drawing` still reports w, h, box() and side() in pixels;
            // coordinates inside must be plain numbers from -1 to 1, with -1 at the top.
            layer.placed(c.center(), 0, {c.w / 2, c.h / 2}, [&] { drawing(layer); });
        },
        [&](Image& image) { image.halo(c.args.color("color"), c.side() / 20, 0, 1.25); }, CAIRO_OPERATOR_OVER, opacity);
}

/// A line of light: coloured, with a white-hot core.
void neon(Canvas& c, const Color& color, double width, const std::function<void()>& path) {
    // The path is built anew for each stroke, so `path` must give the same line both times. Random
    // points have to be drawn beforehand, or the core would leave its glow.
    path();
    c.stroke(color, width);
    path();
    c.stroke(color.lighter(0.9), width * 0.42);
}

/// A thin diamond from `from` to `to`.
Canvas& streak(Canvas& c, Point from, Point to, double width) {
    // The diamond is widest at 65% of the way, which gives a long tail at `from` and a blunter tip
    // at `to`. This function just lays the path; the caller fills it.
    const Point along = to - from, middle = from + along * 0.65;
    const Point across = polar(std::atan2(along.y, along.x) + PI / 2, width / 2);
    return c.polygon({from, middle + across, to, middle - across});
}

void flyingSparks(Canvas& c, const Color& color, int count, double time) {
    for (int i = 0; i < count; ++i) {
        // Two draws per spark, whatever the time, so a spark keeps its direction as long as the
        // stream repeats.
        const double angle = c.random.between(0, TURN), reach = c.random.between(0.45, 0.92) * easeOut(time);
        // The tail catches up with the tip: it lies at 55% of the reach at the start and at 95% at
        // time 1, where the width has also shrunk to 0.
        streak(c, polar(angle, reach * (0.55 + 0.4 * time)), polar(angle, reach), 0.045 * (1 - time))
            .fill(color.lighter(0.65));
    }
}

// `tail` and `head` are shares of an arc of 1.45 radians, centred on straight up, on a circle of
// radius 1.5 around (0, 1.38). The arc's top therefore lies at y = -0.12, near the middle of the
// drawing space.
void crescent(Canvas& c, double tail, double head, double thickness, const Color& color) {
    constexpr int STEPS = 24;
    std::vector<Point> outline(2 * STEPS + 2);
    for (int i = 0; i <= STEPS; ++i) {
        const double share = 1.0 * i / STEPS, angle = -PI / 2 + (std::lerp(tail, head, share) - 0.5) * 1.45;
        // The outer edge fills the list from the front and the inner edge from the back, so the 50
        // points run round the shape once without crossing over.
        outline[i] = Point{0, 1.38} + polar(angle, 1.5);
        // Squaring the share moves the thickest place to about 0.71 of the way, nearer the head.
        // The thickness is 0 at both ends, which makes them pointed.
        outline[2 * STEPS + 1 - i] = Point{0, 1.38} + polar(angle, 1.5 - thickness * hump(share * share));
    }
    c.polygon(outline).fill(color);
}

void slash(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    const int count = canvas.args.count("count", 8);
    luminous(canvas, 1, [&](Canvas& c) {
        for (int i = 0; i < count; ++i) {
            // Each cut starts 0.06 after the one before. Its head arrives at 0.42 of its own time,
            // while its tail sets off at 0.35 and catches up at 1.
            const double time = ramp(c.time, i * 0.06, 1), head = easeOut(ramp(time, 0, 0.42)),
                         tail = std::pow(ramp(time, 0.35, 1), 2);
            // Thickness falls with time and with the gap between head and tail, so a cut thins to
            // nothing by itself and needs no presence(). Dividing by the root of the count keeps
            // several cuts from flooding the picture.
            const double thickness = 0.3 * ramp(time, 1.05, 0.3) * ramp(head - tail, 0, 0.7) / std::sqrt(count),
                         offset = (i - (count - 1) / 2.0) * 0.2;
            // The offsets are centred on the middle: three cuts lie at -0.2, 0 and 0.2. The
            // negative x scale mirrors the crescent, so the sweep runs the other way.
            const double scale = count > 1 ? 0.85 : 1;
            c.placed({offset, offset}, -0.75, {-scale, scale}, [&] {
                crescent(c, tail, head, thickness * 1.7, color.faded(0.35));
                crescent(c, tail, head, thickness, color.lighter(0.2));
                crescent(c, tail, head, thickness * 0.45, WHITE);
            });
        }
        // Sparks and glint wait until the first cut is under way. The glint peaks at 0.425 and is
        // gone by 0.65.
        if (c.time < 0.2) return;
        flyingSparks(c, color, 12, ramp(c.time, 0.2, 1));
        c.glint({-0.05, -0.05}, 0.55 * hump(ramp(c.time, 0.2, 0.65)), color);
    });
}

void burst(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        // Growth begins before time 0, so the first frame already shows rays at about 28% of full
        // size. Heat stays at 1 until 0.25 and reaches 0 at 0.9.
        const double growth = easeOut(ramp(c.time, -0.08, 0.7)), heat = 1 - ramp(c.time, 0.25, 0.9);
        c.light({}, 0.95 * growth, color.faded(heat));
        for (int i = 0, count = c.args.count("count"); i < count; ++i) {
            const double angle = (i + c.random.around(0.35)) * TURN / count;
            // Odd rays get a shorter factor than even ones, which makes long and short spikes
            // alternate.
            const double reach = growth * c.random.between(0.7, 1) * (i % 2 ? 0.62 : 0.92);
            // While heat is 1 the root sits at the centre. As it cools the root moves out to 85%
            // of the reach and the base narrows, leaving thin slivers that fly outwards.
            const Point root = polar(angle, reach * (1 - heat) * 0.85),
                        across = polar(angle + PI / 2, 0.1 * heat + 0.008);
            c.polygon({root + across, polar(angle, reach), root - across})
                .fill(Paint::radial({}, reach, {{0.25, WHITE}, {0.65, color.lighter(0.4)}, {1, color}}));
        }
        c.circle({}, 0.78 * growth).stroke(color.lighter(0.5).faded(0.7), 0.05 * (1 - c.time));
        flyingSparks(c, color, 16, c.time);
        c.light({}, 0.6 * growth * heat, WHITE);
    });
}

void ring(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    luminous(canvas, 1, [&](Canvas& c) {
        for (int i = 0, count = c.args.count("count", 8); i < count; ++i) {
            // In a loop the rings are spread evenly over the cycle, two of them half a cycle
            // apart. Otherwise they start 0.16 apart and all finish at time 1.
            const double age = c.args.has("loop") ? fraction(c.time + 1.0 * i / count) : ramp(c.time, i * 0.16, 1);
            // Strength reaches 0 exactly at age 1, so a looping ring is invisible when it jumps
            // back to radius 0, and a single run needs no further fading.
            const double radius = 0.86 * easeOut(age), strength = ramp(age, 1, 0.45);
            c.circle({}, radius)
                .fill(Paint::radial({}, radius, {{0.55, color.faded(0)}, {1, color.faded(0.55 * strength)}}));
            neon(c, color.faded(strength), 0.09 * (1.1 - age), [&] { c.circle({}, radius); });
        }
    });
}

void fire(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    const double height = canvas.args.has("loop") ? 1 : 0.35 + 0.65 * easeOut(ramp(canvas.time, 0, 0.5));
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        // Three coats of tongues, each smaller and hotter than the one behind it.
        const Color coats[] = {color.darker(0.1), color.lighter(0.2).mix(Color::hex(0xffe060), 0.35),
                               color.lighter(0.5).mix(Color::hex(0xfff6b0), 0.6)};
        double scale = 1;
        for (const Color& coat : coats) {
            for (int i = 0; i < 22; ++i) {
                const double age = nextAge(c), across = c.random.around(0.42) * scale;
                // The power brings the largest size forward to an age of about 0.28, so a tongue
                // swells quickly and tapers slowly. It has no size at either end of its life,
                // which hides the restart.
                const double size = scale * 0.5 * hump(std::pow(age, 0.55)) * c.random.between(0.65, 1);
                const double sway = std::sin(age * 6 + i) * 0.1;
                // Tongues drift towards the middle as they rise, and those further out climb less,
                // which gives the fire its peak. At full height a central tongue of the first coat
                // climbs from y = 0.62 to -0.73.
                const Point place{across * (1 - 0.55 * age) + sway * age,
                                  0.62 - age * 1.35 * height * scale * (1 - std::abs(across))};
                c.placed(place, sway * 2, {1, 1}, [&] {
                    // The origin lies inside the drop, about three quarters of the way down, so
                    // the tilt swings its upper part. The gradient runs over the same span as the
                    // shape, from -1.25 to 0.45 sizes.
                    c.shape("drop", {-size * 0.6, -size * 1.25, size * 1.2, size * 1.7})
                        .fill(Paint::vertical(-size * 1.25, size * 0.45,
                                              {{0, coat.faded(0.55)}, {0.5, coat.faded(0.92)}, {1, coat.faded(0.4)}}));
                });
            }
            // The coats come out at scales of 1, 0.7 and 0.49. The scale shrinks spread, size and
            // climb together, so the hotter coats stay within the cooler ones.
            scale *= 0.7;
        }
        c.light({-0.3, 0.2, 0.6, 0.55}, WHITE.faded(0.85));
        for (int i = 0; i < 12; ++i) {
            const double age = nextAge(c);
            c.circle({c.random.around(0.6) + std::sin(age * 7 + i) * 0.06, 0.4 - 1.3 * age}, 0.022 * hump(age))
                .fill(color.lighter(0.7));
        }
    });
}

// The base is at the origin and the tip at -length, so the caller can turn the crystal about its
// foot. `width` reaches to either side: the shoulders are twice that apart.
void shard(Canvas& c, double length, double width, const Color& color) {
    // The ridge lies a little right of the middle and both facets share it with the tip, so the
    // bright and the dark side meet without a gap.
    const Point tip{0, -length}, left{-width, -length * 0.68}, right{width, -length * 0.68},
        ridge{width * 0.15, -length * 0.6};
    c.polygon({{-width * 0.4, 0}, left, tip, ridge, {}})
        .fill(Paint::vertical(-length, 0, {{0, WHITE}, {1, color.faded(0.8)}}));
    c.polygon({{width * 0.4, 0}, right, tip, ridge, {}})
        .fill(Paint::vertical(-length, 0, {{0, color}, {1, color.darker(0.45).faded(0.85)}}));
    c.line({left, tip, right}).line({tip, ridge, {}}).stroke(WHITE.faded(0.85), 0.012);
}

void ice(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        c.light({-0.95, 0.3, 1.9, 0.65}, color.lighter(0.5).faded(0.8));
        // The order runs from the outside in, because later shards cover earlier ones and the
        // tallest, at 0, must stand in front.
        for (double place : {-4, 4, -3, 3, -2, 2, -1, 1, 0}) {
            // The middle shard grows first and the outermost begin at 0.11. In a loop the shards
            // stand at full size and the glints alone move.
            const double delay = std::abs(place) * 0.04,
                         growth = c.args.has("loop") ? 1 : easeOut(ramp(c.time, delay - 0.05, delay + 0.3));
            // Before the random shortening, lengths go from 1.5 in the middle to 0.58 at places -4
            // and 4.
            const double length = (1.5 - std::abs(place) * 0.23) * c.random.between(0.8, 1) * growth;
            c.placed({place * 0.075, 0.66}, place * 0.24, {1, 1},
                     [&] { shard(c, length, 0.11 * growth + 0.02, color); });
        }
        for (int i = 0; i < 9; ++i) {
            const double age = nextAge(c);
            c.glint({c.random.around(0.75), c.random.around(0.6)}, 0.13 * hump(age), color);
        }
    });
}

// Gives steps + 1 points. The two ends are exact, so a branch starts right on its trunk; the
// points between stray three times as far sideways as up or down.
std::vector<Point> jagged(Random& random, Point from, Point to, int steps, double wander) {
    std::vector<Point> points = {from};
    for (int i = 1; i < steps; ++i) {
        points.push_back(from + (to - from) * (1.0 * i / steps) +
                         Point{random.around(wander), random.around(wander / 3)});
    }
    points.push_back(to);
    return points;
}

void bolt(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    // The time is cut to a whole number, so the seed, and with it the bolt's shape, holds for a
    // ninth of the run and then jumps. The draw from the canvas's own stream sets the shapes apart
    // where that stream differs.
    Random flicker(static_cast<uint64_t>(canvas.time * 9) + canvas.random.below(1000));
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        const Point ground{0, 0.62};
        c.light(Box::around(ground, 1.5, 0.7), color);
        const std::vector<Point> trunk = jagged(flicker, {flicker.around(0.25), -0.92}, ground, 9, 0.2);
        // The trunk has ten points, and branches leave from the third onwards, to the right at odd
        // indices and to the left at even ones.
        for (size_t i = 2; i < trunk.size(); ++i) {
            const Point end =
                trunk[i] + Point{(i % 2 ? 1 : -1) * flicker.between(0.25, 0.62), flicker.between(0, 0.28)};
            const std::vector<Point> branch = jagged(flicker, trunk[i], end, 5, 0.11);
            // The branch is worked out before this call, since neon lays the path twice and both
            // strokes need the same points.
            if (flicker.unit() < 0.7) neon(c, color, 0.035, [&] { c.line(branch); });
        }
        // The trunk comes after the branches so that it covers the places where they join. Its
        // width is drawn afresh with each new shape.
        neon(c, color, flicker.between(0.08, 0.14), [&] { c.line(trunk); });
        c.glint(ground, 0.36, color);
    });
}

void heal(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        c.light({-0.75, -0.9, 1.5, 1.9}, color.faded(0.3));
        neon(c, color, 0.05, [&] { c.oval(Box::around({0, 0.66}, 1.45, 0.42)); });
        for (int i = 0; i < 14; ++i) {
            const double age = nextAge(c), x = c.random.around(0.62);
            streak(c, {x, 0.75 - age * 1.1}, {x, 0.3 - age * 1.2}, 0.025)
                .fill(color.lighter(0.5).faded(0.7 * hump(age)));
        }
        for (int i = 0; i < 9; ++i) {
            const double age = nextAge(c), size = c.random.between(0.18, 0.34) * std::sqrt(hump(age));
            // Multiplying by 4 and taking the rest by 9 visits all nine columns once in scattered
            // order: -4, 0, 4, -1 and so on. Neighbours in the sequence thus never rise side by
            // side.
            const Box mark = Box::around({(i * 4 % 9 - 4) * 0.14, 0.55 - 1.3 * age}, size, size);
            c.shape(c.args.text("mark"), mark)
                .fill(Paint::vertical(mark.y, mark.bottom(), {{0, WHITE}, {1, color.lighter(0.3)}}));
        }
    });
}

void smoke(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    const auto puffs = [&](Canvas& c) {
        for (int i = 0; i < 26; ++i) {
            // Puffs with a high index stay closer to the centre: the first travels up to 0.29 of
            // the box, the last about 0.05. Being drawn later, they lie on top.
            const double age = c.args.has("loop") ? nextAge(c) : c.time, reach = (1 - i / 30.0) * 0.29 * easeOut(age);
            // Steps of 2.4 radians, close to the golden angle, spread the puffs round the middle
            // without visible spokes. The work here is in pixels, so positions are shares of the
            // box.
            const Point drift = polar(i * 2.4, reach), place = c.box().at(0.5 + drift.x, 0.55 + drift.y - 0.08 * age);
            const double radius = c.side() * c.random.between(0.09, 0.15) * (0.45 + 0.65 * easeOut(age));
            const Color puff = color.faded(c.args.has("loop") ? hump(age) : 1);
            // The highlight sits half a radius up and to the left of the centre, so a gradient of
            // 1.5 radii just reaches the far edge of the puff.
            c.circle(place, radius)
                .fill(Paint::radial(place - Point{0.3, 0.4} * radius, radius * 1.5,
                                    {{0, puff.lighter(0.45)}, {0.55, puff}, {1, puff.darker(0.35).faded(0.6)}}));
        }
    };
    canvas.overlay(
        0, puffs, [&](Image& image) { image.blur(canvas.side() * (0.01 + 0.02 * canvas.time)); }, CAIRO_OPERATOR_OVER,
        presence(canvas) * 0.95);
}

void sparkle(Canvas& c) {
    for (int i = 0, count = c.args.count("count"); i < count; ++i) {
        // Even phases keep the glints from flashing together: with nine, one starts every ninth of
        // the time.
        const double age = fraction(c.time + 1.0 * i / count), radius = c.side() * c.random.between(0.06, 0.15);
        const Point place =
            c.box().inset(radius).at(fraction(0.2 + i * 0.618 + c.random.around(0.06)), c.random.unit());
        c.glint(place, radius * hump(age) * presence(c), c.args.color("color"));
    }
}

void vortex(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        constexpr int STEPS = 28;
        const int arms = c.args.count("count", 12);
        for (int arm = 0; arm < arms; ++arm) {
            std::vector<Point> outline(2 * STEPS + 2);
            for (int i = 0; i <= STEPS; ++i) {
                // During one run the spiral turns back by two arm spacings, so each arm ends where
                // another began and the last frame meets the first. An arm winds through 4 radians
                // on its way out.
                const double share = 1.0 * i / STEPS, angle = (arm - 2 * c.time) * TURN / arms + share * 4;
                outline[i] = polar(angle, 0.08 + 0.8 * share);
                // The inner edge falls short of the outer by up to 0.12 halfway along and by
                // nothing at the ends, so an arm tapers at both.
                outline[2 * STEPS + 1 - i] = polar(angle, 0.08 + 0.8 * share - 0.12 * hump(share));
            }
            c.polygon(outline).fill(
                Paint::radial({}, 0.9, {{0.1, WHITE}, {0.55, color.lighter(0.3)}, {1, color.faded(0.5)}}));
        }
        c.light({}, 0.4, color.lighter(0.8));
    });
}

void beam(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    // The pulse makes three whole swings, so it is at the same point at times 0 and 1. Presence
    // narrows the beam as well as fading it.
    const double width = 0.5 * presence(canvas) * (1 + 0.1 * std::sin(canvas.time * 3 * TURN));
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        c.light(Box::around({}, width * 2.3, 2), color);
        c.oval(Box::around({}, width * 0.8, 1.86))
            .fill(Paint::linear({-width * 0.4, 0}, {width * 0.4, 0},
                                {{0, color.faded(0.3)}, {0.35, WHITE}, {0.65, WHITE}, {1, color.faded(0.3)}}));
        for (int i = 0; i < 16; ++i) {
            const double age = nextAge(c), x = c.random.around(0.65);
            streak(c, {x, 0.9 - age * 1.4}, {x, 0.5 - age * 1.4}, 0.035).fill(color.lighter(0.6).faded(hump(age)));
        }
    });
}

/// A missile that points up, as aimed sprites must.
void comet(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    luminous(canvas, 1, [&](Canvas& c) {
        const Point head{0, -0.45};
        for (int i = 0; i < 30; ++i) {
            const double age = nextAge(c), across = c.random.around(0.2);
            // The tail falls away below the head, and its streaks narrow to nothing by age 1,
            // where they start again at the top. The head is drawn afterwards so that it lies over
            // that place.
            const Point place = head + Point{across * (1 - 0.4 * age), age * 1.05};
            streak(c, place + Point{0, 0.35}, place - Point{0, 0.12}, 0.2 * (1 - age))
                .fill(color.lighter(0.6 * (1 - age)).faded(0.75));
        }
        c.light(head, 0.52, color);
        c.circle(head, 0.23).fill(Paint::radial(head, 0.23, {{0.55, WHITE}, {1, color.lighter(0.5)}}));
    });
}

void rune(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    // Fewer than three points would leave no figure to draw, and 0 would be a divisor below.
    const int points = std::max(3, canvas.args.count("count", 12));
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        // One run turns the star by exactly one point, so it lands on itself.
        const double turn = c.time * TURN / points;
        c.light({}, 0.95, color.faded(0.3));
        neon(c, color, 0.032, [&] { c.circle({}, 0.86).circle({}, 0.68).circle({}, 0.3); });
        neon(c, color, 0.024, [&] {
            // Joining each point to the next but one gives a five-pointed star for 5 and a plain
            // triangle for 3.
            for (int i = 0; i < points; ++i)
                c.line({polar(turn + i * TURN / points, 0.68), polar(turn + (i + 2) * TURN / points, 0.68)});
        });
        const char* const marks[] = {"diamond", "moon", "glint", "zap"};
        for (int i = 0; i < points * 4; ++i) {
            // The marks turn against the star by TURN / points, which is four places. As the four
            // kinds repeat every four places, each mark ends on one of its own kind.
            const double angle = i * TURN / (points * 4) - turn;
            c.placed(polar(angle, 0.77), angle, {1, 1},
                     [&] { c.shape(marks[i % 4], Box::around({}, 0.1, 0.1)).fill(color.lighter(0.7)); });
        }
    });
}

/// The point `share` of the way round a square with soft corners.
Point onRoundedSquare(double share, double roundness) {
    const Point unit = polar(share * TURN, 1);
    // The power shapes the outline: 2 at full roundness gives a circle of radius 0.84, and 12 at
    // none gives nearly a square. On the diagonal, x and y are about 0.59 for the circle and 0.79
    // for the square.
    const double power = 2 + 10 * (1 - roundness);
    return unit * (0.84 / std::pow(std::pow(std::abs(unit.x), power) + std::pow(std::abs(unit.y), power), 1 / power));
}

/// Lights that chase each other round the edge.
void orbit(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    const double roundness = std::clamp(canvas.args.number("round") / 100, 0.0, 1.0);
    luminous(canvas, 1, [&](Canvas& c) {
        constexpr int TAIL = 36;
        for (int i = 0, count = c.args.count("count", 8); i < count; ++i) {
            // A head travels one spacing per run and ends where the next light began. The tail
            // covers 0.7 of a spacing, so it stops short of the light behind; for the first light
            // its shares go below 0, which just wraps round.
            const double head = (i + c.time) / count, step = 0.7 / count / TAIL;
            // Drawn from the far end to the head, so that the brighter, wider pieces cover the
            // fainter ones.
            for (int back = TAIL; back > 0; --back) {
                const double strength = 1 - 1.0 * back / TAIL;
                c.line({onRoundedSquare(head - back * step, roundness),
                        onRoundedSquare(head - (back - 1) * step, roundness)})
                    .stroke(color.lighter(strength * 0.8), 0.075 * strength);
            }
            c.glint(onRoundedSquare(head, roundness), 0.17, color);
        }
    });
}

/// A slanted reflection that crosses the box; meant for `clip`.
void shine(Canvas& c) {
    const Color color = c.args.color("color");
    // The centre of the band runs from -0.4 to 1.4 widths. In a square box even its slanted edges
    // are then outside at times 0 and 1, so the reflection enters and leaves completely.
    const Point middle{c.w * (c.time * 1.8 - 0.4), c.h / 2}, reach = Point{1, 0.4} * (c.w * 0.16);
    c.rect(c.box()).fill(
        Paint::linear(middle - reach, middle + reach, {{0, color.faded(0)}, {0.5, color}, {1, color.faded(0)}}));
}

void barrier(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        const double radius = 0.84 * (c.args.has("loop") ? 1 : easeOut(ramp(c.time, -0.1, 0.3)));
        c.circle({}, radius)
            .fill(Paint::radial({}, radius,
                                {{0.4, color.faded(0.03)}, {0.85, color.faded(0.25)}, {1, color.faded(0.7)}}));
        // The circle acts as a stencil: the grid of cells is larger than the shield, and whatever
        // lies beyond its edge is cut off.
        c.circle({}, radius).inside([&] {
            for (int row = -4; row <= 4; ++row) {
                for (int column = -4; column <= 4; ++column) {
                    // Odd rows shift by half a cell to make a honeycomb. For negative odd rows the
                    // remainder is -1, which still counts as true.
                    const Point cell{(column + (row % 2 ? 0.5 : 0)) * 0.29, row * 0.25};
                    // The band of light moves upwards by two units, the full height, in one run.
                    // Squaring it below narrows the band, and it is dark where the fraction wraps.
                    const double wave = hump(fraction(c.time + cell.y / 2));
                    c.shape("hex", Box::around(cell, 0.32, 0.32))
                        .stroke(color.lighter(0.6).faded(0.5 * wave * wave), 0.014);
                }
            }
        });
        neon(c, color, 0.04, [&] { c.circle({}, radius); });
        c.glint(polar(-2.2, radius), 0.2, color);
    });
}

/// Where something thrown up from the middle is at `age`, in a space from -1 to 1.
Point thrown(Random& random, double age) {
    // Takes two draws, so callers must keep their place in the stream the same from frame to
    // frame.
    const double angle = -PI / 2 + random.around(1.5), speed = random.between(0.45, 1);
    const Point flight = polar(angle, speed * easeOut(age));
    // The throw slows down while the age² term pulls harder. Straight up at full speed, y goes
    // from 0.2 to about -0.74 at half age and back to -0.45 at the end.
    return {flight.x * 0.8, 0.2 + flight.y * 1.25 + age * age * 0.6};
}

void splash(Canvas& canvas) {
    const Color color = canvas.args.color("color");
    luminous(canvas, presence(canvas), [&](Canvas& c) {
        const double spread = easeOut(c.time);
        for (double scale : {1.0, 0.6}) {
            neon(c, color, 0.06 * (1.1 - c.time), [&] {
                c.oval(Box::around({0, 0.42}, 1.7 * spread * scale, 0.55 * spread * scale));
            });
        }
        for (int i = 0; i < 28; ++i) {
            const double age = c.args.has("loop") ? nextAge(c) : c.time,
                         size = c.random.between(0.1, 0.3) * (1.1 - age);
            const Point place = thrown(c.random, age);
            // Turns the drop so that its lower end, with the lighter colour, points away from (0,
            // 0.5). Size shrinks with age but keeps a tenth of its range factor at the end.
            c.placed(place, std::atan2(place.y - 0.5, place.x) - PI / 2, {size, size * 1.4}, [&] {
                c.shape("drop", {-0.5, -0.5, 1, 1})
                    .fill(Paint::vertical(-0.5, 0.5, {{0, color}, {1, color.lighter(0.8)}}));
            });
        }
    });
}

/// A fountain of emoji: coins, leaves, hearts.
void scatter(Canvas& canvas) {
    const auto pieces = [](Canvas& c) {
        for (int i = 0, count = c.args.count("count", 60); i < count; ++i) {
            const double age = c.args.has("loop") ? nextAge(c) : c.time;
            // Pieces pop up to full size within the first 8% of their life and shrink away in the
            // last 8%, so they do not blink in or out.
            const double size = c.side() * c.random.between(0.13, 0.21) * std::min(1.0, 4 * hump(age));
            const Point place = thrown(c.random, age);
            // thrown() answers in a space from -1 to 1, so halving and adding 0.5 turns it into
            // shares of the box. The drawn turn is multiplied by age, which gives a piece a steady
            // spin.
            c.placed(c.box().at(0.5 + place.x / 2, 0.5 + place.y / 2), c.random.around(5) * age, {1, 1},
                     [&] { c.emoji(c.args.text("glyph"), Box::around({}, size, size)); });
        }
    };
    // The filter does nothing; the separate picture is there so that presence fades the whole heap
    // as one.
    canvas.overlay(
        0, pieces, [](Image&) {}, CAIRO_OPERATOR_OVER, presence(canvas));
}

}  // namespace

// Each row ties a name and an argument string to its painter. The count, mark, round and glyph
// that painters read appear in their strings; `loop`, tested with has(), appears in none.
Painters effectPainters() {
    return {
        {"slash", "color=ice count=1", slash},
        {"burst", "color=amber count=14", burst},
        {"ring", "color=cyan count=2", ring},
        {"fire", "color=#ff6a1a", fire},
        {"ice", "color=ice", ice},
        {"bolt", "color=#7fb4ff", bolt},
        {"heal", "color=lime mark=plus", heal},
        {"smoke", "color=silver", smoke},
        {"sparkle", "color=gold count=9", sparkle},
        {"vortex", "color=violet count=4", vortex},
        {"beam", "color=gold", beam},
        {"comet", "color=orange", comet},
        {"rune", "color=cyan count=5", rune},
        {"orbit", "color=gold count=2 round=0", orbit},
        {"shine", "color=white/80", shine},
        {"barrier", "color=cyan", barrier},
        {"splash", "color=blue", splash},
        {"scatter", "glyph count=12", scatter},
    };
}

}  // namespace assetgen
