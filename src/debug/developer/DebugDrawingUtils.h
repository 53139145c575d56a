#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Color.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <vector>

namespace plyfold::devtools {

// Wire shapes made of single lines, for a developer who wants to see positions, ranges and
// areas in the world: lines, arcs, sectors, a cylinder, a cross, a rectangle, a closed polygon
// and a triangle. Planar shapes are given on the ground plane XZ (angle 0 along +Z, growing
// towards +X, in radians) and one global switch turns them onto the plane XY. Each instance
// sends its lines to one of the engine's two line back-ends: `Debug()` to the timed debug lines
// (visible for `duration` seconds), `Gizmos()` to the gizmo lines of the frame being made, in
// the gizmo colour. Nothing in the game calls it.
class DebugDrawingUtils {
public:
    enum class PlaneMode { XZ = 0, XY = 1 };

    static DebugDrawingUtils& Debug();
    static DebugDrawingUtils& Gizmos();
    // The plane of the planar shapes, for every instance.
    static inline PlaneMode planeMode = PlaneMode::XZ;
    // Columns (1,0,0,0), (0,0,1,0), (0,1,0,0), (0,0,0,1): swaps Y and Z.
    static const glm::mat4 XZ2XY_Matrix;

    explicit DebugDrawingUtils(bool gizmos) : gizmos(gizmos) {}

    const bool gizmos;
    float duration = 2.0f;
    // Applied to both ends of every line before it is drawn.
    glm::mat4 matrix{1.0f};

    // A point given on XZ, on the plane of planeMode.
    static glm::vec3 GetPointOnPlane(const glm::vec3& point);
    // Gizmo instance only: makes `color` the gizmo colour when it is not already.
    void SetColor(const engine::Color& color) const;

    void Line(const glm::vec3& a, const glm::vec3& b, const engine::Color& color) const;
    // An arc of 40 segments; a full circle with the default angles. An end angle below the start
    // draws from the start lowered by whole turns, the long way round.
    void CircleXZ(const glm::vec3& center, float radius, const engine::Color& color, float startAngle = 0.0f,
                  float endAngle = glm::two_pi<float>()) const;
    // The arc and its two edges from the centre.
    void SectorXZ(const glm::vec3& center, float radius, const engine::Color& color, float startAngle = 0.0f,
                  float endAngle = glm::two_pi<float>()) const;
    // A ring sector: outer and inner arcs and the two radial edges between them.
    void SectorXZ(const glm::vec3& center, float outerRadius, float innerRadius, const engine::Color& color,
                  float startAngle = 0.0f, float endAngle = glm::two_pi<float>()) const;
    // A wire cylinder standing on `position` along `up`: its bottom circle and, when it has a
    // height, its top circle and four lines between them. Leaves `matrix` at identity.
    void Cylinder(const glm::vec3& position, const glm::vec3& up, float height, float radius,
                  const engine::Color& color);
    // Two crossing lines of length `size` centred on `position`, on the plane of planeMode.
    void CrossXZ(const glm::vec3& position, const engine::Color& color, float size = 1.0f) const;
    // The rectangle's outline on XZ (its y becomes z), whatever planeMode says.
    void Rect(const engine::Rect& rect, const engine::Color& color) const;
    // The closed polygon through the points in order; fewer than three draw nothing.
    void DrawQuad(const std::vector<glm::vec3>& points, const engine::Color& color) const;
    void Triangle(const engine::Color& color, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) const;

private:
    // The point at `angle` on the circle of `radius`, on the plane, offset by `center`.
    static glm::vec3 ArcPoint(const glm::vec3& center, float radius, float angle);
    // Lowers startAngle by whole turns until it is not above endAngle; false when either angle
    // is not a finite number (nothing is drawn then).
    static bool LowerStart(float& startAngle, float endAngle);
    void Arc(const glm::vec3& center, float radius, const engine::Color& color, float startAngle, float endAngle) const;
};

}  // namespace plyfold::devtools
