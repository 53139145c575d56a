#include "ui/ViewManager.h"

#include "screens/BGViewController.h"
#include "screens/GameViewController.h"
#include "screens/MainViewController.h"
#include "screens/MiniMapViewController.h"
#include "screens/PopupViewController.h"
#include "screens/VisualEffectViewController.h"
#include "engine/rx/Factories.h"
#include "ui/ViewPanel.h"

#include <vector>

namespace plyfold {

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

void ViewManager::ShowMainUI(bool immediate) {
    if (auto* c = GetMainViewController()) c->Show(true, immediate);
    if (auto* c = GetGameViewController()) c->Show(true, immediate);
    if (auto* c = GetMiniMapViewController()) c->Show(true, immediate);
}

engine::rx::Observable<engine::rx::Unit> ViewManager::ViewPanelShowAsObservable(const std::string& panelName) {
    ViewPanel* found = nullptr;
    if (gameObject()) {
        for (ViewPanel* panel : gameObject()->GetComponentsInChildren<ViewPanel>(true))
            if (panel->gameObject()->name() == panelName) {
                found = panel;
                break;
            }
    }
    if (!found) return {};
    engine::Ref<ViewPanel> page(found);
    return engine::rx::Create<engine::rx::Unit>([page](engine::rx::ObserverPtr<engine::rx::Unit> observer) {
        ViewPanel* shown = page.get();
        if (!shown) return engine::rx::Disposable();
        const auto token = shown->ViewPanelShown.Add([observer] { observer->OnNext(engine::rx::Unit{}); });
        return engine::rx::Disposable([page, token] {
            if (ViewPanel* live = page.get()) live->ViewPanelShown.Remove(token);
        });
    });
}

void ViewManager::AddFlowStep(const std::string& step, bool reset) {
    if (reset) {
        UITapFlow = step;
        return;
    }
    if (!UITapFlow.ends_with(step)) UITapFlow += "/" + step;
}

}  // namespace plyfold
