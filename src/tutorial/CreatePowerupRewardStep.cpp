/*
 * Spawns a power-up pickup and shows it to the player in one sequence: start delay, skip test,
 * creation, camera flight, record, finish delay. The pickup's position feeds both the flight's
 * duration and its target, so it must exist before the camera is planned. An empty id fails the
 * step with a log line, while a pickup that cannot be created throws.
 */
#include "tutorial/CreatePowerupRewardStep.h"

#include "camera/CameraControl.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "tutorial/PowerupPickupWaits.h"
#include "tutorial/TutorialCameraFlight.h"
#include "tutorial/TutorialManager.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

namespace plyfold {

engine::Task<bool> CreatePowerupRewardStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    // A skipped step has still waited out startDelay, but it leaves before finishDelay.
    if (ShouldSkip()) co_return true;
    if (powerupRewardId.empty()) {
        engine::Log::Error("CreatePowerupRewardStep: powerupRewardId IsNullOrEmpty");
        co_return false;
    }
    PlyfoldPowerupRewardEntity* pickup =
        PlyfoldPowerupRewardVisualController::Instance()->CreatePowerupReward(powerupRewardId);
    if (!pickup)
        throw engine::InvalidOperationException("CreatePowerupRewardStep: no pickup for " + powerupRewardId);
    if (saveEntityToTemp)
        TutorialManager::Instance()->RetainTempObject(powerupRewardId, pickup->gameObject());

    const glm::vec3 target = pickup->transform().position();
    const double duration = TutorialCameraFlight::Duration(target, durationOrSpeed, speedBased);
    // Stays empty without zoom, just as the target is nullopt without move, so each half of the
    // flight can be left out.
    std::optional<engine::Tween> zoomTween;
    if (zoom) {
        CameraControl* rig = CameraControl::Instance();
        zoomTween = zoomToDefault ? rig->GetZoomToDefaultTween(duration)
                                  : rig->GetZoomTween(targetZoom, duration, engine::Ease::InOutSine);
    }
    co_await TutorialCameraFlight::Await(
        TutorialCameraFlight::Start(move ? std::optional<glm::vec3>(target) : std::nullopt, zoomTween,
                                    duration),
        token);

    // Asked first so that a pickup recorded during the flight does not lead into a wait for its
    // addition.
    if (!PowerupPickupWaits::InWorld(powerupRewardId))
        co_await PowerupPickupWaits::Added(powerupRewardId, token);
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
