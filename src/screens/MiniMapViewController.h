#pragma once

#include "camera/CameraControl.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "screens/MiniMapView.h"
#include "ui/TypedViewController.h"
#include "world/config/BoxConfig.h"

#include <glm/vec3.hpp>

#include <vector>

namespace plyfold {

class MiniMapPanel;

// The minimap navigator: names the map area the camera is over and flies the camera to the
// neighbouring unlocked areas by its arrows, by minimap swipes and by pans released far from the
// current area.
class MiniMapViewController : public TypedViewController<MiniMapView> {
public:
    static constexpr int MINI_MAP = 0;

    // The current area changed (outside the minimap's name fade).
    engine::rx::Subject<const BoxConfig*> onBoxFocusChanged;
    int currentBox = -1;
    int totalUnlocked = 0;

    const std::vector<const BoxConfig*>& boxList();
    const BoxConfig* GetCurrentBox() const;
    MiniMapPanel* Panel() const;

    void StartView() override;
    void Show(bool show, bool immediate) override;

    void SetupNavigatorButton(bool fadeBoxName);
    void MoveToLeftBox();
    void MoveToRightBox();
    void MoveToBox(bool minimapMode, int index);
    void OnMoveToBox(int direction);
    void OnMoveToLand(float drag, const glm::vec3& position);
    void OnCameraModeChange(CameraControl::CameraMode oldMode, CameraControl::CameraMode newMode);
    void OnClickMiniMapPanelButton(int index);

    // The localisation key of an area's name.
    static std::string BoxDisplayName(const BoxConfig& box) { return box.id + "_name"; }

    void Dispose() override;

protected:
    void SubscribePanels(engine::rx::CompositeDisposable& disposables) override;

private:
    void SetArrows(bool left, bool right);
    static bool InMinimap();

    std::vector<const BoxConfig*> boxList_;
    bool boxListBuilt_ = false;
    engine::rx::CompositeDisposable listeners_;
};

}  // namespace plyfold
