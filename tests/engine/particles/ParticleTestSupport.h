#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace particle_test {

// Frames of 1/64 s: every time and rate sum in the tests is exact in binary, so counts of
// particles come out exactly.
constexpr double kFrame = 1.0 / 64.0;

// Settings that make counting easy: long-lived, motionless particles from one point.
inline engine::ParticleSettings Still() {
    engine::ParticleSettings s;
    s.main.duration = 2;
    s.main.looping = true;
    s.main.startLifetime = 100.0f;
    s.main.startSpeed = 0.0f;
    s.main.startSize = 1.0f;
    s.main.randomSeed = 7;
    s.emission.rateOverTime = 0;
    s.shape.enabled = false;
    return s;
}

// A system that starts playing when its object becomes active, with `settings` from the start.
inline engine::ParticleSystem* MakeSystem(const engine::ParticleSettings& settings, engine::Transform* parent = nullptr,
                                          const std::string& name = "Particles") {
    engine::ParticleTypes::Register();
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    if (parent) go->transform().SetParent(parent, false);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->SetSettings(settings);
    go->SetActive(true);
    return ps;
}

}  // namespace particle_test
