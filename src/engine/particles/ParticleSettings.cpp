/*
 * Brings a particle system's settings into the ranges stated here, whatever content supplied. Each
 * setting is tested on its own; a bad one is replaced by a default or the nearest limit, or its
 * list is shortened or dropped, and a message is added to the returned list. Curves and gradients
 * repair themselves and append to the same list.
 */
#include "engine/particles/ParticleSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Formats a number for messages. NaN and infinities are spelled out because printf's text for them
// varies between platforms; %g keeps six significant digits, so 1000000 reads as "1e+06".
std::string Num(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Keeps `value` when ok(value), else sets `fallback` and reports it.
template <class T, class Ok>
void Check(T& value, Ok ok, T fallback, const char* name, std::vector<std::string>& problems) {
    if (ok(value)) return;
    // Built before the assignment, while the rejected value is still there to be shown.
    problems.push_back(std::string(name) + " " + Num(static_cast<double>(value)) + " is out of range; using " +
                       Num(static_cast<double>(fallback)));
    value = fallback;
}

// Tests both ends against [lo, hi], limits included. One bad end replaces the whole range: a start
// size of [-1, 5] becomes the constant 1, not [0, 5].
void CheckRange(ParticleRange& r, float lo, float hi, ParticleRange fallback, const char* name,
                std::vector<std::string>& problems) {
    auto ok = [&](float v) { return std::isfinite(v) && v >= lo && v <= hi; };
    if (!ok(r.min) || !ok(r.max)) {
        // Only the fallback's min is printed, which is enough as long as callers pass a constant.
        problems.push_back(std::string(name) + " [" + Num(r.min) + ", " + Num(r.max) + "] is out of range; using " +
                           Num(fallback.min));
        r = fallback;
        return;
    }
    // Ends in the wrong order are swapped without a message, so [5, 2] becomes [2, 5] and the
    // problem list stays as it was.
    if (r.min > r.max) std::swap(r.min, r.max);
}

}  // namespace

// Changes the settings in place and returns one message per reported repair; the list is empty
// when there was nothing to report.
std::vector<std::string> ParticleSettings::Sanitize() {
    std::vector<std::string> p;
    auto finite = [](float v) { return std::isfinite(v); };
    auto nonNegative = [](float v) { return std::isfinite(v) && v >= 0; };
    constexpr float kBig = 1e6f;  // no particle needs more; beyond it motion and bounds lose precision

    Check(main.duration, [](float v) { return std::isfinite(v) && v >= 0.01f && v <= 1e5f; }, 5.0f, "main.duration", p);
    // The lower limit is above zero, so a sampled lifetime can be divided by when a particle's age
    // is normalised.
    CheckRange(main.startLifetime, 1e-4f, 1e5f, ParticleRange(5.0f), "main.startLifetime", p);
    CheckRange(main.startSpeed, -kBig, kBig, ParticleRange(5.0f), "main.startSpeed", p);
    CheckRange(main.startSize, 0.0f, kBig, ParticleRange(1.0f), "main.startSize", p);
    if (!SanitizeParticleColor(main.startColor)) p.push_back("main.startColor: channels were clamped to [0, 1]");
    Check(main.gravityModifier, [&](float v) { return finite(v) && std::abs(v) <= 1e4f; }, 0.0f, "main.gravityModifier", p);
    // Zero is accepted, so a system may be set to stand still.
    Check(main.simulationSpeed, [](float v) { return std::isfinite(v) && v >= 0 && v <= 100; }, 1.0f,
          "main.simulationSpeed", p);
    // An enum variable can hold a number that matches none of its named values, so both are tested
    // explicitly.
    if (main.simulationSpace != ParticleSimulationSpace::Local && main.simulationSpace != ParticleSimulationSpace::World) {
        p.push_back("main.simulationSpace is not Local or World; using Local");
        main.simulationSpace = ParticleSimulationSpace::Local;
    }
    // A count goes to the nearest limit instead of a default: -5 becomes 0, and one above the
    // limit becomes the limit.
    if (main.maxParticles < 0) {
        p.push_back("main.maxParticles " + std::to_string(main.maxParticles) + " is negative; using 0");
        main.maxParticles = 0;
    } else if (main.maxParticles > kMaxParticlesLimit) {
        p.push_back("main.maxParticles " + std::to_string(main.maxParticles) + " is above the limit; using " +
                    std::to_string(kMaxParticlesLimit));
        main.maxParticles = kMaxParticlesLimit;
    }

    Check(emission.rateOverTime, [&](float v) { return nonNegative(v) && v <= kBig; }, 10.0f, "emission.rateOverTime", p);
    constexpr size_t kMaxBursts = 32;
    // Shortened before the loop, so bursts that are dropped add no messages of their own.
    if (emission.bursts.size() > kMaxBursts) {
        p.push_back("emission.bursts: only the first " + std::to_string(kMaxBursts) + " are kept");
        emission.bursts.resize(kMaxBursts);
    }
    for (ParticleBurst& b : emission.bursts) {
        Check(b.time, [](float v) { return std::isfinite(v) && v >= 0 && v <= 1e5f; }, 0.0f, "emission.bursts.time", p);
        Check(b.count, [](int v) { return v >= 0 && v <= kMaxParticlesLimit; }, 0, "emission.bursts.count", p);
        // Has no upper limit, unlike the count.
        Check(b.cycles, [](int v) { return v >= 1; }, 1, "emission.bursts.cycles", p);
        // Checked even for a burst with a single cycle; the minimum keeps the time between cycles
        // above zero.
        Check(b.interval, [](float v) { return std::isfinite(v) && v >= 1e-4f && v <= 1e5f; }, 0.01f,
              "emission.bursts.interval", p);
    }

    if (shape.type != ParticleShapeType::Sphere && shape.type != ParticleShapeType::Cone && shape.type != ParticleShapeType::Box) {
        p.push_back("shape.type is not Sphere, Cone or Box; using Cone");
        shape.type = ParticleShapeType::Cone;
    }
    Check(shape.radius, [&](float v) { return nonNegative(v) && v <= kBig; }, 1.0f, "shape.radius", p);
    Check(shape.radiusThickness, [](float v) { return std::isfinite(v) && v >= 0 && v <= 1; }, 1.0f,
          "shape.radiusThickness", p);
    // The upper limit is excluded, as a cone's tangent has no finite value at 90 degrees: 89.9 is
    // kept, 90 becomes 25.
    Check(shape.angle, [](float v) { return std::isfinite(v) && v >= 0 && v < 90; }, 25.0f, "shape.angle", p);
    Check(shape.boxSize.x, [&](float v) { return nonNegative(v) && v <= kBig; }, 1.0f, "shape.boxSize.x", p);
    Check(shape.boxSize.y, [&](float v) { return nonNegative(v) && v <= kBig; }, 1.0f, "shape.boxSize.y", p);
    Check(shape.boxSize.z, [&](float v) { return nonNegative(v) && v <= kBig; }, 1.0f, "shape.boxSize.z", p);

    // Runs before the value test below, which NaN would pass because both of its comparisons are
    // false for NaN.
    sizeOverLifetime.size.Sanitize("sizeOverLifetime.size", p);
    for (const auto& k : sizeOverLifetime.size.keys())
        if (k.value < 0 || k.value > kBig) {
            p.push_back("sizeOverLifetime.size: values outside [0, 1000000]; the curve is dropped");
            // One bad value drops every key, and an empty curve evaluates to 1, so particles keep
            // their start size. The assignment replaces the list being looped over, so the loop
            // must end right after it.
            sizeOverLifetime.size = ParticleCurve();
            break;
        }
    // Needs no value test afterwards, since the gradient clamps its own channels.
    colorOverLifetime.color.Sanitize("colorOverLifetime.color", p);
    // Values above 1 are allowed, up to 2.
    Check(collision.bounce, [](float v) { return std::isfinite(v) && v >= 0 && v <= 2; }, 0.0f, "collision.bounce", p);
    Check(collision.lifetimeLoss, [](float v) { return std::isfinite(v) && v >= 0 && v <= 1; }, 0.0f,
          "collision.lifetimeLoss", p);
    return p;
}

}  // namespace engine
