#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"
#include "ui/View.h"
#include "ui/ViewController.h"

#include <map>
#include <string>
#include <typeindex>

namespace plyfold {

class BGViewController;
class GameViewController;
class MainViewController;
class MiniMapViewController;
class PopupViewController;
class VisualEffectViewController;

// The registry of the views of its scene (they live below its scene object): creates each view
// controller on the first request, initialises and starts it, and hands out the same one after.
// The full version adds the page registry by name, the views-showing list, the background modes,
// the tutorial input block and the controller visibility snapshots.
class ViewManager : public Singleton<ViewManager> {
public:
    // The controller of the view TView, created on the first request; nullptr when no TView lives
    // below the registry (nothing is registered then).
    template <class TView, class TController>
    TController* GetViewController();
    // The first TView on the registry's object or the active objects below it; the answer (also
    // none) is remembered.
    template <class T>
    T* GetView();

    PopupViewController* GetPopupViewController();
    GameViewController* GetGameViewController();
    MainViewController* GetMainViewController();
    BGViewController* GetBGViewController();
    VisualEffectViewController* GetVisualEffectViewController();
    MiniMapViewController* GetMiniMapViewController();

    // Shows the HUD, the world-anchored HUD and the minimap, in that order.
    void ShowMainUI(bool immediate);

    // The breadcrumb of the player's taps on the way to an animal purchase, steps joined by "/";
    // the purchase event sends it as its "uiPath".
    std::string UITapFlow;
    // With reset the breadcrumb becomes the step; otherwise the step is appended unless the
    // breadcrumb already ends with it.
    void AddFlowStep(const std::string& step, bool reset);

private:
    std::map<std::type_index, engine::Ref<ViewController>> controllers_;
    std::map<std::type_index, engine::Ref<View>> views_;
};

template <class T>
T* ViewManager::GetView() {
    std::type_index key(typeid(T));
    if (auto it = views_.find(key); it != views_.end()) return dynamic_cast<T*>(it->second.get());
    T* view = gameObject() ? gameObject()->GetComponentInChildren<T>(false) : nullptr;
    views_[key] = view;
    return view;
}

template <class TView, class TController>
TController* ViewManager::GetViewController() {
    std::type_index key(typeid(TController));
    if (auto it = controllers_.find(key); it != controllers_.end() && it->second)
        return dynamic_cast<TController*>(it->second.get());
    TView* view = GetView<TView>();
    if (!view) return nullptr;
    TController* controller = view->gameObject()->template GetComponent<TController>();
    if (!controller) controller = view->gameObject()->template AddComponent<TController>();
    controller->Initialize(view);
    controller->StartView();
    // Stored only once started, so a controller may ask for others while it starts.
    controllers_[key] = controller;
    return controller;
}

}  // namespace plyfold
