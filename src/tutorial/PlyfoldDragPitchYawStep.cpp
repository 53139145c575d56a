/*
 * Adds up how far the player has moved the orbit camera and compares the sums with the target
 * amounts. RunTask subscribes the totals to the camera control, then hands over to
 * WaitUntilStep::RunTask; ConditionResult only reads them.
 */
#include "tutorial/PlyfoldDragPitchYawStep.h"

#include "modes/DecorationController.h"
#include "modes/PlyfoldCleaningMode.h"
#include "painting/PlyfoldPainter.h"

#include <cmath>

namespace plyfold {

PlyfoldDragPitchYaw* PlyfoldDragPitchYawStep::DragPitchYaw() const {
    PlyfoldPainter* painter = nullptr;
    if (PaintMode) {
        if (DecorationController::Exists()) painter = DecorationController::Instance()->plyfoldPainter.get();
    } else if (PlyfoldCleaningMode::Exists()) {
        painter = PlyfoldCleaningMode::Instance()->plyfoldPainter.get();
    }
    return painter ? painter->DragPitchYaw() : nullptr;
}

engine::Task<bool> PlyfoldDragPitchYawStep::RunTask(CancellationSource cancellation) {
    // Ends an earlier run's subscription, so that no gesture is added twice.
    watch_.subscription.Dispose();
    if (PlyfoldDragPitchYaw* orbit = DragPitchYaw())
        watch_.subscription = orbit->OnTransformed.AsObservable().Subscribe(
            [this](const PlyfoldDragPitchYaw::PicthYawZoom& change) {
                // Sizes are added, so a yaw of +10 followed by -10 counts as 20 and not as 0.
                auto& totals = watch_.totals;
                totals.pitch += std::abs(change.pitch);
                totals.yaw += std::abs(change.yaw);
                totals.zoom += std::abs(change.zoom);
                totals.pan.x += std::abs(change.pan.x);
                totals.pan.y += std::abs(change.pan.y);
            });
    co_return co_await WaitUntilStep::RunTask(std::move(cancellation));
}

bool PlyfoldDragPitchYawStep::ConditionResult() {
    const auto& goal = TargetPicthYawZoomValue;
    const bool pan = watch_.totals.pan.x >= goal.pan.x || watch_.totals.pan.y >= goal.pan.y;
    const bool yaw = watch_.totals.yaw >= goal.yaw;
    const bool pitch = watch_.totals.pitch >= goal.pitch;
    const bool zoomed = watch_.totals.zoom >= goal.zoom;
    // With no amount checked, this branch answers false, while the all-must-be-reached branch
    // below answers true.
    if (Or) {
        if ((checkPan && pan) || (checkYaw && yaw) || (checkPitch && pitch)) return true;
        return checkZoom && zoomed;
    }
    if ((checkPan && !pan) || (checkYaw && !yaw) || (checkPitch && !pitch)) return false;
    return checkZoom ? zoomed : true;
}

void PlyfoldDragPitchYawStep::Dispose() {
    // The handler holds a plain pointer to this step, so the subscription must end before the step
    // does.
    watch_.subscription.Dispose();
    WaitUntilStep::Dispose();
}

}  // namespace plyfold
