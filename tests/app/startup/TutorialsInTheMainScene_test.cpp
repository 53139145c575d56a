// The tutorial manager of the real main scene: start-up initialises the scene's own manager and
// prepares its tutorials; the game ships no main line, so a new player's first session starts as it
// always did, with the hearts running and no tutorial run or event, and every gate open but those of
// the dynamic tutorials, which wait for their pages to open.
#include "StartupTestSupport.h"

#include "app/TestGameController.h"
#include "engine/core/EnumInfo.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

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
    for (plyfold::TutorialCheckpoint checkpoint : engine::Enum::Values<plyfold::TutorialCheckpoint>()) {
        const bool waits = std::any_of(tutorials.dynamicTutorials.begin(), tutorials.dynamicTutorials.end(),
                                       [checkpoint](const auto& tutorial) { return tutorial && tutorial->checkpoint == checkpoint; });
        EXPECT_EQ(tutorials.IsTutorialCompletedOrPassed(checkpoint), !waits) << engine::Enum::GetName(checkpoint);
    }
    EXPECT_TRUE(plyfold::TestGameController::Instance()->viewsShown()) << "the main views wait for the introduction";
    for (const auto& name : analytics.Names()) EXPECT_NE(name.rfind("tutorial_", 0), 0u) << name;
}

}  // namespace
