/*
 * Turns a shape's name into a path on the canvas, ready for the caller to fill, stroke or clip.
 * Names are looked up among the stars first and the outlines second, so a name in both tables
 * would give the star. A star is handed to the canvas as a point count and a ratio, while an
 * outline is text on a 100 x 100 grid that is split into words and replayed as cairo calls,
 * stretched to the box. An unknown name throws instead of drawing nothing.
 */
#include <algorithm>
#include <cmath>

#include "tools/assetgen/paint/Canvas.h"
#include "tools/assetgen/recipe/Text.h"

namespace assetgen {
namespace {

/// Outlines on a 100 x 100 grid. M, L and C are as in SVG, O is a circle (x, y, radius); what overlaps is a hole.
const Values OUTLINES = {
    {"rect", "M 0 0 L 100 0 100 100 0 100"},
    {"circle", "O 50 50 50"},
    {"hoop", "O 50 50 50 O 50 50 40"},
    {"diamond", "M 50 0 L 100 50 50 100 0 50"},
    {"hex", "M 50 0 L 94 25 94 75 50 100 6 75 6 25"},
    {"triangle", "M 50 4 L 100 92 0 92"},
    {"shield", "M 50 0 C 62 9 78 13 94 13 C 96 55 84 84 50 100 C 16 84 4 55 6 13 C 22 13 38 9 50 0"},
    {"heart", "M 50 96 C 20 72 0 54 0 31 C 0 2 38 -4 50 24 C 62 -4 100 2 100 31 C 100 54 80 72 50 96"},
    {"drop", "M 50 0 C 62 24 85 44 85 66 C 85 111 15 111 15 66 C 15 44 38 24 50 0"},
    {"flame",
     "M 52 0 C 56 22 72 28 72 46 C 77 43 80 38 80 32 C 104 66 84 100 50 100 C 12 100 0 62 26 34 "
     "C 26 42 28 47 33 50 C 30 28 38 12 52 0"},
    {"leaf", "M 4 96 C -6 36 36 2 98 2 C 98 64 64 104 4 96"},
    {"moon", "M 56 1 C -18 0 -18 104 56 99 C 76 97 90 85 97 68 C 46 88 18 28 56 1"},
    {"zap", "M 64 0 L 14 58 44 58 34 100 86 38 55 38"},
    {"arrow", "M 0 33 L 48 33 48 6 100 50 48 94 48 67 0 67"},
    {"chevron", "M 34 0 L 88 50 34 100 16 81 51 50 16 19"},
    {"play", "M 14 0 L 96 50 14 100"},
    {"back", "M 0 42 L 42 4 42 27 C 88 27 108 58 96 98 C 88 70 72 58 42 58 L 42 80"},
    {"plus", "M 36 0 L 64 0 64 36 100 36 100 64 64 64 64 100 36 100 36 64 0 64 0 36 36 36"},
    {"minus", "M 0 36 L 100 36 100 64 0 64"},
    {"cross", "M 19 0 L 50 31 81 0 100 19 69 50 100 81 81 100 50 69 19 100 0 81 31 50 0 19"},
    {"check", "M 0 54 L 17 37 38 58 83 8 100 25 38 93"},
    {"menu", "M 0 8 L 100 8 100 26 0 26 M 0 41 L 100 41 100 59 0 59 M 0 74 L 100 74 100 92 0 92"},
    {"funnel", "M 0 4 L 100 4 61 52 61 86 39 100 39 52"},
    {"refresh",
     "M 96 4 L 96 46 54 46 69 31 C 50 12 20 26 20 52 C 20 82 60 92 76 66 L 93 76 C 66 118 1 101 1 52 "
     "C 1 8 52 -12 83 17"},
    {"lock",
     "M 10 42 L 22 42 22 30 C 22 -10 78 -10 78 30 L 78 42 90 42 90 100 10 100 "
     "M 36 42 L 64 42 64 30 C 64 9 36 9 36 30 M 44 86 L 46 72 C 34 54 66 54 54 72 L 56 86"},
    {"forbid", "O 50 50 50 M 33 20 C 66 3 97 34 80 67 M 20 33 C 3 66 34 97 67 80"},
    {"crown", "M 0 18 L 27 46 50 4 73 46 100 18 88 90 12 90"},
    {"flag", "M 8 0 L 92 0 92 100 50 76 8 100"},
    {"tag", "M 0 0 L 100 0 88 50 100 100 0 100"},
    {"pin", "M 50 100 C 38 78 14 58 14 36 C 14 -12 86 -12 86 36 C 86 58 62 78 50 100 O 50 36 14"},
    {"puzzle",
     "M 4 24 L 32 24 C 14 -8 68 -8 50 24 L 76 24 76 50 C 108 32 108 86 76 68 L 76 96 50 96 "
     "C 66 66 16 66 32 96 L 4 96"},
    {"sword",
     "M 100 0 L 96 22 48 66 58 78 50 84 37 72 20 88 22 94 14 100 0 86 6 78 12 80 28 63 16 50 22 42 34 52 78 4"},
    {"wing",
     "M 100 70 C 88 30 46 34 0 0 C 0 20 8 32 20 39 L 8 39 C 14 54 24 60 38 63 L 26 66 C 36 78 46 80 58 80 "
     "L 50 86 C 70 100 96 96 100 70"},
    {"person", "O 50 26 24 M 6 100 C 6 40 94 40 94 100"},
    {"tomb", "M 4 100 L 4 86 16 86 16 36 C 16 -12 84 -12 84 36 L 84 86 96 86 96 100"},
};

// Measures for `Canvas::star`, with `inner` as the reach of the notches relative to the points.
struct Star {
    int points;
    double inner;
};
// With `inner` at 1 the notches lie as far out as the points, so 4 points and 4 notches make the
// eight corners of the octagon.
const std::map<std::string, Star> STARS = {
    {"star", {5, 0.5}}, {"glint", {4, 0.3}}, {"sun", {12, 0.72}}, {"seal", {20, 0.88}}, {"octagon", {4, 1}}};

// Appends to the current path and paints nothing. Words are consumed strictly from left to right
// through `next`, so an outline must give each command all its numbers, because running out
// halfway is not checked.
void traceOutline(Canvas& canvas, const std::string& outline, const Box& box) {
    const Words words = splitWords(outline);
    cairo_t* context = canvas.context;
    size_t next = 0;
    const auto number = [&] { return toNumber(words[next++]) / 100; };
    // The first coordinate is read in a statement of its own because C++ does not fix the order in
    // which arguments are evaluated, and x and y could otherwise swap.
    const auto point = [&] {
        const double across = number();
        return box.at(across, number());
    };
    for (char command = 'M'; next < words.size();) {
        // Digits and the minus sign sort before 'A', so a word that starts with a number keeps the
        // last command. In "L 100 0 100 100" one L draws two lines.
        if (words[next][0] >= 'A') command = words[next++][0];
        const Point first = point();
        if (command == 'M') {
            // Closes the figure before this one. With no current point yet, cairo ignores the
            // call.
            cairo_close_path(context);
            cairo_move_to(context, first.x, first.y);
        } else if (command == 'L') {
            cairo_line_to(context, first.x, first.y);
        } else if (command == 'C') {
            const Point second = point();
            const Point end = point();
            cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
        } else {
            // The radius is scaled by width and height separately, so "O 50 50 50" touches all
            // four sides of any box and is an ellipse unless the box is square.
            const double radius = number();
            cairo_close_path(context);
            canvas.oval(Box::around(first, 2 * radius * box.w, 2 * radius * box.h));
        }
    }
    cairo_close_path(context);
}

}  // namespace

Canvas& Canvas::shape(const std::string& name, const Box& box) {
    if (const auto found = STARS.find(name); found != STARS.end()) {
        // An odd star stands on two points, so its middle is above the middle of its circle.
        const double drop = found->second.points % 2 ? box.h * 0.045 : 0;
        return star(box.moved(0, drop), found->second.points, found->second.inner);
    }
    const auto found = OUTLINES.find(name);
    if (found == OUTLINES.end()) throw Error("no shape '" + name + "'");
    // The fill rule belongs to the context and not to the path, so it must be set before the
    // caller fills. It turns the inner circle of "hoop" into a hole.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    traceOutline(*this, found->second, box);
    return *this;
}

}  // namespace assetgen
