/*
 * Builds icon outlines as plain lists of corner points, with y pointing down. Each function is
 * stateless and returns a new Polygon, so shapes can be chained: build one, then pass it through
 * Rotate, Translate or Place. Curves are sampled by angle through Dir, where 0 degrees is right,
 * 90 is down and -90 is up. Closed outlines do not repeat their first point at the end.
 */
#include "spritegen/VectorShapes.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace plyfold::spritegen {
namespace {

glm::vec2 Dir(float degrees) {
    const float r = glm::radians(degrees);
    return {std::cos(r), std::sin(r)};
}

}  // namespace

Polygon VectorShapes::Rect(glm::vec2 min, glm::vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

// The radius is capped at half the shorter side, so a 10 by 4 box asked for 5 gets 2. min must not
// exceed max, and cornerSegments must be at least 1 because it is a divisor.
Polygon VectorShapes::RoundedRect(glm::vec2 min, glm::vec2 max, float radius, int cornerSegments) {
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (radius <= 0.0f) return Rect(min, max);
    Polygon out;
    // Centres start at the top right and go clockwise on screen, matching the quarter turn that
    // begins at -90 degrees for c = 0; reordering them would cross the outline.
    const glm::vec2 centres[4] = {{max.x - radius, min.y + radius}, {max.x - radius, max.y - radius},
                                  {min.x + radius, max.y - radius}, {min.x + radius, min.y + radius}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= cornerSegments; ++i)
            out.push_back(centres[c] + radius * Dir(-90.0f + 90.0f * static_cast<float>(c) +
                                                     90.0f * static_cast<float>(i) / static_cast<float>(cornerSegments)));
    return out;
}

Polygon VectorShapes::Ellipse(glm::vec2 centre, glm::vec2 radii, int segments, float startDegrees) {
    Polygon out;
    for (int i = 0; i < segments; ++i) {
        const glm::vec2 d = Dir(startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(segments));
        out.push_back(centre + d * radii);
    }
    return out;
}

Polygon VectorShapes::Regular(glm::vec2 centre, float radius, int corners, float turnDegrees) {
    return Ellipse(centre, {radius, radius}, corners, -90.0f + turnDegrees);
}

// Even steps use the outer radius and odd ones the inner, so 5 points give 10 corners 36 degrees
// apart.
Polygon VectorShapes::Star(glm::vec2 centre, float outer, float inner, int points) {
    Polygon out;
    for (int i = 0; i < points * 2; ++i)
        out.push_back(centre + (i % 2 ? inner : outer) * Dir(-90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    return out;
}

Polygon VectorShapes::Heart(glm::vec2 centre, float width, float height) {
    // The classic parametric heart, flipped for y down and fitted to the box.
    Polygon out;
    const int n = 48;
    for (int i = 0; i < n; ++i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The raw curve spans 32 across and about 29 down, from -17 to 12; adding 2.5 centres it.
        // At t = pi, y is -17, which lands the tip at half the height below the centre.
        out.push_back(centre + glm::vec2(x / 32.0f * width, -(y + 2.5f) / 29.0f * height));
    }
    return out;
}

Polygon VectorShapes::Bar(glm::vec2 a, glm::vec2 b, float width) {
    glm::vec2 d = b - a;
    const float len = glm::length(d);
    // Coincident ends have no direction to divide by, so the result is empty.
    if (len <= 0.0f) return {};
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
    return {a + n, b + n, b - n, a - n};
}

Polygon VectorShapes::Arc(glm::vec2 centre, float outer, float inner, float startDegrees, float endDegrees, int segments) {
    Polygon out;
    for (int i = 0; i <= segments; ++i)
        out.push_back(centre + outer * Dir(startDegrees + (endDegrees - startDegrees) * static_cast<float>(i) / static_cast<float>(segments)));
    // The inner edge runs backwards to make one loop without crossing itself.
    for (int i = segments; i >= 0; --i)
        out.push_back(centre + inner * Dir(startDegrees + (endDegrees - startDegrees) * static_cast<float>(i) / static_cast<float>(segments)));
    return out;
}

Polygon VectorShapes::Rotate(const Polygon& polygon, glm::vec2 pivot, float degrees) {
    const glm::vec2 d = Dir(degrees);
    Polygon out;
    for (const glm::vec2& p : polygon) {
        const glm::vec2 q = p - pivot;
        // Positive angles turn clockwise on screen: at 90 degrees, an offset of (1, 0) becomes (0,
        // 1).
        out.push_back(pivot + glm::vec2(q.x * d.x - q.y * d.y, q.x * d.y + q.y * d.x));
    }
    return out;
}

Polygon VectorShapes::Translate(const Polygon& polygon, glm::vec2 offset) {
    Polygon out;
    for (const glm::vec2& p : polygon) out.push_back(p + offset);
    return out;
}

Polygon VectorShapes::Place(const Polygon& polygon, glm::vec2 origin, glm::vec2 size) {
    Polygon out;
    for (const glm::vec2& p : polygon) out.push_back(origin + p * size);
    return out;
}

}  // namespace plyfold::spritegen
