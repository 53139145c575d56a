#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/particles/ParticleCurve.h"
#include "engine/particles/ParticleGradient.h"
#include "engine/particles/ParticleRange.h"
#include "engine/ui/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Local: particles move with the system's transform. World: once emitted they stay where the
// world put them, so a moving emitter leaves a trail.
enum class ParticleSimulationSpace { Local, World };
// Sphere: from inside a ball, outwards. Cone: from a disc at the emitter, along +z spread by the
// angle. Box: from inside a box, along +z.
enum class ParticleShapeType { Sphere, Cone, Box };

// The settings of one particle system, as content stores them (a ".particles" file, or inline
// in a scene object's component). Values from content are untrusted: Sanitize replaces what is
// out of range before anything runs on it.
struct ParticleMainModule {
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    Color startColor;
    // Times the world's gravity (9.81 down).
    float gravityModifier = 0;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    // The play rate: simulated seconds per second of the game's (scaled) time.
    float simulationSpeed = 1;
    bool playOnAwake = true;
    int maxParticles = 1000;
    // 0: each system draws its own seed; else every play of the system repeats the same run.
    uint32_t randomSeed = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("duration", duration);
        v.Field("looping", looping);
        v.Field("startLifetime", startLifetime);
        v.Field("startSpeed", startSpeed);
        v.Field("startSize", startSize);
        v.Field("startColor", startColor);
        v.Field("gravityModifier", gravityModifier);
        v.Field("simulationSpace", simulationSpace);
        v.Field("simulationSpeed", simulationSpeed);
        v.Field("playOnAwake", playOnAwake);
        v.Field("maxParticles", maxParticles);
        v.Field("randomSeed", randomSeed);
    }
};

// `count` particles at `time` into the cycle, repeated `cycles` times `interval` seconds apart.
struct ParticleBurst {
    float time = 0;
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;

    template <class V>
    void Fields(V& v) {
        v.Field("time", time);
        v.Field("count", count);
        v.Field("cycles", cycles);
        v.Field("interval", interval);
    }
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    template <class V>
    void Fields(V& v) {
        v.Field("enabled", enabled);
        v.Field("rateOverTime", rateOverTime);
        v.Field("bursts", bursts);
    }
};

struct ParticleBoxSize {
    float x = 1;
    float y = 1;
    float z = 1;

    template <class V>
    void Fields(V& v) {
        v.Field("x", x);
        v.Field("y", y);
        v.Field("z", z);
    }
};

struct ParticleShapeModule {
    bool enabled = true;  // off: every particle starts at the emitter and moves along +z
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1;
    // 0: from the surface (the sphere's shell, the disc's rim) only; 1: from the whole volume.
    float radiusThickness = 1;
    float angle = 25;  // the cone's half angle, degrees
    ParticleBoxSize boxSize;

    template <class V>
    void Fields(V& v) {
        v.Field("enabled", enabled);
        v.Field("type", type);
        v.Field("radius", radius);
        v.Field("radiusThickness", radiusThickness);
        v.Field("angle", angle);
        v.Field("boxSize", boxSize);
    }
};

struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    ParticleCurve size;  // times the start size

    template <class V>
    void Fields(V& v) {
        v.Field("enabled", enabled);
        v.Field("size", size);
    }
};

struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    ParticleGradient color;  // times the start colour

    template <class V>
    void Fields(V& v) {
        v.Field("enabled", enabled);
        v.Field("color", color);
    }
};

// Particles strike the colliders of the collision world on the given layers: each hit is told to
// the system's collision listeners (the painting tools paint where powder lands), and the
// particle bounces back with `bounce` of its speed and loses `lifetimeLoss` of its lifetime (1:
// it dies where it struck). Triggers are passed through.
struct ParticleCollisionModule {
    bool enabled = false;
    int collidesWith = -1;  // layer mask
    float bounce = 0;
    float lifetimeLoss = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("enabled", enabled);
        v.Field("collidesWith", collidesWith);
        v.Field("bounce", bounce);
        v.Field("lifetimeLoss", lifetimeLoss);
    }
};

struct ParticleSettings {
    // Above this a definition is refused down to it: every particle costs memory and four
    // vertices per camera each frame.
    static constexpr int kMaxParticlesLimit = 100000;

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleSizeOverLifetimeModule sizeOverLifetime;
    ParticleColorOverLifetimeModule colorOverLifetime;
    ParticleCollisionModule collision;

    // Replaces every value that is out of range (not finite, negative where it may not be,
    // beyond the limits) by its default or nearest allowed value; returns one line per change.
    std::vector<std::string> Sanitize();

    template <class V>
    void Fields(V& v) {
        v.Field("main", main);
        v.Field("emission", emission);
        v.Field("shape", shape);
        v.Field("sizeOverLifetime", sizeOverLifetime);
        v.Field("colorOverLifetime", colorOverLifetime);
        v.Field("collision", collision);
    }
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::ParticleSimulationSpace, Local, World)
ENGINE_DESCRIBE_ENUM(engine::ParticleShapeType, Sphere, Cone, Box)
