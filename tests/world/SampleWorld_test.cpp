// The shipped sample world: its map areas, islands and habitat tables with their real models,
// read from the authored bundle folders, through a new game, the first unlock, an evolution and
// a second start.

#include "app/GameTypeRegistry.h"
#include "app/GlobalVar.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "engine/assets/SceneReferences.h"
#include "engine/core/BigInteger.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "screens/HabitatUnlockPanel.h"
#include "support/BuildPaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "world/BundleFileResolver.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/PlyfoldHabitatPropsLoader.h"
#include "world/PlyfoldIsland.h"
#include "world/SimulationController.h"
#include "world/config/HabitatConfig.h"
#include "world/WorldCameraMoves.h"
#include "world/WorldContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using plyfold::PlyfoldHabitatController;

class SampleWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::SetPersistentDataPath(data.path());
        Boot();
    }
    void TearDown() override {
        Shutdown();
        plyfold::WorldCameraMoves::Reset();
        plyfold::WorldContent::Clear();
        engine::SceneReferences::SetAssetResolver({});
    }

    // A start of the game's world over the data folder: the save as stored, then the managers
    // in the main scene's order.
    void Boot() {
        engine_ = std::make_unique<engine::Engine>();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameTypeRegistry::RegisterAll();
        std::filesystem::path content = testing_support::BuildPaths::ContentDir();
        engine::SceneReferences::SetAssetResolver(
            [content](const std::string& path) { return plyfold::BundleFileResolver::Load(content, path); });
        plyfold::WorldCameraMoves::Hooks hooks;
        hooks.move = [this](const glm::vec3&, float duration) {
            calls.push_back("move " + std::to_string(duration).substr(0, 3));
            float t = 0;
            return engine::Tweens::To<float>([t] { return t; }, [](float) {}, 1.0f, duration);
        };
        hooks.zoom = [this](float zoom, float duration) {
            calls.push_back("zoom " + std::to_string(zoom).substr(0, 4));
            float t = 0;
            return engine::Tweens::To<float>([t] { return t; }, [](float) {}, 1.0f, duration);
        };
        plyfold::WorldCameraMoves::SetHooks(hooks);
        panel = engine::GameObject::Create("HabitatUnlockPage")->AddComponent<plyfold::HabitatUnlockPanel>();
        plyfold::GameSaveManager::Instance().InitializeSave();
        plyfold::PlyfoldHabitatManager::Instance()->Initialize();
        plyfold::SimulationController::Instance()->Initialize();
        plyfold::PlyfoldBoxManager::Instance()->Initialize();
        plyfold::PlyfoldHabitatController::Instance()->Initialize();
        Frames(2);
    }
    void Shutdown() {
        engine_.reset();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
    }
    void Frames(int n, double step = 1.0 / 30.0) { engine_->StepFrames(n, step); }
    static PlyfoldHabitatController& world() { return *PlyfoldHabitatController::Instance(); }
    static std::multiset<std::string> Props(plyfold::PlyfoldIsland& island) {
        std::multiset<std::string> names;
        for (const auto& prop : island.propsLoader->props)
            if (prop) names.insert(prop->name());
        return names;
    }
    static void Give(const std::string& currency, long long amount) {
        plyfold::CurrencyManager::Instance()->GetCurrency(currency)->SetValue(engine::BigInteger(amount));
    }

    testing_support::TempDir data{"plyfold-sample-world"};
    std::unique_ptr<engine::Engine> engine_;
    plyfold::HabitatUnlockPanel* panel = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SampleWorldTest, UnlockEvolveAndRestartTheFirstHabitat) {
    // A new game: the first area, open, no island yet, the marker at the landmark's anchor.
    EXPECT_EQ(plyfold::PlyfoldBoxManager::Instance()->boxDict.Count(), 1u);
    EXPECT_TRUE(world().islandObjects.empty());
    EXPECT_EQ(panel->habitatId(), "habitat_meadow");
    ASSERT_NE(panel->targetHabitat(), nullptr);
    EXPECT_EQ(panel->targetHabitat()->name(), "landmark_ui_create_point1");

    // The first unlock: the camera goes to the island at the area's island zoom, the island
    // folds up with its island-wide props and the habitat's first stage, the marker moves on.
    Give("COIN", 1000000);
    ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->PurchaseNewHabitat("habitat_meadow"));
    plyfold::PlyfoldIsland* island = world().GetPlyfoldIsland("island_spring");
    ASSERT_NE(island, nullptr);
    const float islandZoom = plyfold::GameConfigManager::Instance().boxConfig["box_meadowlands"]->islandUnlockZoom;
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "move 1.0");
    EXPECT_EQ(calls[1], "zoom " + std::to_string(islandZoom).substr(0, 4));
    std::vector<std::string> added;
    auto subscription = world().onAddHabitat.Subscribe([&](const std::string& id) { added.push_back(id); });
    Frames(240);
    EXPECT_EQ(added, std::vector<std::string>{"habitat_meadow"});
    auto unlocked = Props(*island);
    EXPECT_EQ(unlocked.count("habitat_meadow_lv1"), 1u);
    EXPECT_EQ(unlocked.count("habitat_meadow_lv2"), 0u);
    EXPECT_EQ(unlocked.count("tree"), 3u);
    EXPECT_EQ(panel->habitatId(), "habitat_pond");
    EXPECT_EQ(panel->targetHabitat()->name(), "island_ui_create_point2");

    // An evolution: the next stage stands.
    Give("HEART", 1000000);
    plyfold::Currency cost;
    ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->UpgradeHabitatIncomeMultiplier("habitat_meadow", 1, cost));
    Frames(240);
    auto evolved = Props(*island);
    EXPECT_EQ(evolved.count("habitat_meadow_lv2"), 1u);
    EXPECT_EQ(evolved.size(), unlocked.size() + 1);

    // A second start: the owned habitat stands in its end state with no sequence.
    Shutdown();
    calls.clear();
    Boot();
    plyfold::PlyfoldIsland* restored = world().GetPlyfoldIsland("island_spring");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(Props(*restored), evolved);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(plyfold::WorldCameraMoves::controlEnabled());
    EXPECT_EQ(world().habitatLastLevelDict.at("habitat_meadow").second, 1);
}

// Every shipped island stands on its landscape's top as ground: a collider on the ground layer
// that a ray from above finds, and a radius from its size over which random points spread.
TEST_F(SampleWorldTest, EveryShippedIslandHasItsGroundColliderAndRadius) {
    Give("COIN", 1000000000);
    for (const plyfold::HabitatConfig& habitat : plyfold::GameConfigManager::Instance().habitatConfig) {
        ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->PurchaseNewHabitat(habitat.id)) << habitat.id;
        Frames(240);
    }
    ASSERT_EQ(world().islandObjects.size(), plyfold::GameConfigManager::Instance().islandConfig.GetDict()->size());
    for (int start = 0; start < 2; ++start) {
        for (const auto& [id, island] : world().islandObjects) {
            ASSERT_NE(island->islandCollider, nullptr) << id;
            EXPECT_EQ(island->islandCollider->gameObject()->layer(), plyfold::GlobalVar::Layers::GroundLayer()) << id;
            const glm::vec3 size = island->islandCollider->bounds().size();
            EXPECT_FLOAT_EQ(island->radius, std::max(size.x, size.z) * 0.35f) << id;
            EXPECT_GT(island->radius, 2.0f) << id;
            const glm::vec3 centre = island->transform().position();
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::PhysicsWorld::Current().Raycast(engine::Ray(centre + glm::vec3(0, 20, 0), glm::vec3(0, -1, 0)), hit, 100.0f,
                                                                plyfold::GlobalVar::LayerMasks::GroundLayerMasks()))
                << id;
            EXPECT_EQ(hit.collider, static_cast<engine::Collider*>(island->islandCollider)) << id << " hit " << hit.collider->gameObject()->name() << " at " << hit.point.x << "," << hit.point.y << "," << hit.point.z << " centre " << centre.x << "," << centre.z;
            // Random points cover the island, not one spot, and stay on it.
            float farthest = 0;
            for (int i = 0; i < 50; ++i) {
                const glm::vec3 p = island->GetRandomizedPositionInIsland();
                farthest = std::max(farthest, glm::length(glm::vec2(p.x - centre.x, p.z - centre.z)));
                EXPECT_TRUE(engine::PhysicsWorld::Current().Raycast(engine::Ray(p + glm::vec3(0, 20, 0), glm::vec3(0, -1, 0)), hit,
                                                                    100.0f, plyfold::GlobalVar::LayerMasks::GroundLayerMasks()))
                    << id << " point off the island";
            }
            EXPECT_GT(farthest, island->radius * 0.5f) << id;
        }
        // The same after a second start, which restores the islands without their sequences.
        Shutdown();
        Boot();
    }
}

}  // namespace
