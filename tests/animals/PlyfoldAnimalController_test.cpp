/*
 * Drives the controller that turns owned animal records into live objects on an island. The
 * fixture links habitat, look, island and box tables, owns one habitat and spawns its island; a
 * test then starts the controller before or after it puts animals in the save, which covers both
 * start-up and later changes. Raising a record's count gives it render ids and live entities,
 * while putting an animal away frees its object for the pool. Heart payouts become bubbles that go
 * to free animals or wait in a queue. Time passes through Frames or through direct UpdateTimer
 * calls.
 */
#include "AnimalTestSupport.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/GameTypeRegistry.h"
#include "camera/CameraControl.h"
#include "engine/scene/GameObject.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/PlyfoldRenderingSetup.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"
#include "world/SimulationController.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using plyfold::PlyfoldAnimalController;
using plyfold::PlyfoldAnimalEntity;

// The tables form a chain that leads from a habitat to its island: habitat_pond has the look
// pond_look, which names island_a, and habitat_hill leads through hill_look to island_b. Both
// islands share box_1. A changed id in one table must be changed in the next as well.
inline constexpr const char* kHabitats = R"({"data":[
  {"name":"habitat_pond","id":"habitat_pond","visualId":"pond_look","index":1},
  {"name":"habitat_hill","id":"habitat_hill","visualId":"hill_look","index":2}]})";
inline constexpr const char* kHabitatLooks = R"({"data":[
  {"name":"pond_look","id":"pond_look","islandId":"island_a","islandIndex":1},
  {"name":"hill_look","id":"hill_look","islandId":"island_b","islandIndex":1}]})";
inline constexpr const char* kIslands = R"({"data":[
  {"name":"island_a","id":"island_a","boxId":"box_1"},
  {"name":"island_b","id":"island_b","boxId":"box_1"}]})";
inline constexpr const char* kBoxes = R"({"data":[{"name":"box_1","id":"box_1","plyfoldCreateZoom":12}]})";

// The animals, a habitat on a spawned island and the controller, set up as the main scene does.
class WorldAnimalsTest : public animal_test::AnimalTest {
protected:
    // The base set-up comes first because the content writer and the save used below belong to it.
    // The tables have to be written before SpawnIsland, which reads the island's row. The
    // controller is not started here, so that a test can still arrange the save beforehand.
    void SetUp() override {
        AnimalTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        content.WriteTable("HabitatConfig", kHabitats);
        content.WriteTable("HabitatVisualConfig", kHabitatLooks);
        content.WriteTable("IslandConfig", kIslands);
        content.WriteTable("BoxConfig", kBoxes);
        animalTemplate = engine::GameObject::Create("paper_animal");
        // The template is inactive so that it does not act as an animal itself; the controller's
        // entities are made from it.
        animalTemplate->SetActive(false);
        animalTemplate->AddComponent<PlyfoldAnimalEntity>();
        OwnHabitat("habitat_pond");
        SpawnIsland("island_a");
    }

    static void OwnHabitat(const std::string& id) {
        auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
        record->configId = id;
        save().habitatData.habitats.Set(id, record);
    }
    plyfold::PlyfoldIsland* SpawnIsland(const std::string& id) {
        engine::GameObject* go = engine::GameObject::Create(id);
        auto* island = go->AddComponent<plyfold::PlyfoldIsland>();
        island->islandConfig = plyfold::GameConfigManager::Instance().islandConfig[id];
        island->radius = 5;
        // The island is entered in the habitat controller's map by hand, without any event. A test
        // that spawns an island after start-up has to send onAddHabitat itself.
        plyfold::PlyfoldHabitatController::Instance()->islandObjects[id] = island;
        return island;
    }
    // Call this once the save is as the test wants it: records already present are handled as
    // start-up, later ones as live changes. The loader has to be in place before Initialize, since
    // start-up may already spawn animals.
    PlyfoldAnimalController& StartController() {
        PlyfoldAnimalController& controller = *PlyfoldAnimalController::Instance();
        engine::GameObject* templateObject = animalTemplate;
        // Whatever the path, the same template comes back, so all kinds share one model here. The
        // pointer is copied into the lambda, which leaves the loader independent of the fixture
        // object.
        controller.templateObjectLoader = [templateObject](const std::string& path) {
            return path.empty() ? nullptr : templateObject;
        };
        controller.Initialize();
        return controller;
    }
    // Call it before the animal is added. Even with the flag off, onAddPlyfoldAnimal still arrives
    // a little later, as the level-up test shows.
    static void NoPresentation() { save().commonSettingData.playAddAnimalAnimation = false; }
    static int LiveCount(const PlyfoldAnimalController& controller) {
        return static_cast<int>(controller.GetPlyfoldAnimalEntityList().size());
    }
    // The generator is made on first use, because front() needs a list with something in it.
    // Calling this before or after StartController decides whether the controller finds the
    // generator at start-up or meets it later.
    static std::shared_ptr<plyfold::HeartCurrencyGenerator> Hearts() {
        auto* simulation = plyfold::SimulationController::Instance();
        if (!simulation->heartCurrencyGeneratorCreated) simulation->AddHeartGenerator();
        return simulation->GetSimulationEntites<plyfold::HeartCurrencyGenerator>().front();
    }
    // The render id must already have a record, since the result is used without a check. Changing
    // the flag this way goes past the controller, so it suits the time before start-up.
    static void SetActive(const std::string& renderId, bool active) {
        plyfold::PlyfoldRenderManager::GetRenderData(renderId)->active.SetValue(active);
    }

    engine::GameObject* animalTemplate = nullptr;
};

TEST_F(WorldAnimalsTest, AFirstPurchaseSpawnsOneAnimalWithItsRecordsAndThePresentation) {
    PlyfoldAnimalController& controller = StartController();
    std::vector<std::string> events;
    auto will = controller.willAddPlyfoldAnimal.AsObservable().Subscribe(
        [&](const plyfold::PlyfoldAnimalConfig* c) { events.push_back("will:" + c->id); });
    auto added = controller.onAddPlyfoldAnimal.AsObservable().Subscribe(
        [&](const plyfold::PlyfoldAnimalConfig* c) { events.push_back("added:" + c->id); });
    auto* rig = plyfold::CameraControl::Instance();

    SetBalance("COIN", 100);
    ASSERT_TRUE(roster().PurchaseAnimal("paper_dog"));
    const auto& dog = *plyfold::PlyfoldAnimalManager::animals().Find("paper_dog");
    ASSERT_EQ(dog->renderIds.size(), 1u);
    const std::string id = dog->renderIds[0];
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(plyfold::PlyfoldAnimalManager::animalInstances().contains(id));
    EXPECT_TRUE(plyfold::PlyfoldRenderManager::IsActive(id));
    // The pond is the one owned habitat, and its island is spawned, so there is just one place the
    // dog can go.
    EXPECT_EQ(dog->habitatId, "habitat_pond");
    ASSERT_EQ(LiveCount(controller), 1);
    // The entity is already alive at this point, yet only the first event has come. The second is
    // held back until the presentation is over.
    EXPECT_EQ(events, (std::vector<std::string>{"will:paper_dog"}));
    EXPECT_FALSE(rig->enableControl) << "the player cannot move the camera during the presentation";

    // 114 frames of 1/60 s make 1.9 s, and the ten frames below bring the total to about 2.07 s.
    // The two groups of checks therefore lie on either side of the 2.0 s mark.
    Frames(114, 1.0 / 60.0);  // just before 2.0 s
    EXPECT_FALSE(rig->cameraStateCaptured());
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(rig->enableControl);
    // Without a fold model the unfold is empty: the pose captured at 2.0 s is restored at once.
    Frames(10, 1.0 / 60.0);
    EXPECT_EQ(events, (std::vector<std::string>{"will:paper_dog", "added:paper_dog"}));
    EXPECT_FALSE(log.Contains("RestoreCameraState without a captured camera state")) << "captured before restoring";
    EXPECT_TRUE(rig->enableControl);
    EXPECT_FALSE(rig->cameraStateCaptured()) << "restored and let go";
    EXPECT_EQ(rig->followTarget(), controller.GetPlyfoldAnimalEntityList()[0]->gameObject());
}

TEST_F(WorldAnimalsTest, StartUpShowsOnlyActiveInstancesAndMakesNoNewRecords) {
    auto cat = Own("paper_cat", 3);
    for (int i = 0; i < 3; ++i) {
        const std::string id = "cat-" + std::to_string(i);
        cat->renderIds.push_back(id);
        plyfold::PlyfoldRenderManager::Instance()->AddNewRenderData(id);
    }
    // This has to happen before the controller starts. Three render ids match the count of 3, so
    // start-up has no ids to make, and with cat-1 switched off two of the three are shown.
    SetActive("cat-1", false);
    PlyfoldAnimalController& controller = StartController();
    EXPECT_EQ(LiveCount(controller), 2);
    EXPECT_EQ(cat->renderIds.size(), 3u);
    EXPECT_FALSE(log.Contains("render id not found"));
    EXPECT_EQ(roster().GetAnimalActiveCount("paper_cat"), 2);

    // No render id is passed: the controller picks an instance that is put away, and cat-1 is the
    // only one. No new id is needed for that.
    plyfold::PlyfoldEntity* shown = controller.ActivateAnimal(cat);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(LiveCount(controller), 3);
    EXPECT_TRUE(plyfold::PlyfoldRenderManager::IsActive("cat-1"));
}

TEST_F(WorldAnimalsTest, APutAwayAnimalLeavesTheWorldAndNeverCarriesABubbleAgain) {
    NoPresentation();
    auto hearts = Hearts();
    PlyfoldAnimalController& controller = StartController();
    // The controller is already running, so the new record itself must lead to a spawn and a
    // render id.
    auto cat = Own("paper_cat", 1);
    ASSERT_EQ(LiveCount(controller), 1);
    const std::string id = cat->renderIds[0];

    // The cat is free and takes the bubble at once, which makes it ready. This sets up the harder
    // case below, where the animal is put away while it still carries one.
    hearts->GenerateTutorialHeart();
    ASSERT_EQ(controller.heartCollectVisualDatas.Count(), 1u);
    EXPECT_TRUE(controller.heartCollectVisualDatas[0]->ready.Value());

    // Putting the cat away has to settle its bubble on both sides, in the controller's visual list
    // and in the generator's pending list. Otherwise the payout would hang on an animal that is
    // gone.
    controller.DeactivateAnimal(cat, id);
    EXPECT_EQ(LiveCount(controller), 0);
    EXPECT_EQ(cat->count.Value(), 1) << "putting away keeps the animal owned";
    EXPECT_FALSE(plyfold::PlyfoldRenderManager::IsActive(id));
    EXPECT_EQ(controller.heartCollectVisualDatas.Count(), 0u) << "its bubble was collected";
    EXPECT_EQ(hearts->CurrencyPendingCollectList.Count(), 0u);
    // Collecting a bubble normally frees its animal for the next one. Here the animal is leaving,
    // so it must not end up in the free list; the next heart below proves this by finding no
    // target.
    EXPECT_TRUE(controller.freeAnimalEntities.empty());

    hearts->GenerateTutorialHeart();
    ASSERT_EQ(controller.heartCollectVisualDatas.Count(), 1u);
    EXPECT_FALSE(controller.heartCollectVisualDatas[0]->ready.Value()) << "no live animal: the bubble waits";
    EXPECT_EQ(controller.heartCollectVisualDatas[0]->targetEntity.get(), nullptr);

    plyfold::GameSave& reloaded = ReloadSave();
    EXPECT_FALSE(reloaded.renderDataCollection.renderData.Find(id)->get()->active.Value()) << "saved";
}

TEST_F(WorldAnimalsTest, APooledAnimalTakenAgainKeepsOneSetupPointedAtItsNewInstance) {
    NoPresentation();
    PlyfoldAnimalController& controller = StartController();
    auto cat = Own("paper_cat", 1);
    PlyfoldAnimalEntity* first = controller.GetPlyfoldAnimalEntityList().at(0);
    engine::GameObject* pooled = first->gameObject();
    // The object is put away before the dog is added, so that the dog has a pooled object to take.
    controller.DeactivateAnimal(cat, cat->renderIds[0]);

    auto dog = Own("paper_dog", 1);
    ASSERT_EQ(LiveCount(controller), 1);
    PlyfoldAnimalEntity* second = controller.GetPlyfoldAnimalEntityList().at(0);
    // The checks that follow mean something only if the object really was reused, so this is
    // asserted first.
    ASSERT_EQ(second->gameObject(), pooled) << "the pool hands the same object out again";
    // A reused object already has its rendering setup from the cat. Adding another would leave one
    // with the cat's render id beside the new one, so the old setup must be pointed at the dog
    // instead.
    EXPECT_EQ(second->gameObject()->GetComponents<plyfold::PlyfoldRenderingSetup>().size(), 1u);
    EXPECT_EQ(second->GetComponent<plyfold::PlyfoldRenderingSetup>()->renderId, dog->renderIds[0]);
    EXPECT_EQ(second->RenderId(), dog->renderIds[0]);
    EXPECT_EQ(second->Data(), dog);
}

TEST_F(WorldAnimalsTest, BubblesGoToFreeAnimalsAndWaitWhenThereAreNone) {
    NoPresentation();
    auto hearts = Hearts();
    // A payout made before the controller hooks up still gets its bubble.
    hearts->GenerateTutorialHeart();
    PlyfoldAnimalController& controller = StartController();
    ASSERT_EQ(controller.heartCollectVisualDatas.Count(), 1u);
    EXPECT_FALSE(controller.heartCollectVisualDatas[0]->ready.Value());

    Own("paper_cat", 1);
    PlyfoldAnimalEntity* cat = controller.GetPlyfoldAnimalEntityList().at(0);
    EXPECT_TRUE(controller.heartCollectVisualDatas[0]->ready.Value()) << "the new animal takes the waiting bubble";
    EXPECT_EQ(controller.heartCollectVisualDatas[0]->targetEntity.get(), cat);

    // The cat still carries the first bubble, and one animal carries one bubble at a time, so the
    // second has to wait although an animal is alive.
    hearts->GenerateTutorialHeart();
    ASSERT_EQ(controller.heartCollectVisualDatas.Count(), 2u);
    EXPECT_FALSE(controller.heartCollectVisualDatas[1]->ready.Value());

    // Collecting index 0 removes the first bubble, so the second moves from index 1 to index 0.
    // The checks below therefore look at the bubble that was waiting, now ready and on the same
    // cat.
    controller.CollectHeart(0);
    ASSERT_EQ(controller.heartCollectVisualDatas.Count(), 1u);
    EXPECT_TRUE(controller.heartCollectVisualDatas[0]->ready.Value()) << "the freed animal carries the next at once";
    EXPECT_EQ(controller.heartCollectVisualDatas[0]->targetEntity.get(), cat);
    EXPECT_TRUE(controller.heartCollectWaitingQueue.empty());

    controller.CollectHeart(5);  // past the list: nothing
    EXPECT_EQ(controller.heartCollectVisualDatas.Count(), 1u);
}

TEST_F(WorldAnimalsTest, AReadyBubbleCollectsItselfOnTheFifthTickAndNotWhilePaused) {
    NoPresentation();
    auto hearts = Hearts();
    PlyfoldAnimalController& controller = StartController();
    Own("paper_cat", 1);
    hearts->GenerateTutorialHeart();
    ASSERT_TRUE(controller.heartCollectVisualDatas[0]->ready.Value());
    // The tick arithmetic below rests on this value: four ticks of 0.2 s give 0.8 s, still short
    // of 0.9 s, and the fifth gives 1.0 s.
    ASSERT_FLOAT_EQ(controller.heartCollectVisualDatas[0]->autoCollectTime, 0.9f);

    controller.PauseGenerating(true);
    // Ten ticks would be 2.0 s, more than twice the limit. Paused time is not added up either:
    // after the pause the bubble still lasts four full ticks.
    for (int tick = 0; tick < 10; ++tick) controller.UpdateTimer(0.2f);
    EXPECT_EQ(controller.heartCollectVisualDatas.Count(), 1u) << "the tutorial pause stops auto-collect";
    controller.PauseGenerating(false);

    for (int tick = 1; tick <= 4; ++tick) {
        controller.UpdateTimer(0.2f);
        EXPECT_EQ(controller.heartCollectVisualDatas.Count(), 1u) << "tick " << tick;
    }
    controller.UpdateTimer(0.2f);
    EXPECT_EQ(controller.heartCollectVisualDatas.Count(), 0u) << "1.0 s is the first elapsed time past 0.9 s";
}

TEST_F(WorldAnimalsTest, TheControllersOwnTimerCollectsAndStopsWithTheController) {
    NoPresentation();
    auto hearts = Hearts();
    PlyfoldAnimalController& controller = StartController();
    Own("paper_cat", 1);
    hearts->GenerateTutorialHeart();
    // Here the controller's own timer does the ticking, with no direct UpdateTimer call. Four
    // frames reach 0.8 s and the bubble stays; two more reach 1.2 s, past the 0.9 s limit.
    Frames(4, 0.2);
    EXPECT_EQ(controller.heartCollectVisualDatas.Count(), 1u);
    Frames(2, 0.2);
    EXPECT_EQ(controller.heartCollectVisualDatas.Count(), 0u);

    hearts->GenerateTutorialHeart();
    controller.Destroy();
    Frames(20, 0.2);  // no tick may reach the destroyed controller
    // The check goes through the generator, which the test holds by shared pointer, because the
    // controller must not be read after Destroy. After 4 s of frames the payout is still pending,
    // so nothing collected it.
    EXPECT_EQ(hearts->CurrencyPendingCollectList.Count(), 1u);
}

TEST_F(WorldAnimalsTest, AMergePaymentPutsTheSurplusAwayAndARepurchaseAppears) {
    NoPresentation();
    PlyfoldAnimalController& controller = StartController();
    auto cat = Own("paper_cat", 1);
    // A single change from 1 to 3 has to bring two more animals, which gives the merge enough cats
    // to take.
    cat->count.SetValue(3);
    ASSERT_EQ(LiveCount(controller), 3);
    const std::string kept = cat->renderIds[0];
    const std::string dropped = cat->renderIds[2];

    // With no coins left, the purchase can succeed only by paying in cats. The price is two, so 3
    // - 2 = 1 cat remains.
    SetBalance("COIN", 0);
    ASSERT_TRUE(roster().PurchaseAnimal("fox_merge"));
    EXPECT_EQ(cat->count.Value(), 1);
    // The surplus is taken from the end of the list: the first render id survives, and the
    // instance record of the third is removed along with its id.
    EXPECT_EQ(cat->renderIds, (std::vector<std::string>{kept}));
    EXPECT_FALSE(plyfold::PlyfoldAnimalManager::animalInstances().contains(dropped));
    EXPECT_EQ(roster().GetAnimalActiveCount("paper_cat"), 1);
    int cats = 0;
    // The new fox is in the entity list too, so the cats are counted by their record and not by
    // the length of the list.
    for (PlyfoldAnimalEntity* e : controller.GetPlyfoldAnimalEntityList()) cats += e->Data() == cat ? 1 : 0;
    EXPECT_EQ(cats, 1);

    SetBalance("COIN", 100000);
    ASSERT_TRUE(roster().PurchaseAnimal("paper_cat"));
    // The count rises from 1 to 2 and a second id must be made, even though this record has
    // already had ids taken away.
    EXPECT_EQ(cat->renderIds.size(), 2u);
    cats = 0;
    for (PlyfoldAnimalEntity* e : controller.GetPlyfoldAnimalEntityList()) cats += e->Data() == cat ? 1 : 0;
    EXPECT_EQ(cats, 2) << "a re-purchase after a merge shows up";
}

TEST_F(WorldAnimalsTest, ALevelUpAddingSeveralAnimalsSpawnsEachOfThem) {
    NoPresentation();
    PlyfoldAnimalController& controller = StartController();
    auto cat = Own("paper_cat", 1);
    // About 1.17 s go by so that the first cat's own added event is over before the subscription
    // begins. Without the wait it could be counted among the events of the level-up.
    Frames(70, 1.0 / 60.0);
    int presented = 0;
    auto added = controller.onAddPlyfoldAnimal.AsObservable().Subscribe([&](const auto*) { ++presented; });
    // Both new cats come from one change of the count, so the controller has to fill the whole
    // difference and not add one animal per change.
    cat->count.SetValue(3);
    EXPECT_EQ(cat->renderIds.size(), 3u);
    EXPECT_EQ(LiveCount(controller), 3);
    Frames(70, 1.0 / 60.0);
    EXPECT_EQ(presented, 1) << "one presentation, for the last";
}

TEST_F(WorldAnimalsTest, CreationWaitsWhilePausedAndRunsWhenThePauseEnds) {
    NoPresentation();
    PlyfoldAnimalController& controller = StartController();
    controller.pausePlyfoldCreation.SetValue(true);
    // While paused, not even the render id is made. The count is therefore ahead of the ids, and
    // that gap is what has to be filled when the pause ends.
    auto cat = Own("paper_cat", 1);
    EXPECT_EQ(LiveCount(controller), 0);
    EXPECT_TRUE(cat->renderIds.empty());
    // Ending the pause is the trigger by itself; the count does not change again.
    controller.pausePlyfoldCreation.SetValue(false);
    EXPECT_EQ(LiveCount(controller), 1);
    EXPECT_EQ(cat->renderIds.size(), 1u);
}

TEST_F(WorldAnimalsTest, KindsContentDroppedAndHabitatsWithoutIslandsDoNotBreakStartUp) {
    // This kind has no content row. Its ids are set before start-up, so that the controller meets
    // a record with instances it cannot build.
    auto lost = Own("retired_kind", 2);
    lost->renderIds = {"old-1", "old-2"};
    // The hill habitat is owned but its island is not spawned yet.
    auto cat = Own("paper_cat", 1);
    // The fixture's pond habitat, whose island is present, is removed. Otherwise the cat would
    // have a place to go and would not wait.
    save().habitatData.habitats.Clear();
    OwnHabitat("habitat_hill");

    PlyfoldAnimalController& controller = StartController();
    EXPECT_TRUE(log.Contains("retired_kind"));
    EXPECT_TRUE(plyfold::PlyfoldAnimalManager::animals().Find("retired_kind")) << "kept in the save";
    EXPECT_EQ(LiveCount(controller), 0) << "the cat waits for its island";
    // One entry, for the cat alone: the kind without content is not queued, as no island could
    // ever help it.
    EXPECT_EQ(controller.pendingSpawnPlyfoldAnimals.size(), 1u);

    // The island has to be in the map before the event goes out, because the handler looks for it
    // there. habitat_hill leads to island_b through hill_look.
    SpawnIsland("island_b");
    plyfold::PlyfoldHabitatController::Instance()->onAddHabitat.OnNext("habitat_hill");
    EXPECT_EQ(LiveCount(controller), 1);
    EXPECT_TRUE(controller.pendingSpawnPlyfoldAnimals.empty());
    EXPECT_EQ(cat->habitatId, "habitat_hill");
}

}  // namespace
