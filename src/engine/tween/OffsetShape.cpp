/*
 * Builds and samples offset curves that begin and end at zero. Punch stores only the parameters of
 * a fading sine, while Shake draws all its random points up front, so At uses no randomness and
 * repeats exactly for the same fraction.
 */
#include "engine/tween/OffsetShape.h"

#include "engine/core/EngineRandom.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {
constexpr float kPi = 3.14159265358979323846f;

// `v` with the components that do not move zeroed, made unit length; none when nothing is left.
bool MaskedUnit(glm::vec3 v, const glm::vec3& strength, glm::vec3& out) {
    for (int i = 0; i < 3; ++i)
        if (strength[i] == 0.0f) v[i] = 0.0f;
    float len = glm::length(v);
    // Too short to divide by. `out` is left untouched here, and Shake relies on that to keep its
    // previous direction.
    if (len < 1e-6f) return false;
    out = v / len;
    return true;
}

// A draw can fail when it lies almost wholly along masked axes, hence the retries. A strength of
// zero on all axes fails each time and ends as the zero vector.
glm::vec3 RandomDirection(const glm::vec3& strength) {
    glm::vec3 dir;
    for (int attempt = 0; attempt < 16; ++attempt)
        if (MaskedUnit(EngineRandom::InsideUnitSphere(), strength, dir)) return dir;
    // A degenerate draw: the first axis that moves.
    for (int i = 0; i < 3; ++i)
        if (strength[i] != 0.0f) {
            glm::vec3 axis(0.0f);
            axis[i] = 1.0f;
            return axis;
        }
    return glm::vec3(0.0f);
}
}  // namespace

// Negative inputs count as 0 and the result is at least 1: vibrato 10 over 0.5 s gives 5, over
// 0.04 s it rounds to 0 and becomes 1.
int OffsetShape::Count(double duration, int vibrato) {
    return std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0, duration))));
}

OffsetShape OffsetShape::Punch(const glm::vec3& punch, double duration, int vibrato, float elasticity) {
    OffsetShape s;
    s.punch_ = true;
    s.vector_ = punch;
    s.swings_ = Count(duration, vibrato);
    s.elasticity_ = std::clamp(elasticity, 0.0f, 1.0f);
    return s;
}

OffsetShape OffsetShape::Shake(const glm::vec3& strength, double duration, int vibrato, float randomness,
                               bool fadeOut) {
    OffsetShape s;
    s.punch_ = false;
    s.vector_ = strength;
    const int n = Count(duration, vibrato);
    const float spread = glm::radians(std::clamp(randomness, 0.0f, 180.0f));
    s.points_.reserve(static_cast<size_t>(n));
    glm::vec3 dir = RandomDirection(strength);
    for (int k = 0; k < n; ++k) {
        if (k > 0) {
            // Away from the previous point, turned about an axis across the direction.
            glm::vec3 back = -dir;
            glm::vec3 axis = glm::cross(back, RandomDirection(strength));
            float angle = EngineRandom::Range(-spread, spread);
            // Parallel vectors give no axis to normalize, so the turn is skipped. With a single
            // moving axis this is the normal case, and the points simply alternate sides.
            if (glm::length(axis) > 1e-6f) back = glm::angleAxis(angle, glm::normalize(axis)) * back;
            // The turn can bring back masked components, so they are cleared again; if nothing
            // remains, the direction is plainly reversed.
            if (!MaskedUnit(back, strength, dir)) dir = -dir;
        }
        // With 4 points the amplitudes are 1, 0.75, 0.5 and 0.25; At supplies the closing zero.
        float amplitude = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(n) : 1.0f;
        s.points_.push_back(dir * strength * amplitude);
    }
    return s;
}

glm::vec3 OffsetShape::At(float u) const {
    u = std::clamp(u, 0.0f, 1.0f);
    if (punch_) {
        // Each swing is half a sine wave. With 3 swings and elasticity 0.5, u = 0.5 gives wave -1,
        // scaled to -0.5, and an offset of -0.25 times the vector.
        float wave = std::sin(kPi * static_cast<float>(swings_) * u);
        if (wave < 0.0f) wave *= elasticity_;
        return vector_ * ((1.0f - u) * wave);
    }
    // Points at equal steps between a zero at each end.
    const int n = static_cast<int>(points_.size());
    // n points make n + 1 segments: with 4 points, u = 0.5 gives x = 2.5, halfway between the
    // second and third points. The cap on `i` lets u = 1 end the last segment.
    float x = u * static_cast<float>(n + 1);
    int i = std::min(static_cast<int>(x), n);
    float f = x - static_cast<float>(i);
    glm::vec3 a = i == 0 ? glm::vec3(0.0f) : points_[static_cast<size_t>(i - 1)];
    glm::vec3 b = i < n ? points_[static_cast<size_t>(i)] : glm::vec3(0.0f);
    return a + (b - a) * f;
}

}  // namespace engine::detail
