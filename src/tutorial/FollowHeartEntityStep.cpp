/*
 * Hands the transform of the first bubble's animal to the camera and ends without waiting for it
 * to arrive.
 */
#include "tutorial/FollowHeartEntityStep.h"

#include "animals/PlyfoldAnimalController.h"
#include "camera/CameraControl.h"
#include "world/HeartCollectVisualData.h"

namespace plyfold {

engine::Task<bool> FollowHeartEntityStep::RunTask(CancellationSource) {
    if (!PlyfoldAnimalController::Exists()) co_return false;
    const auto& bubbles = PlyfoldAnimalController::Instance()->heartCollectVisualDatas;
    // An empty slot or a missing animal fails the step like an empty list.
    if (bubbles.Count() == 0 || !bubbles[0] || !bubbles[0]->targetEntity) co_return false;
    CameraControl::Instance()->FollowTarget(&bubbles[0]->targetEntity->transform());
    co_return true;
}

}  // namespace plyfold
