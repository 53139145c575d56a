/*
 * Runs the photo flow: it hides or shows the main views, listens to the camera panel's buttons,
 * and takes, shares or saves a picture. Button indices from the panel are routed to ShootPhoto,
 * SharePhoto and SavePhoto, while the close button goes to OnClose. The picture lives in the
 * CameraCapture component, so sharing and saving do nothing until it has a texture. The panel is
 * looked up through the view manager at each use, and a missing view, panel or component just
 * skips its step.
 */
#include "modes/PhotographyMode.h"

#include "camera/CameraControl.h"
#include "economy/PowerupRewardManager.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "modes/CameraCapture.h"
#include "modes/CameraControlPanel.h"
#include "modes/PhotographyViewController.h"
#include "screens/GameViewController.h"
#include "screens/MainViewController.h"
#include "screens/PopupViewController.h"
#include "ui/ViewManager.h"

namespace plyfold {

CameraControl* PhotographyMode::cameraControl() {
    // Looked up on first use and kept; while the reference is empty, each call searches again.
    if (!cameraControl_) cameraControl_ = engine::Ref<CameraControl>(gameObject()->GetComponent<CameraControl>());
    return cameraControl_.get();
}

CameraCapture* PhotographyMode::cameraCapture() {
    if (!cameraCapture_) cameraCapture_ = engine::Ref<CameraCapture>(gameObject()->GetComponent<CameraCapture>());
    return cameraCapture_.get();
}

PhotographyViewController* PhotographyMode::ViewController() const {
    auto* views = ViewManager::Instance();
    return views ? views->GetViewController<PhotographyView, PhotographyViewController>() : nullptr;
}

CameraControlPanel* PhotographyMode::Panel() const {
    PhotographyViewController* controller = ViewController();
    PhotographyView* view = controller ? controller->GetView() : nullptr;
    return view ? view->GetCameraControlPanel() : nullptr;
}

void PhotographyMode::OnEnabled() { SubscribePanel(); }

void PhotographyMode::OnDisabled() {
    panelSubscriptions_.Clear();
    // Forgetting the panel matters as much as clearing the subscriptions: otherwise SubscribePanel
    // would see the same panel on the next enable and return without subscribing.
    subscribedPanel_ = engine::Ref<CameraControlPanel>();
}

void PhotographyMode::Teardown() { OnDisabled(); }

void PhotographyMode::SubscribePanel() {
    CameraControlPanel* panel = Panel();
    // Called both on enable and on every mode change, so the same panel must not be subscribed
    // twice, or one click would shoot two photos. A different panel replaces the old
    // subscriptions.
    if (!panel || subscribedPanel_.get() == panel) return;
    panelSubscriptions_.Clear();
    subscribedPanel_ = engine::Ref<CameraControlPanel>(panel);
    engine::Ref<PhotographyMode> self(this);
    panelSubscriptions_.Add(panel->OnClickButtonAsObservable().Subscribe([self](int index) {
        if (!self) return;
        switch (static_cast<CameraControlPanel::ButtonIndex>(index)) {
        case CameraControlPanel::ButtonIndex::Shutter: self->ShootPhoto().Forget(); break;
        case CameraControlPanel::ButtonIndex::Share: self->SharePhoto(); break;
        case CameraControlPanel::ButtonIndex::Save: self->SavePhoto(); break;
        }
    }));
    panelSubscriptions_.Add(panel->OnClickCloseButtonAsObservable().Subscribe([self](engine::rx::Unit) {
        if (self) self->OnClose();
    }));
}

void PhotographyMode::OnClose() {
    CameraControlPanel* panel = Panel();
    if (!panel) return;
    // Closing works in two steps: from the result it returns to the camera button, and only from
    // another state does it leave the mode.
    if (panel->State == CameraControlPanel::PanelState::Result) {
        panel->ShowCameraButton();
        return;
    }
    if (CameraControl* rig = cameraControl()) rig->set_cameraMode(CameraControl::CameraMode::Default);
}

void PhotographyMode::EnterExitPhotographyMode(bool enter) {
    if (auto* views = ViewManager::Instance()) {
        // Entering passes false to both views and true to the panel below; leaving reverses all
        // three.
        if (auto* game = views->GetGameViewController()) game->Show(!enter, true);
        if (auto* main = views->GetMainViewController()) main->Show(!enter, true);
    }
    SubscribePanel();
    if (PhotographyViewController* controller = ViewController())
        controller->ShowPanel(PhotographyView::CAMERA_CONTROL, enter);
}

engine::Task<void> PhotographyMode::ShootPhoto() {
    // The object can go away during the delay, so the coroutine holds a reference and checks it
    // before touching any member.
    engine::Ref<PhotographyMode> self(this);
    if (CameraControlPanel* panel = Panel(); panel && panel->FlashTween()) panel->FlashTween()->Switch(1);
    co_await engine::Delay(0.2);
    if (!self) co_return;
    CameraCapture* capture = cameraCapture();
    std::shared_ptr<engine::RenderTexture> photo = capture ? capture->Capture() : nullptr;
    // The panel is fetched again after the wait rather than kept across it. The flash goes back to
    // 0 only once the capture has been made.
    if (CameraControlPanel* panel = Panel(); panel && panel->FlashTween()) panel->FlashTween()->Switch(0);

    if (auto* rewards = PowerupRewardManager::Instance(); rewards && rewards->IsPowerupRewardReady(kCameraMission)) {
        const std::vector<Currency> paid = rewards->CollectPowerupReward(kCameraMission, false, 1.0f);
        // The reward is already collected at this point; this test only decides on the popup.
        // Exactly one nonzero currency shows it, so a list of two, or a single zero amount, is
        // paid without one.
        if (paid.size() == 1 && paid.front().value != engine::BigInteger(0))
            if (auto* views = ViewManager::Instance())
                if (auto* popups = views->GetPopupViewController())
                    popups->ShowCurrencyRewardPopup(paid.front(), "camera_reward", "camera_reward_msg", "claim", {});
    }
    // Runs with or without a reward, and photo is null when there is no capture component.
    if (CameraControlPanel* panel = Panel()) panel->ShowResultImage(photo);
}

void PhotographyMode::SharePhoto() {
    CameraCapture* capture = cameraCapture();
    if (!capture || !capture->renderTexture()) return;
    // The callback captures nothing and finds the popups through the view manager, so it does not
    // depend on this object still existing when the result arrives. Every result is logged, but
    // only Shared shows a message.
    capture->Share([](engine::ShareSheet::Result result, const std::string& target) {
        if (result == engine::ShareSheet::Result::Shared)
            if (auto* views = ViewManager::Instance())
                if (auto* popups = views->GetPopupViewController()) popups->ShowMessage("msg_photo_share_success");
        engine::Log::Info("[PhotographyMode] Share result: " + engine::Enum::GetName(result) + ", selected app: " + target);
    });
}

void PhotographyMode::SavePhoto() {
    CameraCapture* capture = cameraCapture();
    if (!capture || !capture->renderTexture()) return;
    capture->Save([](bool success, const std::string& path) {
        if (success)
            if (auto* views = ViewManager::Instance())
                if (auto* popups = views->GetPopupViewController()) popups->ShowMessage("msg_photo_save_success");
        engine::Log::Info(std::string("[PhotographyMode] Media save result: ") + (success ? "True" : "False") + " " + path);
    });
}

}  // namespace plyfold
