// A small tutorial authored as data, run in the real main scene on GL, portrait and landscape:
// the finger overlay points at the HUD's habitat button with its message, and a dialog types its
// pages over the HUD and goes on with a tap. With PLYFOLD_SHOT_DIR set, each moment is kept as a
// PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "engine/json/Json.h"
#include "engine/scene/FindGameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/DialogPopupPanel.h"
#include "tutorial/Step.h"
#include "tutorial/StepWaits.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialTypes.h"
#include "tutorial/TutorialViewController.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace {

// The bar in the dialog's Key separates its pages, so this one has two. The steps run in order,
// which means the dialog cannot open until the finger step has answered.
constexpr const char* kTutorial = R"({"name": "HabitatButtonTour", "checkpoint": "Introduction", "checkPassCondition": false,
  "steps": [
    {"$type": "ShowFingerStep", "pointingType": "FingerHighlightMsg", "TargetPath": "HabitatButton",
     "DialogKey": "Your habitats live here", "msgOffset": {"x": 0, "y": 0, "z": 0}, "ResetFingerPanel": false,
     "WaitShowFinish": true},
    {"$type": "DialogStep", "Key": "Welcome to the paper islands!|Tap the glowing button to see your habitats."}
  ]})";

// Runs once per screen size given at the end of the file.
class TutorialOnScreen : public startup_tests::SizedOnScreenTest {
protected:
    // The steps in order, as the runner runs them, with one source for the run.
    static engine::Task<bool> RunSteps(std::shared_ptr<plyfold::Tutorial> tutorial) {
        // The tutorial is taken by value, so the coroutine frame keeps it and its step list alive
        // across every suspension.
        auto source = std::make_shared<engine::CancellationTokenSource>();
        for (const auto& step : tutorial->steps) {
            engine::Task<bool> run = plyfold::StepWaits::RunCopy(step->Clone(), source);
            // A step that answers false ends the run there, and the steps after it are not
            // started.
            if (!co_await run) co_return false;
        }
        co_return true;
    }
};

TEST_P(TutorialOnScreen, TheFingerPointsAtAHudButtonAndADialogTypesOverTheHud) {
    // The save is written before the game starts, with the tutorials marked finished, so that the
    // game's own ones do not compete with this one for the finger and the dialog.
    WriteSave([](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.playerData.rated = true;
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    // The step kinds must be registered before the text is read, since each "$type" name has to be
    // resolved to a step class.
    plyfold::TutorialTypes::Register();
    auto tutorial = engine::json::Deserialize<std::shared_ptr<plyfold::Tutorial>>(kTutorial, engine::json::JsonSettings());
    ASSERT_TRUE(tutorial && tutorial->steps.size() == 2);

    // The task is held while the test advances the frames; the steps make progress only during the
    // RunFor and RunUntil calls below.
    engine::Task<bool> run = RunSteps(tutorial);
    auto* views = plyfold::ViewManager::Instance()->GetTutorialViewController();
    ASSERT_NE(views, nullptr) << "the main scene holds the tutorial layer";
    plyfold::TutorialFingerPanel* finger = views->fingerPanel();
    ASSERT_NE(finger, nullptr);
    RunFor(1.0);
    engine::GameObject* button = engine::FindGameObject("HabitatButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(finger->IsShowing());
    EXPECT_EQ(finger->target(), button->GetComponent<engine::RectTransform>());
    EXPECT_TRUE(finger->targetLifted()) << "the button stands above the blocker";
    const glm::vec2 pointer(finger->anchorTransform->gameObject()->transform().position());
    // The centre is the mean of two opposite corners: (100, 40) and (220, 100) would give (160,
    // 70). The finger may stand less than 2 units away from it.
    const glm::vec2 centre = (Bounds(*button).first + Bounds(*button).second) * 0.5f;
    EXPECT_LT(glm::distance(pointer, centre), 2.0f) << "the finger stands on the button";
    EXPECT_EQ(finger->GetText(0)->text(), "Your habitats live here");
    Shot("tutorial_finger");

    plyfold::DialogPopupPanel* dialog = views->GetView()->dialogPopupPanel();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunUntil([&] { return dialog->typingStarted(); }, 3));
    RunFor(0.4);
    Shot("tutorial_typing");
    // The page has 29 characters, and 0.4 seconds must not be enough to type them all.
    EXPECT_NE(dialog->GetText(0)->text(), "Welcome to the paper islands!") << "still typing";
    // A tap during typing does not turn the page: it completes the current text at once, within
    // the call, so no frame is needed before the next check.
    dialog->panelButtons[0]->Press();
    EXPECT_EQ(dialog->GetText(0)->text(), "Welcome to the paper islands!");
    RunFor(0.4);
    // With the first page complete, the same button now moves on to the second, which is left to
    // type to its end.
    dialog->panelButtons[0]->Press();
    ASSERT_TRUE(RunUntil([&] { return !dialog->typingStarted(); }, 5));
    Shot("tutorial_dialog");
    EXPECT_EQ(dialog->GetText(0)->text(), "Tap the glowing button to see your habitats.");
    RunFor(0.4);
    // A tap on the completed last page ends the dialog step, and with it the run, which answers
    // true because both steps did.
    dialog->panelButtons[0]->Press();
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 3));
    EXPECT_TRUE(run.GetResult());
}

// The name generator yields "540x960" and "1280x720", since a test name may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialOnScreen, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& screen) { return std::to_string(screen.param.x) + "x" + std::to_string(screen.param.y); });

}  // namespace
