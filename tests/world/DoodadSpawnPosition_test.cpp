// Where the doodad spawner places its doodads over the world's map areas and islands.
#include "WorldSceneTestSupport.h"

#include "engine/physics/SphereCollider.h"
#include "world/DoodadSpawner.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldIsland.h"
#include "world/config/IslandConfig.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <optional>
#include <vector>

using plyfold::DoodadSpawner;

namespace {

class DoodadPlaceTest : public world_test::WorldSceneTest {};

TEST_F(DoodadPlaceTest, AirDoodadsKeepTheSpawnersHeightWithinTheAreasConfiguredRadius) {
    // Both islands stand: the first area's and the second's.
    Own("habitat_meadow");
    Own("habitat_grove");
    StartWorld();
    Frame();
    std::vector<plyfold::PlyfoldIsland*> islands = plyfold::PlyfoldHabitatController::Instance()->GetAllIslands();
    ASSERT_FALSE(islands.empty());
    plyfold::PlyfoldIsland* island = islands.front();
    plyfold::PlyfoldBox* box = plyfold::PlyfoldBoxManager::Instance()->GetBoxWithIslandId(island->islandConfig->id);
    ASSERT_TRUE(box && box->areaCollider);
    // Only the first island's area gets radius 6; the others keep their own. With the scale of 3
    // set below, a spread taken from the scaled size would reach 18 units from the centre.
    box->areaCollider->set_radius(6.0f);
    // A scaled area must not widen the spread: the configured radius is what counts.
    box->transform().set_localScale({3, 3, 3});

    auto* object = engine::GameObject::Create("spawner");
    object->transform().set_position({40, 7.5f, -40});
    auto* spawner = object->AddComponent<DoodadSpawner>();
    spawner->spawnType = DoodadSpawner::DoodadSpawnType::Air;
    // Many positions are asked for, since a single one inside an area would say little about the
    // spread.
    for (int i = 0; i < 200; ++i) {
        std::optional<glm::vec3> at = spawner->GetSpawnPosition();
        ASSERT_TRUE(at);
        EXPECT_FLOAT_EQ(at->y, 7.5f);
        plyfold::PlyfoldBox* areaOf = nullptr;
        for (plyfold::PlyfoldIsland* any : islands) {
            plyfold::PlyfoldBox* b = plyfold::PlyfoldBoxManager::Instance()->GetBoxWithIslandId(any->islandConfig->id);
            // The collider's centre is local, so it goes through the transform and does feel the
            // scale; the radius in the check below is used raw.
            const glm::vec3 c = b->areaCollider->transform().TransformPoint(b->areaCollider->center());
            // Distance is measured on x and z only, because the height belongs to the spawner and
            // is checked above. The 1e-4 absorbs float rounding at the rim.
            if (glm::length(glm::vec2(at->x - c.x, at->z - c.z)) <= b->areaCollider->radius() + 1e-4f) areaOf = b;
        }
        EXPECT_NE(areaOf, nullptr) << "outside every area: " << at->x << ", " << at->z;
    }

    // The same spawner is switched over in place. Ground positions are held against each island's
    // own radius, not the area collider's, and their height is left unchecked.
    spawner->spawnType = DoodadSpawner::DoodadSpawnType::Ground;
    for (int i = 0; i < 50; ++i) {
        std::optional<glm::vec3> at = spawner->GetSpawnPosition();
        ASSERT_TRUE(at);
        bool onAnIsland = false;
        for (plyfold::PlyfoldIsland* any : islands) {
            const glm::vec3 c = any->transform().position();
            if (glm::length(glm::vec2(at->x - c.x, at->z - c.z)) <= any->radius + 1e-3f) onAnIsland = true;
        }
        EXPECT_TRUE(onAnIsland) << at->x << ", " << at->z;
    }
}

}  // namespace
