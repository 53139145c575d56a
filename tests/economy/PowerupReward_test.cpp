/*
 * Checks power-up reward slots from their timers to the payment: when a slot becomes ready, what
 * it pays, and what collecting does to its timer, the wallet, the analytics and the pickups in the
 * world. Timers live in the save while the manager can be destroyed and made again, so the tests
 * act out restarts and absences over the same data. Time moves only through Play or a reported
 * absence, and a timer fires once its interval is passed, not when it is just reached. That is why
 * many steps come in pairs, first the exact interval and then one more quarter-second frame.
 */
#include "ProgressionTestSupport.h"

#include "economy/AttrDouble.h"
#include "economy/AttributeKeys.h"
#include "economy/OfflineRewardManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/PowerupRewardManager.h"
#include "economy/Timer.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/WorldContent.h"
#include "engine/assets/ObjectTemplate.h"

#include <span>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using plyfold::Currency;
using plyfold::PowerupRewardManager;
using plyfold::Timer;

namespace {

// Slots of every kind: timed ones open from the start or behind a coin balance, an untimed one,
// one that fires once, the offline earnings and one of a currency nobody pays.
constexpr const char* kPowerups = R"(
  {"name":"woodenBox","id":"woodenBox","interval":300,"currencyType":"COIN","multiplier":60,"powerupType":"Box",
   "visual":true,"templatePath":"Powerup/pickup","markerId":-1,"areaId":-1},
  {"name":"giftBox","id":"giftBox","interval":300,"currencyType":"COIN","multiplier":60,"powerupType":"Box",
   "unlockConditionId":"coins_500","rewardOnUnlock":true},
  {"name":"treasureShip","id":"treasureShip","interval":-1,"currencyType":"HEART","multiplier":30,
   "powerupType":"TreasureShip","visual":true,"templatePath":"Powerup/pickup","markerId":-1,"areaId":-1},
  {"name":"luckyCat","id":"luckyCat","interval":0,"currencyType":"COIN","multiplier":10,"powerupType":"LuckyCat"},
  {"name":"offline","id":"offline","interval":-1,"powerupType":"Offline","costType":4,"visual":true,
   "templatePath":"Powerup/pickup","markerId":-1,"areaId":-1},
  {"name":"paperBox","id":"paperBox","interval":-1,"currencyType":"GEMSTONE","multiplier":60,"powerupType":"Box"})";

constexpr const char* kConditions = R"(
  {"name":"coins_500","id":"coins_500","type":"CurrencyCurrentValue","targetId":"COIN","target":500})";

class PowerupRewardTest : public progression_test::ProgressionTest {
protected:
    // The base set-up writes empty power-up and condition tables, so these must follow it, and
    // they must come before the first use of the manager.
    void SetUp() override {
        ProgressionTest::SetUp();
        Table("PowerupRewardConfig", kPowerups);
        Table("UnlockConditionConfig", kConditions);
    }

    // The first call makes the manager and so starts the timed slots, which is why some tests call
    // it and ignore the result.
    static PowerupRewardManager& powerups() { return *PowerupRewardManager::Instance(); }
    // Reads the saved timers directly; null means that the slot has no timer, because it is
    // untimed or still locked.
    static std::shared_ptr<Timer> TimerOf(const std::string& id) {
        std::shared_ptr<Timer> timer;
        PowerupRewardManager::timers().TryGetValue(id, timer);
        return timer;
    }
    // A slot's timer as the save keeps it from an earlier run.
    static void SaveTimer(const std::string& id, float interval, double currentTime) {
        // The new timer replaces the one saved under the same id, so a loop can put a slot back to
        // a known time in each pass.
        auto timer = std::make_shared<Timer>();
        timer->id = id;
        timer->_interval = interval;
        timer->_currentTime = currentTime;
        timer->_elapsedTime = currentTime;
        PowerupRewardManager::timers().Set(id, timer);
    }
    // Frames of a quarter second (exact in binary) until `seconds` of timer time have passed.
    void Play(double seconds) { engine().StepFor(seconds, 0.25); }
    // The game restarting: the manager of the next run over the same save.
    static void RestartManager() {
        // Only the manager goes; the timers stay in the save, and the new instance picks them up
        // from there.
        powerups().Destroy();
        powerups();
    }
};

TEST_F(PowerupRewardTest, ARewardIsSecondsOfIncomeTimesTheTypeMultiplierTheBoostAndTheProgress) {
    struct Case {
        const char* id;
        bool adBoosted;
        float progress;
        Currency expected;
    };
    // "CoinPerSecond" 10 and "HeartPerSecond" 4 (with effects); the rates without effects are not used.
    const std::vector<Case> cases{
        {"woodenBox", true, 1.0f, {"COIN", 1800}},      // 10 x 60 x (2 x 1.5) x 1
        {"woodenBox", false, 0.5f, {"COIN", 450}},      // 10 x 60 x 1.5 x 0.5
        {"woodenBox", false, 0.0f, {"COIN", 0}},        // a cleaning that removed nothing
        {"treasureShip", false, 1.0f, {"HEART", 120}},  // its own multiplier is 1.0
        {"treasureShip", true, 1.0f, {"HEART", 240}},
        {"luckyCat", true, 1.0f, {"COIN", 200}},  // no global multiplier for its type
    };
    // The rates without effects are set far higher, so using them by mistake would show at once:
    // the first case would give 180000 instead of 1800.
    SetRates(10, 4, 1000, 1000);
    // Only the slots of type Box take this factor. The ship stays at 4 x 30 x 1 = 120, and the cat
    // gets 10 x 10 x 2 = 200 from the advert boost alone.
    plyfold::PlyfoldWorld::Instance()
        ->globalAttributes.Get<plyfold::AttrDouble>(plyfold::AttributeKeys::Global::BoxRewardMultiplier)
        ->SetBaseValue(1.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.adBoosted ? " boosted" : "") + " progress " +
                     std::to_string(c.progress));
        EXPECT_EQ(powerups().GetPowerupRewardCurrencys(c.id, c.adBoosted, c.progress),
                  std::vector<Currency>{c.expected});
    }
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(0)) << "asking pays nothing";
    EXPECT_EQ(Balance("HEART"), engine::BigInteger(0));
}

TEST_F(PowerupRewardTest, ATimedSlotIsReadyWhenItsTimerHasFiredAndCollectingStartsItOver) {
    SetRates(10, 0, 0, 0);
    std::vector<PowerupRewardManager::PowerupRewardCollectArgs> collected;
    powerups().OnPowerupRewardCollected.Subscribe(
        [&](const PowerupRewardManager::PowerupRewardCollectArgs& args) { collected.push_back(args); });

    Play(300);
    EXPECT_FALSE(powerups().IsPowerupRewardReady("woodenBox"))
        << "it fires once the interval is passed, not reached";
    // Collecting too early gives a list with one free currency, not an empty list, and sends
    // neither the event nor the analytics.
    EXPECT_EQ(powerups().CollectPowerupReward("woodenBox", false, 1),
              std::vector<Currency>{Currency::Free()});
    EXPECT_TRUE(log.Contains("Power up reward is not ready"));
    EXPECT_TRUE(collected.empty());
    EXPECT_EQ(analytics.Count("powerup_reward_collect"), 0u);

    Play(0.25);
    ASSERT_TRUE(powerups().IsPowerupRewardReady("woodenBox"));
    // 10 coins a second x 60 seconds, with no boost and full progress.
    EXPECT_EQ(powerups().CollectPowerupReward("woodenBox", false, 1), (std::vector<Currency>{{"COIN", 600}}));
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(600));
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].powerupReward->id, "woodenBox");
    EXPECT_EQ(collected[0].currency, (std::vector<Currency>{{"COIN", 600}}));
    ASSERT_EQ(analytics.Count("powerup_reward_collect"), 1u);
    EXPECT_EQ(analytics.Events().back().parameters->at("type"), "Box");

    // A whole interval again before the next collection.
    EXPECT_FALSE(powerups().IsPowerupRewardReady("woodenBox"));
    // Collecting starts from zero: the quarter second by which the last run passed its interval is
    // not carried over, or the slot would be ready here.
    Play(300);
    EXPECT_FALSE(powerups().IsPowerupRewardReady("woodenBox"));
    Play(0.25);
    EXPECT_TRUE(powerups().IsPowerupRewardReady("woodenBox"));
}

TEST_F(PowerupRewardTest, ARewardOnUnlockIsReadyTheFrameAfterTheConditionHoldsAndOnlyForItsFirstTimer) {
    // A skip returns from the test body, so this stands ahead of the steps that rely on the
    // unlock.
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    powerups();
    // More than three intervals pass without a timer, so waiting alone does not open a locked
    // slot.
    Play(1000);
    EXPECT_EQ(TimerOf("giftBox"), nullptr) << "locked behind 500 coins";
    EXPECT_TRUE(save().unlockConditionRecord.records.contains("powerup_giftBox"))
        << "counters kept while it waits";

    // Setting the balance is enough: the timer exists and the condition's counters are gone before
    // another frame runs. Readiness itself still needs that frame.
    wallet().GetCurrency("COIN")->SetValue(500);
    ASSERT_NE(TimerOf("giftBox"), nullptr);
    EXPECT_FALSE(save().unlockConditionRecord.records.contains("powerup_giftBox"));
    EXPECT_FALSE(powerups().IsPowerupRewardReady("giftBox"));
    Play(0.25);
    ASSERT_TRUE(powerups().IsPowerupRewardReady("giftBox"));

    powerups().CollectPowerupReward("giftBox", false, 1);
    // The immediate readiness belongs to the unlock's first timer only. This one has reached 300
    // seconds without passing them.
    Play(300);
    EXPECT_FALSE(powerups().IsPowerupRewardReady("giftBox")) << "after a collection it waits a full interval";

    // The next run resumes the saved timer where it is: one more frame, not a new interval.
    RestartManager();
    EXPECT_FALSE(powerups().IsPowerupRewardReady("giftBox"));
    Play(0.25);
    EXPECT_TRUE(powerups().IsPowerupRewardReady("giftBox"));
}

TEST_F(PowerupRewardTest, AReadySlotStaysReadyAcrossARestart) {
    powerups();
    Play(300.25);
    ASSERT_TRUE(powerups().IsPowerupRewardReady("woodenBox"));
    RestartManager();
    // Two more intervals pass on a slot that is already ready. The count of 1 shows that a
    // finished timer neither fires again nor restarts until it is collected.
    Play(600);
    EXPECT_TRUE(powerups().IsPowerupRewardReady("woodenBox"));
    EXPECT_EQ(TimerOf("woodenBox")->ElapsedCount(), 1) << "not started again";
}

// A 300 s slot with 200 s run when the game went away.
TEST_F(PowerupRewardTest, AnAbsenceAdvancesTheTimersWhenItReachesTheMinimum) {
    struct Case {
        int64_t absenceMs;
        double moreSecondsNeeded;
    };
    const std::vector<Case> cases{
        {150 * 1000, 0},   // past the interval: ready on the next frame
        {50 * 1000, 100},  // below the minimum of 60 s: nothing added
        {60 * 1000, 40},   // exactly the minimum counts
        {99999, 1},        // 99 whole seconds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.absenceMs);
        // Written before the restart, so the new manager begins at 200 seconds and not with the
        // finished timer of the previous case.
        SaveTimer("woodenBox", 300, 200);
        RestartManager();
        ReportAbsence(c.absenceMs);
        if (c.moreSecondsNeeded > 0) {
            // Brings the timer to exactly 300 seconds, which is not yet enough; the quarter second
            // after it passes the interval.
            Play(c.moreSecondsNeeded);
            EXPECT_FALSE(powerups().IsPowerupRewardReady("woodenBox"));
        }
        Play(0.25);
        EXPECT_TRUE(powerups().IsPowerupRewardReady("woodenBox"));
    }
}

// The cold start's absence is reported once. Whether the power-up manager was made before it (by
// the start-up, or by some condition counting collections) or not at all, the saved timers and the
// offline earnings count it exactly once.
TEST_F(PowerupRewardTest, TheColdStartAbsenceReachesTheSavedTimersOnceWhicheverIsMadeFirst) {
    for (const bool managerFirst : {true, false}) {
        SCOPED_TRACE(managerFirst ? "manager made before the report" : "no manager at the report");
        // Both managers are dropped so that each pass is a cold start. Asking Exists first avoids
        // making one just to destroy it.
        if (PowerupRewardManager::Exists()) powerups().Destroy();
        if (plyfold::OfflineRewardManager::Exists()) plyfold::OfflineRewardManager::Instance()->Destroy();
        // The accrued seconds outlive the manager in the save; without this reset the second pass
        // would end at 300 instead of 150.
        plyfold::OfflineRewardManager::offlineRewardData().offlineTime.SetValue(0);
        SaveTimer("woodenBox", 300, 100);
        SetRates(0, 0, 10, 0);

        // The offline manager must be set up before the report. In the pass without a power-up
        // manager, one has to exist once the report is done.
        plyfold::OfflineRewardManager::Instance()->Initialize();
        if (managerFirst) PowerupRewardManager::Instance();
        ReportAbsence(150 * 1000);
        ASSERT_TRUE(PowerupRewardManager::Exists());
        // 100 seconds saved + 150 away = 250; counting the absence twice would give 400.
        EXPECT_DOUBLE_EQ(TimerOf("woodenBox")->CurrentTime(), 250) << "advanced once";

        // 250 + 49.75 = 299.75, just short of the interval; the next half second ends at 300.25.
        Play(49.75);
        EXPECT_FALSE(powerups().IsPowerupRewardReady("woodenBox"));
        Play(0.5);
        EXPECT_TRUE(powerups().IsPowerupRewardReady("woodenBox"));
        EXPECT_EQ(plyfold::OfflineRewardManager::offlineRewardData().offlineTime.Value(), 150);
    }
}

TEST_F(PowerupRewardTest, UntimedAndOnceSlotsAreCollectableAtAnyTimeAndNeverRestarted) {
    SetRates(10, 4, 0, 0);
    powerups();
    EXPECT_EQ(TimerOf("treasureShip"), nullptr) << "an untimed slot has no timer";
    // With no timer to wait for, each call pays 4 x 30 = 120, so two in a row leave 240.
    EXPECT_EQ(powerups().CollectPowerupReward("treasureShip", false, 1),
              (std::vector<Currency>{{"HEART", 120}}));
    EXPECT_EQ(powerups().CollectPowerupReward("treasureShip", false, 1),
              (std::vector<Currency>{{"HEART", 120}}));
    EXPECT_EQ(Balance("HEART"), engine::BigInteger(240));

    // Interval 0: ready on its first frame, collectable before that too, and ready for good.
    EXPECT_FALSE(powerups().IsPowerupRewardReady("luckyCat"));
    // Not being ready does not refuse this slot, unlike one with a positive interval; it pays 10 x
    // 10 = 100.
    EXPECT_EQ(powerups().CollectPowerupReward("luckyCat", false, 1), (std::vector<Currency>{{"COIN", 100}}));
    Play(0.25);
    EXPECT_TRUE(powerups().IsPowerupRewardReady("luckyCat"));
    powerups().CollectPowerupReward("luckyCat", false, 1);
    Play(10);
    EXPECT_TRUE(powerups().IsPowerupRewardReady("luckyCat"));
    // Neither the collections nor ten more seconds made the timer fire a second time.
    EXPECT_EQ(TimerOf("luckyCat")->ElapsedCount(), 1);
}

TEST_F(PowerupRewardTest, TheOfflineSlotPaysTheOfflineEarningsWithTheirOwnBoost) {
    // Replaces the fixture's advert factor of 2 with 3, to tell the offline boost from the
    // doubling of the other slots. It must come before the managers read the tuning.
    Table("GameFormulaConfig", R"({"name":"default","id":"default","baseMaxOfflineRewardTime":7200,
        "minOfflineRewardTime":60,"offlineRewardMultiplier":1.0,"offlineRewardAdBoostMultiplier":3.0})");
    plyfold::OfflineRewardManager::Instance()->Initialize();
    // Offline earnings use the rates without effects: 100 seconds x 2 x 3 = 600 coins and 100 x 1
    // x 3 = 300 hearts. The rates of 1000 must not appear.
    SetRates(1000, 1000, 2, 1);
    ReportAbsence(100 * 1000);

    // The offline earnings' boost is the tuning's factor, not the doubling of the other slots, and
    // the progress is not read.
    EXPECT_EQ(powerups().GetPowerupRewardCurrencys("offline", true, 0.1f),
              (std::vector<Currency>{{"COIN", 600}, {"HEART", 300}}));
    EXPECT_EQ(powerups().CollectPowerupReward("offline", true, 1),
              (std::vector<Currency>{{"COIN", 600}, {"HEART", 300}}));
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(600));
    EXPECT_EQ(analytics.Events().back().parameters->at("type"), "Offline");

    // Nothing pending: an empty list, and the accrued seconds are reset all the same.
    plyfold::OfflineRewardManager::offlineRewardData().offlineTime.SetValue(500);
    // Pending earnings are separate from the accrued seconds: after the collection above there is
    // nothing to pay, even with 500 seconds written here.
    EXPECT_TRUE(powerups().CollectPowerupReward("offline", false, 1).empty());
    EXPECT_EQ(plyfold::OfflineRewardManager::offlineRewardData().offlineTime.Value(), 0);
}

TEST_F(PowerupRewardTest, ASlotOfAnUnhandledCurrencyPaysNothingAndAddsNoKeylessBalance) {
    SetRates(10, 4, 0, 0);
    // The unknown currency ends as the free one, which has no key, so the wallet must not get an
    // entry for it. The collection still counts for the analytics, unlike one refused for not
    // being ready.
    EXPECT_EQ(powerups().CollectPowerupReward("paperBox", false, 1), std::vector<Currency>{Currency::Free()});
    EXPECT_TRUE(log.Contains("Powerup reward currency type not handled"));
    EXPECT_TRUE(log.Contains("A reward without a currency key is not added: paperBox"));
    EXPECT_FALSE(wallet().currencyDict().contains("")) << "no balance without a key in the save";
    EXPECT_EQ(analytics.Count("powerup_reward_collect"), 1u);
}

TEST_F(PowerupRewardTest, TheReadyStreamFollowsATimerThatDoesNotExistYet) {
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    int firstTimers = 0;
    int boxes = 0;
    // Subscribed while the slot is locked and has no timer, so the stream must attach itself to
    // the timer that the unlock makes later.
    powerups().PowerupRewardReadyAsObservable("giftBox").Subscribe(
        [&](const std::shared_ptr<Timer>&) { ++firstTimers; });
    powerups().PowerupRewardReadyAsObservable("woodenBox").Subscribe([&](const std::shared_ptr<Timer>&) {
        ++boxes;
    });

    Play(100);
    EXPECT_EQ(firstTimers, 0);
    wallet().GetCurrency("COIN")->SetValue(500);
    Play(0.25);
    EXPECT_EQ(firstTimers, 1) << "the unlock's first timer completed";
    // 100 + 0.25 + 200.25 = 300.5 seconds since the start, so the box has passed its interval
    // once.
    Play(200.25);
    EXPECT_EQ(boxes, 1);

    // A ready slot tells nothing more until it completes again.
    Play(600);
    EXPECT_EQ(firstTimers, 1);
    EXPECT_EQ(boxes, 1);
    powerups().CollectPowerupReward("woodenBox", false, 1);
    Play(300.25);
    EXPECT_EQ(boxes, 2);
}

TEST_F(PowerupRewardTest, RestartAndTheDeveloperCompletionDriveTheTimerDirectly) {
    powerups();
    powerups().DebugInstantCompleteTimer("giftBox");  // locked, so started regardless of its condition
    Play(0.25);
    EXPECT_TRUE(powerups().IsPowerupRewardReady("giftBox"));

    // An explicit restart asks for a full interval, although this slot is rewarded at once when it
    // unlocks.
    powerups().RestartTimer("giftBox");
    EXPECT_FALSE(powerups().IsPowerupRewardReady("giftBox"));
    Play(300.25);
    EXPECT_TRUE(powerups().IsPowerupRewardReady("giftBox"));

    // Cleared so that the message checked below can only come from the calls that follow.
    log.Clear();
    powerups().RestartTimer("missingBox");
    EXPECT_TRUE(log.Contains("Key not found : missingBox"));
    // An unknown id gives an empty list, which callers can tell from the single free currency of a
    // slot that is not ready.
    EXPECT_TRUE(powerups().GetPowerupRewardCurrencys("missingBox", false, 1).empty());
    EXPECT_TRUE(powerups().CollectPowerupReward("missingBox", false, 1).empty());
}

}  // namespace

TEST_F(PowerupRewardTest, EachReadyRewardAndWaitingOfflineEarningsGetOnePickup) {
    // The pickups' model, known by path for this test.
    const std::string pickupJson = R"({"objects":[{"name":"pickup"}]})";
    plyfold::WorldContent::Provide(
        "Powerup/pickup", engine::ObjectTemplate::Parse("pickup", std::span<const uint8_t>(
                                                                      reinterpret_cast<const uint8_t*>(pickupJson.data()),
                                                                      pickupJson.size())));
    // Takes the model out again on leaving the test, even when a failed ASSERT returns early, so
    // that later tests do not find it.
    struct Forget {
        ~Forget() { plyfold::WorldContent::Provide("Powerup/pickup", nullptr); }
    } forget;
    auto& pickups = plyfold::PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas;
    auto count = [&](const std::string& id) {
        return std::count_if(pickups.begin(), pickups.end(), [&](const auto& pickup) { return pickup->rewardId == id; });
    };
    powerups();
    // The slot becomes ready before the controller is initialized, so Initialize must look for
    // rewards that already wait, not only for new completions.
    Play(300.25);
    ASSERT_TRUE(powerups().IsPowerupRewardReady("woodenBox"));
    plyfold::PlyfoldPowerupRewardVisualController::Instance()->Initialize();
    EXPECT_EQ(count("woodenBox"), 1) << "ready before the start";
    EXPECT_EQ(count("treasureShip"), 0) << "an untimed slot waits for its timer";
    EXPECT_EQ(count("offline"), 0);

    // A rate without effects is needed here, or the absences would earn nothing to show a pickup
    // for.
    SetRates(10, 0, 10, 0);
    plyfold::OfflineRewardManager::Instance()->Initialize();
    ReportAbsence(120000);
    // A second absence adds to earnings that already have a pickup, so it must not place another.
    ReportAbsence(120000);
    EXPECT_EQ(count("offline"), 1);

    powerups().CollectPowerupReward("woodenBox", false, 1);
    for (size_t i = 0; i < pickups.Count(); ++i)
        if (pickups[i]->rewardId == "woodenBox") pickups.RemoveAt(i);  // the pickup goes when collected
    EXPECT_EQ(count("woodenBox"), 0);
    Play(300.25);
    EXPECT_EQ(count("woodenBox"), 1) << "a new pickup each time the slot is ready again";
    // The slot was not collected after its last completion, so it stays ready through another
    // interval and its one pickup remains.
    Play(300.25);
    EXPECT_EQ(count("woodenBox"), 1) << "never two for one reward";
}
