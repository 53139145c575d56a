#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine::detail {

// The offset curve of punches and shakes over a fraction u of the tween in [0, 1]: it starts
// and ends at zero, so the animated value comes back to where it began.
//
// Punch: swings along the punch vector, the first one outwards, the swings back scaled by the
// elasticity, all fading linearly to nothing. Shake: random points, each in a direction turned
// from the opposite of the previous one by up to `randomness` degrees, joined by straight lines
// and (with fade-out) shrinking towards the end; a component of zero strength never moves.
// The vibrato counts swings or points per second of the tween.
class OffsetShape {
public:
    static OffsetShape Punch(const glm::vec3& punch, double duration, int vibrato, float elasticity);
    // Draws its points from EngineRandom now, so a seeded generator gives the same shake.
    static OffsetShape Shake(const glm::vec3& strength, double duration, int vibrato, float randomness,
                             bool fadeOut);

    glm::vec3 At(float u) const;

private:
    static int Count(double duration, int vibrato);

    bool punch_ = true;
    glm::vec3 vector_{0.0f};
    int swings_ = 1;
    float elasticity_ = 1;
    std::vector<glm::vec3> points_;
};

}  // namespace engine::detail
