#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The engine's own random values, a source separate from the game's shared generator
// (plyfold::RandomUtil): some effects and placements draw from here. Seeded from the clock at
// first use; SetSeed makes runs repeatable. Main thread only.
class EngineRandom {
public:
    static void SetSeed(uint64_t seed);

    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [minimum, maximum], both ends included.
    static float Range(float minimum, float maximum);
    // Uniform in [minimum, maximum); minimum when maximum is not above it.
    static int Range(int minimum, int maximum);
    // A uniform point inside the unit sphere / the unit circle.
    static glm::vec3 InsideUnitSphere();
    static glm::vec2 InsideUnitCircle();
};

}  // namespace engine
