/*
 * Tracks which unlocked box the camera is over and moves the camera to its neighbours. Pointer
 * releases, finished moves and showing the view lead to SetupNavigatorButton, which recomputes
 * currentBox, totalUnlocked and the arrows. Arrow clicks and the camera's move events lead to
 * MoveToBox, which starts a camera tween but leaves currentBox alone; the index changes only when
 * a later recompute finds the camera near the new box. All indices refer to the sorted list from
 * boxList().
 */
#include "screens/MiniMapViewController.h"

#include "camera/CanvasGesture.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/text/Format.h"
#include "screens/MiniMapPanel.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"
#include "world/config/IslandConfig.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

// Built on first use and then kept, so currentBox stays a valid position in it. The stable sort
// leaves records with equal index in their config order.
const std::vector<const BoxConfig*>& MiniMapViewController::boxList() {
    if (!boxListBuilt_) {
        boxList_ = GameConfigManager::Instance().boxConfig.GetValues();
        std::stable_sort(boxList_.begin(), boxList_.end(),
                         [](const BoxConfig* a, const BoxConfig* b) { return a->index < b->index; });
        boxListBuilt_ = true;
    }
    return boxList_;
}

// Being const, it cannot build the list, so it returns null until boxList() has run once, and also
// while currentBox is still -1.
const BoxConfig* MiniMapViewController::GetCurrentBox() const {
    if (currentBox < 0 || !boxListBuilt_ || currentBox >= static_cast<int>(boxList_.size())) return nullptr;
    return boxList_[static_cast<std::size_t>(currentBox)];
}

MiniMapPanel* MiniMapViewController::Panel() const {
    MiniMapView* view = GetView();
    if (!view || view->ViewPanels.empty()) return nullptr;
    return dynamic_cast<MiniMapPanel*>(view->ViewPanels[MINI_MAP].get());
}

bool MiniMapViewController::InMinimap() {
    return CameraControl::Exists() && CameraControl::Instance()->cameraMode() == CameraControl::CameraMode::Minimap;
}

// The base start is not run: the navigator only listens, for its whole life.
void MiniMapViewController::StartView() {
    CanvasGesture* hub = CanvasGesture::Instance();
    // The listeners capture a raw this, so they are held in listeners_, which Dispose ends before
    // the base class is torn down.
    listeners_.Add(hub->OnPointerUpAsObservable().Subscribe([this](engine::ReleaseGesture*) { SetupNavigatorButton(true); }));
    CameraControl* rig = CameraControl::Instance();
    listeners_.Add(rig->OnMoveTweenEnd.Subscribe([this](const glm::vec3&) { SetupNavigatorButton(false); }));
    listeners_.Add(rig->OnCameraModeChange.Subscribe([this](const std::pair<CameraControl::CameraMode, CameraControl::CameraMode>& c) {
        OnCameraModeChange(c.first, c.second);
    }));
    listeners_.Add(rig->OnMoveToBox.Subscribe([this](int direction) { OnMoveToBox(direction); }));
    listeners_.Add(rig->OnMoveToLand.Subscribe([this](const std::pair<float, glm::vec3>& e) { OnMoveToLand(e.first, e.second); }));
}

void MiniMapViewController::Dispose() {
    listeners_.Dispose();
    TypedViewController<MiniMapView>::Dispose();
}

void MiniMapViewController::Show(bool show, bool immediate) {
    TypedViewController<MiniMapView>::Show(show, immediate);
    if (show) SetupNavigatorButton(true);
}

void MiniMapViewController::SubscribePanels(engine::rx::CompositeDisposable& disposables) {
    if (MiniMapPanel* panel = Panel())
        disposables.Add(panel->OnClickButtonAsObservable().Subscribe([this](int index) { OnClickMiniMapPanelButton(index); }));
}

void MiniMapViewController::OnClickMiniMapPanelButton(int index) {
    if (index == static_cast<int>(MiniMapPanel::ButtonIndex::NavigatorLeft)) MoveToLeftBox();
    else if (index == static_cast<int>(MiniMapPanel::ButtonIndex::NavigatorRight)) MoveToRightBox();
}

// Both arrows are always written together, and nothing happens while the panel is absent.
void MiniMapViewController::SetArrows(bool left, bool right) {
    if (MiniMapPanel* panel = Panel()) {
        panel->SetSwitch(left, MiniMapPanel::NavigatorLeftSwitch);
        panel->SetSwitch(right, MiniMapPanel::NavigatorRightSwitch);
    }
}

// Recounts the unlocked boxes and looks for the one the camera is in. If none is in reach,
// currentBox keeps its last value. Missing and locked boxes are neither counted nor matched.
void MiniMapViewController::SetupNavigatorButton(bool fadeBoxName) {
    const auto& boxes = boxList();
    totalUnlocked = 0;
    glm::vec3 rig = CameraControl::Instance()->GetCurrentPositon();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const BoxConfig* record = boxes[i];
        PlyfoldBox* box = PlyfoldBoxManager::Instance()->GetBox(record->id);
        if (!box || box->locked) continue;
        ++totalUnlocked;
        float d = glm::distance(rig, box->transform().position());
        // The reach is half the diagonal of the collider's bounds: bounds of 30 by 40 by 0 have a
        // diagonal of 50, so the camera must be closer than 25. Without a collider the size is 0
        // and the box can never match.
        float size = box->areaCollider ? glm::length(box->areaCollider->bounds().size()) : 0.0f;
        if (d < size / 2.0f && static_cast<int>(i) != currentBox) {
            currentBox = static_cast<int>(i);
            MiniMapPanel* panel = Panel();
            // In minimap mode with fading asked for, only the label changes; otherwise observers
            // are told and the text is set directly.
            if (fadeBoxName && InMinimap()) {
                if (panel) panel->PlayMinimapNameChangeTween(BoxDisplayName(*record), 0.5f);
            } else {
                onBoxFocusChanged.OnNext(record);
                if (panel) panel->SetText(BoxDisplayName(*record), MiniMapPanel::BoxNameText);
            }
        }
        engine::Log::Info(engine::Format("{0} Distance {1} {2}", record->id, d, size));
    }
    // The arrows compare a list position with a count, which relies on the unlocked boxes coming
    // first in the list. With three unlocked, position 0 shows only the right arrow, 1 shows both
    // and 2 only the left.
    if (totalUnlocked < 2) SetArrows(false, false);
    else SetArrows(currentBox > 0, currentBox < totalUnlocked - 1);
}

void MiniMapViewController::MoveToLeftBox() {
    if (currentBox - 1 >= 0) MoveToBox(InMinimap(), currentBox - 1);
}

// Uses the count from the last SetupNavigatorButton run; before the first one it is 0 and no move
// starts.
void MiniMapViewController::MoveToRightBox() {
    if (currentBox + 1 < totalUnlocked) MoveToBox(InMinimap(), currentBox + 1);
}

// Every check comes before the arrows are switched off, so a rejected move leaves them as they
// were. The minimap aims at the box itself, offset by 100 in z; other modes aim at the box's
// island with index 1.
void MiniMapViewController::MoveToBox(bool minimapMode, int index) {
    const auto& boxes = boxList();
    if (index < 0 || index >= static_cast<int>(boxes.size())) return;
    const BoxConfig* record = boxes[static_cast<std::size_t>(index)];
    PlyfoldBox* box = PlyfoldBoxManager::Instance()->GetBox(record->id);
    if (!box || box->locked) return;
    glm::vec3 target;
    if (minimapMode) {
        target = box->transform().position() + glm::vec3(0, 0, 100.0f);
    } else {
        PlyfoldIsland* island = nullptr;
        for (const IslandConfig* config : GameConfigManager::Instance().islandConfig.GetValues())
            if (config->boxId == record->id && config->index == 1) {
                island = PlyfoldHabitatController::Instance()->GetPlyfoldIsland(config->id);
                break;
            }
        if (!island) return;
        target = island->transform().position();
    }
    // Hidden during the flight; the OnMoveTweenEnd listener works them out again.
    SetArrows(false, false);
    CameraControl::Instance()->GetMoveTween(target, 0.5, engine::Ease::InOutSine);
    if (minimapMode)
        if (MiniMapPanel* panel = Panel()) panel->PlayMinimapNameChangeTween(BoxDisplayName(*record), 0.5f);
}

// A direction of 0 flies back to the current box; if that is still -1, MoveToBox's range check
// drops it.
void MiniMapViewController::OnMoveToBox(int direction) {
    if (direction > 0) MoveToRightBox();
    else if (direction < 0) MoveToLeftBox();
    else MoveToBox(InMinimap(), currentBox);
}

void MiniMapViewController::OnMoveToLand(float drag, const glm::vec3& position) {
    // The boxList() call also makes sure the list exists, which GetCurrentBox needs.
    if (currentBox < 0 || boxList().empty()) return;
    const BoxConfig* record = GetCurrentBox();
    PlyfoldBox* box = record ? PlyfoldBoxManager::Instance()->GetBox(record->id) : nullptr;
    if (!box) return;
    // Only the x distance counts. With the box at x 200, a position at 240 does nothing, while one
    // at 260 moves on by the sign of drag.
    if (std::abs(box->transform().position().x - position.x) <= 50.0f) return;
    if (drag > 0) MoveToRightBox();
    else if (drag < 0) MoveToLeftBox();
}

void MiniMapViewController::OnCameraModeChange(CameraControl::CameraMode oldMode, CameraControl::CameraMode newMode) {
    MiniMapPanel* panel = Panel();
    if (!panel) return;
    using Mode = CameraControl::CameraMode;
    if (newMode == Mode::Minimap) {
        panel->MinimapModeOn();
    } else if (newMode == Mode::MinimapTransiting) {
        // The switch flips as the transition begins, judged by the mode being left; from any other
        // mode it stays as it is.
        if (oldMode == Mode::Default) panel->MinimapModeOn();
        else if (oldMode == Mode::Minimap) panel->MinimapModeOff();
    } else if (newMode == Mode::EditDeco) {
        panel->ChangeMode(Mode::EditDeco);
    } else {
        panel->MinimapModeOff();
    }
}

}  // namespace plyfold
