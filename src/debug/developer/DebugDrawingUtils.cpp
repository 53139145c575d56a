/*
 * Breaks wire shapes down into straight segments that end in Line, which applies the instance's
 * matrix and passes the result to the gizmo or the timed back-end. Arc-based shapes first order
 * their angles with LowerStart, then sample points through ArcPoint, which turns them onto the
 * current plane. Cylinder is the one shape that writes matrix, so it is not const. The two shared
 * instances have their own matrix and duration but follow the one static planeMode.
 */
#include "debug/developer/DebugDrawingUtils.h"

#include "engine/render/DebugLines.h"
#include "engine/render/Gizmos.h"

#include <cmath>

namespace plyfold::devtools {
namespace {
constexpr int kArcSegments = 40;
}

const glm::mat4 DebugDrawingUtils::XZ2XY_Matrix{glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 1, 0, 0),
                                                glm::vec4(0, 0, 0, 1)};

DebugDrawingUtils& DebugDrawingUtils::Debug() {
    static DebugDrawingUtils instance(false);
    return instance;
}

DebugDrawingUtils& DebugDrawingUtils::Gizmos() {
    static DebugDrawingUtils instance(true);
    return instance;
}

// In XY mode Y and Z trade places: (1, 0, 2) becomes (1, 2, 0).
glm::vec3 DebugDrawingUtils::GetPointOnPlane(const glm::vec3& point) {
    if (planeMode != PlaneMode::XY) return point;
    return glm::vec3(XZ2XY_Matrix * glm::vec4(point, 0.0f));
}

void DebugDrawingUtils::SetColor(const engine::Color& color) const {
    if (gizmos && !(engine::Gizmos::color() == color)) engine::Gizmos::set_color(color);
}

void DebugDrawingUtils::Line(const glm::vec3& a, const glm::vec3& b, const engine::Color& color) const {
    SetColor(color);
    // With w = 1 the translation in matrix acts on the points, which is how Cylinder moves its
    // unit shape to its position.
    glm::vec3 from(matrix * glm::vec4(a, 1.0f));
    glm::vec3 to(matrix * glm::vec4(b, 1.0f));
    if (gizmos) engine::Gizmos::DrawLine(from, to);
    else engine::DebugLines::Instance().Add(from, to, color, duration);
}

// Only the offset is turned onto the plane; center is used as given, so in XY mode the caller
// passes a centre already in place.
glm::vec3 DebugDrawingUtils::ArcPoint(const glm::vec3& center, float radius, float angle) {
    return center + GetPointOnPlane(glm::vec3(radius * std::sin(angle), 0.0f, radius * std::cos(angle)));
}

bool DebugDrawingUtils::LowerStart(float& startAngle, float endAngle) {
    // Whole turns at once rather than one at a time: the same angle for any sane input, and an
    // infinite or huge start cannot keep the loop going for ever.
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) return false;
    // Start 3 and end 1 give ceil(2 / 6.283) = 1 turn, so the start becomes about -3.283 and the
    // arc sweeps 4.283 radians. A start at or below the end stays as it is, even when the span
    // exceeds a full turn.
    if (endAngle < startAngle) {
        float turns = std::ceil((startAngle - endAngle) / glm::two_pi<float>());
        startAngle -= turns * glm::two_pi<float>();
        while (endAngle < startAngle) startAngle -= glm::two_pi<float>();  // rounding of the division
    }
    return true;
}

void DebugDrawingUtils::Arc(const glm::vec3& center, float radius, const engine::Color& color, float startAngle,
                            float endAngle) const {
    glm::vec3 previous = ArcPoint(center, radius, startAngle);
    for (int i = 1; i <= kArcSegments; ++i) {
        // At i = 40 t is exactly 1, so the last segment reaches the end angle; a full circle
        // advances 9 degrees a step.
        float t = static_cast<float>(i) / static_cast<float>(kArcSegments);
        glm::vec3 point = ArcPoint(center, radius, startAngle + (endAngle - startAngle) * t);
        Line(previous, point, color);
        previous = point;
    }
}

void DebugDrawingUtils::CircleXZ(const glm::vec3& center, float radius, const engine::Color& color, float startAngle,
                                 float endAngle) const {
    if (!LowerStart(startAngle, endAngle)) return;
    Arc(center, radius, color, startAngle, endAngle);
}

void DebugDrawingUtils::SectorXZ(const glm::vec3& center, float radius, const engine::Color& color, float startAngle,
                                 float endAngle) const {
    if (!LowerStart(startAngle, endAngle)) return;
    Line(center, ArcPoint(center, radius, startAngle), color);
    Arc(center, radius, color, startAngle, endAngle);
    Line(center, ArcPoint(center, radius, endAngle), color);
}

void DebugDrawingUtils::SectorXZ(const glm::vec3& center, float outerRadius, float innerRadius,
                                 const engine::Color& color, float startAngle, float endAngle) const {
    if (!LowerStart(startAngle, endAngle)) return;
    Line(ArcPoint(center, innerRadius, startAngle), ArcPoint(center, outerRadius, startAngle), color);
    Arc(center, outerRadius, color, startAngle, endAngle);
    Line(ArcPoint(center, innerRadius, endAngle), ArcPoint(center, outerRadius, endAngle), color);
    Arc(center, innerRadius, color, startAngle, endAngle);
}

void DebugDrawingUtils::Cylinder(const glm::vec3& position, const glm::vec3& up, float height, float radius,
                                 const engine::Color& color) {
    // The cylinder's own frame: y along up, the other two axes across it. Any pair across up
    // draws the same wire shape; the reference (1, 1, 1) gives none when up lies along it, and
    // then another reference stands in rather than a frame of zero (or not-a-number) axes.
    glm::vec3 y = glm::length(up) > 0.0f ? glm::normalize(up) : glm::vec3(0, 1, 0);
    glm::vec3 z = glm::cross(y, glm::vec3(1, 1, 1));
    if (glm::length(z) < 1e-4f) z = glm::cross(y, glm::vec3(1, 0, 0));
    z = glm::normalize(z);
    glm::vec3 x = glm::cross(y, z);
    // The columns scale and place a unit cylinder: with radius 0.5 and height 2, local (1, 1, 0)
    // lands at position + 0.5 x + 2 y. A matrix set earlier by the caller is replaced, not
    // combined.
    matrix = glm::mat4(glm::vec4(x * radius, 0), glm::vec4(y * height, 0), glm::vec4(z * radius, 0), glm::vec4(position, 1));
    CircleXZ(glm::vec3(0.0f), 1.0f, color);
    // At height 0 the top would coincide with the bottom circle; a negative height also draws the
    // bottom alone.
    if (height > 0.0f) {
        CircleXZ(glm::vec3(0, 1, 0), 1.0f, color);
        Line({1, 0, 0}, {1, 1, 0}, color);
        Line({-1, 0, 0}, {-1, 1, 0}, color);
        Line({0, 0, 1}, {0, 1, 1}, color);
        Line({0, 0, -1}, {0, 1, -1}, color);
    }
    // Later shapes from the same instance would otherwise be drawn in the cylinder's frame.
    matrix = glm::mat4(1.0f);
}

void DebugDrawingUtils::CrossXZ(const glm::vec3& position, const engine::Color& color, float size) const {
    float half = size / 2.0f;
    glm::vec3 second;
    // The X line lies in both planes, so only the second direction depends on the mode; an unknown
    // mode draws nothing.
    switch (planeMode) {
        case PlaneMode::XZ: second = {0, 0, 1}; break;
        case PlaneMode::XY: second = {0, 1, 0}; break;
        default: return;
    }
    Line(position - half * glm::vec3(1, 0, 0), position + half * glm::vec3(1, 0, 0), color);
    Line(position - half * second, position + half * second, color);
}

void DebugDrawingUtils::Rect(const engine::Rect& rect, const engine::Color& color) const {
    // Position (1, 2) with size (4, 6) gives centre (3, 5) and half (2, 3): x runs from 1 to 5 and
    // z from 2 to 8.
    glm::vec2 centre = rect.position() + rect.size() * 0.5f;
    glm::vec2 half = rect.size() * 0.5f;
    float xMin = centre.x - half.x, xMax = centre.x + half.x, yMin = centre.y - half.y, yMax = centre.y + half.y;
    const glm::vec3 corners[4] = {{xMin, 0, yMin}, {xMin, 0, yMax}, {xMax, 0, yMax}, {xMax, 0, yMin}};
    for (int i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4], color);
}

void DebugDrawingUtils::DrawQuad(const std::vector<glm::vec3>& points, const engine::Color& color) const {
    if (points.size() < 3) return;
    // The modulo closes the outline: of five points, index 4 joins back to index 0.
    for (size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()], color);
}

void DebugDrawingUtils::Triangle(const engine::Color& color, const glm::vec3& a, const glm::vec3& b,
                                 const glm::vec3& c) const {
    Line(a, b, color);
    Line(b, c, color);
    Line(c, a, color);
}

}  // namespace plyfold::devtools
