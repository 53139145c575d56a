// Models and animation: reading a 5,000-triangle skinned model (target at most 5 ms), and one
// frame of 200 skinned, animated models on the null backend: the whole frame (the animators'
// update being nearly all of it), then the skinning palettes built from the posed bones.
#include "engine/Engine.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/model/Model.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "modelgen/PaperModels.h"

#include <benchmark/benchmark.h>

namespace {

using plyfold::modelgen::PaperModels;

// Models look the paper shader up by name; registering it keeps the reads free of warnings.
void RegisterPaperShader() {
    static bool done = [] {
        engine::Shader::Register(std::make_shared<engine::Shader>("Plyfold/Paper"));
        return true;
    }();
    (void)done;
}

void BM_ReadSkinnedModel(benchmark::State& state) {
    RegisterPaperShader();
    const auto bytes = PaperModels::PaperSerpent(static_cast<int>(state.range(0)));
    size_t triangles = 0;
    for (auto _ : state) {
        auto model = engine::Model::Read("serpent", bytes);
        triangles = model->meshes()[0].mesh->triangles().size() / 3;
        benchmark::DoNotOptimize(model);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadSkinnedModel)->Arg(5000)->Unit(benchmark::kMillisecond);

// Takes the walk's start and end reports, as the game's receiver does.
class Receiver : public engine::Component {
public:
    int reports = 0;
    void Report(const std::string&) { ++reports; }
};

// 200 copies of a model, each walking from its own point of the clip.
struct Herd {
    engine::Engine engine;
    std::vector<engine::Animator*> animators;
    std::vector<engine::SkinnedMeshRenderer*> renderers;
    int bones = 0;

    explicit Herd(const std::vector<uint8_t>& bytes, int count = 200) {
        RegisterPaperShader();
        static bool registered = [] {
            engine::AnimationEventMethods::Register<Receiver>("OnAnimStarted", &Receiver::Report);
            engine::AnimationEventMethods::Register<Receiver>("OnAnimFinished", &Receiver::Report);
            return true;
        }();
        (void)registered;
        auto model = engine::Model::Read("herd", bytes);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* copy = model->Instantiate();
            copy->transform().set_localPosition({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
            copy->AddComponent<Receiver>();
            auto* a = copy->GetComponent<engine::Animator>();
            a->Play("walk", static_cast<float>(i) / static_cast<float>(count));
            animators.push_back(a);
            auto* r = copy->GetComponentInChildren<engine::SkinnedMeshRenderer>();
            renderers.push_back(r);
            bones += static_cast<int>(r->bones().size());
        }
        engine.StepFrames(3);  // past the first frame's Play and binding
    }
};

void BM_AnimateFrame(benchmark::State& state, std::vector<uint8_t> (*make)()) {
    Herd herd(make());
    for (auto _ : state) herd.engine.Step(1.0 / 60.0);
    state.counters["models"] = static_cast<double>(herd.animators.size());
    state.counters["bones"] = herd.bones;
}

// The palettes of freshly posed bones (each frame's animation leaves the bones' world matrices
// to be recomputed once).
void BM_SkinningPalettes(benchmark::State& state, std::vector<uint8_t> (*make)()) {
    Herd herd(make());
    std::vector<glm::mat4> palette;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* a : herd.animators) a->Evaluate(1.0f / 60.0f);
        state.ResumeTiming();
        for (auto* r : herd.renderers) {
            r->ComputeSkinningMatrices(palette);
            benchmark::DoNotOptimize(palette.data());
        }
    }
    state.counters["models"] = static_cast<double>(herd.renderers.size());
    state.counters["bones"] = herd.bones;
}

std::vector<uint8_t> Fox() { return PaperModels::PaperFox(); }
std::vector<uint8_t> Serpent() { return PaperModels::PaperSerpent(5000); }

BENCHMARK_CAPTURE(BM_AnimateFrame, fox200, &Fox)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnimateFrame, serpent200, &Serpent)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SkinningPalettes, fox200, &Fox)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SkinningPalettes, serpent200, &Serpent)->Unit(benchmark::kMicrosecond);

}  // namespace
