// 50 particle systems of 200 live particles each (10,000 particles) through one frame: the
// engine's update (emission, ageing, motion with gravity, bounds) and the drawing of every system
// as camera-facing quads into one pass's draw list (40,000 vertices, 50 draws). Reports the time
// per frame and the particles and draws of the frame.
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace {

using namespace engine;

constexpr int kSystems = 50;
constexpr int kParticles = 200;

// Needs a living Engine, since the objects are created in its scene. The returned pointers are not
// owned and are good only as long as that engine.
std::vector<ParticleSystemRenderer*> Populate(const std::shared_ptr<Material>& material) {
    ParticleTypes::Register();
    std::vector<ParticleSystemRenderer*> out;
    for (int i = 0; i < kSystems; ++i) {
        auto* go = GameObject::Create("effect");
        // Kept inactive until the settings and the renderer are in place, so no system starts with
        // default values.
        go->SetActive(false);
        // A grid of ten columns and five rows, 3 units apart: i = 23 stands at x = 9, z = 6.
        go->transform().set_position({static_cast<float>(i % 10) * 3.0f, 0.0f, static_cast<float>(i / 10) * 3.0f});
        auto* ps = go->AddComponent<ParticleSystem>();
        ParticleSettings s;
        s.main.looping = true;
        s.main.startLifetime = ParticleRange(1.9f, 2.1f);
        s.main.startSpeed = ParticleRange(1.0f, 3.0f);
        s.main.startSize = ParticleRange(0.1f, 0.3f);
        s.main.gravityModifier = 0.3f;
        // Alternating spaces, combined with a sphere for every third system, give a mix that
        // repeats every six systems.
        s.main.simulationSpace = i % 2 ? ParticleSimulationSpace::World : ParticleSimulationSpace::Local;
        s.main.maxParticles = kParticles;
        // 150 per second over a life of about 2 s would keep 300 alive; the limit of 200 is
        // reached after about 1.3 s.
        s.emission.rateOverTime = 150;  // more than the limit lets live: always full
        s.shape.type = i % 3 == 0 ? ParticleShapeType::Sphere : ParticleShapeType::Cone;
        s.sizeOverLifetime.enabled = true;
        s.sizeOverLifetime.size = ParticleCurve({{0, 0.2f}, {0.3f, 1}, {1, 0}});
        s.colorOverLifetime.enabled = true;
        s.colorOverLifetime.color = ParticleGradient({{0, {1, 1, 1, 0}}, {0.2f, {1, 0.8f, 0.4f, 1}}, {1, {1, 1, 1, 0}}});
        ps->SetSettings(s);
        auto* r = go->AddComponent<ParticleSystemRenderer>();
        r->set_sharedMaterial(material);
        go->SetActive(true);
        out.push_back(r);
    }
    return out;
}

CameraView View() {
    CameraView v;
    // x = 13.5 is the middle of columns 0 to 27 and z = 6 the middle of rows 0 to 12, so the
    // camera looks at the centre of the grid.
    glm::vec3 eye(13.5f, 10.0f, -15.0f), at(13.5f, 0.0f, 6.0f);
    v.view = glm::lookAt(eye, at, glm::vec3(0, 1, 0));
    v.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
    // The view must stand on the right, because it is applied to a point first.
    v.viewProjection = v.projection * v.view;
    v.position = eye;
    v.forward = glm::normalize(at - eye);
    return v;
}

void BM_Particles_UpdateAndCollect(benchmark::State& state) {
    Engine engine;
    auto material = std::make_shared<Material>(Shader::Find("Engine/Sprite"));
    auto renderers = Populate(material);
    // Three seconds also exceed the longest life of 2.1 s, so by then particles are dying and
    // being replaced as in steady running.
    engine.StepFor(3.0);  // every system full
    DrawList list;
    const CameraView view = View();
    int particles = 0;
    size_t draws = 0, vertices = 0;
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
        // The same list serves every frame; without the reset, draws and vertices would pile up
        // from one iteration to the next.
        list.Reset(view, nullptr);
        // Restarted per frame, so the counter shows the last frame's particles and not a sum over
        // the run.
        particles = 0;
        for (ParticleSystemRenderer* r : renderers) {
            list.BeginRenderer(r);
            r->CollectDraws(list);
            particles += r->system()->particleCount();
        }
        draws = list.items().size();
        vertices = list.dynamicVertices().size();
        benchmark::DoNotOptimize(list.dynamicVertices().data());
    }
    // Allows a tenth to be missing, as some particles may have just died: fewer than 9,000 of
    // 10,000 in the last frame turns the result into an error.
    if (particles < kSystems * kParticles * 9 / 10) state.SkipWithError("the systems are not full");
    state.counters["particles"] = particles;
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["vertices"] = static_cast<double>(vertices);
    state.SetItemsProcessed(state.iterations() * particles);
}
BENCHMARK(BM_Particles_UpdateAndCollect)->Unit(benchmark::kMicrosecond);

void BM_Particles_UpdateOnly(benchmark::State& state) {
    Engine engine;
    auto material = std::make_shared<Material>(Shader::Find("Engine/Sprite"));
    auto renderers = Populate(material);
    engine.StepFor(3.0);
    // Same scene as above without the draw list, so the gap between the two benchmarks is the cost
    // of collecting the draws.
    for (auto _ : state) engine.Step(1.0 / 60.0);
    // The nominal 50 x 200 = 10,000, not a count taken from the systems.
    state.counters["particles"] = kSystems * kParticles;
}
BENCHMARK(BM_Particles_UpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
