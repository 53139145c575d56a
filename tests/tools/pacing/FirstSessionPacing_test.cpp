// The first session as the shipped tables pace it: a headless player who taps what waits and buys
// the cheapest useful thing reaches the second habitat, the first evolution and the second map area
// in the times an idle game's first session should take.
#include "pacing/FirstSessionPlayer.h"

#include "data/config/GameConfigManager.h"
#include "economy/config/GameFormulaConfig.h"
#include "world/config/HabitatConfig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using plyfold::pacing::FirstSessionPlayer;

// Big steps give the game's payouts only while every interval is a whole number of them.
bool WholeSteps(double interval, double step) { return std::fabs(interval / step - std::round(interval / step)) < 1e-6; }

TEST(FirstSessionPacing, TheShippedTablesReachEachMilestoneInTime) {
    FirstSessionPlayer::Options options;
    options.step = 1.0f;
    options.duration = FirstSessionPlayer::kSecondMapAreaBy + 60;
    plyfold::GameConfigManager::ResetInstanceForTests();
    for (const plyfold::HabitatConfig& habitat : plyfold::GameConfigManager::Instance().habitatConfig) {
        ASSERT_TRUE(WholeSteps(habitat.interval, options.step)) << habitat.id;
    }
    ASSERT_TRUE(WholeSteps(plyfold::GameConfigManager::Instance().gameFormulaConfig()->baseHeartIncomeInterval, options.step));

    const FirstSessionPlayer::Report report = FirstSessionPlayer::Play(options);
    const std::string described = FirstSessionPlayer::Describe(report, true);
    EXPECT_TRUE(report.errors.empty()) << described;
    ASSERT_TRUE(report.secondHabitat) << described;
    EXPECT_LE(*report.secondHabitat, FirstSessionPlayer::kSecondHabitatBy) << described;
    ASSERT_TRUE(report.firstEvolution) << described;
    EXPECT_LE(*report.firstEvolution, FirstSessionPlayer::kFirstEvolutionBy) << described;
    ASSERT_TRUE(report.secondMapArea) << described;
    EXPECT_GE(*report.secondMapArea, FirstSessionPlayer::kSecondMapAreaFrom) << described;
    EXPECT_LE(*report.secondMapArea, FirstSessionPlayer::kSecondMapAreaBy) << described;
    EXPECT_TRUE(FirstSessionPlayer::MeetsTargets(report));
    // Something of every kind was bought on the way.
    bool animal = false, upgrade = false;
    for (const FirstSessionPlayer::Purchase& purchase : report.purchases) {
        animal = animal || purchase.what.starts_with("animal ");
        upgrade = upgrade || purchase.what.starts_with("upgrade ");
    }
    EXPECT_TRUE(animal && upgrade) << described;
}

// The engine caps a frame's length; a session in big steps that lost time to the cap would run
// slow and pass tables that are too fast for the game's own step.
TEST(FirstSessionPacing, BigStepsPlayTheSameSessionAsTheGamesOwnStep) {
    FirstSessionPlayer::Options game;
    game.step = 0.2f;
    game.duration = FirstSessionPlayer::kFirstEvolutionBy;
    FirstSessionPlayer::Options big = game;
    big.step = 1.0f;
    const FirstSessionPlayer::Report small = FirstSessionPlayer::Play(game);
    const FirstSessionPlayer::Report large = FirstSessionPlayer::Play(big);
    ASSERT_TRUE(small.secondHabitat && large.secondHabitat);
    ASSERT_TRUE(small.firstEvolution && large.firstEvolution);
    // The player looks once a second, so the two may see a purchase a look apart.
    EXPECT_NEAR(*small.secondHabitat, *large.secondHabitat, game.tapEvery);
    EXPECT_NEAR(*small.firstEvolution, *large.firstEvolution, game.tapEvery);
    EXPECT_EQ(small.purchases.size(), large.purchases.size());
}

}  // namespace
