// The appearance side of the main scene's start-up with 200 painted animals: every paint file
// decoded into the texture cache, then each world model's saved look applied (paint on two
// solid paper slots, paper pattern, shading variant, one piece of equipment), headless.
// Target for applying the looks: at most 100 ms of work.
#include "app/GameTypeRegistry.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/Engine.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "painting/PaintFile.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/PlyfoldRenderingSetup.h"
#include "painting/PlyfoldShaderNames.h"
#include "services/SorrelUtils.h"
#include "world/WorldContent.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each animal has two slots with two paint properties, so Scratch writes 200 * 2 * 2 = 800 files.
constexpr int kAnimals = 200;
constexpr int kPaintSide = 256;
const char* const kSlots[] = {"_PaintableTex", "_PaintableBackTex"};

// A paint picture as the painter leaves it: mostly untouched, a few strokes.
std::vector<uint8_t> PaintPng(int seed) {
    // Zero bytes throughout, so each pixel without a stroke is fully transparent.
    std::vector<uint8_t> rgba(static_cast<size_t>(kPaintSide) * kPaintSide * 4, 0);
    // One pixel in 32 is painted, and the start moves by 7 per row, which gives slanted strokes.
    // With seed 1, row 0 begins at x = 1, row 1 at 8 and row 5 at 36 % 32 = 4. That is 8 pixels a
    // row, 2048 of the 65,536.
    for (int y = 0; y < kPaintSide; ++y)
        for (int x = (y * 7 + seed) % 32; x < kPaintSide; x += 32) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kPaintSide + static_cast<size_t>(x)) * 4];
            p[0] = static_cast<uint8_t>(seed * 13);
            p[1] = static_cast<uint8_t>(x);
            p[2] = static_cast<uint8_t>(y);
            p[3] = 255;
        }
    return engine::ImageEncoding::EncodeToPNG(kPaintSide, kPaintSide, rgba);
}

// Owns the temporary folder and the process settings both benchmarks need. An empty root tells the
// caller that the folder could not be made, and must be checked before anything else is used.
struct Scratch {
    fs::path root;
    std::vector<std::string> ids;
    // These two initializers run before the constructor's body changes the settings, so they hold
    // the earlier values. The destructor can therefore put them back even after an early return.
    bool console = engine::Log::ConsoleEnabled();
    fs::path previousContent = engine::Platform::ContentPath();

    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "plyfold-appearance-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        root = pattern;
        engine::Log::SetConsoleEnabled(false);
        plyfold::SorrelUtils::SetLogServiceEnabled(false);
        plyfold::GameTypeRegistry::RegisterAll();
        // The row's position names the marker object under each animal, and its templateName is
        // the last part of the path under which the hat is provided.
        fs::create_directories(root / "content" / "GameData" / "AnimalEquipmentConfig");
        std::ofstream(root / "content" / "GameData" / "AnimalEquipmentConfig" / "AnimalEquipmentConfigAsset.json")
            << R"({"data":[{"name":"hat","id":"hat","position":"hat_marker","templateName":"hat"}]})";
        engine::Platform::SetContentPath(root / "content");
        engine::Platform::SetPersistentDataPath(root / "data");
        fs::create_directories(root / "data");
        // Encoded once and written to every file, which keeps the set-up short while each animal
        // still has files of its own.
        const std::vector<uint8_t> png = PaintPng(1);
        for (int a = 0; a < kAnimals; ++a) {
            // The id opens the file names and later becomes the record's paintableId. The property
            // starts with an underscore itself, so a name reads id, "_0_", "_PaintableTex",
            // ".paint", with two underscores in a row.
            ids.push_back(engine::NewGuidText());
            for (int slot = 0; slot < 2; ++slot)
                for (const char* property : kSlots)
                    plyfold::PaintFile::Write((root / "data").string() + "/" + ids.back() + "_" + std::to_string(slot) +
                                                  "_" + property + ".paint",
                                              png);
        }
    }
    ~Scratch() {
        engine::Platform::SetContentPath(previousContent);
        engine::Log::SetConsoleEnabled(console);
        std::error_code ignored;
        // Skipped when no folder was made. The error code overload keeps a failed removal from
        // throwing out of the destructor.
        if (!root.empty()) fs::remove_all(root, ignored);
    }
};

// Discards both singletons and then asks for the save at once, so that creating it falls into the
// caller's paused time.
void StartSave() {
    plyfold::GameConfigManager::ResetInstanceForTests();
    plyfold::GameSaveManager::ResetInstanceForTests();
    (void)plyfold::GameSaveManager::Instance().gameSave;
}

void BM_LoadPaintFilesOf200Animals(benchmark::State& state) {
    Scratch scratch;
    if (scratch.root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    size_t textures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engineInstance = std::make_unique<engine::Engine>();
        StartSave();
        state.ResumeTiming();
        // The whole timed part: the cache is reached for the first time under the new engine, and
        // the loading is done within this call. The count should be 800, one texture for each
        // file.
        textures = plyfold::PlyfoldPaintableTextureCache::Instance()->cache.Count();
        state.PauseTiming();
        engineInstance.reset();
        plyfold::GameSaveManager::ResetInstanceForTests();
        state.ResumeTiming();
    }
    state.counters["textures"] = static_cast<double>(textures);
}

void BM_ApplySavedLooksOf200Animals(benchmark::State& state) {
    Scratch scratch;
    if (scratch.root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // The body and wing materials use this shader and are the two paper slots; the eyes use the
    // unlit one, so a setup also meets a slot that is not paper. Shaders, hat and pattern are made
    // once and serve every iteration.
    auto paper = std::make_shared<engine::Shader>(plyfold::PlyfoldShaderNames::Solid);
    auto unlit = std::make_shared<engine::Shader>("Engine/Unlit");
    // The second object names the first as its parent by index, so the brim hangs below the hat.
    const std::string hatJson = R"({"objects":[{"name":"hat"},{"name":"brim","parent":0}]})";
    auto hat = engine::ObjectTemplate::Parse(
        "hat", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(hatJson.data()), hatJson.size()));
    // 4 * 4 pixels of 4 bytes are the 64 bytes given.
    auto pattern = std::make_shared<engine::Texture2D>("kraft", 4, 4, std::vector<uint8_t>(64, 128));
    size_t equips = 0;
    for (auto _ : state) {
        // The texture cache is also filled within this pause, so decoding the paint files, which
        // the other benchmark measures, is not counted here.
        state.PauseTiming();
        auto engineInstance = std::make_unique<engine::Engine>();
        StartSave();
        // Provided from memory under the paths the looks ask for, "kraft" being the pattern id in
        // each record. WorldContent is cleared after each iteration, so this has to be repeated.
        plyfold::WorldContent::Provide("Equipments/hat", hat);
        plyfold::WorldContent::Provide("Textures/PaperPattern/kraft", pattern);
        (void)plyfold::PlyfoldPaintableTextureCache::Instance();
        auto body = std::make_shared<engine::Material>(paper, "body");
        body->SetTexture("_OcclusionTexRef1", pattern);
        body->SetTexture("_OcclusionTexRef2", pattern);
        auto eyes = std::make_shared<engine::Material>(unlit, "eyes");
        auto wing = std::make_shared<engine::Material>(paper, "wing");
        std::vector<engine::GameObject*> roots;
        for (const std::string& id : scratch.ids) {
            auto record = plyfold::PlyfoldRenderManager::Instance()->AddNewRenderData(id);
            // Ties the record to the paint files that Scratch wrote under the same id.
            record->paintableId = id;
            record->frontPaperPatternId = "kraft";
            record->occIndex = 1;
            // The key is the marker's object name and the value is the id of the equipment row;
            // both must match for the hat to find its place.
            record->equipmentDict.Set("hat_marker", "hat");
            engine::GameObject* root = engine::GameObject::Create("animal");
            engine::GameObject* marker = engine::GameObject::Create("hat_marker");
            // The marker must be parented before the skin: the count at the end takes the root's
            // first child to be the marker.
            marker->transform().SetParent(&root->transform(), false);
            engine::GameObject* skin = engine::GameObject::Create("skin");
            skin->transform().SetParent(&root->transform(), false);
            skin->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({body, eyes});
            engine::GameObject* wingObject = engine::GameObject::Create("wing");
            wingObject->transform().SetParent(&skin->transform(), false);
            wingObject->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({wing});
            // Set up while the clock is paused; the record is already complete, because the look
            // is applied from it in the timed step.
            root->AddComponent<plyfold::PlyfoldRenderingSetup>()->Setup(id, skin);
            roots.push_back(root);
        }
        state.ResumeTiming();
        // The frame in which every setup starts and applies its record.
        engineInstance->Step();
        state.PauseTiming();
        equips = 0;
        // Counts the direct children of each marker, so a hat counts once and its brim not at all.
        // 200 means that every animal got its hat.
        for (engine::GameObject* root : roots)
            equips += root->transform().GetChild(0)->childCount();
        plyfold::WorldContent::Clear();
        engineInstance.reset();
        plyfold::GameSaveManager::ResetInstanceForTests();
        state.ResumeTiming();
    }
    state.counters["equipment"] = static_cast<double>(equips);
}

// Few iterations, since each one decodes all 800 files again.
BENCHMARK(BM_LoadPaintFilesOf200Animals)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ApplySavedLooksOf200Animals)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
