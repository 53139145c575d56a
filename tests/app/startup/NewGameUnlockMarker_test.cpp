// A new game in the real main scene: the game ships no tutorial yet, so nothing waits for one, and
// the first habitat's unlock marker stands over its place with its icon and cost; the add-animal
// button stands apart from it; a tap on the marker opens the habitat's page with its purchase.
// Drawn on GL, the page's unlock button buys the habitat, the island folds up under the camera and
// the marker moves on to the next habitat; with PLYFOLD_SHOT_DIR set, each step is kept as a PNG.

#include "OnScreenStartupTest.h"
#include "StartupTestSupport.h"
#include "camera/SelectionControl.h"
#include "data/config/GameConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/NumberUtil.h"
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
#include <glm/geometric.hpp>

using namespace startup_tests;

namespace {

plyfold::HabitatUnlockPanel* Marker() {
    auto* view = engine::FindObjectOfType<plyfold::GameView>();
    return view ? view->GetHabitatUnlockPanel() : nullptr;
}
void Tap(engine::Engine& engine, glm::vec2 at) {
    testing_support::PointerScript(engine, 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
}

class NewGameUnlockMarker : public StartupTest {
protected:
    static glm::vec2 OnScreen(const engine::GameObject& point) {
        const glm::vec3 p = plyfold::SelectionControl::Instance()->WorldToScreenPoint(point.transform().position());
        return {p.x, p.y};
    }
};

TEST_F(NewGameUnlockMarker, StandsOverTheFirstHabitatWithItsCostAndATapOpensItsPurchase) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(RunUntil([] { return Marker() && Marker()->IsShowing(); }, 10)) << "the marker waits for no tutorial";
    plyfold::HabitatUnlockPanel& marker = *Marker();
    const plyfold::HabitatConfig* first = marker.habitatConfig();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->index, 1);
    EXPECT_EQ(marker.GetText(0)->text(), plyfold::NumberUtil::ToFriendlyString(first->unlockCost.Value()));
    for (int slot : {0, 1}) EXPECT_NE(marker.GetImage(slot)->spriteAsset(), nullptr) << "icon " << slot;

    ASSERT_NE(marker.targetHabitat(), nullptr);
    ASSERT_NE(marker.animalCreatePoint(), nullptr);
    RunUntil([] { return false; }, 1);  // the reveal
    EXPECT_LT(glm::distance(marker.GetAnchorPosition(), OnScreen(*marker.targetHabitat())), 1.0f);
    const auto buttons = marker.panelButtons;
    engine::GameObject& unlock = *buttons[0]->gameObject();
    engine::GameObject& animal = *buttons[2]->gameObject();
    ASSERT_TRUE(animal.activeInHierarchy()) << "no tutorial holds the add-animal button back";
    // Both buttons are 150 px or more across: their centres lie further apart than that.
    EXPECT_GT(glm::distance(Centre(unlock), Centre(animal)), 200.0f) << "the add-animal button stands clear of the marker";

    const glm::vec2 at = Centre(unlock);
    Tap(engine(), at);
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::HABITAT_DETAIL; }, 5));
}

class NewGameUnlockOnScreen : public OnScreenStartupTest {
protected:
    void Shot(const std::string& name) { KeepScreen("new-game-unlock-" + name); }
};

TEST_F(NewGameUnlockOnScreen, TheMarkersTapBuysTheFirstHabitatAndItsIslandFoldsUp) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(RunUntil([] { return Marker() && Marker()->IsShowing(); }, 10));
    RunFor(1.0);
    Shot("1-marker");

    Tap(engine(), Centre(*Marker()->panelButtons[0]->gameObject()));
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::HABITAT_DETAIL; }, 5));
    RunFor(1.0);
    Shot("2-page");
    auto* page = engine::FindObjectOfType<plyfold::HabitatDetailPopupPanel>();
    ASSERT_NE(page, nullptr);
    Tap(engine(), Centre(*page->panelButtons[0]->gameObject()));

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
