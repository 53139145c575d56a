#pragma once

#include "camera/CameraControl.h"
#include "engine/tween/Sequence.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

// The minimap navigator's page: the name of the map area under the camera and the arrows to its
// neighbours, with a state for the world view, the whole-map view and decoration.
class MiniMapPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { NavigatorLeft = 0, NavigatorRight = 1 };
    static constexpr int NavigatorLeftSwitch = 0;
    static constexpr int NavigatorRightSwitch = 1;
    static constexpr int NavigatorStateSwitch = 2;
    static constexpr int BoxNameText = 0;

    // The running name change; a new one completes it at once.
    engine::Sequence sequence;

    // Fades the label out, changes its key and fades it back in.
    void PlayMinimapNameChangeTween(const std::string& key, float duration);
    void ChangeMode(CameraControl::CameraMode mode);
    void MinimapModeOn() { SetSwitch(1, NavigatorStateSwitch); }
    void MinimapModeOff() { SetSwitch(0, NavigatorStateSwitch); }
};

}  // namespace plyfold
