#include "ui/ViewManager.h"

#include "screens/BGViewController.h"
#include "screens/GameViewController.h"
#include "screens/MainViewController.h"
#include "screens/MiniMapViewController.h"
#include "screens/PopupViewController.h"
#include "screens/VisualEffectViewController.h"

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

void ViewManager::AddFlowStep(const std::string& step, bool reset) {
    if (reset) {
        UITapFlow = step;
        return;
    }
    if (!UITapFlow.ends_with(step)) UITapFlow += "/" + step;
}

}  // namespace plyfold
