/*
 * Turns requests from the game into shows, hides and page moves on the view controllers, which the
 * getters create on demand. A created controller's view reports to OnViewShown and OnViewHidden,
 * which keep viewsShowing_, and its pages go into viewPanels_ by object name. The input block and
 * the visibility snapshot each work as a pair of calls around a remembered list: one fills it, the
 * other puts the state back and empties it. Quest links end in a popup page, a camera target or a
 * camera mode. Views, pages and controllers are held as Refs, since they can be destroyed in the
 * meantime.
 */
#include "ui/ViewManager.h"

#include "animals/PlyfoldAnimalController.h"
#include "app/GlobalVar.h"
#include "camera/CameraControl.h"
#include "data/config/GameConfigManager.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/rx/Factories.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"
#include "screens/BGViewController.h"
#include "screens/GameViewController.h"
#include "screens/HabitatPanel.h"
#include "screens/MainViewController.h"
#include "screens/MiniMapViewController.h"
#include "screens/PopupViewController.h"
#include "screens/ToastViewController.h"
#include "screens/VisualEffectViewController.h"
#include "tutorial/TutorialViewController.h"
#include "ui/ViewPanel.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

#include <algorithm>
#include <memory>

namespace plyfold {

// Like the getters below, this is more than a lookup: the first call initialises and starts the
// controller, which can show its layer. The result is null when the view is not found, so callers
// test it.
PopupViewController* ViewManager::GetPopupViewController() {
    return GetViewController<PopupView, PopupViewController>();
}
GameViewController* ViewManager::GetGameViewController() {
    return GetViewController<GameView, GameViewController>();
}
MainViewController* ViewManager::GetMainViewController() {
    return GetViewController<MainView, MainViewController>();
}
BGViewController* ViewManager::GetBGViewController() {
    return GetViewController<BGView, BGViewController>();
}
VisualEffectViewController* ViewManager::GetVisualEffectViewController() {
    return GetViewController<VisualEffectView, VisualEffectViewController>();
}
MiniMapViewController* ViewManager::GetMiniMapViewController() {
    return GetViewController<MiniMapView, MiniMapViewController>();
}
TutorialViewController* ViewManager::GetTutorialViewController() {
    return GetViewController<TutorialView, TutorialViewController>();
}

ToastViewController* ViewManager::GetToastViewController() {
    return GetViewController<ToastView, ToastViewController>();
}

// ---- registry ----

void ViewManager::Register(View* view) {
    // The object name is the key, so of two pages with the same name the one registered last is
    // found.
    for (const auto& page : view->ViewPanels)
        if (page && page->gameObject()) viewPanels_[page->gameObject()->name()] = page;
}

std::vector<View*> ViewManager::viewsShowing() const {
    std::vector<View*> out;
    // Entries whose view has been destroyed stay in the list until the next hide, so they are
    // passed over here.
    for (const auto& view : viewsShowing_)
        if (view) out.push_back(view.get());
    return out;
}

void ViewManager::OnViewShown(View* view) {
    if (!view) return;
    // The key is the view's actual class, not View, so GetView finds the entry when asked for that
    // class. A live entry is kept; only an absent or dead one is replaced.
    std::type_index key(typeid(*view));
    if (auto it = views_.find(key); it == views_.end() || !it->second) views_[key] = view;
    // A show of a layer that is showing already is not counted twice.
    if (std::none_of(viewsShowing_.begin(), viewsShowing_.end(), [view](const auto& v) { return v.get() == view; }))
        viewsShowing_.emplace_back(view);
}

void ViewManager::OnViewHidden(View* view) {
    // Also drops entries whose view is gone, as those will not report a hide of their own.
    std::erase_if(viewsShowing_, [view](const auto& v) { return !v || v.get() == view; });
}

ViewPanel* ViewManager::GetRegisteredPanel(const std::string& panelName) const {
    auto it = viewPanels_.find(panelName);
    return it != viewPanels_.end() ? it->second.get() : nullptr;
}

engine::rx::Observable<engine::rx::Unit> ViewManager::ViewPanelShowAsObservable(const std::string& panelName) {
    // The page is looked up now, not on subscribing, so a page that takes the name later is not
    // picked up by an observable already handed out.
    ViewPanel* found = GetRegisteredPanel(panelName);
    // Pages of layers no controller asked for yet are still found below the registry.
    if (!found && gameObject())
        for (ViewPanel* panel : gameObject()->GetComponentsInChildren<ViewPanel>(true))
            if (panel->gameObject()->name() == panelName) {
                found = panel;
                break;
            }
    if (!found) return {};
    engine::Ref<ViewPanel> page(found);
    return engine::rx::Create<engine::rx::Unit>([page](engine::rx::ObserverPtr<engine::rx::Unit> observer) {
        // Each subscriber adds its own handler to the page and removes just that one by its token
        // when disposed. The page can go before either step, so the Ref is tested in both.
        ViewPanel* shown = page.get();
        if (!shown) return engine::rx::Disposable();
        const auto token = shown->ViewPanelShown.Add([observer] { observer->OnNext(engine::rx::Unit{}); });
        return engine::rx::Disposable([page, token] {
            if (ViewPanel* live = page.get()) live->ViewPanelShown.Remove(token);
        });
    });
}

// ---- main HUD ----

void ViewManager::ShowMainUI(bool immediate) {
    // A layer without a view gives null and is passed over; the others are still shown.
    if (auto* c = GetMainViewController()) c->Show(true, immediate);
    if (auto* c = GetGameViewController()) c->Show(true, immediate);
    if (auto* c = GetMiniMapViewController()) c->Show(true, immediate);
}

void ViewManager::HideMainUI(bool immediate) {
    // Asking for a controller that does not exist yet creates and starts it. The base StartView
    // shows the layer, so IsShowing() is then true and the hide follows at once.
    if (auto* c = GetMainViewController(); c && c->IsShowing()) c->Show(false, immediate);
    if (auto* c = GetGameViewController(); c && c->IsShowing()) c->Show(false, immediate);
    if (auto* c = GetMiniMapViewController(); c && c->IsShowing()) c->Show(false, immediate);
}

// ---- background layer ----

void ViewManager::ShowDefaultBG() {
    ShowBackground(CameraControl::Instance()->Camera(), 6000.0f, GlobalVar::Layers::UILayer(), 0, true);
}

void ViewManager::ShowPaintingBG(engine::Camera* paintingCamera) {
    ShowBackground(paintingCamera, 100.0f, GlobalVar::Layers::PaintableLayer(), 1, false);
}

void ViewManager::ShowCleaningBG(engine::Camera* paintingCamera) {
    ShowBackground(paintingCamera, 100.0f, GlobalVar::Layers::PaintableLayer(), 2, false);
}

void ViewManager::ShowScratchTicketBG(engine::Camera* paintingCamera) {
    // The negative distance makes ShowBackground leave the canvas's plane distance as it is.
    ShowBackground(paintingCamera, -1.0f, GlobalVar::Layers::PaintableLayer(), 2, false);
}

// Without a background view nothing changes, not even the minimap. Camera, layer and backdrop are
// set on every call, because the base Show does nothing for a layer that is already up; a change
// from one backdrop to another rests on these steps alone.
void ViewManager::ShowBackground(engine::Camera* camera, float planeDistance, int layer, int backdrop,
                                 bool showMinimap) {
    BGViewController* background = GetBGViewController();
    View* view = background ? background->genericView() : nullptr;
    if (!view) return;
    if (engine::Canvas* canvas = view->Canvas()) {
        canvas->set_worldCamera(camera);
        if (planeDistance >= 0) canvas->set_planeDistance(planeDistance);
    }
    // A camera draws a canvas only when the canvas's own object is on a layer it sees, so the
    // layer's object moves with its page.
    view->gameObject()->set_layer(layer);
    if (ViewPanel* page = view->GetPanel(0)) {
        page->gameObject()->set_layer(layer);
        page->SetSwitch(backdrop, 0);
    }
    // The minimap goes with its fade, while the background below is shown at once.
    if (auto* minimap = GetMiniMapViewController()) minimap->Show(showMinimap, false);
    background->Show(true, true);
}

// ---- tutorial input block ----

void ViewManager::DisableAllViewRaycaster() {
    // Puts the pages of an earlier call back first. Otherwise a page blocked twice would stand in
    // the list twice and disabledPanelCount() would be too high.
    if (!disabledViewPanels_.empty()) ResetAllViewRaycaster();
    if (!gameObject()) return;
    for (View* view : gameObject()->GetComponentsInChildren<View>(false)) {
        // The tutorial's own pages must go on taking taps while the rest are blocked.
        if (dynamic_cast<TutorialView*>(view)) continue;
        for (const auto& page : view->ViewPanels) {
            engine::UiRaycaster* raycaster = page ? page->GraphicRaycaster() : nullptr;
            if (!raycaster) continue;
            raycaster->set_enabled(false);
            disabledViewPanels_.push_back(page);
        }
    }
}

void ViewManager::ResetAllViewRaycaster() {
    for (const auto& page : disabledViewPanels_)
        if (page)
            if (auto* raycaster = page->GraphicRaycaster()) raycaster->set_enabled(true);
    disabledViewPanels_.clear();
}

// ---- controller visibility snapshot ----

void ViewManager::CaptureViewsState() {
    capturedViewStates_.clear();
    // Only controllers created so far are taken; one created after the capture is left as it is by
    // the restore.
    for (const auto& [key, controller] : controllers_)
        if (controller) capturedViewStates_.emplace_back(controller, controller->IsShowing());
}

void ViewManager::RestoreViewsState(bool immediate) {
    // The list is moved out before any Show runs, so a capture made from within one starts a fresh
    // list instead of changing the one being walked. It also makes a snapshot good for one restore
    // only.
    auto captured = std::move(capturedViewStates_);
    capturedViewStates_.clear();
    for (auto& [controller, showing] : captured)
        if (controller && controller->IsShowing() != showing) controller->Show(showing, immediate);
}

// ---- tap breadcrumb ----

void ViewManager::AddFlowStep(const std::string& step, bool reset) {
    if (reset) {
        UITapFlow = step;
        return;
    }
    // Tapping the same step again adds nothing: "Map" then "Shop" gives "Map/Shop", and a second
    // "Shop" leaves it so. An empty step matches every text and also stops here, so no bare "/" is
    // added.
    if (UITapFlow.ends_with(step)) return;
    // Before the first reset there is nothing to join to.
    UITapFlow = UITapFlow.empty() ? step : UITapFlow + "/" + step;
}

void ViewManager::RemoveFlowStep(const std::string& step) {
    // "Map/Shop" without "Shop" becomes "Map", and "Shop" alone becomes empty. Only the end is
    // compared, so steps have to come off in the reverse of the order they were added. An empty
    // step would match any text and is refused.
    if (step.empty() || !UITapFlow.ends_with(step)) return;
    UITapFlow.erase(UITapFlow.size() - step.size());
    if (!UITapFlow.empty() && UITapFlow.back() == '/') UITapFlow.pop_back();
}

// ---- quest links ----

namespace {

// Walks the pickups in list order and resolves each reward id through the config to its powerup
// type. The first match ends the search, even when its entity is gone and the camera stays where
// it is. With no match nothing happens.
void FollowPickupOfType(PowerupType type) {
    if (!PlyfoldPowerupRewardVisualController::Exists()) return;
    auto& pickups = PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas;
    auto& rewards = GameConfigManager::Instance().powerupRewardConfig;
    for (size_t i = 0; i < pickups.Count(); ++i) {
        const auto& pickup = pickups[i];
        if (!pickup || pickup->rewardId.empty()) continue;
        const auto* dict = rewards.GetDict();
        // The lookup gives a pointer to the stored pointer, so both have to be tested before the
        // type is read.
        const auto* found = dict ? dict->find(pickup->rewardId) : nullptr;
        if (!found || !*found || (*found)->powerupType != type) continue;
        if (PlyfoldEntity* target = pickup->targetEntity.get())
            CameraControl::Instance()->FollowTarget(&target->transform());
        return;
    }
}

// The same walk over the heart bubbles, passing over those not ready yet; the first ready one ends
// the search.
void FollowReadyHeart() {
    if (!PlyfoldAnimalController::Exists()) return;
    auto& hearts = PlyfoldAnimalController::Instance()->heartCollectVisualDatas;
    for (size_t i = 0; i < hearts.Count(); ++i) {
        const auto& heart = hearts[i];
        if (!heart || !heart->ready.Value()) continue;
        if (PlyfoldEntity* target = heart->targetEntity.get())
            CameraControl::Instance()->FollowTarget(&target->transform());
        return;
    }
}

}  // namespace

void ViewManager::HandleQuestLink(const QuestConfig& activeQuest) {
    const UnlockConditionConfig* condition = activeQuest.unlockCondition();
    if (!condition) return;
    using Type = UnlockConditionType;
    // Serves the quest types that need only a page. The habitat types do not use it, because they
    // must hang a wait on the page before it is opened.
    auto openPage = [this](int page) {
        PopupViewController* popup = GetPopupViewController();
        if (popup) popup->GoTo(page, true);
        return popup;
    };
    switch (condition->type) {
        case Type::HabitatLevel:
        case Type::HabitatEvoCount:
        case Type::HabitatEvoLevel:
        case Type::HabitatUpgradeCount:
        case Type::HabitatUnlockCount: {
            PopupViewController* popup = GetPopupViewController();
            View* view = popup ? popup->genericView() : nullptr;
            // Fetched before GoTo, so that a missing habitat page ends the link without changing
            // the popup's history.
            ViewPanel* page = view ? view->GetPanel(PopupView::HABITAT) : nullptr;
            if (!page) return;
            // Highlighted once the page stands, and only at this showing.
            engine::Ref<ViewPanel> pageRef(page);
            // Copied, because the handler runs later, when the quest passed in may no longer be
            // there.
            const std::string habitatId = condition->targetId;
            // The handler has to remove itself, but its token is known only once Add has returned.
            // The shared cell bridges this: the handler holds the cell, Add's result is written
            // into it, and the handler reads it when the page is shown.
            auto wait = std::make_shared<engine::Event<>::Token>(0);
            *wait = page->ViewPanelShown.Add([pageRef, habitatId, wait] {
                if (!pageRef) return;
                pageRef->ViewPanelShown.Remove(*wait);
                if (auto* habitats = dynamic_cast<HabitatPanel*>(pageRef.get())) habitats->HighlightHabitat(habitatId);
            });
            // Covers the case where the page never finishes showing: the wait is then still on the
            // page at teardown and is taken off there.
            subscriptions_.Add(engine::rx::Disposable([pageRef, wait] {
                if (pageRef) pageRef->ViewPanelShown.Remove(*wait);
            }));
            // Comes after the handler is added, so a show that completes within this call is not
            // missed.
            popup->GoTo(PopupView::HABITAT, true);
            return;
        }
        case Type::NormalPlyfoldCount:
            openPage(PopupView::CREATURE_PAGE);
            return;
        case Type::TimeTokenCount:
            openPage(PopupView::SHOP_POPUP);
            return;
        case Type::PlyfoldExplorationLevel:
        case Type::ExplorationRewardCollectCount:
        case Type::ExplorationStartCount:
            openPage(PopupView::EXPLORATION_POPUP);
            return;
        case Type::RewardBoxCount:
            FollowPickupOfType(PowerupType::Box);
            return;
        case Type::TreasureShipCount:
            FollowPickupOfType(PowerupType::TreasureShip);
            return;
        case Type::PhotoMissionCount:
            FollowPickupOfType(PowerupType::PhotoMission);
            return;
        case Type::TreasureChestCount:
            FollowPickupOfType(PowerupType::Crane);
            return;
        case Type::PlyfoldHeartCount:
            FollowReadyHeart();
            return;
        case Type::CameraMissionReward:
            CameraControl::Instance()->set_cameraMode(CameraControl::CameraMode::Photography);
            return;
        default:
            return;
    }
}

void ViewManager::Teardown() {
    // The view streams and quest waits are ended before the base teardown, so no handler calls
    // into the registry while it is being taken down.
    subscriptions_.Dispose();
    Singleton<ViewManager>::Teardown();
}

}  // namespace plyfold
