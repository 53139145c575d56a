/*
 * Follows powerup pickups from a finished slot timer to the object in the world, its collection
 * and its return to the pool. The slot manager runs the timers, and the visual controller keeps a
 * list of records, each pointing at the entity that shows the pickup. Timed tests bring the slot
 * manager into being first and then let one frame of 300.25 s pass, just over the 300 s interval.
 * Because pooled objects are reused, a spawn token tells an entity's present pickup from an
 * earlier one.
 */
#include "economy/ProgressionTestSupport.h"

#include "app/GameTypeRegistry.h"
#include "app/ObjectPoolManager.h"
#include "economy/OfflineRewardManager.h"
#include "economy/PowerupRewardManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneReferences.h"
#include "engine/core/Time.h"
#include "engine/model/Model.h"
#include "engine/tasks/Task.h"
#include "world/PlyfoldPowerupRewardEntity.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/WorldContent.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::PlyfoldPowerupRewardEntity;
using plyfold::PlyfoldPowerupRewardVisualController;
using plyfold::PowerupRewardManager;

namespace {

// Three visual slots (a plain box, a box whose model has an intro and a "complete" clip, and one
// whose model is missing), one slot nothing shows, and the offline earnings.
constexpr const char* kPowerups = R"(
  {"name":"woodenBox","id":"woodenBox","interval":300,"currencyType":"COIN","multiplier":60,"powerupType":"Box",
   "visual":true,"templatePath":"Powerup/plain","markerId":-1,"areaId":-1},
  {"name":"giftBox","id":"giftBox","interval":300,"currencyType":"COIN","multiplier":60,"powerupType":"Box",
   "visual":true,"templatePath":"Powerup/animated","markerId":-1,"areaId":-1},
  {"name":"treasureShip","id":"treasureShip","interval":300,"currencyType":"HEART","multiplier":30,
   "powerupType":"TreasureShip","visual":true,"templatePath":"Powerup/no_such_model","markerId":-1,"areaId":-1},
  {"name":"cameraMission","id":"cameraMission","interval":300,"currencyType":"COIN","multiplier":10,
   "powerupType":"CameraMission","visual":false},
  {"name":"offline","id":"offline","interval":-1,"powerupType":"Offline","costType":4,"visual":true,
   "templatePath":"Powerup/plain","markerId":-1,"areaId":-1})";

std::shared_ptr<engine::ObjectTemplate> MakeTemplate(const std::string& name, const std::string& json) {
    return engine::ObjectTemplate::Parse(
        name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

// A pickup model whose intro is the state "start", followed by "idle"; "complete" plays after
// collection.
std::shared_ptr<engine::Model> AnimatedModel() {
    engine::Model::Contents contents;
    engine::Model::Node root;
    root.name = "gift";
    root.parent = -1;
    contents.nodes.push_back(root);
    contents.roots.push_back(0);
    auto controller = std::make_shared<engine::AnimatorController>("gift");
    // The tests rely on these lengths: the 0.5 s intro delays the moment a pickup is ready, and
    // the 0.75 s "complete" clip delays the release of its object.
    for (auto [name, length] : std::vector<std::pair<std::string, float>>{{"start", 0.5f}, {"idle", 1}, {"complete", 0.75f}}) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->set_length(length);
        controller->AddClip(clip);
    }
    // Only "start" gets its state by hand, because it has to lead on to "idle". The call after it
    // fills in states for clips already added, so it has to come after the loop.
    controller->AddState(engine::AnimatorState{"start", "start", 1, "start", "idle", 0});
    controller->AddMissingClipStates();
    controller->set_defaultState("start");
    contents.controller = controller;
    return std::make_shared<engine::Model>("gift", std::move(contents));
}

class PickupTest : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        // One long frame stands for a slot's whole interval.
        engine::Time::set_maximumDeltaTime(1000);
        Table("PowerupRewardConfig", kPowerups);
        SetRates(10, 2, 10, 2);
        assets["Powerup/gift_model"] = AnimatedModel();
        // The resolver captures this and reads the fixture's assets map, so TearDown has to take
        // it away before the fixture is gone. A path that isn't in the map gives null.
        engine::SceneReferences::SetAssetResolver([this](const std::string& path) -> engine::AssetPtr {
            auto found = assets.find(path);
            return found == assets.end() ? nullptr : found->second;
        });
        plyfold::WorldContent::Provide("Powerup/plain", MakeTemplate("plain", R"({"objects":[{"name":"plain"}]})"));
        plyfold::WorldContent::Provide(
            "Powerup/animated", MakeTemplate("animated", R"({"objects":[{"name":"gift"},{"name":"model","parent":0,
              "components":[{"type":"engine.ModelInstance","fields":{"model":"Powerup/gift_model"}}]}]})"));
    }
    void TearDown() override {
        // The base goes first, so the templates and the resolver are still there for whatever runs
        // while it tears down.
        ProgressionTest::TearDown();
        plyfold::WorldContent::Clear();
        engine::SceneReferences::SetAssetResolver(nullptr);
    }

    static PlyfoldPowerupRewardVisualController& pickups() { return *PlyfoldPowerupRewardVisualController::Instance(); }
    static PowerupRewardManager& slots() { return *PowerupRewardManager::Instance(); }
    static std::vector<std::string> Records() {
        std::vector<std::string> ids;
        for (const auto& data : pickups().InGameItemVisualDatas) ids.push_back(data->rewardId);
        return ids;
    }
    static PlyfoldPowerupRewardEntity* EntityAt(size_t i) {
        // Gives null when the record has no target or the target is of another type. Callers
        // dereference the result, so they use it only on records they have just checked.
        return dynamic_cast<PlyfoldPowerupRewardEntity*>(pickups().InGameItemVisualDatas[i]->targetEntity.get());
    }
    // Runs the collection of the record at idx to its end.
    bool Collect(int idx, std::function<void()> action = {}) {
        engine::Task<bool> task = pickups().OnClickPowerup(idx, std::move(action), false);
        // Stops after 120 frames, so a task that never ends fails the test instead of hanging it.
        // A task that is already done runs no frame, and GetResult is read only after completion.
        for (int i = 0; i < 120 && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() && task.GetResult();
    }

    std::map<std::string, engine::AssetPtr> assets;
};

TEST_F(PickupTest, ReadyVisualSlotsHaveTheirPickupsAgainAtStart) {
    // Called for its effect alone: the manager has to exist before the long frame, or its timers
    // would miss those 300.25 s.
    slots();
    Frames(1, 300.25);
    Frame();
    ASSERT_TRUE(slots().IsPowerupRewardReady("woodenBox"));
    ASSERT_TRUE(slots().IsPowerupRewardReady("cameraMission"));
    const size_t before = Records().size();
    ASSERT_EQ(before, 0u) << "no controller yet";
    // The timers ran out before there was a controller to hear of them, so Initialize has to look
    // for slots that are already ready and make their pickups.
    pickups().Initialize();
    EXPECT_EQ(Records(), (std::vector<std::string>{"woodenBox", "giftBox"}))
        << "the camera mission is not visual; the ship's model is missing";
    EXPECT_TRUE(log.Contains("Powerup/no_such_model"));
}

TEST_F(PickupTest, ACompletedTimerMakesAPickupOrTriesAgainAfterAFullInterval) {
    pickups().Initialize();
    slots();
    Frames(1, 300.25);
    Frame();
    EXPECT_EQ(Records(), (std::vector<std::string>{"woodenBox", "giftBox"}));
    EXPECT_FALSE(slots().IsPowerupRewardReady("treasureShip")) << "no pickup could be made: the slot starts again";
    EXPECT_TRUE(slots().IsPowerupRewardReady("cameraMission")) << "waits in its slot for the photo mode";
}

TEST_F(PickupTest, OneOfflinePickupAtATime) {
    pickups().Initialize();
    // Taken by reference, since setting the saved value is what makes the pickup; no frame runs
    // between the steps.
    auto& offline = save().offlineRewardData.offlineTime;
    struct Step {
        long long seconds;
        size_t pickups;
    } steps[] = {{0, 0}, {120, 1}, {240, 1}, {0, 1}};
    // At 120 s the pickup is made, at 240 s one is already there and none is added, and going back
    // to 0 doesn't take it away.
    for (const Step& step : steps) {
        offline.SetValue(step.seconds);
        EXPECT_EQ(Records().size(), step.pickups) << step.seconds;
    }
}

TEST_F(PickupTest, APickupIsReadyAtOnceOrWhenItsIntroIsLeft) {
    pickups().Initialize();
    slots();
    Frames(1, 300.25);
    Frame();
    ASSERT_EQ(Records(), (std::vector<std::string>{"woodenBox", "giftBox"}));
    EXPECT_TRUE(pickups().InGameItemVisualDatas[0]->ready.Value()) << "no animator";
    ASSERT_NE(EntityAt(1)->animator.get(), nullptr);
    EXPECT_FALSE(pickups().InGameItemVisualDatas[1]->ready.Value()) << "its intro plays";
    Frames(60);
    EXPECT_TRUE(pickups().InGameItemVisualDatas[1]->ready.Value());
}

TEST_F(PickupTest, CollectingPaysRunsTheCallbackThenRemovesTheRecordAndReleasesTheObject) {
    pickups().Initialize();
    slots();
    Frames(1, 300.25);
    Frame();
    // Held in a Ref, which tests false once its object has been destroyed, so the check after
    // collection can tell pooling from destruction.
    engine::Ref<engine::GameObject> object(EntityAt(0)->gameObject());
    std::vector<std::string> seenByCallback;
    // The callback runs between payment and removal: it sees 600 coins, which is 60 x 10, and both
    // records still listed.
    EXPECT_TRUE(Collect(0, [&] {
        seenByCallback = Records();
        EXPECT_EQ(Balance("COIN"), BigInteger(600)) << "paid before the callback";
    }));
    EXPECT_EQ(seenByCallback, (std::vector<std::string>{"woodenBox", "giftBox"})) << "the record was still listed";
    // The list closes up after a removal, so the gift box moves from index 1 to index 0 and is
    // addressed as 0 from here on.
    EXPECT_EQ(Records(), std::vector<std::string>{"giftBox"});
    ASSERT_TRUE(object) << "pooled, never destroyed";
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(Collect(5)) << "no record there";
    EXPECT_TRUE(log.Contains("No pickup at index 5"));

    // The animated box waits for its "complete" clip before it goes back.
    engine::Ref<engine::GameObject> gift(EntityAt(0)->gameObject());
    engine::Task<bool> task = pickups().OnClickPowerup(0, {}, false);
    // The record leaves the list at once, although its object stays active until the clip has
    // ended.
    EXPECT_TRUE(Records().empty());
    Frames(30);
    EXPECT_FALSE(task.IsCompleted()) << "0.75 s of the clip";
    EXPECT_TRUE(gift->activeSelf());
    Frames(30);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    EXPECT_FALSE(gift->activeSelf());
}

// A second tap on the same pickup while its collection runs must neither pay again nor give
// the pool object back a second time (it could be serving the next pickup by then).
TEST_F(PickupTest, ASecondTapOnAPickupBeingCollectedDoesNothing) {
    pickups().Initialize();
    slots();
    Frames(1, 300.25);
    Frames(60);
    // Kept by the test so that the same record can be passed in again after it has left the list,
    // when its old index no longer leads to it.
    auto data = pickups().InGameItemVisualDatas[1];  // the animated gift box
    engine::Task<bool> first = pickups().CollectPowerupEntity(data, {}, false);
    // No frame runs between the two calls, so the first is still waiting for its 0.75 s clip. The
    // second has to answer false at once instead of waiting along with it.
    engine::Task<bool> second = pickups().CollectPowerupEntity(data, {}, false);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    Frames(60);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    EXPECT_EQ(Balance("COIN"), BigInteger(600)) << "paid once";
    engine::Task<bool> late = pickups().CollectPowerupEntity(data, {}, false);
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_FALSE(late.GetResult()) << "a record that is gone";
    EXPECT_EQ(Balance("COIN"), BigInteger(600));
}

TEST_F(PickupTest, ReleasingOneSpawnTwiceReleasesItOnce) {
    pickups().Initialize();
    auto* entity = pickups().CreatePowerupReward("woodenBox");
    ASSERT_NE(entity, nullptr);
    // Read before the release, because the entity carries a different token once its object is
    // spawned again.
    const uint64_t token = entity->spawnToken;
    pickups().DestroyPowerupEntity(entity, token);
    auto* again = pickups().CreatePowerupReward("woodenBox");
    ASSERT_EQ(again, entity) << "the pool hands the same object out again";
    pickups().DestroyPowerupEntity(entity, token);  // the first spawn, released once more
    EXPECT_TRUE(again->gameObject()->activeSelf()) << "the new pickup keeps its object";
    EXPECT_NE(again->spawnToken, token);
}

// The watch on a dirt pickup's animal belongs to one spawn: once the pool object serves another
// pickup, the old animal going away must not remove that pickup or restart its slot.
TEST_F(PickupTest, AnAnimalsWatchEndsWithThePickupItWasMadeFor) {
    pickups().Initialize();
    slots();
    Frames(1, 300.25);
    Frame();
    auto* animal = engine::GameObject::Create("animal");
    animal->AddComponent<plyfold::PlyfoldEntity>();
    auto* entity = EntityAt(0);
    pickups().AttachToTarget(entity, animal);
    // Ends the first pickup by hand in two parts: the object goes back to the pool, and the record
    // is taken out of the list. The animal stays active, so nothing has triggered its watch yet.
    pickups().DestroyPowerupEntity(entity, entity->spawnToken);
    pickups().InGameItemVisualDatas.RemoveAt(0);
    ASSERT_EQ(Records(), std::vector<std::string>{"giftBox"});
    auto* reused = pickups().CreatePowerupReward("woodenBox");
    ASSERT_EQ(reused, entity);

    // A watch left over from the first pickup would react here, hiding the reused object and
    // dropping the new record at the end of the list.
    animal->SetActive(false);
    EXPECT_EQ(Records(), (std::vector<std::string>{"giftBox", "woodenBox"}));
    EXPECT_TRUE(reused->gameObject()->activeSelf());
    EXPECT_TRUE(slots().IsPowerupRewardReady("woodenBox")) << "its slot was not restarted";
}

TEST_F(PickupTest, ALostAnimalTakesItsPickupWithoutPaymentAndRestartsTheSlot) {
    pickups().Initialize();
    slots();
    Frames(1, 300.25);
    Frame();
    auto* animal = engine::GameObject::Create("animal");
    animal->AddComponent<plyfold::PlyfoldEntity>();
    auto* entity = EntityAt(0);
    pickups().AttachToTarget(entity, animal);
    // Takes effect within this call, as no frame runs before the checks.
    animal->SetActive(false);
    EXPECT_EQ(Records(), std::vector<std::string>{"giftBox"});
    EXPECT_FALSE(entity->gameObject()->activeSelf());
    EXPECT_FALSE(slots().IsPowerupRewardReady("woodenBox")) << "a full interval again";
    EXPECT_EQ(Balance("COIN"), BigInteger(0));
}

}  // namespace

// PickupTest can still be used after the unnamed namespace has closed, because its names stay
// visible in the rest of the same source file.
TEST_F(PickupTest, TheDeveloperEntriesCompleteTheirSlotsAndTheFirstLuckyCatInTableOrder) {
    // The table is replaced before slots() is first called, so the manager starts with both cats.
    // catB stands before catA, so choosing by name instead of by table order would complete the
    // wrong one.
    Table("PowerupRewardConfig", std::string(kPowerups) + R"(,
      {"name":"catB","id":"catB","interval":300,"currencyType":"COIN","multiplier":5,"powerupType":"LuckyCat","visual":false},
      {"name":"catA","id":"catA","interval":300,"currencyType":"COIN","multiplier":5,"powerupType":"LuckyCat","visual":false})");
    slots();
    // These entries complete their slots without the 300 s going by; one ordinary frame is enough
    // before the checks.
    pickups().WoodenBox();
    pickups().LuckyCat();
    Frame();
    EXPECT_TRUE(slots().IsPowerupRewardReady("woodenBox"));
    EXPECT_TRUE(slots().IsPowerupRewardReady("catB")) << "the first lucky cat of the table";
    EXPECT_FALSE(slots().IsPowerupRewardReady("catA"));
    EXPECT_FALSE(slots().IsPowerupRewardReady("giftBox"));
}
