/*
 * Initialize hands ShowViews to the tutorial manager as a completion callback, or calls it
 * directly when there is no such manager. The background and effect layers do not wait for that
 * callback.
 */
#include "app/TestGameController.h"

#include "screens/BGViewController.h"
#include "screens/GameViewController.h"
#include "screens/VisualEffectViewController.h"
#include "tutorial/TutorialManager.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldHabitatController.h"

namespace plyfold {

void TestGameController::Initialize() {
    // The main views wait for the introduction; without its tutorial it counts as completed and
    // they show at once.
    if (TutorialManager* tutorials = TutorialManager::Instance()) {
        tutorials->PrepareTutorials();
        // The introduction may end long after this call, so the callback holds a Ref and does
        // nothing once the controller is gone.
        engine::Ref<TestGameController> self(this);
        tutorials->DoOnComplete(TutorialCheckpoint::Introduction, [self] {
            if (self) self->ShowViews();
        });
    } else {
        ShowViews();
    }
    // Outside the branch above on purpose: these two layers show whatever the state of the
    // introduction.
    if (auto* views = ViewManager::Instance()) {
        if (auto* bg = views->GetBGViewController()) bg->Show(true, false);
        if (auto* effects = views->GetVisualEffectViewController()) effects->Show(true, false);
    }
}

void TestGameController::ShowViews() {
    // Records that the step was reached, even if no view manager exists to show anything.
    viewsShown_ = true;
    if (auto* views = ViewManager::Instance()) {
        views->ShowMainUI(false);
        if (auto* game = views->GetGameViewController()) {
            game->ShowPanel(GameView::HABITAT_COIN, true);
            game->ShowPanel(GameView::ITEM_COLLECT, true);
        }
    }
    if (auto* habitats = PlyfoldHabitatController::Instance()) habitats->UpdateUnlockUI();
}

}  // namespace plyfold
