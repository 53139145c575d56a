#pragma once

#include "spritegen/CoverageMask.h"

#include <glm/vec2.hpp>

namespace plyfold::spritegen {

// Outlines for icons, in whatever units the caller draws in (the catalogue uses a unit square,
// y down). Curves are polygons with enough corners to read as curves at icon sizes; paper is
// cut with straight edges anyway.
class VectorShapes {
public:
    static Polygon Rect(glm::vec2 min, glm::vec2 max);
    static Polygon RoundedRect(glm::vec2 min, glm::vec2 max, float radius, int cornerSegments = 6);
    static Polygon Ellipse(glm::vec2 centre, glm::vec2 radii, int segments = 40, float startDegrees = 0.0f);
    static Polygon Circle(glm::vec2 centre, float radius, int segments = 40) { return Ellipse(centre, {radius, radius}, segments); }
    // A regular polygon with its first corner straight up.
    static Polygon Regular(glm::vec2 centre, float radius, int corners, float turnDegrees = 0.0f);
    static Polygon Star(glm::vec2 centre, float outer, float inner, int points);
    // A heart of that width and height, its dip at the top centre.
    static Polygon Heart(glm::vec2 centre, float width, float height);
    // A band of width `width` along the segment from a to b.
    static Polygon Bar(glm::vec2 a, glm::vec2 b, float width);
    // A ring sector from startDegrees to endDegrees (0 is right, clockwise with y down).
    static Polygon Arc(glm::vec2 centre, float outer, float inner, float startDegrees, float endDegrees, int segments = 24);
    // Turned by `degrees` about `pivot`.
    static Polygon Rotate(const Polygon& polygon, glm::vec2 pivot, float degrees);
    static Polygon Translate(const Polygon& polygon, glm::vec2 offset);
    // Every point mapped from the unit square to the rectangle (origin, origin + size).
    static Polygon Place(const Polygon& polygon, glm::vec2 origin, glm::vec2 size);
};

}  // namespace plyfold::spritegen
