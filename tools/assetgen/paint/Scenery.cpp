// Landscapes, interiors and maps.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/paint/Painters.h"

namespace assetgen {
namespace {

/// What stands in a landscape. Each is drawn with its foot at the origin and is about 1 high.
enum class Prop { Pine, Oak, DeadTree, Cactus, Spire, Crystal, Tower, Column, Cloud };
// Wall makes the view an interior: paintView then leaves out sky, prop rows, wings and sunbeams.
// Cavern keeps the sky gradient and a glow but has no stars, sun disc or clouds.
enum class Skyline { Peaks, Hills, Volcano, Cavern, Wall };
// Water and Tiles lie flat, without swells or folds. Water also drops the rows of props at the
// horizon, and Tiles gets no scattered details.
enum class Floor { Grass, Bare, Water, Lava, Tiles };

// The table below fills these fields by position, so a field added or moved here must be added or
// moved in every row.
struct Biome {
    // `horizon` mixed with `far` gives the haze that distant things fade into. `far` also colours
    // the skyline and, mixed with the ground, the stone props.
    uint32_t zenith, horizon, light, far, foliage, ground, accent;
    Skyline skyline;
    Prop prop, rareProp;
    Floor floor;
    // Adds stars under an open sky and weakens the sun's glow, the clouds, the snow caps and the
    // sunbeams.
    bool isDark;
};

using enum Prop;
using enum Skyline;
using enum Floor;
const std::map<std::string, Biome> BIOMES = {
    {"forest", {0x1d5a78, 0xcdeec0, 0xfff2b0, 0x5a9a9c, 0x17603f, 0x4c8c3c, 0xfff08a, Peaks, Pine, Oak, Grass, false}},
    {"meadow", {0x2c78d0, 0xd6f0f4, 0xfff8d0, 0x7aa6d4, 0x3a9040, 0x7cba44, 0xffd0ec, Peaks, Oak, Oak, Grass, false}},
    {"autumn", {0x4a4a90, 0xffcc8c, 0xffe6a0, 0xb0789a, 0xc8501c, 0xa07c2c, 0xffc040, Hills, Oak, Pine, Grass, false}},
    {"mountain",
     {0x24488c, 0xf4dcc8, 0xfff0d0, 0x6878ac, 0x24545c, 0x62805c, 0xe0f0ff, Peaks, Pine, Spire, Grass, false}},
    {"snow", {0x27498e, 0xd8ecfc, 0xffffff, 0x86a8dc, 0x3c6c94, 0xcfe2f6, 0xffffff, Peaks, Pine, Crystal, Bare, false}},
    {"desert",
     {0x3468a8, 0xffdca0, 0xfff4c8, 0xd8926c, 0x5c8040, 0xe0a858, 0xfff0c0, Hills, Cactus, Column, Bare, false}},
    {"volcano",
     {0x1c0a20, 0xe8582c, 0xffb050, 0x64283c, 0x30141e, 0x44242a, 0xff8a2c, Volcano, Spire, DeadTree, Lava, true}},
    {"swamp",
     {0x12282e, 0x8cb47c, 0xe0f8a8, 0x46705e, 0x1c3a2c, 0x36583a, 0xc0ff70, Hills, DeadTree, Oak, Grass, true}},
    {"sea", {0x1c64b8, 0xd0f0f8, 0xfff8d8, 0x6c9cc8, 0x3c6078, 0x1888b8, 0xffffff, Hills, Spire, Spire, Water, false}},
    {"cave",
     {0x0c0a24, 0x4a4aa0, 0x8ce0ff, 0x30306c, 0x221e4c, 0x302c5c, 0x7ce4ff, Cavern, Spire, Crystal, Bare, true}},
    {"night", {0x080e30, 0x4460a8, 0xdce8ff, 0x2c3c7c, 0x122848, 0x1e405c, 0xb0f0ff, Peaks, Pine, Oak, Grass, true}},
    {"ruins", {0x30286c, 0xf8b08c, 0xffe0b0, 0x8c68a0, 0x3c5850, 0x66704c, 0xffe0a0, Peaks, Column, Oak, Grass, false}},
    {"sky", {0x3454c0, 0xffe0ec, 0xfffae0, 0x9ca4e4, 0xe4e4fc, 0xc4ccf8, 0xffffff, Peaks, Cloud, Cloud, Bare, false}},
    {"castle",
     {0x1c2464, 0xf8a878, 0xffdc98, 0x7c5c9c, 0x2c4a4c, 0x6c6478, 0xffcc60, Peaks, Tower, Pine, Tiles, false}},
    {"hall", {0x14122c, 0x54446c, 0xffc474, 0x3c3458, 0x443c60, 0x5c4c64, 0xffb850, Wall, Column, Column, Tiles, true}},
};

// An unknown name throws while the Landscape is being constructed, so nothing of it has been
// painted yet. The reference returned stays valid because the table is constant and static.
const Biome& biomeOf(const Canvas& c) {
    const auto found = BIOMES.find(c.args.text("biome"));
    if (found == BIOMES.end()) throw Error("no biome '" + c.args.text("biome") + "'");
    return found->second;
}

/// The colours of one prop: its lit side, its shaded side, its trunk and what glows on it.
struct Tones {
    // `wood` is also the roof of a tower and the fluting of a column.
    Color lit, shade, wood, glow;
};

// Light comes from the left. Most of the change lies between 0.45 and 0.55 of the width, so with a
// reach of 0.1 the edge falls between x = -0.01 and 0.01 and the shape looks faceted, not round.
Paint sideLit(const Tones& tones, double reach) {
    return Paint::linear({-reach, 0}, {reach, 0},
                         {{0, tones.lit}, {0.45, tones.lit.mix(tones.shade, 0.4)}, {0.55, tones.shade}});
}

void drawPine(Canvas& c, const Tones& tones) {
    c.rect({-0.022, -0.2, 0.044, 0.22}).fill(tones.wood);
    for (int tier = 0; tier < 6; ++tier) {
        // The hem climbs from -0.1 to -0.775 while the reach shrinks from about 0.25 to 0.07,
        // which puts the tip at -1.035. Up is negative y. Going from the bottom up lets each tier
        // lap over the one below.
        const double hem = -0.1 - tier * 0.135, reach = (0.25 - tier * 0.036) * c.random.between(0.9, 1.1);
        c.polygon({{0, hem - 0.26},
                   {reach * 0.45, hem - 0.1},
                   {reach, hem},
                   {reach * 0.55, hem - 0.012},
                   {reach * 0.35, hem + 0.025},
                   {0, hem},
                   {-reach * 0.35, hem + 0.025},
                   {-reach * 0.55, hem - 0.012},
                   {-reach, hem},
                   {-reach * 0.45, hem - 0.1}})
            .fill(Paint::linear({-reach, hem}, {reach * 0.3, hem - 0.1}, {{0, tones.lit}, {1, tones.shade}}));
    }
}

void drawPuffs(Canvas& c, const Tones& tones, Point center, Point reach, double size, int count) {
    for (int i = 0; i < count; ++i) {
        // Steps of 2.4 radians are close to the golden angle, so the puffs spread without forming
        // spokes. The distance runs from 1 at the rim towards 0, with i = 48 of 64 at 0.5, and the
        // square root keeps the density even. Inner puffs come last and cover the outer ones.
        const Point unit = polar(i * 2.4 + c.random.around(0.4), std::sqrt(1 - 1.0 * i / count));
        const Point place = center + Point{unit.x * reach.x, unit.y * reach.y};
        // Brightest at the upper left: a unit of (-0.6, -0.8) gives 1.09, clamped to 1, while
        // (0.6, 0.8) gives 0.01.
        const double radius = size * c.random.between(0.7, 1.1),
                     lit = std::clamp(0.55 - 0.3 * unit.x - 0.45 * unit.y, 0.0, 1.0);
        c.circle(place, radius)
            .fill(Paint::linear(place - Point{0.4, 1} * radius, place + Point{0.2, 0.8} * radius,
                                {{0, tones.shade.mix(tones.lit, lit)}, {1, tones.shade.mix(tones.lit, lit * 0.35)}}));
    }
}

// Each fork draws itself and then two shorter branches, so 4 forks make 1 + 2 + 4 + 8 + 16 = 31
// lines. Width follows both length and the forks left, which thins a trunk of 0.088 down to twigs
// of about 0.004. The recursion ends at forks 0, so a negative count must not be passed.
void drawBranch(Canvas& c, const Color& wood, Point from, double angle, double length, int forks) {
    const Point to = from + polar(angle, length);
    c.line({from, to}).stroke(wood, length * 0.055 * (forks + 1));
    if (forks == 0) return;
    for (double side : {-1, 1})
        drawBranch(c, wood, to, angle + side * c.random.between(0.2, 0.75), length * 0.68, forks - 1);
}

// Goes from back to front: the low wall with its bricks and battlements first, then the keep that
// covers its middle, then roof, flag and windows.
void drawTower(Canvas& c, const Tones& tones) {
    c.rect({-0.4, -0.26, 0.8, 0.3})
        .fill(Paint::vertical(-0.26, 0.04, {{0, tones.shade}, {1, tones.shade.darker(0.3)}}));
    for (int row = 0; row < 5; ++row) {
        // Odd rows start 0.05 further right, half the step of 0.1, so the joints do not line up.
        for (double x = -0.39 + row % 2 * 0.05; x < 0.3; x += 0.1) {
            c.rect({x, -0.245 + row * 0.055, 0.09, 0.045}, 0.008).fill(tones.lit.faded(c.random.between(0.05, 0.3)));
        }
    }
    for (double x = -0.4; x < 0.38; x += 0.09) c.rect({x, -0.3, 0.05, 0.05}).fill(tones.shade);
    // Both rectangles join one path and share one gradient, whose reach of 0.125 is half the width
    // of the broader head.
    c.rect({-0.1, -0.66, 0.2, 0.7}).rect({-0.125, -0.72, 0.25, 0.08}).fill(sideLit(tones, 0.125));
    c.polygon({{-0.155, -0.72}, {0, -1.05}, {0.155, -0.72}}).fill(tones.wood);
    c.polygon({{0, -1.04}, {0, -1.14}, {0.1, -1.11}, {0.006, -1.08}}).fill(tones.glow.mix(tones.shade, 0.4));
    for (double y : {-0.58, -0.38}) c.rect({-0.02, y, 0.04, 0.08}, 0.02).fill(tones.glow);
}

void drawColumn(Canvas& c, const Tones& tones, bool isBroken) {
    // A whole column ends flat at -0.85 under a capital. A broken one ends between -0.3 and -0.6
    // with a jagged edge, its middle 0.05 lower and its right corner 0.04 higher, and takes one
    // more random number than a whole one.
    const double top = isBroken ? -c.random.between(0.3, 0.6) : -0.85;
    c.polygon({{-0.075, 0},
               {-0.068, top},
               {-0.01, top + (isBroken ? 0.05 : 0)},
               {0.068, top - (isBroken ? 0.04 : 0)},
               {0.075, 0}})
        .fill(sideLit(tones, 0.08));
    for (double x : {-0.04, 0.0, 0.04}) c.line({{x, -0.06}, {x, top + 0.07}}).stroke(tones.wood.faded(0.3), 0.008);
    c.rect({-0.11, -0.05, 0.22, 0.06}, 0.01).fill(sideLit(tones, 0.11));
    if (!isBroken) c.rect({-0.115, top - 0.05, 0.23, 0.06}, 0.015).fill(sideLit(tones, 0.115));
}

void drawCrystals(Canvas& c, const Tones& tones) {
    c.light({0, -0.15}, 0.5, tones.glow.faded(0.4));
    // The lean also sets the length, so the crystals are about 0.32, 0.34 and 0.54 long. The
    // nearly upright one is the longest and comes last to stand in front.
    for (double lean : {-0.55, 0.5, 0.03}) {
        const double length = 0.55 - std::abs(lean) * 0.42;
        c.placed({lean * 0.08, 0}, lean, {length, length}, [&] {
            // The two stops lie 0.04 apart, which gives a hard ridge down the middle instead of a
            // soft blend.
            c.polygon({{-0.08, 0}, {-0.14, -0.75}, {0, -1}, {0.14, -0.75}, {0.08, 0}})
                .fill(Paint::linear({-0.14, 0}, {0.14, 0},
                                    {{0.48, tones.glow}, {0.52, tones.glow.mix(tones.shade, 0.55)}}));
        });
    }
}

// Callers move and scale this unit drawing with c.placed. Several props take random numbers, and
// not equally many, so a different prop also changes whatever is drawn at random after it.
void drawProp(Canvas& c, Prop prop, const Tones& tones) {
    switch (prop) {
        case Pine: return drawPine(c, tones);
        case Oak:
            c.polygon({{-0.06, 0.01}, {-0.028, -0.1}, {-0.025, -0.45}, {0.025, -0.45}, {0.03, -0.1}, {0.06, 0.01}})
                .fill(tones.wood);
            return drawPuffs(c, tones, {0, -0.54}, {0.27, 0.22}, 0.078, 64);
        // An angle of -PI / 2 points up. The five generations of branches add up to 0.32 * 2.67,
        // so the tree is at most about 0.85 high.
        case DeadTree: return drawBranch(c, tones.shade, {}, -PI / 2 + c.random.around(0.15), 0.32, 4);
        case Cactus:
            // Trunk and arms are gathered in one path and stroked once below, so they share a
            // gradient and show no seams where they meet.
            c.line({{0, 0}, {0, -0.5}})
                .line({{0, -0.18}, {-0.13, -0.21}, {-0.13, -0.36}})
                .line({{0, -0.25}, {0.12, -0.28}, {0.12, -0.42}});
            return c.stroke(sideLit(tones, 0.1), 0.075);
        case Spire: {
            const double lean = c.random.around(0.07);
            return c
                .polygon({{-0.2, 0.02},
                          {-0.12, -0.2},
                          {-0.07 + lean, -0.42},
                          {lean, -0.72},
                          {0.06 + lean, -0.4},
                          {0.13, -0.26},
                          {0.2, 0.02}})
                .fill(sideLit(tones, 0.16));
        }
        case Crystal: return drawCrystals(c, tones);
        case Tower: return drawTower(c, tones);
        case Column: return drawColumn(c, tones, c.random.unit() < 0.5);
        case Cloud: return drawPuffs(c, tones, {0, -0.06}, {0.42, 0.09}, 0.14, 16);
    }
}

/// Paints one biome: sky, skyline, rows of props that sink into haze, the ground, and light.
class Landscape {
public:
    // `unit` scales all details with the canvas: 1000 by 640 gives 1. The limit by height keeps
    // them small on wide, low canvases, where 1600 by 400 gives 500 / 800 = 0.625 instead of 1.
    // The sun takes the first random number.
    Landscape(Canvas& canvas, double horizonShare)
        : c(canvas),
          biome(biomeOf(canvas)),
          horizon(canvas.h * horizonShare),
          unit(std::min(std::sqrt(canvas.w * canvas.h), canvas.h * 1.25) / 800),
          sun{canvas.w * canvas.random.between(0.2, 0.42), horizon * 0.42} {}

    // Nothing keeps track of depth, so the order of the steps is the order from back to front.
    // Moving a step changes both what it hides and which random numbers it gets.
    void paintView() {
        if (biome.skyline == Wall) {
            paintWall();
        } else {
            paintSky();
            paintSkyline();
            for (double nearness : {0.15, 0.38}) paintRow(nearness);
        }
        paintGround(horizon);
        if (biome.skyline == Wall) {
            paintPillars();
        } else {
            paintWings();
            paintSunbeams();
        }
        paintMotes();
    }

    /// The land seen from above.
    void paintMap() {
        c.rect(c.box()).fill(ground());
        for (int i = 0; i < 70; ++i) {
            const Box patch = Box::around(c.anywhere(), 330 * unit, 190 * unit);
            c.light(patch, (i % 2 ? ground().darker(0.45) : ground().mix(light(), 0.4)).faded(0.35));
        }
        // Details go down before the props, which then stand on top of them.
        for (int i = 0; i < 420; ++i) paintDetail(c.anywhere(), 0.5);
        // Rows run downwards so that nearer props cover those behind. The loop goes 90 units past
        // the lower edge because props with their foot just below it still show their tops.
        for (double y = 0; y < c.h + 90 * unit; y += 9 * unit) {
            // Thick at both sides and open in the middle, where the stages stand.
            const double inward = std::pow(c.random.unit(), 3.2) * 0.36,
                         across = c.random.unit() < 0.5 ? inward : 1 - inward;
            // The power of 3.2 crowds the props at the edges: a random 0.5 gives 0.109 * 0.36,
            // about 4% in from one side. None stands further in than 36%, and props shrink on the
            // way there.
            stand({c.w * across, y}, c.random.between(85, 135) * unit * (1 - inward), 0.8);
        }
    }

private:
    Color light() const { return Color::hex(biome.light); }
    Color haze() const { return Color::hex(biome.horizon).mix(Color::hex(biome.far), 0.4); }
    Color ground() const { return Color::hex(biome.ground); }
    Color accent() const { return Color::hex(biome.accent); }
    /// A colour as seen through the air; `nearness` is 0 at the skyline and 1 at the viewer.
    Color seen(const Color& color, double nearness) const {
        // Even at nearness 0 a colour keeps 18% of itself. At 0.5 it keeps about 70%, and from
        // about 0.78 on it is free of haze.
        return haze().mix(color, std::min(1.0, 0.18 + nearness * 1.05));
    }

    // Takes a random number at each call, so neighbouring props differ slightly; call it once per
    // prop and reuse the result.
    Tones tonesOf(Prop prop, double nearness) {
        const bool isStone = prop == Tower || prop == Column;
        const Color own = isStone ? Color::hex(biome.far).mix(ground(), 0.5).lighter(0.1) : Color::hex(biome.foliage);
        // Past a nearness of 0.85 props darken quickly, by an extra 0.33 at 1, which makes the
        // nearest ones a dark frame for the view.
        const Color base = own.darker(c.random.between(0, 0.15) + std::max(0.0, nearness - 0.85) * 2.2);
        // A cloud is shaded with the distance colour, since plain darkening would make it look
        // like a solid thing.
        const Color shade = prop == Cloud ? base.mix(Color::hex(biome.far), 0.6) : base.darker(0.35);
        return {seen(base.lighter(0.2).mix(light(), biome.isDark ? 0.12 : 0.2), nearness), seen(shade, nearness),
                seen(base.mix(Color::hex(0x4a2c20), 0.6).darker(0.45), nearness), seen(accent(), 0.4 + nearness)};
    }

    void stand(Point foot, double height, double nearness) {
        const Prop prop = c.random.unit() < 0.25 ? biome.rareProp : biome.prop;
        // Props in the far rows, at 0.15 and 0.38, get no ground shadow, and neither do clouds.
        // The shadow comes first so that the prop covers it.
        if (nearness > 0.4 && prop != Cloud) {
            c.light(Box::around(foot + Point{height * 0.08, 0}, height * 0.8, height * 0.17), INK.faded(0.45));
        }
        const Tones tones = tonesOf(prop, nearness);
        c.placed(foot, 0, {height, height}, [&] { drawProp(c, prop, tones); });
    }

    void paintSky() {
        const Color zenith = Color::hex(biome.zenith), low = Color::hex(biome.horizon);
        c.rect(c.box()).fill(
            Paint::vertical(0, horizon, {{0, zenith}, {0.5, zenith.mix(low, 0.42).lighter(0.06)}, {0.92, low}}));
        c.light(sun, 520 * unit, light().faded(biome.isDark ? 0.25 : 0.5));
        if (biome.skyline == Cavern) return;
        // The test of isDark in the loop condition means that bright biomes draw no stars. The
        // power of 1.6 gathers stars near the top and the factor 0.8 keeps them off the horizon: a
        // random 0.5 lands at 0.26 of its height.
        for (int i = 0; biome.isDark && i < 130; ++i) {
            const Point star{c.random.between(0, c.w), horizon * std::pow(c.random.unit(), 1.6) * 0.8};
            c.circle(star, c.random.between(0.5, 1.5) * std::max(unit, 0.6))
                .fill(light().faded(c.random.between(0.2, 0.9)));
        }
        // The sun follows the stars so that its disc covers any behind it, and the clouds follow
        // the sun so that they can veil it.
        c.light(sun, 130 * unit, light().faded(0.8));
        c.circle(sun, 36 * unit).fill(light().lighter(0.7));
        for (int i = 0; i < 9; ++i) {
            const Point bank{c.random.between(0, c.w), horizon * c.random.between(0.1, 0.7)};
            for (int puff = 0; puff < 12; ++puff) {
                const Point place = bank + Point{c.random.around(110), c.random.around(12)} * unit;
                const Box body = Box::around(place, c.random.between(90, 190) * unit, c.random.between(22, 46) * unit);
                // The same puff in the distance colour, 9 units lower, shows below the bright one
                // as its shaded underside.
                c.light(body.moved(0, 9 * unit), Color::hex(biome.far).faded(0.16));
                c.light(body, low.mix(light(), 0.6).faded(biome.isDark ? 0.09 : 0.3));
            }
        }
    }

    /// A rough slope from a summit down to `foot`.
    std::vector<Point> slope(Point summit, Point foot, double roughness) {
        constexpr int STEPS = 9;
        std::vector<Point> points = {summit};
        for (int i = 1; i <= STEPS; ++i) {
            const double share = 1.0 * i / STEPS;
            // The power of 0.85 makes the slope steeper at the summit: the first ninth of the way
            // across drops about 15% of the height. Roughness moves points sideways, never up or
            // down, so the last one lies exactly at the height of the foot.
            points.push_back({std::lerp(summit.x, foot.x, share) + c.random.around(roughness),
                              std::lerp(summit.y, foot.y, std::pow(share, 0.85))});
        }
        return points;
    }

    void paintPeak(Point summit, const Color& rock, const Color& cap) {
        const double height = horizon - summit.y, reach = height * c.random.between(0.95, 1.3);
        const auto face = [&](std::vector<Point> left, const std::vector<Point>& right, const Color& top,
                              const Color& body) {
            // The left line runs from the summit down, so the right one is added backwards, from
            // its foot up, to close the outline without crossing itself.
            left.insert(left.end(), right.rbegin(), right.rend());
            c.polygon(left).fill(Paint::vertical(summit.y, horizon, {{0.1, top}, {0.36, body}, {1, haze()}}));
        };
        // One right slope serves both faces. The first fills the whole mountain in the lit colour;
        // the second fills from a ridge near the middle to the same right edge in the shaded one.
        // A second call of slope would give other random points and the edges would not match.
        const auto right = slope(summit, {summit.x + reach, horizon}, height * 0.05);
        face(slope(summit, {summit.x - reach, horizon}, height * 0.05), right, cap, rock.mix(light(), 0.2));
        face(slope(summit, {summit.x + reach * 0.1, horizon}, height * 0.075), right, cap.mix(rock, 0.6),
             rock.darker(0.12));
    }

    /// Fills everything below a rolling line and gives the line's height at any x.
    std::function<double(double)> paintHill(double level, double swell, const Paint& paint) {
        const double phase = c.random.between(0, TURN), length = c.random.between(110, 170) * unit;
        // The two waves add up to at most 1.4 * swell either way, so a swell of 10 stays within 14
        // of the level. The sum is subtracted because y grows downwards. It captures by copy, as
        // the caller uses it after this method has returned.
        const auto heightAt = [=](double x) {
            return level - swell * (std::sin(x / length + phase) + 0.4 * std::sin(x / length * 2.3 + phase * 3));
        };
        // Starts with the two lower corners, right then left, so the line from left to right
        // closes the shape. Going up to 4 past the edge leaves no gap at the right.
        std::vector<Point> outline = {{c.w + 4, c.h}, {0, c.h}};
        for (double x = 0; x < c.w + 4; x += 4) outline.push_back({x, heightAt(x)});
        c.polygon(outline).fill(paint);
        return heightAt;
    }

    void paintSkyline() {
        const Color far = Color::hex(biome.far);
        const double tall = std::min(horizon * 0.62, 330 * unit);
        // The rear range comes first, half faded into haze. Its peaks are raised by a factor of
        // 1.275, so they show above the front range.
        for (double depth : {0.5, 0.0}) {
            const Color rock = far.mix(haze(), depth);
            if (biome.skyline == Hills) {
                const double level = horizon - tall * (0.3 + depth * 0.4);
                paintHill(level, tall * 0.1, Paint::vertical(level - tall * 0.1, horizon, {{0, rock}, {1, haze()}}));
                continue;
            }
            for (double x = c.random.between(-60, 60) * unit; x < c.w + 100 * unit;
                 x += c.random.between(170, 280) * unit) {
                // Peaks get snow caps; in the other ranges the cap has the colour of the rock.
                const Color cap =
                    biome.skyline == Peaks ? rock.mix(light().lighter(0.6), biome.isDark ? 0.4 : 0.8) : rock;
                paintPeak({x, horizon - tall * c.random.between(0.55, 0.8) * (1 + depth * 0.55)}, rock, cap);
            }
        }
        // The cone rises to 1.1 * tall, above the front range, whose peaks end at 0.8. It stands
        // at 0.64 of the width, clear of the sun at 0.2 to 0.42, and its glow is painted first to
        // lie behind it.
        if (biome.skyline == Volcano) {
            const Point crater{c.w * 0.64, horizon - tall * 1.1};
            c.light(crater, 190 * unit, accent().faded(0.85));
            paintPeak(crater, far.darker(0.3), accent().lighter(0.4));
        }
        if (biome.skyline == Cavern) paintStalactites();
    }

    void paintStalactites() {
        for (double nearness : {0.3, 0.6, 0.95}) {
            for (double x = 0; x < c.w + 40 * unit; x += c.random.between(30, 70) * unit) {
                const double length = std::min(horizon, 520 * unit) * c.random.between(0.4, 1) * (1.35 - nearness);
                const Tones tones = tonesOf(Spire, nearness);
                // The negative height turns the spire upside down, so it hangs from the upper
                // edge. The length factor falls from 1.05 to 0.4 with nearness, so the front ones
                // are short and leave the view open.
                c.placed({x, 0}, 0, {length, -length}, [&] { drawProp(c, Spire, tones); });
            }
        }
    }

    void paintRow(double nearness) {
        if (biome.floor == Water) return;
        // The far row, at 0.15, lies 45 units above the horizon with props about 61 units high.
        // The near one, at 0.38, lies 10.5 above it with props of about 110.
        const double level = horizon - (0.45 - nearness) * 150 * unit, height = (30 + nearness * 210) * unit;
        const Color land = seen(Color::hex(biome.foliage).mix(ground(), biome.floor == Grass ? 0.3 : 0.8), nearness);
        const auto heightAt =
            paintHill(level, 13 * unit, Paint::vertical(level, level + 90 * unit, {{0, land}, {1, haze()}}));
        // Pines and oaks stand close enough to form a wood: at a height of 100 the steps are 10 to
        // 42, while other props get 34 to 136.
        const double gap = biome.prop == Pine || biome.prop == Oak ? 0.26 : 0.85;
        for (double x = 0; x < c.w + height; x += height * gap * c.random.between(0.4, 1.6)) {
            // The foot is set a tenth of the height below the crest, so the prop stands in the
            // slope and does not float on its edge.
            stand({x, heightAt(x) + height * 0.1}, height * c.random.between(0.65, 1.15), nearness);
        }
        // This veil covers the feet of the row before anything nearer is painted, which sets each
        // row apart from the next.
        c.light(Box::around({c.w / 2, level + 20 * unit}, c.w * 2.2, 130 * unit), haze().lighter(0.15).faded(0.5));
    }

    void paintGround(double top) {
        const Paint paint =
            Paint::vertical(top, c.h, {{0, seen(ground(), 0.4)}, {0.25, ground()}, {1, ground().darker(0.55)}});
        const bool isLevel = biome.floor == Water || biome.floor == Tiles;
        // Uneven land starts 10 units down and swells by at most 1.4 * 6 = 8.4, so it never rises
        // above `top`.
        paintHill(top + (isLevel ? 0 : 10 * unit), isLevel ? 0 : 6 * unit, paint);
        const double depth = c.h - top;
        // Three nearly transparent folds break up the slope. Their swell grows from about 12 to 25
        // units towards the viewer.
        for (double share : {0.14, 0.36, 0.66}) {
            if (isLevel) break;
            const double level = top + depth * share;
            paintHill(level, (8 + 26 * share) * unit,
                      Paint::vertical(
                          level - 30 * unit, level + depth * 0.3,
                          {{0, light().faded(0.12)}, {0.5, ground().darker(0.3).faded(0.1)}, {1, INK.faded(0.08)}}));
        }
        if (biome.floor == Tiles) paintTiles(top);
        c.light(Box::around({c.w * 0.48, top + depth * 0.36}, c.w * 1.15, depth * 0.85), light().faded(0.24));
        // The number of details follows the depth: 440 units of ground get 242, and no ground gets
        // none. The power of 1.3 draws them towards the horizon, and size grows with share, so
        // they look spread over a receding plane.
        for (double left = depth / unit * 0.55; left > 0; --left) {
            const double share = std::pow(c.random.unit(), 1.3);
            paintDetail({c.random.between(0, c.w), top + 18 * unit + depth * share}, 0.25 + share);
        }
    }

    void paintTiles(double top) {
        constexpr int ROWS = 11;
        // The power of 1.7 fakes perspective: row 5 of 11 is just 26% of the way down. Columns
        // widen from 48 units at the back to 168 in front.
        const auto corner = [&](double column, int row) {
            const double share = std::pow(1.0 * row / ROWS, 1.7);
            return Point{c.w / 2 + column * (48 + 120 * share) * unit, top + (c.h - top) * share};
        };
        // At the back, where tiles are 48 units wide, half the canvas holds c.w / (96 * unit) of
        // them. The 2 extra cover the rounding and the half tile by which odd rows are shifted.
        const int columns = static_cast<int>(c.w / (96 * unit)) + 2;
        for (int row = 0; row < ROWS; ++row) {
            for (double column = -columns + row % 2 * 0.5; column < columns; ++column) {
                const std::vector<Point> tile = {corner(column, row), corner(column + 1, row),
                                                 corner(column + 1, row + 1), corner(column, row + 1)};
                c.polygon(tile).fill((c.random.unit() < 0.5 ? INK : light()).faded(c.random.between(0, 0.09)));
                c.polygon(tile).stroke(INK.faded(0.22), (0.8 + row * 0.2) * unit);
            }
        }
    }

    /// A tuft, a flower, a pebble, a ripple or a crack, as the floor has them.
    void paintDetail(Point place, double nearness) {
        // One random number picks both the kind of detail and its variation. On Grass, below 0.4
        // is a dark tuft, below 0.8 a light one, below 0.95 a flower and the rest a stone. On
        // Lava, below 0.1 is a crack and above 0.88 a stone, with nothing between. The order of
        // the branches matters for this.
        const double size = 15 * unit * nearness, luck = c.random.unit();
        if (biome.floor == Water) {
            c.oval(Box::around(place, size * (3 + 6 * luck), size * 0.22)).fill(light().faded(0.1 + 0.3 * luck));
        } else if (biome.floor == Lava && luck < 0.1) {
            std::vector<Point> crack;
            for (int i = -3; i <= 3; ++i) crack.push_back(place + Point{i * size * 1.5, c.random.around(size * 0.6)});
            c.light(Box::around(place, size * 15, size * 5), accent().faded(0.35));
            c.line(crack).stroke(accent().lighter(0.2), size * 0.2);
        } else if (biome.floor == Grass && luck < 0.8) {
            const Color blade = luck < 0.4 ? ground().darker(0.5) : ground().lighter(0.25);
            for (double lean : {-0.6, -0.1, 0.5}) {
                // The more a blade leans, the shorter it is: the leans of -0.6, -0.1 and 0.5 give
                // heights of 0.74, 1.09 and 0.85 times the size.
                c.polygon({place + Point{(lean * 0.4 - 0.12) * size, 0}, place + Point{lean, -1.1 + lean * lean} * size,
                           place + Point{(lean * 0.4 + 0.12) * size, 0}})
                    .fill(blade.faded(0.5));
            }
        } else if (biome.floor == Grass && luck < 0.95) {
            c.circle(place, size * 0.18).fill(accent().faded(0.8));
        } else if (biome.floor != Tiles && luck > 0.88) {
            const Box stone = Box::around(place, size * 1.7, size);
            c.light(Box::around(stone.at(0.6, 0.9), size * 3, size), INK.faded(0.35));
            c.oval(stone).fill(
                Paint::vertical(stone.y, stone.bottom(), {{0, ground().mix(haze(), 0.55)}, {1, ground().darker(0.5)}}));
        }
    }

    /// Props that grow towards the viewer along both sides and frame the open middle.
    void paintWings() {
        for (double share : {0.03, 0.1, 0.2, 0.36, 0.6}) {
            for (double side : {0, 1}) {
                // Falls from about 0.19 at the back to -0.04 in front, so the nearest and largest
                // props stand partly outside the canvas and leave the middle open.
                const double inward = (0.2 - share * 0.4) * c.random.between(0.5, 1.1);
                const double height = (150 + 430 * share) * unit * c.random.between(0.85, 1.15);
                stand({c.w * (side > 0 ? 1 - inward : inward), horizon + 14 * unit + (c.h - horizon) * share}, height,
                      0.55 + share * 0.75);
            }
        }
    }

    void paintSunbeams() {
        const double length = std::max(c.w, c.h) * 0.85;
        const Paint paint =
            Paint::radial(sun, length, {{0, light().faded(biome.isDark ? 0.04 : 0.07)}, {1, light().faded(0)}});
        for (int i = 0; i < 6; ++i) {
            // The angles run from about 0.55 to 1.9 radians. As y grows downwards, all beams point
            // down, the last ones slightly to the left.
            const double angle = 0.55 + i * 0.27 + c.random.around(0.08);
            // A narrow and a wide wedge lie over each other, so a beam is brighter in its core
            // than at its sides.
            for (double spread : {0.025, 0.055}) {
                c.polygon({sun, sun + polar(angle - spread, length), sun + polar(angle + spread, length)}).fill(paint);
            }
        }
    }

    void paintMotes() {
        for (int i = 0; i < 34; ++i) {
            const Point place = c.box().at(c.random.unit(), c.random.between(0.25, 1));
            const double radius = c.random.between(4, 13) * unit;
            c.light(place, radius, accent().faded(0.45));
            c.circle(place, radius * 0.16).fill(accent().lighter(0.7));
        }
    }

    void paintWall() {
        const Color stone = Color::hex(biome.far);
        c.rect(c.box()).fill(
            Paint::vertical(0, horizon, {{0, Color::hex(biome.zenith)}, {1, Color::hex(biome.horizon)}}));
        const Point brick = Point{76, 36} * unit;
        // Bricks are laid upwards from the horizon, so the row at the floor is whole and any cut
        // row ends up at the top. Odd rows start half a brick outside the left edge.
        for (int row = 0; row * brick.y < horizon; ++row) {
            for (double x = -(row % 2) * brick.x / 2; x < c.w; x += brick.x) {
                c.rect(Box{x, horizon - (row + 1) * brick.y, brick.x, brick.y}.inset(1.5 * unit), 4 * unit)
                    .fill(stone.lighter(0.3).faded(c.random.between(0.06, 0.22)));
            }
        }
        const double tall = std::min(horizon * 0.62, 380 * unit);
        for (double place = -2; place <= 2; ++place) {
            const Box window = Box::around({c.w / 2 + place * 250 * unit, horizon - tall * 0.8}, 110 * unit, tall);
            c.light(window.inset(-90 * unit), Color::hex(0x6c8cff).faded(0.3));
            c.rect(window, window.w)
                .fill(
                    Paint::vertical(window.y, window.bottom(), {{0, Color::hex(0x1c2c78)}, {1, Color::hex(0x8cb0f0)}}));
            // These bars stay in the path and are stroked together with those of the next
            // statement. The frame comes last and covers their ends.
            c.line({window.at(0.5, 0), window.at(0.5, 1)}).line({window.at(0, 0.35), window.at(1, 0.35)});
            c.line({window.at(0, 0.65), window.at(1, 0.65)}).stroke(stone.darker(0.5), 5 * unit);
            c.rect(window, window.w).stroke(stone.lighter(0.15), 11 * unit);
        }
    }

    void paintPillars() {
        // These places fall halfway between the windows, which stand at whole multiples of the
        // same 250 units; change both together.
        for (double place : {-1.5, -0.5, 0.5, 1.5}) {
            const Point foot{c.w / 2 + place * 250 * unit, horizon + 22 * unit};
            const Tones tones = tonesOf(Column, 0.8);
            // Width and height scale apart here. A column is 0.85 high, and 0.85 * 1.2 = 1.02
            // times the way from the top to the foot, so its shaft reaches past the upper edge
            // like a support of the ceiling.
            c.placed(foot, 0, {330 * unit, foot.y * 1.2}, [&] { drawColumn(c, tones, false); });
            const Point torch = foot - Point{0, std::min(horizon * 0.5, 230 * unit)};
            c.light(torch, 150 * unit, accent().faded(0.5));
            c.polygon({torch + Point{-14, 14} * unit, torch + Point{14, 14} * unit, torch + Point{0, 52} * unit})
                .fill(INK);
            c.shape("flame", Box::around(torch - Point{0, 6 * unit}, 32 * unit, 46 * unit))
                .fill(Paint::radial(torch + Point{0, 10 * unit}, 36 * unit,
                                    {{0, WHITE}, {0.4, light()}, {1, Color::hex(0xff6a1a)}}));
        }
    }

    Canvas& c;
    const Biome& biome;
    // Members are initialised in the order of declaration and `sun` is computed from `horizon`, so
    // this must stay above it.
    const double horizon;
    const double unit;  ///< 1 on a whole screen
    const Point sun;
};

void scene(Canvas& c) {
    // Replaces the layer's own sequence with one that depends on biome and seed, so each biome
    // gets its own layout. It must come before the Landscape, whose constructor already takes a
    // random number for the sun.
    c.random = Random(hashOf(c.args.text("biome") + c.args.text("seed")));
    // The argument is a percentage: 55 on a canvas 600 high puts the horizon at 330. The limits
    // keep at least 5% of sky, while 100 leaves no ground.
    Landscape landscape(c, std::clamp(c.args.number("horizon") / 100, 0.05, 1.0));
    c.rect(c.box()).inside([&] { landscape.paintView(); });
}

void terrain(Canvas& c) {
    // A map has no horizon, so the share is 0 and paintMap never reads it.
    Landscape landscape(c, 0);
    c.rect(c.box()).inside([&] { landscape.paintMap(); });
}

void trail(Canvas& c) {
    std::vector<Point> points;
    for (const std::string& pair : splitWords(c.args.text("points"))) {
        const Words shares = split(pair, ',');
        if (shares.size() != 2) throw Error("a trail's points are \"x,y x,y ...\"");
        // Points are percentages of the box: "10,80" in a box of 200 by 100 is (20, 80).
        points.push_back(c.box().at(toNumber(shares[0]) / 100, toNumber(shares[1]) / 100));
    }
    const Color color = c.args.color("color");
    // Dashes are a quarter of the width long with gaps of half the width: a width of 28 gives 7
    // and 14.
    const double width = c.args.number("width"), dashes[] = {width * 0.25, width * 0.5};
    // The three strokes narrow from 1.45 to 1.12 to 1 times the width, so each leaves a border of
    // the one before: a soft shadow, then a dark rim. The curve is laid out again for each.
    c.curve(points).stroke(color.darker(0.7).faded(0.2), width * 1.45);
    c.curve(points).stroke(color.darker(0.4), width * 1.12);
    c.curve(points).stroke(color, width);
    // Also keeps a width of 0 from cairo_set_dash, since dashes that are all 0 put the context
    // into an error state. The pattern is set after the solid strokes because it would break them
    // up too.
    if (width <= 0 || c.args.number("dashed") == 0) return;
    cairo_set_dash(c.context, dashes, 2, 0);
    c.curve(points).stroke(color.lighter(0.5), width * 0.16);
}

void motes(Canvas& c) {
    const Color color = c.args.color("color");
    for (int left = c.args.count("count"); left > 0; --left) {
        const Point place = c.box().inset(c.side() * 0.04).at(c.random.unit(), c.random.unit());
        // The square root lets motes grow slower than the picture: a side of 100 gives radii of
        // 1.5 to 6, and four times the side just doubles them.
        const double radius = std::sqrt(c.side()) * c.random.between(0.15, 0.6);
        c.light(place, radius, color.faded(c.random.between(0.2, 0.7)));
        c.circle(place, radius * 0.17).fill(color.lighter(0.7));
    }
}

void fog(Canvas& c) {
    for (int i = 0; i < 24; ++i) {
        // Centres stay between 0.3 and 0.7 of the height and each bank is 0.6 high, so the fog
        // just reaches both edges and is thickest in the middle, where most banks overlap.
        const Point place = c.box().at(c.random.unit(), c.random.between(0.3, 0.7));
        c.light(Box::around(place, c.w * c.random.between(0.3, 0.7), c.h * 0.6), c.args.color("color").faded(0.3));
    }
}

}  // namespace

// The middle text names the arguments that the function reads, with their defaults after the
// equals sign, so the two must change together. `points` has no default.
Painters sceneryPainters() {
    return {
        {"scene", "biome=forest horizon=55", scene},
        {"terrain", "biome=meadow", terrain},
        {"trail", "points color=sand width=28 dashed=1", trail},
        {"motes", "color=gold count=24", motes},
        {"fog", "color=white/60", fog},
    };
}

}  // namespace assetgen
