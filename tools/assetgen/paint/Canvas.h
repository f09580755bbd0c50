#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <vector>

#include "tools/assetgen/paint/Image.h"
#include "tools/assetgen/recipe/Arguments.h"

namespace assetgen {

constexpr double PI = std::numbers::pi;
constexpr double TURN = 2 * PI;

/// A place or a step in pixels; y grows downwards.
struct Point {
    double x = 0, y = 0;

    Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

Point polar(double angle, double radius);

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    static Box around(Point center, double w, double h) { return {center.x - w / 2, center.y - h / 2, w, h}; }
    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    /// The point at the given shares of the width and the height.
    Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    Point center() const { return at(0.5, 0.5); }
    double bottom() const { return y + h; }
};

/// A colour or a gradient to fill or stroke with.
class Paint {
public:
    struct Stop {
        double offset;
        Color color;
    };
    using Stops = std::initializer_list<Stop>;

    Paint(const Color& color);
    static Paint linear(Point from, Point to, Stops stops);
    static Paint vertical(double top, double bottom, Stops stops) { return linear({0, top}, {0, bottom}, stops); }
    static Paint radial(Point center, double radius, Stops stops);
    /// Polished metal, lit from above.
    static Paint metal(const Color& color, const Box& box);

    cairo_pattern_t* pattern() const { return source.get(); }

private:
    Paint(cairo_pattern_t* pattern, Stops stops);
    std::shared_ptr<cairo_pattern_t> source;
};

/// What a painter draws on: a box from (0, 0) to (w, h), the layer's arguments and the moment of the animation.
/// Path functions chain: `canvas.circle(center, 8).fill(color)`.
class Canvas {
public:
    using Drawing = std::function<void(Canvas&)>;
    using Filter = std::function<void(Image&)>;

    Canvas(cairo_t* context, double w, double h, double time, const Arguments& args, Random& random)
        : context(context), w(w), h(h), time(time), args(args), random(random) {}

    cairo_t* const context;
    const double w;
    const double h;
    const double time;  ///< from 0 to 1
    const Arguments& args;
    Random& random;

    Box box() const { return {0, 0, w, h}; }
    Point center() const { return {w / 2, h / 2}; }
    double side() const { return w < h ? w : h; }
    /// The largest square in the middle of the box.
    Box square() const { return Box::around(center(), side(), side()); }
    Point anywhere() const { return {random.between(0, w), random.between(0, h)}; }

    Canvas& rect(const Box& box, double radius = 0);
    Canvas& oval(const Box& box);
    Canvas& circle(Point center, double radius) { return oval(Box::around(center, 2 * radius, 2 * radius)); }
    Canvas& line(const std::vector<Point>& points);
    Canvas& polygon(const std::vector<Point>& points);
    /// A smooth open curve through the points.
    Canvas& curve(const std::vector<Point>& points);
    /// A star in `box` whose notches reach `inner` of the way out; its first point is up.
    Canvas& star(const Box& box, int points, double inner);
    /// One of the named outlines ("shield", "arrow", ...), stretched to `box`.
    Canvas& shape(const std::string& name, const Box& box);

    void fill(const Paint& paint);
    void stroke(const Paint& paint, double width);
    /// Runs `drawing` with the current path as a stencil.
    void inside(const std::function<void()>& drawing);
    /// Runs `drawing` with the origin moved, turned and scaled.
    void placed(Point origin, double angle, Point scale, const std::function<void()>& drawing);

    /// A round light that fades to nothing at the edge of `box`.
    void light(const Box& box, const Color& color);
    void light(Point center, double radius, const Color& color) {
        light(Box::around(center, 2 * radius, 2 * radius), color);
    }
    /// A four-pointed glint with its halo.
    void glint(Point center, double radius, const Color& color);
    /// Darkens (or lights) the inside of a rounded box along its edge.
    void innerGlow(const Box& box, double radius, double depth, const Color& color);
    /// A soft shadow that spreads `reach` pixels from a rounded box.
    void softShadow(const Box& box, double radius, double reach);
    void emoji(const std::string& glyph, const Box& box);

    /// Draws on a separate picture that reaches `margin` beyond the box, filters it and lays it on this one.
    void overlay(double margin, const Drawing& drawing, const Filter& filter,
                 cairo_operator_t blend = CAIRO_OPERATOR_OVER, double opacity = 1);
};

}  // namespace assetgen
