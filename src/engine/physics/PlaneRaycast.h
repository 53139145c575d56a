#pragma once

#include "engine/core/Ray.h"

namespace engine {

// Where the line of the ray crosses the plane: `enter` is the signed distance along the ray
// (negative when the plane lies behind the origin, 0 when the ray runs parallel to it), given
// whether or not the ray counts as hitting. True only for a crossing in front of the origin.
// Ground projections use the signed distance even when the plane is behind the camera.
bool PlaneRaycast(const Plane& plane, const Ray& ray, float& enter);

}  // namespace engine
