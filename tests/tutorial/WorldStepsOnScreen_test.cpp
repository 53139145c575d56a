// A tutorial of world steps in the real start-up on GL, portrait and landscape: a test-only asset
// flies the camera to the next habitat's unlock marker, then waits until a fox has been made, and
// completes once it has. With PLYFOLD_SHOT_DIR set, the view at each stage is kept as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "animals/PlyfoldAnimalManager.h"
#include "camera/CameraControl.h"
#include "economy/CurrencyManager.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/RewardPopupPanel.h"
#include "support/BuildPaths.h"
#include "support/PointerScript.h"
#include "tutorial/Step.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTypes.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldHabitatController.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Reads a tutorial asset from the test tree and deserializes it. A file that cannot be opened
// leaves the text empty, so both callers assert the returned pointer before they run the tutorial.
std::shared_ptr<plyfold::Tutorial> LoadAsset(const char* file) {
    // The assets are found relative to the parent of the content directory. parent_path only drops
    // the last component, so ContentDir must not end in a slash.
    const std::filesystem::path path =
        std::filesystem::path(testing_support::BuildPaths::ContentDir()).parent_path() /
        "tests/tutorial/assets" / file;
    std::ifstream in(path);
    // The step kinds have to be registered before Deserialize meets their "$type" names.
    plyfold::TutorialTypes::Register();
    std::stringstream text;
    text << in.rdbuf();
    return engine::json::Deserialize<std::shared_ptr<plyfold::Tutorial>>(text.str(),
                                                                         engine::json::JsonSettings());
}

// An own suite name lets the size list at the end of the file apply to these tests alone.
class WorldStepsOnScreen : public startup_tests::SizedOnScreenTest {};

TEST_P(WorldStepsOnScreen, ATutorialFliesToTheNextHabitatAndWaitsForAFox) {
    // The save is written before StartGame so that start-up finds it. It holds one habitat, the
    // meadow at income level 1, which leaves the pond as the next one to visit.
    WriteSave([](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.playerData.rated = true;
        auto meadow = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
        meadow->configId = "habitat_meadow";
        meadow->incomeLevel.SetValue(1);
        save.habitatData.habitats.Set("habitat_meadow", meadow);
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    // Two more seconds pass before anything is measured, so the camera position read below is not
    // taken right at the end of start-up.
    RunFor(2.0);
    std::shared_ptr<plyfold::Tutorial> tutorial = LoadAsset("PondVisit.tutorial.json");
    ASSERT_TRUE(tutorial);
    ASSERT_EQ(tutorial->steps.size(), 2u);
    Shot("tutorial_before");

    // The marker is fetched on its own, apart from the tutorial, to give the flight an independent
    // target to be measured against.
    engine::Transform* marker = plyfold::PlyfoldHabitatController::Instance()->GetUnlockMarker(2);
    ASSERT_NE(marker, nullptr) << "the pond's unlock marker";
    plyfold::CameraControl& rig = *plyfold::CameraControl::Instance();
    const glm::vec3 start = rig.GetCurrentPositon();
    // Without this distance the arrival check further down would also pass for a camera that had
    // never moved.
    ASSERT_GT(glm::distance(start, marker->position()), 1.0f) << "the camera starts elsewhere";

    // RunTutorial hands back a task that advances as frames run. The checks follow its timeline:
    // at 0.5 s the flight is under way, at 2.0 s it has arrived, and the task is still open
    // because of the second step.
    engine::Task<void> run = plyfold::TutorialManager::Instance()->RunTutorial(tutorial);
    RunFor(0.5);
    EXPECT_FALSE(rig.enableControl) << "the player's pan waits for the flight";
    RunFor(1.5);
    EXPECT_LT(glm::distance(rig.GetCurrentPositon(), marker->position()), 0.01f);
    EXPECT_FALSE(run.IsCompleted()) << "waiting for the fox";
    Shot("tutorial_at_pond");

    // The fox is bought only after the task was seen waiting, so the completion that follows can
    // be put down to the purchase.
    ASSERT_TRUE(plyfold::PlyfoldAnimalManager::Instance()->PurchaseAnimal("fox", true));
    // Up to 20 seconds are allowed for the step to notice the fox, and the run ends as soon as it
    // does.
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 20));
    EXPECT_FALSE(plyfold::TutorialManager::Instance()->IsRunning());
    EXPECT_TRUE(analytics.Contains("tutorial_completed")) << "the run completed, it did not fail";
    EXPECT_TRUE(rig.enableControl) << "the camera is the player's again";
    RunFor(1.0);
    Shot("tutorial_fox_made");
}

// A reward step grants first, then shows what it granted and waits for the player's OK; the page
// closes and the tutorial completes.
TEST_P(WorldStepsOnScreen, ARewardStepShowsItsGiftAndWaitsForTheOk) {
    // This save needs no habitat, because the tutorial under test only hands out a reward.
    WriteSave([](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.playerData.rated = true;
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    std::shared_ptr<plyfold::Tutorial> tutorial = LoadAsset("Welcome.tutorial.json");
    ASSERT_TRUE(tutorial);
    auto& wallet = *plyfold::CurrencyManager::Instance();
    // Both balances are read before the run and only the differences are checked, so the test does
    // not depend on what a new save holds: from 100 coins it would expect 150.
    const engine::BigInteger coins = wallet.GetCurrency("COIN")->Value();
    const engine::BigInteger gems = wallet.GetCurrency("GEM")->Value();
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    // The reward page waits for a finger, as it does with a player at the screen.
    plyfold::PopupViewController::SetPromptAnswerer([](const plyfold::PopupViewController::Prompt& prompt) {
        // Here -1 leaves the reward prompt unanswered, so the page stays open for the pointer
        // below. Prompts of other pages still get the usual policy answer.
        return prompt.pageId == plyfold::PopupView::REWRAD_ITEM
                   ? -1
                   : plyfold::PopupViewController::PolicyAnswer(prompt);
    });

    engine::Task<void> run = plyfold::TutorialManager::Instance()->RunTutorial(tutorial);
    // Waiting for the page itself, for at most 5 seconds, avoids guessing how long the grant and
    // the opening take.
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::REWRAD_ITEM; }, 5));
    RunFor(1.0);
    EXPECT_EQ(wallet.GetCurrency("COIN")->Value(), coins + engine::BigInteger(50L))
        << "granted before the page";
    EXPECT_EQ(wallet.GetCurrency("GEM")->Value(), gems + engine::BigInteger(3L));
    EXPECT_FALSE(run.IsCompleted()) << "waiting for the OK";
    Shot("tutorial_reward");

    auto* page = popups->GetRewardPopup();
    ASSERT_NE(page, nullptr);
    // The page's one shown button is its OK; the close cross is hidden.
    std::vector<engine::Button*> shown;
    // activeInHierarchy also drops a button whose own flag is on but whose parent is hidden.
    for (engine::Button* button : page->gameObject()->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->activeInHierarchy()) shown.push_back(button);
    ASSERT_EQ(shown.size(), 1u);
    const glm::vec2 at = Centre(*shown[0]->gameObject());
    // The tap goes through pointer input at the button's centre, so whatever covers the button
    // would make the test fail. The release at 0.05 s is later than one step of 1/30 s, so press
    // and release do not fall into the same step.
    testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 5));
    RunFor(1.5);
    // The 1.5 seconds before this check give the page time to close after the task has ended.
    EXPECT_NE(popups->CurrentPage(), plyfold::PopupView::REWRAD_ITEM);
    EXPECT_TRUE(analytics.Contains("tutorial_completed"));
    Shot("tutorial_reward_taken");
}

// One portrait and one landscape size, so each of the two tests runs twice.
INSTANTIATE_TEST_SUITE_P(Sizes, WorldStepsOnScreen,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)));

}  // namespace
