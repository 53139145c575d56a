/*
 * Polls the back key and offers a press to one candidate after another, stopping at the first that
 * takes it, so one press closes at most one thing. Pages are closed by pressing their own close
 * button, so whatever that button triggers runs as it would for a tap. HandleBackButton is public
 * and can also be called without the key.
 */
#include "screens/BackButtonHandler.h"

#include "app/SceneLoadingManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/ui/Button.h"
#include "modes/DecorationController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/ViewPanelUtils.h"
#include "services/RewardedAdManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/ViewManager.h"

#include <algorithm>
#include <vector>

namespace plyfold {
namespace {

// The result tells the caller whether there was a button, which is what ends the search.
bool Press(engine::Button* button) {
    if (!button) return false;
    button->Press();
    return true;
}

}  // namespace

void BackButtonHandler::Update() {
    if (engine::Engine::Current().input().backKeyPressed()) HandleBackButton();
}

void BackButtonHandler::HandleBackButton() {
    if (!SceneLoadingManager::initSceneUnloaded || !SceneLoadingManager::sceneLoaded) return;
    if (auto* tutorials = TutorialManager::Instance(); tutorials && tutorials->IsRunning()) return;
    if (RewardedAdManager::Exists() && RewardedAdManager::Instance()->isAdShowing) return;
    auto* views = ViewManager::Instance();
    if (!views) return;
    // While the loading panel shows, the press is swallowed, and nothing beneath it closes.
    if (auto* popups = views->GetPopupViewController(); popups && popups->IsPanelShowing(PopupView::LOADING)) return;

    // Null entries are left out because the comparison below dereferences both sides. Sorting this
    // local list leaves the registry's own order alone.
    std::vector<ViewController*> order;
    for (const auto& controller : views->ViewControllersInOrder())
        if (controller) order.push_back(controller.get());
    // Highest priority first; equal priorities keep the order in which they were registered.
    std::stable_sort(order.begin(), order.end(),
                     [](const ViewController* a, const ViewController* b) { return a->Priority() > b->Priority(); });
    for (ViewController* controller : order) {
        // A controller that is inactive or refuses to go back is passed over, and the next lower
        // priority gets its turn.
        if (!controller->isActiveAndEnabled() || !controller->CanGoBack()) continue;
        // The top page is tried first; if it has no active close button, the visible panels of the
        // same view are tried in list order.
        if (Press(ViewPanelUtils::GetActiveCloseButton(controller->GetViewPanelOnTop()))) return;
        if (View* view = controller->genericView())
            for (const auto& panel : view->ViewPanels)
                if (panel && panel->visible())
                    if (Press(ViewPanelUtils::GetActiveCloseButton(panel.get()))) return;
    }

    // Reached when no page took the press, so an open page closes before decoration ends.
    if (auto* deco = DecorationController::Instance(); deco && deco->State() != DecorationController::DecoState::None) {
        deco->EndDecoration();
        return;
    }
    engine::Log::Info("[BackButtonHandler] Nothing to close: asking whether to quit.");
    if (auto* popups = views->GetPopupViewController()) popups->ShowConfirmationQuitAppPopup();
}

}  // namespace plyfold
