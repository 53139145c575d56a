// Models and animation: reading a 5,000-triangle skinned model (target at most 5 ms), reading a
// model of 15 images of which its materials use 5 or all (unused images cost next to nothing:
// they are never decoded), and one frame of 200 skinned, animated models on the null backend:
// the whole frame (the animators' update being nearly all of it), then the skinning palettes
// built from the posed bones.
#include "engine/Engine.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/model/Model.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "modelgen/GltfBuilder.h"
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

// A sheet of `used` textured squares over a file of 15 different 512 x 512 pictures.
std::vector<uint8_t> PictureBook(int used) {
    plyfold::modelgen::GltfBuilder b;
    constexpr int kSide = 512, kImages = 15;
    std::vector<int> textures;
    for (int i = 0; i < kImages; ++i) {
        std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
        uint32_t noise = 2463534242u + static_cast<uint32_t>(i);
        for (size_t p = 0; p < rgba.size(); p += 4) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            size_t x = (p / 4) % kSide, y = (p / 4) / kSide;
            rgba[p] = static_cast<uint8_t>(x ^ y);
            rgba[p + 1] = static_cast<uint8_t>(noise & 0x3f);
            rgba[p + 2] = static_cast<uint8_t>(i * 16);
            rgba[p + 3] = 255;
        }
        textures.push_back(b.AddTexture(b.AddImage("picture" + std::to_string(i), engine::ImageEncoding::EncodeToPNG(kSide, kSide, rgba))));
    }
    std::vector<plyfold::modelgen::GltfBuilder::Primitive> squares;
    for (int i = 0; i < used; ++i) {
        plyfold::modelgen::GltfBuilder::Primitive p;
        auto x = static_cast<float>(i);
        p.positions = {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}};
        p.uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        p.indices = {0, 1, 2, 0, 2, 3};
        p.material = b.AddMaterial("page" + std::to_string(i), {1, 1, 1, 1});
        b.SetBaseColorTexture(p.material, textures[static_cast<size_t>(i)]);
        squares.push_back(std::move(p));
    }
    b.AttachMesh(b.AddNode("Book"), b.AddMesh("Book", squares));
    return b.Glb();
}

void BM_ReadModelWithUnusedImages(benchmark::State& state) {
    RegisterPaperShader();
    const auto bytes = PictureBook(static_cast<int>(state.range(0)));
    size_t decoded = 0;
    for (auto _ : state) {
        auto model = engine::Model::Read("book", bytes);
        decoded = model->textures().size();
        benchmark::DoNotOptimize(model);
    }
    state.counters["decoded"] = static_cast<double>(decoded);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadModelWithUnusedImages)->ArgName("used")->Arg(5)->Arg(15)->Unit(benchmark::kMillisecond);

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
