/*
 * Leads from the selection page through the cleaning page to collecting an animal's photo mission,
 * then brings the earlier pages back. Run saves the view and panel states, swaps the pages and
 * awaits the collection. On collecting, the callback pays out through RewardStep and calls
 * Restore; if it never ran, Run does the clean-up and restoring itself. A shared flag tells the
 * two endings apart, so the pages are restored once.
 */
#include "modes/CleanBeforePaintingFlow.h"

#include "animals/PlyfoldAnimalEntity.h"
#include "economy/PowerupRewardManager.h"
#include "economy/config/PowerupRewardConfig.h"
#include "engine/core/BigInteger.h"
#include "engine/ui/Button.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/VisualEffectViewController.h"
#include "ui/ViewController.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldPowerupRewardEntity.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/PowerupRewardVisualData.h"

namespace plyfold {
namespace {

ViewManager* Views() { return ViewManager::Exists() ? ViewManager::Instance() : nullptr; }

VisualEffectViewController* Effects() {
    ViewManager* views = Views();
    return views ? views->GetVisualEffectViewController() : nullptr;
}

PopupViewController* Popups() {
    ViewManager* views = Views();
    return views ? views->GetPopupViewController() : nullptr;
}

}  // namespace

// Returns the first photo mission pickup whose entity hangs directly under the animal's object;
// one deeper in the hierarchy doesn't match. Null when the animal, the visual controller or such a
// pickup is absent.
std::shared_ptr<PowerupRewardVisualData> CleanBeforePaintingFlow::FindPhotoMissionOf(const PlyfoldAnimalEntity* animal) {
    if (!animal || !PlyfoldPowerupRewardVisualController::Exists()) return nullptr;
    auto& pickups = PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas;
    for (size_t i = 0; i < pickups.Count(); ++i) {
        const auto& data = pickups[i];
        auto* entity = data ? dynamic_cast<PlyfoldPowerupRewardEntity*>(data->targetEntity.get()) : nullptr;
        if (entity && entity->config.powerupType == PowerupType::PhotoMission && entity->parent &&
            entity->parent.get() == animal->gameObject())
            return data;
    }
    return nullptr;
}

engine::Task<void> CleanBeforePaintingFlow::Run(ViewController& view, PlyfoldAnimalEntity* animal, Pages pages,
                                                std::function<float()> progress) {
    // The view may go away during the wait, so code that runs later goes through this Ref and not
    // the reference parameter. The pages and the progress function are taken by value, which keeps
    // them in the coroutine frame.
    engine::Ref<ViewController> controller(&view);
    // Both states are captured before the first page change, because Restore returns to exactly
    // what was captured here.
    if (ViewManager* views = Views()) views->CaptureViewsState();
    view.CapturePanelsState();
    view.GoBack();
    view.ShowPanel(pages.selection, false);
    view.ShowPanel(pages.cleaning, true);
    if (VisualEffectViewController* effects = Effects()) effects->PreAddCurrencyAnimation();

    // The pickup of the animal the player chose, not whichever photo mission came first. (The
    // collection is made before it is awaited and no name is declared in the condition: the
    // coroutine frame then keeps every local alive across the wait.)
    auto rewarded = std::make_shared<bool>(false);
    const std::shared_ptr<PowerupRewardVisualData> pickup = FindPhotoMissionOf(animal);
    if (pickup) {
        std::function<void()> onCollect = [controller, rewarded, pages, progress] {
            *rewarded = true;
            // Progress is asked for at the moment of collecting, not when the flow starts; without
            // a function it counts as 0.
            RewardStep(progress ? progress() : 0.0f);
            if (controller) Restore(*controller, pages);
        };
        const engine::Task<bool> collecting =
            PlyfoldPowerupRewardVisualController::Instance()->CollectPowerupEntity(pickup, std::move(onCollect), false);
        co_await collecting;
    }
    // After a collection the callback has already done the rest, and without a controller there
    // are no pages to bring back.
    if (*rewarded || !controller) co_return;
    // Nothing was collected (no pickup, or one that went meanwhile): no reward, but the balances
    // and the pages come back all the same.
    if (VisualEffectViewController* effects = Effects()) effects->CleanupAddCurrencyAnimation(true);
    Restore(*controller, pages);
}

// A popup appears only for exactly one reward with a non-zero value. An empty list, two currencies
// or a value of 0 skip it and close the currency presentation at once.
void CleanBeforePaintingFlow::RewardStep(float progress) {
    std::vector<Currency> rewards;
    if (PowerupRewardManager* manager = PowerupRewardManager::Instance())
        rewards = manager->GetPowerupRewardCurrencys(kPhotoMission, false, progress);
    bool popupShown = false;
    if (rewards.size() == 1 && rewards.front().value != engine::BigInteger(0))
        if (PopupViewController* popups = Popups()) {
            const std::string key = rewards.front().type;
            engine::Ref<PopupViewController> popupRef(popups);
            // Runs on the popup's claim, when the reward list is gone, so it owns a copy of the
            // currency type. The popup layer, page and first button are looked up afresh, and if
            // one is absent no icons fly.
            popups->ShowCurrencyRewardPopup(rewards.front(), "cleaning_reward", "cleaning_reward_msg", "claim", [popupRef, key] {
                View* layer = popupRef ? popupRef->genericView() : nullptr;
                ViewPanel* page = layer ? layer->GetPanel(PopupView::ITEM_POPUP) : nullptr;
                engine::Button* first = page && !page->panelButtons.empty() ? page->panelButtons.front().get() : nullptr;
                if (VisualEffectViewController* effects = Effects(); effects && first)
                    effects->PlayAddCurrencyAnimation(&first->transform(), key, 5);
            });
            popupShown = true;
        }
    // A shown popup keeps the presentation open for its icon flight; the next presentation closes it.
    if (!popupShown)
        if (VisualEffectViewController* effects = Effects()) effects->CleanupAddCurrencyAnimation(true);
}

// The order matters: the views come back first, then this view's panels, and only then the move to
// the selected-animal page, which restoring the panels afterwards could undo.
void CleanBeforePaintingFlow::Restore(ViewController& view, const Pages& pages) {
    if (ViewManager* views = Views()) views->RestoreViewsState(true);
    view.RestoreViewPanelsState();
    view.GoTo(pages.animalSelected, false);
}

}  // namespace plyfold
