/*
 * Runs the flight between the normal and the whole-map view and switches scene settings around it.
 * HandleZoomLevel starts a coroutine that fades the area boundaries, awaits the rig's zoom and
 * then sets the rig's camera mode. The rig answers a mode change through OnExit and OnEnter, which
 * both end in EnterExitMinimapMode.
 */
#include "camera/MinimapMode.h"

#include "app/MainScene.h"
#include "camera/CameraControl.h"
#include "camera/PlyfoldLODManager.h"
#include "app/AppInitialization.h"
#include "engine/render/RenderPipelineAsset.h"
#include "screens/GameViewController.h"
#include "screens/MainViewController.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"

#include <algorithm>

namespace plyfold {

void MinimapMode::OnCreated() { cameraControl_ = GetComponent<CameraControl>(); }

// The lookup covers calls made before OnCreated has filled the cached pointer.
CameraControl* MinimapMode::Rig() const {
    if (cameraControl_) return cameraControl_;
    return GetComponent<CameraControl>();
}

void MinimapMode::HandleZoomLevel(float zoom) { RunTransition(zoom).Forget(); }

engine::Task<void> MinimapMode::RunTransition(float zoom) {
    CameraControl* rig = Rig();
    if (!rig) co_return;
    if (zoom > minimapZoomLevel) {
        // Pinching further out in the whole-map view does nothing.
        rig->zoom = std::clamp(rig->zoom, 0.0f, minimapZoomLevel);
        // With the default limit of 15, a rig zoom of 18 is set back to 15 and no flight starts.
        co_return;
    }
    // The direction is fixed before the await. The rig may change its mode during the flight, so
    // reading it again afterwards could turn the final mode round.
    bool inMinimap = rig->cameraMode() == CameraControl::CameraMode::Minimap;
    FadeBoxesBoundary(!inMinimap, zoomDuration);
    // The component can be destroyed while the coroutine is suspended, so this reference is tested
    // before members are used again.
    engine::Ref<MinimapMode> self = this;
    if (inMinimap)
        co_await rig->UpdateZoomMinimapMode(zoomDuration, enterMinimapZoomLevel, CameraControl::CameraMode::Default);
    else
        co_await rig->UpdateZoomMinimapMode(zoomDuration, minimapZoomLevel, CameraControl::CameraMode::Minimap);
    if (!self) co_return;
    ActivateMinimapMode(!inMinimap);
    if (CameraControl* after = Rig()) after->UpdateCamProperties();
}

void MinimapMode::ActivateMinimapMode(bool activate) {
    if (CameraControl* rig = Rig())
        rig->set_cameraMode(activate ? CameraControl::CameraMode::Minimap : CameraControl::CameraMode::Default);
}

void MinimapMode::FadeBoxesBoundary(bool fadeIn, float duration) {
    for (const auto& [id, box] : PlyfoldBoxManager::Instance()->boxDict)
        if (box) box->FadeBoxBoundary(fadeIn, duration);
}

// The setter exits before it enters, so leaving restores the HUD and the sun as the inward flight
// begins, and entering hides them only once the outward flight has arrived.
void MinimapMode::EnterExitMinimapMode(bool enter) {
    if (ViewManager::Exists()) {
        ViewManager* views = ViewManager::Instance();
        if (auto* game = views->GetGameViewController()) game->Show(!enter, false);
        if (auto* main = views->GetMainViewController()) main->ShowPanel(0, !enter);
    }
    // Each subscribed LODComponent reacts to this value: 0 moves its objects to the undrawn layer,
    // 1 restores their layers.
    PlyfoldLODManager::Instance()->lodLevel.SetValue(enter ? 0 : 1);
    std::shared_ptr<engine::RenderPipelineAsset> pipeline = AppInitialization::defaultRenderPipelineAsset;
    if (!pipeline) pipeline = engine::GraphicsSettings::currentRenderPipeline();
    if (pipeline) pipeline->renderScale = enter ? 0.8f : 1.0f;
    if (MainScene::Exists())
        if (engine::Component* light = MainScene::Instance()->directionLight.get()) light->set_enabled(!enter);
}

}  // namespace plyfold
