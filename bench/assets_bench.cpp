// Content loading: an asset from an open bundle (what icon lookups pay once per id), opening a
// bundle from memory, and instantiating an object template (what pool warm-ups pay per copy).
#include "engine/Engine.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

// Assets are named a0, a1 and so on, and each holds 256 copies of the low byte of its index, so
// "a100" in a bundle of 200 is 256 bytes of the value 100.
std::vector<uint8_t> Bundle(int assets) {
    engine::AssetBundleWriter w("bench");
    for (int i = 0; i < assets; ++i) w.Add("a" + std::to_string(i), "TextAsset", std::vector<uint8_t>(256, static_cast<uint8_t>(i)));
    return w.Build();
}

// Fields visits one number, one list of strings and one object reference. The names it passes must
// match the "fields" keys in the template text below.
class Mover : public engine::Component {
public:
    float speed = 1;
    std::vector<std::string> path;
    engine::Ref<engine::GameObject> target;
    template <class V>
    void Fields(V& v) {
        v.Field("speed", speed);
        v.Field("path", path);
        v.Field("target", target);
    }
};

void BM_OpenBundleFromMemory(benchmark::State& state) {
    // Built outside the loop, so only opening is timed, not writing.
    auto bytes = Bundle(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::AssetBundle::LoadFromMemory(bytes));
}
BENCHMARK(BM_OpenBundleFromMemory)->Arg(10)->Arg(200);

void BM_LoadCachedAsset(benchmark::State& state) {
    auto bundle = engine::AssetBundle::LoadFromMemory(Bundle(200));
    // The first load happens here, so every timed call repeats a request for an id already loaded.
    bundle->LoadAsset("a100");
    for (auto _ : state) benchmark::DoNotOptimize(bundle->LoadAsset<engine::TextAsset>("a100"));
}
BENCHMARK(BM_LoadCachedAsset);

void BM_InstantiateTemplate(benchmark::State& state) {
    engine::Engine engine;
    engine::ComponentTypes::Register<Mover>("bench.Mover");
    // The root's target, object 1, is the first child, which comes later in the list; each child
    // points back to object 0. The array is left open for the loop to append nine children, ten
    // objects in all.
    std::string text = R"({"objects": [{"name": "root", "components": [{"type": "bench.Mover", "fields": {"speed": 2, "path": ["a", "b"], "target": {"object": 1}}}]})";
    for (int i = 1; i < 10; ++i)
        text += R"(, {"name": "child", "parent": 0, "components": [{"type": "bench.Mover", "fields": {"target": {"object": 0}}}]})";
    text += "]}";
    auto tmpl = engine::ObjectTemplate::Parse("t", std::vector<uint8_t>(text.begin(), text.end()));
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*tmpl);
        // Destroying inside the loop keeps copies from piling up, so the figure covers teardown as
        // well as creation.
        engine::DestroyImmediate(copy);
    }
}
BENCHMARK(BM_InstantiateTemplate);

}  // namespace
