#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"
#include "ui/View.h"
#include "ui/ViewController.h"

#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
class Camera;
}

namespace plyfold {

class BGViewController;
class GameViewController;
class MainViewController;
class MiniMapViewController;
class PopupViewController;
class ToastViewController;
class TutorialViewController;
class VisualEffectViewController;
struct QuestConfig;

// The registry of the views of its scene (they live below its scene object): creates each view
// controller on the first request, initialises and starts it, and hands out the same one after;
// keeps every page of the registered views by object name and the views that are showing; shows
// and hides the main HUD layers together, blocks page input for the tutorial, and takes and
// restores the controllers' visibility. It also carries the tap breadcrumb and the quest links.
class ViewManager : public Singleton<ViewManager> {
public:
    // The controller of the view TView, created on the first request; nullptr when no TView lives
    // below the registry (nothing is registered then).
    template <class TView, class TController>
    TController* GetViewController();
    // The first TView on the registry's object or the active objects below it. Only a view found
    // is remembered: one looked up while its object was inactive is found once it is active.
    template <class T>
    T* GetView();
    template <class T>
    bool IsViewShowing() const;

    const std::map<std::type_index, engine::Ref<ViewController>>& ViewControllerDic() const { return controllers_; }
    // The created controllers in the order they were registered (the back key keeps it among
    // equal priorities).
    const std::vector<engine::Ref<ViewController>>& ViewControllersInOrder() const { return controllerOrder_; }
    // Views whose layer show has completed and whose hide has not, in order of showing.
    std::vector<View*> viewsShowing() const;

    PopupViewController* GetPopupViewController();
    GameViewController* GetGameViewController();
    MainViewController* GetMainViewController();
    BGViewController* GetBGViewController();
    VisualEffectViewController* GetVisualEffectViewController();
    MiniMapViewController* GetMiniMapViewController();
    TutorialViewController* GetTutorialViewController();
    ToastViewController* GetToastViewController();

    // Shows the HUD, the world-anchored HUD and the minimap, in that order.
    void ShowMainUI(bool immediate);
    // Hides those of the three that are showing, in the same order.
    void HideMainUI(bool immediate);

    // The world backdrop: the background layer in front of the world camera at plane distance 6000,
    // its page on the UI layer showing backdrop 0, the minimap shown, and the layer shown at once.
    void ShowDefaultBG();
    // The painting backdrop behind a model painted in decoration mode: on the decoration painter's
    // camera at plane distance 100, its page on the paintable layer showing backdrop 1, the
    // minimap hidden.
    void ShowPaintingBG(engine::Camera* paintingCamera);
    // The cleaning backdrop: on the cleaning painter's camera at plane distance 100, its page on the
    // paintable layer showing backdrop 2, the minimap hidden.
    void ShowCleaningBG(engine::Camera* paintingCamera);
    // The scratch-ticket backdrop: on the painting camera (its plane distance kept), its page on the
    // paintable layer showing backdrop 2, the minimap hidden.
    void ShowScratchTicketBG(engine::Camera* paintingCamera);

    // Every completed show of the page whose object has that name: a page of a registered view, or
    // else the first such page below the registry; none when there is no such page.
    engine::rx::Observable<engine::rx::Unit> ViewPanelShowAsObservable(const std::string& panelName);
    // A registered page by object name; nullptr when none.
    ViewPanel* GetRegisteredPanel(const std::string& panelName) const;

    // Switches off the raycasters of every page of every active view below the registry except the
    // tutorial's, remembering them; a second call first switches the remembered ones back on.
    void DisableAllViewRaycaster();
    void ResetAllViewRaycaster();
    size_t disabledPanelCount() const { return disabledViewPanels_.size(); }

    void CaptureViewsState();
    void RestoreViewsState(bool immediate);

    // The breadcrumb of the player's taps on the way to an animal purchase, steps joined by "/";
    // the purchase event sends it as its "uiPath".
    std::string UITapFlow;
    // With reset the breadcrumb becomes the step; otherwise the step is appended unless the
    // breadcrumb already ends with it.
    void AddFlowStep(const std::string& step, bool reset);
    // Cuts the step and the "/" before it when the breadcrumb ends with it.
    void RemoveFlowStep(const std::string& step);

    // Takes the player from the active quest to where it is advanced: a popup page, a pickup or
    // heart bubble the camera follows, or photo mode.
    void HandleQuestLink(const QuestConfig& activeQuest);

protected:
    void Teardown() override;

private:
    void OnViewShown(View* view);
    void OnViewHidden(View* view);
    void Register(View* view);
    // The steps every backdrop mode shares; a negative plane distance leaves it unchanged.
    void ShowBackground(engine::Camera* camera, float planeDistance, int layer, int backdrop, bool showMinimap);

    std::vector<engine::Ref<View>> viewsShowing_;
    std::map<std::type_index, engine::Ref<ViewController>> controllers_;
    std::vector<engine::Ref<ViewController>> controllerOrder_;
    std::map<std::type_index, engine::Ref<View>> views_;
    std::map<std::string, engine::Ref<ViewPanel>> viewPanels_;
    std::vector<engine::Ref<ViewPanel>> disabledViewPanels_;
    std::vector<std::pair<engine::Ref<ViewController>, bool>> capturedViewStates_;
    // The views' shown and hidden streams and the quest links' one-shot waits; they live as long
    // as the registry.
    engine::rx::CompositeDisposable subscriptions_;
};

template <class T>
T* ViewManager::GetView() {
    std::type_index key(typeid(T));
    if (auto it = views_.find(key); it != views_.end()) {
        if (T* found = dynamic_cast<T*>(it->second.get())) return found;
        views_.erase(it);  // destroyed since
    }
    T* view = gameObject() ? gameObject()->GetComponentInChildren<T>(false) : nullptr;
    if (view) views_[key] = view;
    return view;
}

template <class T>
bool ViewManager::IsViewShowing() const {
    for (const auto& view : viewsShowing_)
        if (dynamic_cast<T*>(view.get())) return true;
    return false;
}

template <class TView, class TController>
TController* ViewManager::GetViewController() {
    std::type_index key(typeid(TController));
    if (auto it = controllers_.find(key); it != controllers_.end() && it->second)
        return dynamic_cast<TController*>(it->second.get());
    TView* view = GetView<TView>();
    if (!view) return nullptr;
    engine::Ref<ViewManager> self(this);
    subscriptions_.Add(view->ViewShown.Subscribe([self](View* shown) {
        if (self) self->OnViewShown(shown);
    }));
    subscriptions_.Add(view->ViewHidden.Subscribe([self](View* hidden) {
        if (self) self->OnViewHidden(hidden);
    }));
    TController* controller = view->gameObject()->template GetComponent<TController>();
    if (!controller) controller = view->gameObject()->template AddComponent<TController>();
    controller->Initialize(view);
    controller->StartView();
    // Stored only once started, so a controller may ask for others while it starts.
    controllers_[key] = controller;
    controllerOrder_.emplace_back(controller);
    Register(view);
    return controller;
}

}  // namespace plyfold
