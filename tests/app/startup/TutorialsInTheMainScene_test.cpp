// The tutorial manager of the real main scene: start-up initialises the scene's own manager, which
// reads the shipped main line from its files and prepares it. A new player's first session starts
// with the introduction, with the gates it and the later tutorials hold still closed; a player past
// the tutorials finds every gate open and no tutorial run or event.
#include "StartupTestSupport.h"

#include "app/TestGameController.h"
#include "engine/core/EnumInfo.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"

using namespace startup_tests;
using plyfold::TutorialCheckpoint;
using plyfold::TutorialManager;

namespace {

class TutorialsInTheMainScene : public StartupTest {};

TEST_F(TutorialsInTheMainScene, ANewPlayerStartsTheShippedMainLineWithTheIntroductionAndItsGatesClosed) {
    StartNewPlayer();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(1);

    ASSERT_TRUE(TutorialManager::Exists());
    TutorialManager& tutorials = *TutorialManager::Instance();
    EXPECT_EQ(tutorials.gameObject()->name(), "TutorialManager") << "the scene's own manager, not one made on demand";
    const std::vector<TutorialCheckpoint> mainLine = {
        TutorialCheckpoint::Introduction,    TutorialCheckpoint::UnlockHabitat01, TutorialCheckpoint::UpgradeHabitat01,
        TutorialCheckpoint::SpawnAnimal01,   TutorialCheckpoint::EvolveHabitat01, TutorialCheckpoint::UnlockHabitat02,
        TutorialCheckpoint::SpawnAnimal02,   TutorialCheckpoint::DailyReward,     TutorialCheckpoint::Decoration};
    ASSERT_EQ(tutorials.tutorials.size(), mainLine.size());
    for (size_t i = 0; i < mainLine.size(); ++i) {
        ASSERT_NE(tutorials.tutorials[i], nullptr);
        EXPECT_EQ(tutorials.tutorials[i]->checkpoint, mainLine[i]) << "running order, " << i;
        EXPECT_FALSE(tutorials.tutorials[i]->steps.empty()) << engine::Enum::GetName(mainLine[i]);
    }
    EXPECT_TRUE(tutorials.IsRunning());
    ASSERT_NE(tutorials.RunningTutorial, nullptr);
    EXPECT_EQ(tutorials.RunningTutorial->checkpoint, TutorialCheckpoint::Introduction);
    EXPECT_EQ(tutorials.tutorialQueue.size(), mainLine.size() - 1) << "the rest of the line waits its turn";
    for (TutorialCheckpoint checkpoint : mainLine)
        EXPECT_FALSE(tutorials.IsTutorialCompletedOrPassed(checkpoint)) << engine::Enum::GetName(checkpoint);
    EXPECT_FALSE(plyfold::TestGameController::Instance()->viewsShown()) << "the main views wait for the introduction";
    EXPECT_EQ(analytics.Count("tutorial_start"), 1u);
    for (const auto& line : log.Entries()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.message;
}

TEST_F(TutorialsInTheMainScene, APlayerPastTheTutorialsFindsEveryGateOpenAndNoTutorialRunning) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(1);

    TutorialManager& tutorials = *TutorialManager::Instance();
    EXPECT_FALSE(tutorials.IsRunning());
    EXPECT_TRUE(tutorials.tutorialQueue.empty());
    for (TutorialCheckpoint checkpoint : engine::Enum::Values<TutorialCheckpoint>())
        EXPECT_TRUE(tutorials.IsTutorialCompletedOrPassed(checkpoint)) << engine::Enum::GetName(checkpoint);
    EXPECT_TRUE(plyfold::TestGameController::Instance()->viewsShown());
    for (const auto& name : analytics.Names()) EXPECT_NE(name.rfind("tutorial_", 0), 0u) << name;
}

}  // namespace
