// One frame of the main scene as a player sees it late in the game: every map area and island of
// the sample content with all habitats owned and restored, 50 pickups lying on the islands, the
// rain falling, the camera over the world and the sun's shadow. With the null device the figure is
// the CPU time of update, animation, particles, culling and command building (target at most
// 1.5 ms); with GL ES on Mesa's software renderer at 1280 x 720 it is the whole frame, GPU work
// finished, with its draw calls.

#include "app/GameTypeRegistry.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/Engine.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneReferences.h"
#include "engine/model/Model.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "foundation/RandomUtil.h"
#include "world/BundleFileResolver.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/PlyfoldIsland.h"
#include "world/PlyfoldWeatherManager.h"
#include "world/SimulationController.h"
#include "world/WeatherSettings.h"
#include "world/WorldContent.h"
#include "world/config/HabitatConfig.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr int kPickups = 50;

// Sets up process-wide state in its constructor and undoes it in its destructor, so only one may
// exist at a time. The graphics device must be installed before construction, and the destructor
// removes it.
struct MainSceneFrame {
    // The process id keeps two runs at the same time apart, since the destructor deletes the whole
    // directory.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("plyfold-frame-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> eng;
    size_t islands = 0;
    int pickups = 0;
    bool raining = false;

    MainSceneFrame() {
        engine::Shader::UnregisterAll();
        engine::Screen::SetSize(1280, 720);
        std::filesystem::create_directories(data);
        engine::Platform::SetPersistentDataPath(data);
        const std::filesystem::path content = engine::Platform::ContentPath();
        // Bundles first, then the built-in content the effects name (particles, materials).
        engine::SceneReferences::SetAssetResolver([content](const std::string& path) {
            // The lambda holds its own copy of the content path because it is called long after
            // the constructor has returned.
            if (engine::AssetPtr asset = plyfold::BundleFileResolver::Load(content, path)) return asset;
            return engine::Resources::Load(path);
        });
        eng = std::make_unique<engine::Engine>();
        // Drops whatever an earlier scene in this process left in the singletons, so each scene
        // starts from a new save and configuration.
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::WorldContent::Clear();
        plyfold::GameTypeRegistry::RegisterAll();
        // A fixed seed repeats the same random sequence in every scene, which keeps figures
        // comparable between runs.
        plyfold::RandomUtil::SetSeed(11);
        auto& saves = plyfold::GameSaveManager::Instance();
        saves.InitializeSave();
        saves.gameSave->tutorialData.finished.Add("EvolveHabitat01");
        saves.gameSave->commonSettingData.gameQualityLevel.SetValue(1);  // post-processing on
        // One record per configured habitat, keyed by the habitat's id, is what makes the whole
        // map owned. The records go in before the managers below initialize, so they are there
        // when the managers start.
        for (const plyfold::HabitatConfig& habitat : plyfold::GameConfigManager::Instance().habitatConfig) {
            auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
            record->configId = habitat.id;
            record->incomeLevel.SetValue(5);
            record->incomeMultiplierLevel.SetValue(2);
            saves.gameSave->habitatData.habitats.Add(habitat.id, record);
        }
        plyfold::PlyfoldHabitatManager::Instance()->Initialize();
        plyfold::SimulationController::Instance()->Initialize();
        plyfold::PlyfoldBoxManager::Instance()->Initialize();
        plyfold::PlyfoldHabitatController::Instance()->Initialize();
        eng->Step(1.0 / 60.0);

        // Asked for only after the managers are initialized and one frame has run.
        std::vector<plyfold::PlyfoldIsland*> all = plyfold::PlyfoldHabitatController::Instance()->GetAllIslands();
        islands = all.size();
        // The cast gives null if the asset is absent or is not a model. The pickups are then left
        // out, and the "pickups" counter shows 0 instead of 50.
        auto pickup = std::dynamic_pointer_cast<engine::Model>(plyfold::BundleFileResolver::Load(content, "powerup/giftBox"));
        if (pickup && !all.empty())
            for (int i = 0; i < kPickups; ++i) {
                engine::GameObject* copy = pickup->Instantiate();
                // Pickups go round the islands in turn: with 20 islands, pickup 23 lands on island
                // 3, and the first ten islands get three each, the others two. The check for an
                // empty list above also prevents a modulo by zero.
                copy->transform().set_position(all[static_cast<size_t>(i) % all.size()]->GetRandomizedCreateAnimalPositionInIsland());
                ++pickups;
            }

        auto rain = std::make_shared<plyfold::WeatherSettings>();
        rain->isDefault = true;
        rain->weight = 1;
        // Equal bounds leave no random spread in the duration.
        rain->durationMin = rain->durationMax = 3600;
        rain->effectTemplate.path = "Particles/RainEffect";
        rain->effectTemplate.asset = std::dynamic_pointer_cast<engine::ObjectTemplate>(engine::Resources::Load("Particles/RainEffect"));
        // Replaces the list, so rain is the only weather left to choose.
        plyfold::PlyfoldWeatherManager::Instance()->weatherSettings = {rain};

        // The view of the whole map from above and behind, as the main scene's camera starts.
        auto* cam = engine::GameObject::Create("Main Camera");
        // As far up as it is back, so the camera looks down at 45 degrees from about 48 units
        // away, and the far plane at 200 lies well behind the map's centre.
        cam->transform().set_position({0, 34, -34});
        cam->transform().LookAt({0, 0, 0});
        cam->AddComponent<engine::Camera>()->set_farClipPlane(200.0f);
        auto* sun = engine::GameObject::Create("Sun");
        sun->transform().LookAt({0.4f, -1.0f, 0.3f});
        auto* light = sun->AddComponent<engine::Light>();
        light->set_type(engine::LightType::Directional);
        light->set_shadows(engine::LightShadows::Hard);
        // A few seconds for the rain to fill the air and every fold to settle.
        eng->StepFrames(180, 1.0 / 60.0);
        // Sampled once, before timing: the "raining" counter tells whether the measured frames
        // began with a weather effect present.
        raining = plyfold::PlyfoldWeatherManager::Instance()->weatherGO() != nullptr;
    }
    ~MainSceneFrame() {
        // The engine goes first, while the singletons, the asset resolver and the device its
        // objects may still use are in place.
        eng.reset();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::WorldContent::Clear();
        plyfold::RandomUtil::SetRandom(nullptr);
        engine::SceneReferences::SetAssetResolver({});
        // Pooled textures are released while their device is still installed; the next line takes
        // it away.
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::Reset();
        std::filesystem::remove_all(data);
    }
};

void Report(benchmark::State& state, const MainSceneFrame& scene) {
    // These are the figures of the last frame, not an average over the run. Call this while the
    // scene is alive, since its destructor uninstalls the device.
    const auto& stats = engine::GraphicsDevice::Current().lastFrameStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["islands"] = static_cast<double>(scene.islands);
    state.counters["pickups"] = scene.pickups;
    state.counters["raining"] = scene.raining ? 1 : 0;
}

void BM_MainSceneFrameNullDevice(benchmark::State& state) {
    auto device = std::make_unique<engine::NullGraphicsDevice>();
    device->set_drawableSize({1280, 720});
    // Installed before the scene is built, so that resources created during setup belong to this
    // device.
    engine::GraphicsDevice::Install(std::move(device));
    MainSceneFrame scene;
    for (auto _ : state) scene.eng->Step(1.0 / 60.0);
    Report(state, scene);
}
// With no fixed iteration count the library may call the function several times while it looks for
// one, and each call builds and tears down a full scene. That is why the destructor has to restore
// the global state.
BENCHMARK(BM_MainSceneFrameNullDevice)->Unit(benchmark::kMillisecond);

void BM_MainSceneFrameGlMesa(benchmark::State& state) {
    std::string error;
    // A failure returns before any scene exists, so there is nothing to tear down.
    if (!engine::GraphicsBackend::InstallOffscreen({1280, 720}, error)) {
        state.SkipWithError(("no EGL: " + error).c_str());
        return;
    }
    MainSceneFrame scene;
    for (auto _ : state) {
        scene.eng->Step(1.0 / 60.0);
        // Waits for the GPU inside the timed loop; otherwise a frame's drawing could still be
        // pending when its time is taken and would slow a later frame.
        engine::GraphicsDevice::Current().Finish();
    }
    Report(state, scene);
}
// The fixed count spares the trial calls, each of which would build the scene again.
BENCHMARK(BM_MainSceneFrameGlMesa)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
