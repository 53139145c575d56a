// Arbitrary bytes as a particle definition file. A bad file must be refused or repaired, never
// crash; whatever loads must hold only values in range (a second repair finds nothing), and a
// system running on it for a few frames must keep its particle limit and finite positions.
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemDefinition.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

void Check(bool sound) {
    if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);  // repaired values are logged; keep the runs quiet and fast
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* engineInstance = new engine::Engine();
    static engine::ParticleSystem* system = engine::GameObject::Create("fuzz")->AddComponent<engine::ParticleSystem>();
    auto definition = engine::ParticleSystemDefinition::Load(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!definition) return 0;
    engine::ParticleSettings settings = definition->settings();
    Check(settings.Sanitize().empty());
    system->SetSettings(settings);
    system->Play();
    engineInstance->StepFrames(3, 1.0 / 30.0);
    Check(system->particleCount() <= settings.main.maxParticles);
    for (const auto& p : system->particles()) Check(std::isfinite(p.position.x + p.position.y + p.position.z));
    system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    engineInstance->Step(1.0 / 30.0);
    return 0;
}
