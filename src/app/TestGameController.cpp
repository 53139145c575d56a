#include "app/TestGameController.h"

#include "screens/BGViewController.h"
#include "screens/GameViewController.h"
#include "screens/VisualEffectViewController.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldHabitatController.h"

namespace plyfold {

void TestGameController::Initialize() {
    // The tutorial system is the economy team's (TutorialManager.PrepareTutorials, the completion
    // query and stream of TutorialCheckpoint::Introduction); until it lands, the introduction
    // counts as completed.
    ShowViews();
    if (auto* views = ViewManager::Instance()) {
        if (auto* bg = views->GetBGViewController()) bg->Show(true, false);
        if (auto* effects = views->GetVisualEffectViewController()) effects->Show(true, false);
    }
}

void TestGameController::ShowViews() {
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
