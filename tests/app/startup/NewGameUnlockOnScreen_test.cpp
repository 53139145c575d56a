// A new game's first purchase drawn on GL: the unlock marker over the sea, a tap on it opens the
// habitat's page, its unlock button buys the habitat and the island folds up under the camera;
// the marker then stands over the next habitat. With PLYFOLD_SHOT_DIR set, each step is kept as
// a PNG.

#include "OnScreenStartupTest.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/GameView.h"
#include "screens/HabitatDetailPopupPanel.h"
#include "screens/HabitatUnlockPanel.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "support/PointerScript.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"
#include "world/config/HabitatConfig.h"

#include <gtest/gtest.h>

#include <array>

using namespace startup_tests;

namespace {

class NewGameUnlockOnScreen : public OnScreenStartupTest {
protected:
    static plyfold::HabitatUnlockPanel* Marker() {
        auto* view = engine::FindObjectOfType<plyfold::GameView>();
        return view ? view->GetHabitatUnlockPanel() : nullptr;
    }
    static glm::vec2 Centre(const engine::GameObject& object) {
        std::array<glm::vec3, 4> corners;
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Tap(glm::vec2 at) {
        testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
    }
    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        RunUntil([&] { return engine::Time::time() >= until; }, seconds + 10);
    }
    void Shot(const std::string& name) { WriteShot("new-game-unlock-" + name, kWidth, kHeight, ReadScreen()); }
};

TEST_F(NewGameUnlockOnScreen, TheMarkersTapBuysTheFirstHabitatAndItsIslandFoldsUp) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(RunUntil([] { return Marker() && Marker()->IsShowing(); }, 10));
    RunFor(1.0);
    Shot("1-marker");

    Tap(Centre(*Marker()->panelButtons[0]->gameObject()));
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::HABITAT_DETAIL; }, 5));
    RunFor(1.0);
    Shot("2-page");
    auto* page = engine::FindObjectOfType<plyfold::HabitatDetailPopupPanel>();
    ASSERT_NE(page, nullptr);
    Tap(Centre(*page->panelButtons[0]->gameObject()));

    // The sequence: the island arrives and folds up, then the page tells of the new habitat.
    ASSERT_TRUE(RunUntil([] { return plyfold::PlyfoldHabitatController::Instance()->GetPlyfoldIsland("island_spring"); }, 5))
        << "the page's unlock button buys the habitat";
    RunFor(0.6);
    Shot("3-folding");
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::HABITAT_DETAIL; }, 30));
    RunFor(1.0);
    Shot("4-complete");
    popups->ClickCloseButton(plyfold::PopupView::HABITAT_DETAIL);
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() != plyfold::PopupView::HABITAT_DETAIL; }, 5));
    RunFor(2.0);
    Shot("5-next-marker");
    ASSERT_NE(Marker()->habitatConfig(), nullptr);
    EXPECT_EQ(Marker()->habitatConfig()->index, 2) << "the marker moves on to the next habitat";
}

}  // namespace
