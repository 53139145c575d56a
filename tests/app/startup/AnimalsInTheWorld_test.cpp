// A played save in the real main scene: every owned animal comes out of its kind's template at
// its habitat's island, on that island's ground, and the animals go about their lives there.
#include "StartupTestSupport.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "animals/interaction/PlyfoldInteractableFacility.h"
#include "animals/movement/IslandNavGraph.h"
#include "animals/movement/MovementController.h"
#include "animals/PlyfoldAnimalTapAnimation.h"
#include "app/GlobalVar.h"
#include "data/GameSave.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "screens/GameView.h"
#include "ui/ViewPanel.h"
#include "engine/core/Guid.h"
#include "engine/core/EnumInfo.h"
#include "tutorial/TutorialCheckpoint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "painting/PlyfoldRenderManager.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"
#include "world/config/HabitatConfig.h"

#include <glm/geometric.hpp>

#include <map>
#include <set>

using namespace startup_tests;

namespace {

constexpr int kPerKind = 3;

class AnimalsInTheWorld : public StartupTest {
protected:
    // Every habitat owned at income level 5, kPerKind animals of every kind that has a home, and
    // the tutorial done, as a long-played save looks.
    void WritePlayedSave() {
        owned = StartupTest::WritePlayedSave(kPerKind);
        homedKinds = static_cast<size_t>(owned / kPerKind);
    }

    int owned = 0;
    size_t homedKinds = 0;
};

}  // namespace

TEST_F(AnimalsInTheWorld, APlayedSaveSpawnsEveryAnimalAtItsIslandWhereTheyWanderAndUseFacilities) {
    WritePlayedSave();
    ASSERT_GT(owned, 0);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));

    auto* controller = plyfold::PlyfoldAnimalController::Instance();
    std::vector<plyfold::PlyfoldAnimalEntity*> animals = controller->GetPlyfoldAnimalEntityList();
    ASSERT_EQ(static_cast<int>(animals.size()), owned);
    EXPECT_FALSE(log.Contains("Template not found"));
    EXPECT_FALSE(log.Contains("Cannot create animal entity object"));

    std::map<plyfold::PlyfoldAnimalEntity*, glm::vec3> start;
    std::set<plyfold::PlyfoldAnimalEntity*> wandered;
    std::set<plyfold::PlyfoldAnimalEntity*> interacted;
    std::set<std::string> kinds;
    std::vector<engine::rx::Disposable> watches;
    for (plyfold::PlyfoldAnimalEntity* animal : animals) {
        ASSERT_TRUE(animal->Data());
        kinds.insert(animal->Data()->configId);
        // Made from its template: the whole animal, set up for its record.
        ASSERT_NE(animal->animator(), nullptr) << animal->name();
        ASSERT_NE(animal->rendererGO(), nullptr) << animal->name();
        EXPECT_EQ(animal->rendererGO()->layer(), plyfold::GlobalVar::Layers::AnimalLayer());
        auto* clips = animal->animator()->GetComponent<plyfold::AnimationClipDataHolder>();
        ASSERT_NE(clips, nullptr);
        EXPECT_TRUE(clips->Contains("walk") && clips->Contains("poke") && clips->Contains("fold"));
        EXPECT_TRUE(animal->foldModelTemplate) << animal->name();
        ASSERT_NE(animal->plyfoldBehaviour(), nullptr);
        EXPECT_EQ(animal->plyfoldBehaviour()->configId, animal->Data()->configId);
        EXPECT_TRUE(animal->plyfoldBehaviour()->movementController);
        auto* tap = animal->GetComponent<plyfold::PlyfoldAnimalTapAnimation>();
        ASSERT_NE(tap, nullptr);
        EXPECT_NE(tap->animCollider(), nullptr);
        EXPECT_FALSE(tap->animList().empty());

        // At home: on the island of its habitat, which has its ground graph.
        const plyfold::HabitatConfig* habitat = animal->Data()->habitatConfig();
        ASSERT_NE(habitat, nullptr);
        plyfold::PlyfoldIsland* island = plyfold::PlyfoldHabitatController::Instance()->GetPlyfoldIsland(habitat->islandId());
        ASSERT_NE(island, nullptr);
        EXPECT_EQ(animal->island(), island);
        const glm::vec3 at = animal->transform().position();
        const glm::vec3 centre = island->transform().position();
        EXPECT_LE(glm::distance(glm::vec2(at.x, at.z), glm::vec2(centre.x, centre.z)), island->radius + 1.0f)
            << animal->name() << " is not on " << habitat->islandId();
        auto* ground = island->GetComponent<plyfold::IslandNavGraph>();
        ASSERT_NE(ground, nullptr);
        EXPECT_GE(ground->graphId(), 0);

        start[animal] = at;
        watches.push_back(animal->plyfoldBehaviour()->controller->state.AsObservable().Subscribe(
            [&wandered, &interacted, animal](const std::string& state) {
                if (state == "Wander" || state == "WalkingToTarget") wandered.insert(animal);
                if (state == "InteractWithTarget") interacted.insert(animal);
            }));
    }
    EXPECT_EQ(kinds.size(), homedKinds);

    // A new animal's unfold: its fold model stands in for it for the "fold" clip, then it is back.
    plyfold::PlyfoldAnimalEntity* unfolding = animals.front();
    engine::Sequence unfold = unfolding->GetSpawnTween();
    EXPECT_FALSE(unfolding->gameObject()->activeSelf());
    EXPECT_GT(unfold.Duration(), 0.5) << "the fold clip's length and a tenth of a second";
    const double unfolded = engine::Time::time() + unfold.Duration() + 0.5;
    RunUntil([&] { return engine::Time::time() >= unfolded; }, 30);
    EXPECT_TRUE(unfolding->gameObject()->activeSelf());
    EXPECT_FALSE(log.Contains("Anim fold on"));

    // A minute of play.
    const double until = engine::Time::time() + 60;
    RunUntil([&] { return engine::Time::time() >= until; }, 90);
    int moved = 0;
    for (auto& [animal, from] : start) {
        const glm::vec3 now = animal->transform().position();
        if (glm::distance(now, from) > 0.5f) ++moved;
    }
    EXPECT_GT(wandered.size(), 0u);
    EXPECT_GT(interacted.size(), 0u) << "no animal used a facility or met another";
    EXPECT_GT(moved, 0) << "no animal went anywhere";
    EXPECT_FALSE(log.Contains("Wander search from the animal reached no ground"));

    // The habitats' facilities stand in the world for them.
    auto facilities = engine::FindObjectsOfType<plyfold::PlyfoldInteractableFacility>();
    EXPECT_GE(facilities.size(), 2u);
    for (auto& watch : watches) watch.Dispose();
}

TEST_F(AnimalsInTheWorld, TheWorldMarkersDrawTheirSpritesAndNoBlankImages) {
    WritePlayedSave();
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    auto* view = engine::FindObjectOfType<plyfold::GameView>();
    ASSERT_NE(view, nullptr);
    int drawn = 0;
    for (const auto& panel : view->ViewPanels) {
        if (!panel) continue;
        std::vector<engine::Image*> images;
        panel->gameObject()->GetComponentsInChildren(images, false);
        for (engine::Image* image : images) {
            if (!image->enabled()) continue;
            ++drawn;
            // A sprite named by its bundle path is found in the bundles, not drawn as a plain
            // rectangle; an icon slot nobody filled is switched off.
            if (!image->sprite().empty()) {
                EXPECT_TRUE(image->spriteAsset()) << panel->name() << "/" << image->name() << " " << image->sprite();
            } else if (!image->spriteAsset()) {
                EXPECT_FALSE(image->color() == engine::Color{}) << panel->name() << "/" << image->name() << " is a blank white image";
            }
        }
    }
    EXPECT_GT(drawn, 0);
}
