// The tutorial manager of the real main scene: start-up initialises the scene's own manager and
// prepares its tutorials; the game ships none, so a new player's first session starts as it always
// did, with every gate open, the hearts running and no tutorial run or event.
#include "StartupTestSupport.h"

#include "app/TestGameController.h"
#include "engine/core/EnumInfo.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"

using namespace startup_tests;
using plyfold::TutorialManager;

namespace {

class TutorialsInTheMainScene : public StartupTest {};

TEST_F(TutorialsInTheMainScene, ANewPlayerStartsWithEveryGateOpenAndNoTutorialRunning) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(1);

    ASSERT_TRUE(TutorialManager::Exists());
    TutorialManager& tutorials = *TutorialManager::Instance();
    EXPECT_EQ(tutorials.gameObject()->name(), "TutorialManager") << "the scene's own manager, not one made on demand";
    EXPECT_TRUE(tutorials.tutorials.empty());
    EXPECT_FALSE(tutorials.IsRunning());
    EXPECT_TRUE(tutorials.tutorialQueue.empty());
    for (plyfold::TutorialCheckpoint checkpoint : engine::Enum::Values<plyfold::TutorialCheckpoint>())
        EXPECT_TRUE(tutorials.IsTutorialCompletedOrPassed(checkpoint)) << engine::Enum::GetName(checkpoint);
    EXPECT_TRUE(plyfold::TestGameController::Instance()->viewsShown()) << "the main views wait for the introduction";
    for (const auto& name : analytics.Names()) EXPECT_NE(name.rfind("tutorial_", 0), 0u) << name;
}

}  // namespace
