/*
 * Works out the parts of points, rectangles and affine maps that need more than a line. Rectangles
 * are combined through their edges: the caller picks left, bottom, right and top, and `between`
 * turns them back into an origin and a size. Mapping a rectangle relies on `united`, which counts
 * a rectangle of size zero as a point instead of skipping it.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Edges that cross give a zero side, not a negative one: left 5 and right 3 make a width of 0 at x
// 5.
Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}

}  // namespace

float Point::length() const {
    return std::hypot(x, y);
}

float Point::angle() const {
    return std::atan2(y, x);
}

bool Rect::contains(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    return between(std::max(minX(), other.minX()), std::max(minY(), other.minY()), std::min(maxX(), other.maxX()),
                   std::min(maxY(), other.maxY()));
}

Rect Rect::united(const Rect& other) const {
    return between(std::min(minX(), other.minX()), std::min(minY(), other.minY()), std::max(maxX(), other.maxX()),
                   std::max(maxY(), other.maxY()));
}

Rect AffineTransform::apply(const Rect& rect) const {
    // The box grows from the first mapped corner. A default `Rect` would pull the point (0, 0)
    // into it.
    Rect box(apply(rect.origin), Size());
    for (Point corner :
         {Point(rect.maxX(), rect.minY()), Point(rect.minX(), rect.maxY()), Point(rect.maxX(), rect.maxY())}) {
        box = box.united(Rect(apply(corner), Size()));
    }
    return box;
}

AffineTransform AffineTransform::inverted() const {
    constexpr float FAR_AWAY = -1e9f;
    const float determinant = a * d - b * c;
    // With all four coefficients zero, each point lands on (FAR_AWAY, FAR_AWAY).
    if (determinant == 0) return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    const float k = 1 / determinant;
    // Doubling with a shift of 10 along x has determinant 4 and k 0.25, which gives a scale of 0.5
    // and a tx of 0.25 * (0 - 2 * 10) = -5.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
