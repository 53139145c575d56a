/*
 * Draws every value from one Mersenne Twister, so each call that draws shifts what later calls
 * return.
 */
#include "engine/core/EngineRandom.h"

#include <chrono>
#include <random>

namespace engine {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

// Uniform in [-1, 1].
float Signed() { return EngineRandom::Value() * 2.0f - 1.0f; }

}  // namespace

// Only the low 32 bits of the seed count.
void EngineRandom::SetSeed(uint64_t seed) { Generator().seed(static_cast<std::mt19937::result_type>(seed)); }

float EngineRandom::Value() {
    return static_cast<float>(static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max()));
}

float EngineRandom::Range(float minimum, float maximum) { return minimum + (maximum - minimum) * Value(); }

int EngineRandom::Range(int minimum, int maximum) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maximum <= minimum) return minimum;
    // Widened first: the span of the full int range does not fit an int.
    const auto span = static_cast<double>(static_cast<int64_t>(maximum) - minimum);
    const double draw = static_cast<double>(Generator()()) * 0x1.0p-32;  // [0, 1)
    return static_cast<int>(minimum + static_cast<int64_t>(draw * span));
}

glm::vec3 EngineRandom::InsideUnitSphere() {
    // Redraws points of the enclosing cube until one falls inside, which keeps the density even
    // but makes the number of draws vary.
    while (true) {
        glm::vec3 p(Signed(), Signed(), Signed());
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec2 EngineRandom::InsideUnitCircle() {
    while (true) {
        glm::vec2 p(Signed(), Signed());
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace engine
