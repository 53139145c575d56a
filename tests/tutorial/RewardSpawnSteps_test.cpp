// The reward and spawn steps: what a reward step grants, when an animal wait ends and how, and the
// power-up pickups that are waited for.
#include "tutorial/WorldStepsFixture.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "tutorial/CollectPowerupRewardStep.h"
#include "tutorial/CreatePowerupRewardStep.h"
#include "tutorial/SendRewardStep.h"
#include "tutorial/SpawnAnimalStep.h"

#include <string>
#include <vector>

using namespace tutorial_test;
using plyfold::SpawnAnimalStep;

namespace {

class RewardSpawnStepsTest : public WorldStepsTest {
protected:
    // A new animal of the kind has finished its entrance.
    static void Own(const std::string& id) {
        auto& roster = plyfold::PlyfoldAnimalManager::animals();
        if (const auto* found = roster.Find(id))
            (*found)->count.SetValue((*found)->count.Value() + 1);
        else
            roster.Add(id, std::make_shared<plyfold::PlyfoldAnimalData>(id));
    }
    static void Created(const std::string& id) {
        Own(id);
        plyfold::PlyfoldAnimalController::Instance()->onAddPlyfoldAnimal.OnNext(nullptr);
    }
    static std::shared_ptr<SpawnAnimalStep> Waiting(const std::string& target, int count,
                                                    bool failWhenSpawnOther) {
        auto step = std::make_shared<SpawnAnimalStep>();
        step->TargetID = target;
        step->count = count;
        step->failWhenSpawnOther = failWhenSpawnOther;
        step->finishDelay = 1000;
        return step;
    }
};

// What each creation does to the wait, from the roster at that moment. A script of creations
// ends with the answer and the creation it ended at (-1: still waiting after them all).
TEST_F(RewardSpawnStepsTest, AnAnimalWaitEndsOnTheCreationsThatMatter) {
    struct Case {
        const char* what;
        std::string target;
        int count;
        bool failWhenSpawnOther;
        std::vector<std::string> creations;
        int endsAt;
        bool answer;
    };
    const std::vector<Case> cases = {
        {"any animal: the first creation", "", 0, false, {"owl"}, 0, true},
        {"the target reaches its count", "cat", 2, false, {"cat", "owl", "cat"}, 2, true},
        {"others are ignored without failWhenSpawnOther", "cat", 1, false, {"owl", "owl"}, -1, false},
        {"another animal first fails the step", "cat", 1, true, {"owl", "cat"}, 0, false},
        {"once the target is owned, others leave it waiting",
         "cat",
         3,
         true,
         {"cat", "owl", "owl"},
         -1,
         false},
        {"and it still ends on the target's count", "cat", 2, true, {"cat", "owl", "cat"}, 2, true},
    };
    for (const Case& c : cases) {
        plyfold::PlyfoldAnimalManager::animals().Clear();
        auto run = RunCopy(Waiting(c.target, c.count, c.failWhenSpawnOther));
        int endedAt = -1;
        for (size_t i = 0; i < c.creations.size() && endedAt < 0; ++i) {
            Created(c.creations[i]);
            Seconds(1.2);  // the check of the next frame and the finish delay
            if (run.IsCompleted()) endedAt = static_cast<int>(i);
        }
        EXPECT_EQ(endedAt, c.endsAt) << c.what;
        if (endedAt >= 0) {
            EXPECT_EQ(run.GetResult(), c.answer) << c.what;
        }
    }
}

// Owned in the count already: success at once, without the finish delay; checkCurrent never
// waits; a cancel ends the wait.
TEST_F(RewardSpawnStepsTest, AnAnimalAlreadyOwnedNeedsNoWait) {
    Own("cat");
    auto owned = RunCopy(Waiting("cat", 1, false));
    ASSERT_TRUE(owned.IsCompleted());
    EXPECT_TRUE(owned.GetResult());

    auto current = Waiting("cat", 2, false);
    current->checkCurrent = true;
    auto checked = RunCopy(current);
    ASSERT_TRUE(checked.IsCompleted());
    EXPECT_FALSE(checked.GetResult());

    auto source = std::make_shared<engine::CancellationTokenSource>();
    auto waiting = RunCopy(Waiting("cat", 2, false), source);
    Seconds(0.5);
    source->Cancel();
    Frame();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(waiting.IsCanceled());
    Created("cat");  // nothing is listening any more
}

// The reward record and the inline items are granted, whole units only; nothing shows without
// showPopup.
TEST_F(RewardSpawnStepsTest, ARewardStepGrantsTheRecordAndTheWholeUnitsOfItsItems) {
    SetBalance("GEM", 0);
    SetBalance("COIN", 0);
    auto step = std::make_shared<plyfold::SendRewardStep>();
    step->rewardConfigKey = "gem_5";
    step->items = {{plyfold::VirtualItemType::Currency, "COIN", 12.9},
                   {plyfold::VirtualItemType::Currency, "GEM", 2}};
    auto run = RunCopy(step);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.GetResult());
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(7L));
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(12L));

    auto missing = std::make_shared<plyfold::SendRewardStep>();
    missing->rewardConfigKey = "no_such_reward";
    auto faulted = RunCopy(missing);
    ASSERT_TRUE(faulted.IsCompleted());
    EXPECT_TRUE(faulted.IsFaulted()) << "a reward that does not exist is an error, not a success";
}

// The power-up steps: an empty id logs and fails; a pickup that is not in the world is collected
// already.
TEST_F(RewardSpawnStepsTest, PowerupStepsWithoutAnIdOrAPickup) {
    auto create = std::make_shared<plyfold::CreatePowerupRewardStep>();
    auto collect = std::make_shared<plyfold::CollectPowerupRewardStep>();
    auto created = RunCopy(create);
    auto collected = RunCopy(collect);
    ASSERT_TRUE(created.IsCompleted() && collected.IsCompleted());
    EXPECT_FALSE(created.GetResult());
    EXPECT_FALSE(collected.GetResult());
    EXPECT_TRUE(log.Contains("CreatePowerupRewardStep: powerupRewardId IsNullOrEmpty"));
    EXPECT_TRUE(log.Contains("CollectPowerupRewardStep: powerupRewardId IsNullOrEmpty"));

    collect->powerupRewardId = "woodenBox";
    collect->finishDelay = 1000;
    auto none = RunCopy(collect);
    ASSERT_TRUE(none.IsCompleted()) << "no pickup: no wait and no finish delay";
    EXPECT_TRUE(none.GetResult());
}

}  // namespace
