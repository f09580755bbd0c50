/*
 * Adds shapes, paints and effects to a cairo context. The shape methods append to the current path
 * and return the canvas, so that calls can be chained, and fill(), stroke() or inside() then use
 * that path up. placed() runs a drawing under a temporary transform, and light, glow, shadow and
 * emoji are built from these pieces. An overlay is drawn on a picture of its own, filtered there
 * and then blended onto the target.
 */
#include "tools/assetgen/paint/Canvas.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/paint/Glyphs.h"

namespace assetgen {
namespace {

/// Cairo refuses a matrix that squeezes everything to a line.
constexpr double TINY = 1e-3;

/// The device pixels that `box` covers, but no further than `margin` outside the target.
Box deviceBounds(cairo_t* context, const Box& box, double margin) {
    // All four corners are needed because, after a rotation, any of them can be the outermost.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (Point corner : {box.at(0, 0), box.at(1, 0), box.at(0, 1), box.at(1, 1)}) {
        cairo_user_to_device(context, &corner.x, &corner.y);
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    cairo_surface_t* target = cairo_get_target(context);
    // The limits keep a huge box from asking for a huge picture: with a margin of 16, a target 100
    // wide gives at most -16 to 116. Rounding outwards keeps pixels that are only partly covered.
    left = std::floor(std::max(left, -margin));
    top = std::floor(std::max(top, -margin));
    right = std::ceil(std::min(right, cairo_image_surface_get_width(target) + margin));
    bottom = std::ceil(std::min(bottom, cairo_image_surface_get_height(target) + margin));
    return {left, top, right - left, bottom - top};
}

/// A bitmap drawn between pixels would be resampled, and lose its sharpness.
Point onWholePixel(cairo_t* context, Point point) {
    cairo_user_to_device(context, &point.x, &point.y);
    point = {std::round(point.x), std::round(point.y)};
    cairo_device_to_user(context, &point.x, &point.y);
    return point;
}

}  // namespace

Point polar(double angle, double radius) {
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Paint::Paint(const Color& color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

// Takes over the pattern, which is destroyed along with its last owner, so callers must not
// destroy it themselves.
Paint::Paint(cairo_pattern_t* pattern, Stops stops) : source(pattern, cairo_pattern_destroy) {
    for (const auto& [offset, color] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, color.a);
    }
}

Paint Paint::linear(Point from, Point to, Stops stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::radial(Point center, double radius, Stops stops) {
    // The least radius keeps the two circles of the gradient from being the same when the radius
    // is 0.
    return {cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, std::max(radius, TINY)), stops};
}

Paint Paint::metal(const Color& color, const Box& box) {
    return vertical(box.y, box.bottom(),
                    {{0, color.lighter(0.7)},
                     {0.22, color.lighter(0.15)},
                     {0.55, color.darker(0.2)},
                     {0.8, color.darker(0.04)},
                     {1, color.darker(0.42)}});
}

Canvas& Canvas::rect(const Box& box, double radius) {
    if (box.w <= 0 || box.h <= 0) return *this;
    // The radius is at most half the shorter side: a 40x20 box with a radius of 15 gets 10, which
    // makes its short ends half circles.
    radius = std::clamp(radius, 0.0, std::min(box.w, box.h) / 2);
    const Box centers = box.inset(radius);
    cairo_new_sub_path(context);
    double angle = PI;
    // The corners run clockwise from the top left, each with a quarter turn. cairo_arc() joins an
    // arc to the previous one with a straight line, which draws the sides.
    for (const Point& corner : {centers.at(0, 0), centers.at(1, 0), centers.at(1, 1), centers.at(0, 1)}) {
        cairo_arc(context, corner.x, corner.y, radius, angle, angle + PI / 2);
        angle += PI / 2;
    }
    cairo_close_path(context);
    return *this;
}

Canvas& Canvas::oval(const Box& box) {
    if (box.w <= 0 || box.h <= 0) return *this;
    // A unit circle is stretched to the box. Cairo does not save the path with the transform, so
    // the oval remains after placed() returns, and a later stroke has an even width.
    placed(box.center(), 0, {box.w / 2, box.h / 2}, [&] {
        cairo_new_sub_path(context);
        cairo_arc(context, 0, 0, 1, 0, TURN);
        cairo_close_path(context);
    });
    return *this;
}

Canvas& Canvas::line(const std::vector<Point>& points) {
    // Without a current point the first cairo_line_to() only moves there, so no line comes from an
    // earlier shape.
    cairo_new_sub_path(context);
    for (const Point& point : points) cairo_line_to(context, point.x, point.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& points) {
    cairo_close_path(line(points).context);
    return *this;
}

Canvas& Canvas::curve(const std::vector<Point>& points) {
    if (points.empty()) return *this;
    cairo_move_to(context, points[0].x, points[0].y);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The curve passes through every point, and its direction there follows the two
        // neighbours. At the ends, the point itself replaces the missing neighbour. For (0,0),
        // (6,0), (12,6) the first piece has the control points (1,0) and (4,-1).
        const Point first = points[i] + (points[i + 1] - points[i ? i - 1 : 0]) * (1.0 / 6);
        const Point second = points[i + 1] - (points[std::min(i + 2, points.size() - 1)] - points[i]) * (1.0 / 6);
        cairo_curve_to(context, first.x, first.y, second.x, second.y, points[i + 1].x, points[i + 1].y);
    }
    return *this;
}

Canvas& Canvas::star(const Box& box, int points, double inner) {
    std::vector<Point> corners;
    // Corners alternate between the outer and the inner radius, starting at the top. Four points
    // give 8 corners, 45 degrees apart before the box stretches them.
    for (int i = 0; i < 2 * points; ++i) {
        const Point unit = polar(i * PI / points - PI / 2, i % 2 ? inner / 2 : 0.5);
        corners.push_back(box.at(0.5 + unit.x, 0.5 + unit.y));
    }
    return polygon(corners);
}

void Canvas::fill(const Paint& paint) {
    cairo_set_source(context, paint.pattern());
    cairo_fill(context);
}

void Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(context, paint.pattern());
    cairo_set_line_width(context, std::max(width, 0.0));
    cairo_stroke(context);
}

void Canvas::inside(const std::function<void()>& drawing) {
    cairo_save(context);
    // Clipping uses the path up, so the drawing starts with an empty one. The restore afterwards
    // lifts the clip.
    cairo_clip(context);
    drawing();
    cairo_restore(context);
}

void Canvas::placed(Point origin, double angle, Point scale, const std::function<void()>& drawing) {
    // A matrix that cairo refuses would put the context into an error state and stop all later
    // drawing. Negative scales pass and mirror the drawing.
    if (std::abs(scale.x) < TINY || std::abs(scale.y) < TINY) return;
    cairo_save(context);
    // Coordinates inside the drawing are scaled first, then turned about the origin, then moved,
    // so the origin is also the pivot.
    cairo_translate(context, origin.x, origin.y);
    cairo_rotate(context, angle);
    cairo_scale(context, scale.x, scale.y);
    drawing();
    cairo_restore(context);
}

void Canvas::light(const Box& box, const Color& color) {
    placed(box.center(), 0, {box.w / 2, box.h / 2}, [&] {
        circle({}, 1).fill(Paint::radial({}, 1,
                                         {{0, color},
                                          {0.2, color.faded(0.86)},
                                          {0.45, color.faded(0.46)},
                                          {0.7, color.faded(0.15)},
                                          {0.87, color.faded(0.035)},
                                          {1, color.faded(0)}}));
    });
}

void Canvas::glint(Point center, double radius, const Color& color) {
    light(center, radius * 0.8, color.faded(0.7));
    star(Box::around(center, 2 * radius, 2 * radius), 4, 0.17).fill(color.lighter(0.85));
}

void Canvas::innerGlow(const Box& box, double radius, double depth, const Color& color) {
    constexpr int STEPS = 10;
    // Half of each stroke lies outside the clip, so a width of twice the depth reaches just that
    // far inwards. All ten strokes overlap at the edge and fewer do further in, which makes the
    // fade. The path must be built again each time because stroke() clears it.
    rect(box, radius).inside([&] {
        for (int i = 1; i <= STEPS; ++i) {
            rect(box, radius).stroke(color.faded(1.3 / STEPS), 2 * depth * std::pow(1.0 * i / STEPS, 1.6));
        }
    });
}

void Canvas::softShadow(const Box& box, double radius, double reach) {
    constexpr int STEPS = 6;
    // Larger and larger shapes overlap, so the shadow is darkest near the box. With a reach of 10
    // the widest grows by 7 and all shift down by 3, so the shadow extends 10 below the box but
    // only 4 above.
    for (int i = 1; i <= STEPS; ++i) {
        const double spread = reach * 0.7 * i / STEPS;
        rect(box.inset(-spread).moved(0, reach * 0.3), radius + spread).fill(INK.faded(0.11));
    }
}

void Canvas::emoji(const std::string& glyph, const Box& box) {
    constexpr double WORTH_SHARPENING = 1.25, MOST_SHARPENING = 6;
    Image picture = emojiImage(glyph);
    const Point size{1.0 * picture.width(), 1.0 * picture.height()};
    // The picture has an empty margin on each side, so the part within it is fitted to the box and
    // the margin may stick out.
    double scale = std::min(box.w / (size.x - 2 * EMOJI_MARGIN), box.h / (size.y - 2 * EMOJI_MARGIN));
    const Point origin = onWholePixel(context, box.center() - size * (scale / 2));
    // Large emoji are enlarged as bitmaps first, and cairo scales only what is left: a scale of 8
    // becomes a factor of 6 and a rest of 1.33. The drawn size does not change, so the origin
    // found above still holds.
    if (scale > WORTH_SHARPENING) {
        const double factor = std::min(scale, MOST_SHARPENING);
        picture = picture.enlarged(factor);
        scale /= factor;
    }
    placed(origin, 0, {scale, scale}, [&] {
        cairo_set_source_surface(context, picture.surface(), 0, 0);
        cairo_paint(context);
    });
}

void Canvas::overlay(double margin, const Drawing& drawing, const Filter& filter, cairo_operator_t blend,
                     double opacity) {
    const Box bounds = deviceBounds(context, box().inset(-margin), std::min(margin, 16.0));
    Image picture(static_cast<int>(bounds.w), static_cast<int>(bounds.h));
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    // Moves the corner of the bounds to pixel (0, 0) of the picture, so the drawing uses the same
    // coordinates as on the target.
    matrix.x0 -= bounds.x;
    matrix.y0 -= bounds.y;
    cairo_set_matrix(picture.context(), &matrix);
    Canvas canvas(picture.context(), w, h, time, args, random);
    drawing(canvas);
    filter(picture);

    cairo_save(context);
    // The picture already holds transformed pixels, so it is laid down without the matrix, which
    // would otherwise apply twice.
    cairo_identity_matrix(context);
    cairo_set_operator(context, blend);
    cairo_set_source_surface(context, picture.surface(), bounds.x, bounds.y);
    cairo_paint_with_alpha(context, opacity);
    cairo_restore(context);
}

}  // namespace assetgen
