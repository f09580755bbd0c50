#pragma once

#include <type_traits>

namespace engine {

/// Any kind of number, so that geometry can be written from counts and doubles without casts.
template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float PI = 3.14159265358979323846f;
constexpr float toRadians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / PI);
}

/// A position or an offset in design points. The y axis points up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const;
    float distanceTo(Point other) const { return (other - *this).length(); }
    /// In radians, anticlockwise from the x axis.
    float angle() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr Point center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return {midX(), midY()}; }

    /// Edges count as inside.
    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    /// Of size zero when the two do not meet.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped corners.
    Rect apply(const Rect& rect) const;

    /// This transform followed by `outer`.
    constexpr AffineTransform then(const AffineTransform& outer) const {
        const Point offset = outer.apply(Point(tx, ty));
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                offset.x,
                offset.y};
    }
    /// A transform that collapses the plane has no inverse; the result then maps every point far out of reach.
    AffineTransform inverted() const;
};

}  // namespace engine
