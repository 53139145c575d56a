#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

#include <memory>

namespace engine {
class RenderTexture;
}  // namespace engine

namespace plyfold {

class SwitchAnimatorControl;

// The one page of photo mode: the shutter with the camera-mission reward it would collect, then
// the photo with its share and save buttons.
class CameraControlPanel : public ViewPanel {
public:
    enum class PanelState : int { Camera = 0, Result = 1 };
    enum class ButtonIndex : int { Shutter = 0, Share = 1, Save = 2 };
    static constexpr const char* kCameraMission = "cameraMission";

    engine::Ref<engine::RawImage> resultImage;
    PanelState State = PanelState::Camera;
    engine::Ref<UIElementCellContainer> rewardCellContainer;

    GraphicSwitch* PanelTween() { return GetSwitch(0); }
    SwitchAnimatorControl* AnimatorControl();
    GraphicSwitch* FlashTween() { return GetSwitch(1); }
    // Off: the camera controls; on: the photo and its buttons.
    GraphicSwitch* PanelGroup() { return GetSwitch(2); }
    GraphicSwitch* RewardContainer() { return GetSwitch(3); }

    engine::Sequence Show(bool isShow, bool callEvent) override;
    void ShowResultImage(const std::shared_ptr<engine::RenderTexture>& capture);
    void ShowCameraButton();
    void ShowCameraRewards();

    bool OnPanelButtonClick(int btnIdx) override;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("resultImage", resultImage);
        v.Field("rewardCellContainer", rewardCellContainer);
    }

protected:
    void AddShowTween(engine::Sequence& sequence) override;
    void AddHideTween(engine::Sequence& sequence) override;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CameraControlPanel::PanelState, Camera, Result)
ENGINE_DESCRIBE_ENUM(plyfold::CameraControlPanel::ButtonIndex, Shutter, Share, Save)
