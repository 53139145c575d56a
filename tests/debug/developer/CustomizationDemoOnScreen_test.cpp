/*
 * Checks that the customization demo takes a running game into animal editing, and that a bad id
 * leaves it where it was. The fixture writes a played save before anything starts; two tests then
 * bring the game up and add the demo by hand, while the third lets the demo's own scene do both.
 * Results are read from the decoration controller, its painter and the view controllers, which
 * exist once the game is playable.
 */
#include "app/startup/OnScreenStartupTest.h"

#include "debug/developer/CustomizationDemo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "modes/DecorationController.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "painting/PlyfoldPainter.h"
#include "screens/MainViewController.h"
#include "screens/PopupViewController.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

namespace {

using plyfold::DecorationController;
using plyfold::devtools::CustomizationDemo;

// The demo dropped into the game's main scene once a played save is up.
class CustomizationDemoOnScreen : public startup_tests::OnScreenStartupTest {
protected:
    void SetUp() override {
        OnScreenStartupTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the save
        // would still be written for a skipped test.
        if (IsSkipped()) return;
        WritePlayedSave(1);
    }
    // Returns void because ASSERT macros need it; a failure leaves this helper only, not its
    // caller.
    void StartPlayedGame() {
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
    }
    CustomizationDemo* Demo(const std::string& id) {
        StartPlayedGame();
        auto* demo = engine::GameObject::Create("CustomizationDemo")->AddComponent<CustomizationDemo>();
        // Set before any frame runs, so the id is in place when the demo starts during the frames
        // below.
        demo->testPlyfoldId = id;
        StartupTest::Frames(3, 1.0 / 30);
        return demo;
    }
    plyfold::DecorationViewController* DecorationViews() {
        return plyfold::ViewManager::Instance()->GetViewController<plyfold::DecorationView, plyfold::DecorationViewController>();
    }
};

TEST_F(CustomizationDemoOnScreen, ItPaintsACopyOfTheAnimalOnTheCustomisationPage) {
    CustomizationDemo* demo = Demo("fox");
    ASSERT_TRUE(demo->started());
    DecorationController* decoration = DecorationController::Instance();
    EXPECT_EQ(decoration->State(), DecorationController::DecoState::EditAnimal);
    plyfold::PlyfoldPainter* painter = decoration->plyfoldPainter.get();
    ASSERT_NE(painter, nullptr);
    ASSERT_NE(painter->model.get(), nullptr) << "the painter has the copy";
    EXPECT_NE(painter->TargetSetup(), nullptr);
    EXPECT_TRUE(DecorationViews()->IsPanelShowing(plyfold::DecorationView::ANIMAL_CUSTOM));
    EXPECT_EQ(decoration->SelectedAnimal(), nullptr) << "the loaded model is gone; painting goes on on the copy";
    KeepScreen("customization_demo");
}

TEST_F(CustomizationDemoOnScreen, AnUnknownAnimalStopsTheDemoBeforeAnythingChanges) {
    CustomizationDemo* demo = Demo("no_such_animal");
    EXPECT_FALSE(demo->started());
    EXPECT_TRUE(log.Contains("Key not found : no_such_animal"));
    // Only EditAnimal is ruled out; whichever other state the game was in is accepted.
    EXPECT_NE(DecorationController::Instance()->State(), DecorationController::DecoState::EditAnimal);
    EXPECT_FALSE(DecorationViews()->IsPanelShowing(plyfold::DecorationView::ANIMAL_CUSTOM));
}

TEST_F(CustomizationDemoOnScreen, ItsTestSceneStartsTheGameAndOpensTheDemoOnceItIsPlayable) {
    ASSERT_TRUE(engine::SceneManager::HasScene("Scenes/Testing/CustomizationDemo"));
    // Takes the place of StartGame: the scene load itself has to bring the game up.
    engine::SceneManager::LoadScene("Scenes/Testing/CustomizationDemo");
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(RunUntil([] {
        auto demos = engine::World::Current().FindObjectsOfType<CustomizationDemo>();
        // The count is tested before indexing, so a world without a demo just means another round
        // of waiting.
        return demos.size() == 1 && demos[0]->started();
    }));
    EXPECT_EQ(DecorationController::Instance()->State(), DecorationController::DecoState::EditAnimal);
    EXPECT_TRUE(DecorationViews()->IsPanelShowing(plyfold::DecorationView::ANIMAL_CUSTOM));
    EXPECT_FALSE(plyfold::ViewManager::Instance()->GetMainViewController()->IsShowing()) << "the HUD is put away";
    EXPECT_FALSE(plyfold::ViewManager::Instance()->GetPopupViewController()->IsShowing());
}

}  // namespace
