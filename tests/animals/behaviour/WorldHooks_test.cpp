// The world's hooks of the animal behaviour in the running main scene: the current weather's
// boredom factor reaches idle animals, flying animals wander to points of their own island, and
// a reloaded scene leaves no hook pointing into the scene it replaced.
#include "app/startup/StartupTestSupport.h"

#include "animals/PlyfoldAnimalEntity.h"
#include "animals/behaviour/AnimalRig.h"
#include "animals/movement/FlyingMovementController.h"
#include "engine/scene/GameObject.h"
#include "foundation/RandomUtil.h"
#include "world/PlyfoldIsland.h"
#include "world/PlyfoldWeatherManager.h"
#include "world/WeatherSettings.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using animals_test::AnimalParts;
using animals_test::MakeAnimal;
using plyfold::PlyfoldIdleAction;
using plyfold::PlyfoldWanderAction;

class WorldHooks : public startup_tests::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        plyfold::RandomUtil::SetSeed(11);
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
    }
    static float Boredom() { return PlyfoldIdleAction::borednessRateMultiplier(); }
};

TEST_F(WorldHooks, TheCurrentWeatherSetsHowFastIdleAnimalsGetBored) {
    ASSERT_TRUE(PlyfoldIdleAction::borednessRateMultiplier) << "the main scene's weather sets the hook";
    auto* weather = plyfold::PlyfoldWeatherManager::Instance();
    const auto& current = weather->currentWeather();
    EXPECT_EQ(Boredom(), current ? current->borednessRateMultiplier : 1.0f);

    // Weathers that last the whole test: the cycle draws the next one when a weather ends.
    auto calm = std::make_shared<plyfold::WeatherSettings>();
    calm->borednessRateMultiplier = 0;
    calm->durationMin = calm->durationMax = 1000;
    weather->ExecuteWeatherEffect(calm);
    EXPECT_EQ(Boredom(), 0.0f);
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    a.behaviour->behaviourData.boredness = 4;
    const float before = a.behaviour->behaviourData.boredness;
    Frames(300, 0.1);
    EXPECT_EQ(a.state(), "Idle");
    EXPECT_EQ(a.behaviour->behaviourData.boredness, before);

    auto stormy = std::make_shared<plyfold::WeatherSettings>();
    stormy->borednessRateMultiplier = 1.5f;
    stormy->durationMin = stormy->durationMax = 1000;
    weather->ExecuteWeatherEffect(stormy);
    EXPECT_EQ(Boredom(), 1.5f);
    std::vector<std::string> states;
    auto watch = a.behaviour->controller->state.Subscribe([&](const std::string& s) { states.push_back(s); });
    Frames(100, 0.1);
    watch.Dispose();
    EXPECT_NE(std::find(states.begin(), states.end(), "FindTarget"), states.end()) << "with boredom back the animal gets up";

    // The next main scene has a weather manager of its own; the old one's weather is gone.
    engine::Ref<plyfold::PlyfoldWeatherManager> first(weather);
    plyfold::SceneLoadingManager::Instance()->LoadScene("MainScene");
    ASSERT_TRUE(RunUntil([] { return plyfold::SceneLoadingManager::sceneLoaded && !plyfold::SceneLoadingManager::sceneUnloading && Playable(); }));
    EXPECT_FALSE(first);
    ASSERT_TRUE(PlyfoldIdleAction::borednessRateMultiplier);
    const auto& fresh = plyfold::PlyfoldWeatherManager::Instance()->currentWeather();
    EXPECT_EQ(Boredom(), fresh ? fresh->borednessRateMultiplier : 1.0f);
    EXPECT_NE(Boredom(), 1.5f);
}

TEST_F(WorldHooks, AFlyingAnimalWandersToPointsOfItsIslandWithoutTiring) {
    ASSERT_TRUE(PlyfoldWanderAction::islandPosition) << "the main scene's animal controller sets the hook";
    const glm::vec3 centre(60, 0, 60);
    auto* islandObject = engine::GameObject::Create("island_test");
    islandObject->transform().set_position(centre);
    auto* island = islandObject->AddComponent<plyfold::PlyfoldIsland>();
    island->radius = 4;

    AnimalParts a = MakeAnimal("Crane", centre);
    // A bird flies: no path search, straight to its point.
    engine::GameObject* mover = a.movement->gameObject();
    engine::DestroyImmediate(a.movement);
    auto* flying = mover->AddComponent<plyfold::FlyingMovementController>();
    flying->radius = 0.5f;
    flying->maxSpeed = 4;
    a.root->AddComponent<plyfold::PlyfoldAnimalEntity>()->set_island(island);
    a.behaviour->behaviourSettings->movementType = plyfold::PlyfoldMovementType::Flying;
    a.behaviour->Initialize();
    a.behaviour->behaviourData.boredness = 5;

    std::vector<std::string> states;
    auto watch = a.behaviour->controller->state.Subscribe([&](const std::string& s) { states.push_back(s); });
    std::set<std::pair<float, float>> points;
    for (int frame = 0; frame < 1200; ++frame) {
        Frame(0.1);
        // A leg's point, once its search has answered (before, the destination is unset).
        const glm::vec3 to = flying->destination;
        if (a.state() == "Wander" && std::isfinite(to.x) && std::isfinite(to.z)) points.insert({to.x, to.z});
        ASSERT_EQ(a.behaviour->behaviourData.tiredness, 0.0f) << "flying to its island tires no one";
    }
    watch.Dispose();
    ASSERT_GE(points.size(), 2u) << "more than one leg was flown";
    for (const auto& [x, z] : points)
        EXPECT_LE(glm::length(glm::vec2(x, z) - glm::vec2(centre.x, centre.z)), island->radius + 1e-3f);
    EXPECT_NE(std::find(states.begin(), states.end(), "WanderRest"), states.end()) << "a leg ended on arrival";

    // An animal without an island keeps to the ground's wander search.
    EXPECT_FALSE(PlyfoldWanderAction::islandPosition(*MakeAnimal("Loner", {0, 0, 0}).behaviour));
}

}  // namespace
