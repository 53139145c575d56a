/*
 * Runs an idle-time camera tour over the islands. A pointer-press handler stamps the last input
 * time and ends a running tour, while a repeating check compares that stamp with the required idle
 * time. Entering and leaving only switch the rig's camera mode; OnEnter and OnExit build the tour
 * and start or stop the per-frame Step. Step alternates between moving to an island and resting
 * there, and ends the tour once no target is left.
 */
#include "camera/SpectateMode.h"

#include "camera/CameraControl.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputManager.h"
#include "engine/render/Camera.h"
#include "engine/rx/FrameStreams.h"
#include "modes/DecorationViewController.h"
#include "screens/PopupViewController.h"
#include "tutorial/TutorialManager.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace plyfold {

namespace {
constexpr float kArrivalDistance = 0.1f;
}  // namespace

void SpectateMode::OnCreated() {
    cameraControl_ = GetComponent<CameraControl>();
    lastInputTime_ = engine::Time::realtimeSinceStartup();
    engine::Ref<SpectateMode> self(this);
    if (engine::Engine* running = engine::Engine::CurrentOrNull()) {
        // The handler holds a Ref and tests it before use, since the callback can outlive this
        // component.
        auto token = running->input().onPointersPressed.Add([self](const std::vector<engine::Pointer>&) {
            if (self) self->OnTouched();
        });
        // Removal happens only while the same engine is still current, so disposal after shutdown
        // doesn't touch the old input manager.
        touchWatch_ = engine::rx::Disposable([running, token] {
            if (engine::Engine::CurrentOrNull() == running) running->input().onPointersPressed.Remove(token);
        });
    }
    // Unscaled time keeps the check running when game time is slowed or paused.
    entryCheck_ = engine::rx::Interval(enterSpectateModeInterval, engine::rx::FrameTime::Unscaled)
                      .Subscribe([self](std::int64_t) {
                          if (self && self->CanEnterSpectateMode()) self->EnterSpectateMode();
                      });
}

void SpectateMode::Teardown() {
    touchWatch_.Dispose();
    entryCheck_.Dispose();
    disposable_.Dispose();
}

CameraControl* SpectateMode::Rig() const { return cameraControl_ ? cameraControl_ : GetComponent<CameraControl>(); }

void SpectateMode::OnTouched() {
    lastInputTime_ = engine::Time::realtimeSinceStartup();
    ExitSpectateMode();
}

bool SpectateMode::CanEnterSpectateMode() const {
    // The comparison is strict about idle time: with an interval of 1 and a touch at 10.0, a check
    // at 11.0 still refuses and one at 11.3 may pass.
    if (engine::Time::realtimeSinceStartup() - lastInputTime_ <= enterSpectateModeInterval) return false;
    if (TutorialManager::Exists() && TutorialManager::Instance()->IsRunning()) return false;
    // A decoration or popup page on screen means the player is busy, even without touching.
    if (ViewManager::Exists()) {
        ViewManager* views = ViewManager::Instance();
        if (PopupViewController* popups = views->GetPopupViewController())
            if (popups->IsAnyPanelShowing()) return false;
        if (auto* decoration = views->GetViewController<DecorationView, DecorationViewController>())
            if (decoration->IsAnyPanelShowing()) return false;
    }
    CameraControl* rig = Rig();
    return rig && rig->cameraMode() == CameraControl::CameraMode::Default;
}

void SpectateMode::EnterSpectateMode() {
    if (CameraControl* rig = Rig()) rig->set_cameraMode(CameraControl::CameraMode::Spectate);
}

// Acts only in Spectate mode, because every touch comes through here and must not reset another
// camera mode.
void SpectateMode::ExitSpectateMode() {
    CameraControl* rig = Rig();
    if (rig && rig->cameraMode() == CameraControl::CameraMode::Spectate)
        rig->set_cameraMode(CameraControl::CameraMode::Default);
}

void SpectateMode::OnEnter() {
    if (ViewManager::Exists()) ViewManager::Instance()->HideMainUI(false);
    tour_ = Tour{};
    if (PlyfoldHabitatController::Exists())
        for (PlyfoldIsland* island : PlyfoldHabitatController::Instance()->GetAllIslands())
            if (island) tour_.islands.emplace_back(island);
    // With no islands the target stays empty, and the first Step ends the tour.
    if (!tour_.islands.empty()) tour_.target = tour_.islands.front();
    disposable_.Dispose();
    engine::Ref<SpectateMode> self(this);
    disposable_ = engine::rx::EveryUpdate().Subscribe([self](std::int64_t) {
        if (self) self->Step();
    });
}

void SpectateMode::OnExit() {
    if (ViewManager::Exists()) ViewManager::Instance()->ShowMainUI(false);
    disposable_.Dispose();
}

void SpectateMode::Step() {
    CameraControl* rig = Rig();
    if (!tour_.target || !rig) {
        ExitSpectateMode();
        return;
    }
    if (tour_.state == SpectateModeState::Moving) {
        glm::vec3 from = rig->transform().position();
        glm::vec3 to = tour_.target->transform().position();
        float distance = glm::distance(from, to);
        if (distance >= kArrivalDistance) {
            float height = 0.0f;
            engine::Camera* cam = rig->Camera();
            if (cam && rig->ZoomTarget)
                height = glm::distance(cam->transform().position(), rig->ZoomTarget->transform().position());
            float reference = rig->defaultDistanceToZoomTarget();
            // Speed grows with the camera's distance from its zoom target: distance 30 against a
            // reference of 10 gives pace 3. A reference of zero or less gives pace 1.
            float pace = reference > 0.0f ? height / reference : 1.0f;
            // Capping the step at the remaining distance prevents overshooting the island.
            float step = std::min(distance, pace * autoPanSpeed * static_cast<float>(engine::Time::deltaTime()));
            rig->Move(from + (to - from) / distance * step);
            // An island outside the camera bounds cannot be reached: once the bound holds the rig
            // still, it rests there as if it had arrived, so the tour goes on to the next island.
            float moved = glm::distance(rig->transform().position(), from);
            // For a step of 0.05, moving less than 0.0005 counts as held. Tiny steps, as on a
            // frame with zero delta time, never do.
            bool held = step > 1e-5f && moved < step * 0.01f;
            if (!held && glm::distance(rig->transform().position(), to) >= kArrivalDistance) return;
        }
        tour_.state = SpectateModeState::Idle;
        tour_.targetReachedTime = engine::Time::time();
        return;
    }
    if (engine::Time::time() - tour_.targetReachedTime > idleDuration) {
        ++tour_.idx;
        // After the last island the target becomes empty, so the next Step ends the tour: with
        // three islands, that is when idx reaches 3.
        tour_.target = tour_.idx < static_cast<int>(tour_.islands.size()) ? tour_.islands[tour_.idx] : engine::Ref<PlyfoldIsland>();
        tour_.state = SpectateModeState::Moving;
    }
}

}  // namespace plyfold
