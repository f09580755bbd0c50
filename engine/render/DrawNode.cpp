/*
 * Turns polygons into a list of coloured triangles once and replays that list at each draw. The
 * list keeps the order of the calls, so a border is drawn over its own fill and later shapes over
 * earlier ones.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// From (0, 0) to (10, 0) this gives (0, -1). Coinciding points give zero, which avoids a division
// by zero.
Point normalOf(Point from, Point to) {
    const Point along = to - from;
    return along == Point{} ? Point{} : Point{along.y, -along.x} / along.length();
}

/// The step from a corner to where the two edges meet when each is moved out by one.
Point mitreAt(const std::vector<Point>& corners, std::size_t index) {
    // Where the outline doubles back, the divisor nears zero; this floor keeps the step below
    // about 4.5.
    constexpr float SHARPEST = 0.1f;
    const std::size_t count = corners.size();
    const Point before = normalOf(corners[(index + count - 1) % count], corners[index]);
    const Point after = normalOf(corners[index], corners[(index + 1) % count]);
    return (before + after) / std::max(1 + before.x * after.x + before.y * after.y, SHARPEST);
}

}  // namespace

void DrawNode::drawPolygon(const std::vector<Point>& corners, Color4 fill, float borderWidth, Color4 border) {
    // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3), fewer than three
    // give no fill.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        triangles_.push_back({corners[0], corners[i - 1], corners[i], fill});
    }
    if (borderWidth > 0) drawBorder(corners, borderWidth, border);
}

void DrawNode::drawRect(const Rect& rect, Color4 fill, float borderWidth, Color4 border) {
    drawPolygon({rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}}, fill,
                borderWidth, border);
}

void DrawNode::drawBorder(const std::vector<Point>& corners, float width, Color4 color) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Both edges at a corner compute the same mitre there, so their strips share that end. In
        // a square from (0, 0) to (10, 10), a width of 4 splits the corner (10, 0) into (8, 2) and
        // (12, -2).
        const std::size_t next = (i + 1) % corners.size();
        const Point from = corners[i], fromStep = mitreAt(corners, i) * (width / 2);
        const Point to = corners[next], toStep = mitreAt(corners, next) * (width / 2);
        triangles_.push_back({from - fromStep, from + fromStep, to + toStep, color});
        triangles_.push_back({from - fromStep, to + toStep, to - toStep, color});
    }
}

void DrawNode::draw(Renderer& renderer) {
    const Paint paint = displayedPaint();
    for (const auto& [a, b, c, color] : triangles_) {
        renderer.fillTriangle(a, b, c, modulate(color, paint.color), paint.blend);
    }
}

}  // namespace engine
