/*
 * Builds one camera flight from the optional move and zoom, then waits for it if asked.
 */
#include "tutorial/CameraControlStep.h"

#include "camera/CameraControl.h"
#include "tutorial/TutorialCameraFlight.h"

namespace plyfold {

engine::Task<bool> CameraControlStep::RunTask(CancellationSource cancellation) {
    // A virtual call, made even without a move, so overrides must cope with that.
    const glm::vec3 target = GetTargetPos();
    // Without a move there is no distance: the number is a duration.
    const double duration = TutorialCameraFlight::Duration(target, durationOrSpeed, move && speedBased);
    std::optional<engine::Tween> zoomTween;
    // The zoom tween gets the same duration as the move, so both end together.
    if (zoom)
        zoomTween =
            CameraControl::Instance()->GetZoomTween(GetTargetZoom(), duration, engine::Ease::InOutSine);
    engine::Sequence flight = TutorialCameraFlight::Start(
        move ? std::optional<glm::vec3>(target) : std::nullopt, zoomTween, duration);
    if (WaitTweenFinish) co_await TutorialCameraFlight::Await(flight, WaitToken(cancellation));
    co_return true;
}

}  // namespace plyfold
