#pragma once

#include <glm/glm.hpp>

namespace plyfold {

// Four floats as the special-paint record stores them; a 4-vector (x = r ... w = a) either way.
struct f4 {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    f4() = default;
    f4(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit f4(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    operator glm::vec4() const { return {r, g, b, a}; }

    friend bool operator==(const f4&, const f4&) = default;
};

}  // namespace plyfold
