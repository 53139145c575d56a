#include "world/HabitatTestSupport.h"

#include "economy/BigIntegerWrapper.h"
#include "economy/UnlockConditionManager.h"
#include "engine/core/Log.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"
#include "support/TutorialsRegistered.h"

#include <gtest/gtest.h>

namespace {

using plyfold::TutorialCheckpoint;
using plyfold::TutorialManager;

class TutorialGates : public habitat_test::HabitatTest {};

// A build ships only some tutorials: what a missing one gates is open, what a shipped one gates
// opens once the save lists it finished, and a name that is no checkpoint opens nothing.
TEST_F(TutorialGates, ACheckpointWithoutATutorialCountsAsFinished) {
    TutorialManager& tutorials = *TutorialManager::Instance();
    tutorials.tutorialLookup[TutorialCheckpoint::UnlockHabitat01] =
        testing_support::UnpassableTutorial(TutorialCheckpoint::UnlockHabitat01);
    TutorialManager::tutorialData().finished.Add("EvolveHabitat01");

    struct Case {
        const char* name;
        bool open;
    } cases[] = {
        {"Introduction", true},      // no tutorial, not finished
        {"EvolveHabitat01", true},   // no tutorial, finished anyway
        {"UnlockHabitat01", false},  // shipped and not finished yet
        {"unlockhabitat01", false},  // names are matched exactly
    };
    for (const Case& c : cases) EXPECT_EQ(tutorials.IsTutorialCompletedOrPassed(c.name), c.open) << c.name;

    TutorialManager::tutorialData().finished.Add("UnlockHabitat01");
    EXPECT_TRUE(tutorials.IsTutorialCompletedOrPassed("UnlockHabitat01"));

    engine::LogCapture log;
    EXPECT_FALSE(tutorials.IsTutorialCompletedOrPassed("NoSuchStep"));
    EXPECT_TRUE(log.Contains("no tutorial checkpoint named NoSuchStep", engine::LogLevel::Error));

    // A typo in a condition record reaches the query through the unlock-condition engine: the
    // condition is simply not met, and the engine gets no error to fail on.
    bool met = true;
    EXPECT_NO_THROW(met = plyfold::UnlockConditionManager::Instance()->CheckUnlockCondition(
                        plyfold::UnlockConditionType::CompleteTutorial, "Introdution",
                        plyfold::BigIntegerWrapper(engine::BigInteger(1)), std::string()));
    EXPECT_FALSE(met);
    EXPECT_TRUE(log.Contains("no tutorial checkpoint named Introdution", engine::LogLevel::Error));
}

}  // namespace
