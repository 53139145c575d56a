/*
 * Drives the heart generator by hand, with fixed 0.2 s updates or forced tutorial hearts, and
 * checks the waiting payouts, their elapsed times and the HEART balance. Timed payouts stop at ten
 * waiting, while tutorial hearts bypass both that limit and a pause. Collecting removes entries
 * from the waiting list and the elapsed-time list together and credits their amounts. Further
 * tests cover the self-collecting bubble's timer and the pause that lasts until a tutorial step is
 * finished.
 */
#include "HabitatTestSupport.h"
#include "support/TutorialsRegistered.h"

#include "world/HeartCollectVisualData.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/SimulationController.h"
#include "tutorial/TutorialManager.h"

#include <memory>
#include <utility>
#include <vector>

using engine::BigInteger;
using plyfold::HeartCurrencyGenerator;

namespace {

class HeartGeneratorTest : public habitat_test::HabitatTest {
protected:
    // One heart every second (the test tuning record), registered as the game does.
    HeartCurrencyGenerator& Heart() {
        // The created flag makes repeated calls return the same generator instead of adding a
        // second one. The simulation controller holds it, so a reference from here must not be
        // used after that controller is destroyed.
        auto* simulation = plyfold::SimulationController::Instance();
        if (!simulation->heartCurrencyGeneratorCreated) simulation->AddHeartGenerator();
        return *simulation->GetSimulationEntites<HeartCurrencyGenerator>().front();
    }
    // Calls the generator directly, so the engine's clock does not move. With the one-second
    // interval, five ticks make one payout.
    static void Ticks(HeartCurrencyGenerator& heart, int n) {
        for (int i = 0; i < n; ++i) heart.Update(0.2f);
    }
    // Copies the waiting amounts, oldest first, into plain integers so that a whole list can be
    // compared at once.
    static std::vector<long> Pending(const HeartCurrencyGenerator& heart) {
        std::vector<long> amounts;
        for (const BigInteger& amount : heart.CurrencyPendingCollectList) amounts.push_back(static_cast<long>(amount.ToInt64()));
        return amounts;
    }
};

TEST_F(HeartGeneratorTest, TenWaitingPayoutsStopTheGeneratorUntilOneIsCollected) {
    HeartCurrencyGenerator& heart = Heart();
    // The key it is registered under, "Heart", differs from the generator's own id,
    // "HeartGenerator".
    EXPECT_EQ(plyfold::SimulationController::Instance()->GetSimulationEntity("Heart").get(), &heart);
    EXPECT_EQ(heart.id(), "HeartGenerator");

    Ticks(heart, 50);  // 10 s: one payout a second
    EXPECT_EQ(heart.CurrencyPendingCollectList.Count(), 10u);
    EXPECT_EQ(heart.currencyPendingElapsedTime.size(), 10u);
    heart.CollectPending(-1);

    // 0.6 s into an interval when the list fills up: the time waits there.
    Ticks(heart, 3);
    // Forced hearts fill the list without touching the timer, which therefore stays at the 0.6 s
    // reached by three ticks.
    for (int i = 0; i < 10; ++i) heart.GenerateTutorialHeart();
    const double kept = heart.time.Value();
    EXPECT_NEAR(kept, 0.6, 1e-6);
    // Twenty ticks are 4 s, enough for four more payouts if the full list did not block them. The
    // exact comparison below holds because a blocked generator adds no time at all.
    Ticks(heart, 20);
    EXPECT_EQ(heart.CurrencyPendingCollectList.Count(), 10u);
    EXPECT_EQ(heart.time.Value(), kept);

    // After one is collected, only the missing 0.4 s is needed.
    heart.CollectPending(0);
    // The first tick brings the timer to 0.8 s and makes nothing; the second reaches 1.0 s and
    // fills the tenth place again.
    Ticks(heart, 1);
    EXPECT_EQ(heart.CurrencyPendingCollectList.Count(), 9u);
    Ticks(heart, 1);
    EXPECT_EQ(heart.CurrencyPendingCollectList.Count(), 10u);
}

TEST_F(HeartGeneratorTest, CollectingAllPaysTheSumAndReportsCountAndAmount) {
    HeartCurrencyGenerator& heart = Heart();
    std::vector<std::pair<int32_t, long>> collected;
    auto subscription = heart.OnCurrencyCollected.Subscribe([&](const HeartCurrencyGenerator::CollectedCurrency& c) {
        collected.emplace_back(c.first, static_cast<long>(c.second.ToInt64()));
    });

    // Nothing waiting: (0, 0) and no balance change.
    EXPECT_EQ(heart.CollectPending(-1), BigInteger(0));
    EXPECT_EQ(Balance("HEART"), BigInteger(0));

    // 1, then a doubled 2, then 1.
    heart.GenerateTutorialHeart();
    // A chance of 1 makes the doubling certain, so the expected amounts do not depend on a random
    // draw.
    SetGlobal("DoubleHeartChance", 1.0);
    heart.GenerateTutorialHeart();
    SetGlobal("DoubleHeartChance", 0.0);
    heart.GenerateTutorialHeart();
    EXPECT_EQ(Pending(heart), (std::vector<long>{1, 2, 1}));

    EXPECT_EQ(heart.CollectPending(-1), BigInteger(4));
    EXPECT_EQ(Balance("HEART"), BigInteger(4));
    EXPECT_EQ(heart.CurrencyPendingCollectList.Count(), 0u);
    EXPECT_TRUE(heart.currencyPendingElapsedTime.empty());
    // The empty collection is reported too, as (0, 0); the second event carries three payouts
    // worth 1 + 2 + 1 = 4.
    EXPECT_EQ(collected, (std::vector<std::pair<int32_t, long>>{{0, 0}, {3, 4}}));
    subscription.Dispose();
}

TEST_F(HeartGeneratorTest, CollectingOnePayoutMovesTheLaterOnesDown) {
    HeartCurrencyGenerator& heart = Heart();
    heart.GenerateTutorialHeart();
    SetGlobal("DoubleHeartChance", 1.0);
    heart.GenerateTutorialHeart();
    heart.GenerateTutorialHeart();
    // Distinct times show which entry is removed. Index 0 must disappear from both lists, or the
    // remaining amounts would be paired with the wrong times.
    heart.currencyPendingElapsedTime = {0.5f, 1.5f, 2.5f};

    EXPECT_EQ(heart.CollectPending(0), BigInteger(1));
    EXPECT_EQ(Pending(heart), (std::vector<long>{2, 2}));
    EXPECT_EQ(heart.currencyPendingElapsedTime, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_EQ(Balance("HEART"), BigInteger(1));
}

TEST_F(HeartGeneratorTest, APausedGeneratorMakesNothingButATutorialHeart) {
    HeartCurrencyGenerator& heart = Heart();
    heart.PauseGenerating(true);
    Ticks(heart, 50);
    EXPECT_EQ(heart.CurrencyPendingCollectList.Count(), 0u);
    // Paused ticks are not stored up: the timer is still at zero, so resuming does not release a
    // burst of payouts.
    EXPECT_EQ(heart.time.Value(), 0.0);

    int generated = 0;
    auto subscription = heart.OnCurrencyGenerated.Subscribe([&](engine::rx::Unit) { ++generated; });
    for (int i = 0; i < 11; ++i) heart.GenerateTutorialHeart();  // past the limit of ten too
    EXPECT_EQ(heart.CurrencyPendingCollectList.Count(), 11u);
    EXPECT_EQ(generated, 11);
    subscription.Dispose();

    heart.PauseGenerating(false);
    // The eleven tutorial hearts have to go first, since ten or more waiting would keep the
    // resumed generator stopped. Five ticks then give exactly one payout.
    heart.CollectPending(-1);
    Ticks(heart, 5);
    EXPECT_EQ(heart.CurrencyPendingCollectList.Count(), 1u);
}

TEST_F(HeartGeneratorTest, TheDoubleChanceDecidesEveryPayout) {
    HeartCurrencyGenerator& heart = Heart();
    struct Case {
        double chance;
        long amount;
    };
    // Chances outside 0 to 1 act like the nearest end: -0.5 never doubles and 3.0 still pays 2,
    // not more.
    for (const Case& c : {Case{-0.5, 1}, Case{0.0, 1}, Case{1.0, 2}, Case{3.0, 2}}) {
        SetGlobal("DoubleHeartChance", c.chance);
        for (int i = 0; i < 5; ++i) heart.GenerateTutorialHeart();
        EXPECT_EQ(Pending(heart), std::vector<long>(5, c.amount)) << c.chance;
        heart.CollectPending(-1);
    }
    EXPECT_EQ(heart.autoCollectTime(), 3.0f);
}

TEST(HeartCollectVisualData, OnlyAReadyBubbleCountsAndItCollectsStrictlyPastItsTime) {
    plyfold::HeartCollectVisualData bubble;
    bubble.autoCollectTime = 3.0f;
    // These calls add up to 20 s, far past the 3 s limit, yet a bubble that is not ready
    // accumulates nothing.
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(bubble.UpdateTimer(0.2f));
    EXPECT_EQ(bubble.currencyPendingElapsedTime, 0.0f);

    bubble.ready.SetValue(true);
    // 1.5 and 0.25 are exact in binary, so the sum is exactly 3 after two calls and the strict
    // comparison is really tested; the third call reaches 3.25.
    EXPECT_FALSE(bubble.UpdateTimer(1.5f));
    EXPECT_FALSE(bubble.UpdateTimer(1.5f));  // exactly 3: not yet
    EXPECT_TRUE(bubble.UpdateTimer(0.25f));
}

}  // namespace

TEST_F(HeartGeneratorTest, HeartsWaitForTheFirstEvolutionUntilItsTutorialStepIsFinished) {
    // One finished list is shared by all the phases below, so each phase must leave it in the
    // state the next one expects.
    auto& finished = plyfold::TutorialManager::tutorialData().finished;
    // Made before the tutorial starts, and made after it: both wait.
    for (bool generatorFirst : {true, false}) {
        SCOPED_TRACE(generatorFirst ? "generator first" : "tutorial first");
        testing_support::RegisterEveryTutorial();
        // In the first pass this creates the generator before the tutorials start, and the later
        // call returns that same one. In the second pass the later call creates it.
        if (generatorFirst) Heart();
        plyfold::TutorialManager::Instance()->Initialize();
        HeartCurrencyGenerator& heart = Heart();
        EXPECT_TRUE(heart.pauseForTutorial);
        // Recording the step lifts the pause immediately, without a tick in between.
        finished.Add("EvolveHabitat01");
        EXPECT_FALSE(heart.pauseForTutorial);
        Ticks(heart, 5);
        EXPECT_EQ(heart.CurrencyPendingCollectList.Count(), 1u);

        // Clearing the step and destroying both managers gives the next pass a new generator and
        // an unfinished tutorial.
        finished.Clear();
        plyfold::TutorialManager::Instance()->Destroy();
        plyfold::SimulationController::Instance()->Destroy();
    }

    // The tutorials are not registered again before this start, and the finished list is empty, so
    // the missing pause cannot come from a completed step.
    plyfold::TutorialManager::Instance()->Initialize();
    EXPECT_FALSE(Heart().pauseForTutorial) << "a build without that tutorial never pauses";
    plyfold::TutorialManager::Instance()->Destroy();
    plyfold::SimulationController::Instance()->Destroy();

    testing_support::RegisterEveryTutorial();
    // Here the step is already recorded when the tutorials start, as for a returning player, so
    // the generator must begin unpaused.
    finished.Add("EvolveHabitat01");
    plyfold::TutorialManager::Instance()->Initialize();
    EXPECT_FALSE(Heart().pauseForTutorial) << "a player past the step is never paused";
}
