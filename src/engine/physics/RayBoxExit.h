#pragma once

#include "engine/core/Ray.h"
#include "engine/render/Bounds.h"

#include <algorithm>
#include <limits>

namespace engine {

// How far along the ray it leaves the box, or a negative value when it never is inside it.
// Bullet walks its trees over finite segments; this ends them where nothing can lie beyond.
inline float RayBoxExit(const Ray& ray, const Bounds& box) {
    if (box.IsEmpty()) return -1.0f;
    float t0 = 0.0f, t1 = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (ray.direction[i] == 0.0f) {
            if (ray.origin[i] < box.min()[i] || ray.origin[i] > box.max()[i]) return -1.0f;
            continue;
        }
        float a = (box.min()[i] - ray.origin[i]) / ray.direction[i];
        float b = (box.max()[i] - ray.origin[i]) / ray.direction[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return -1.0f;
    }
    return t1;
}

}  // namespace engine
