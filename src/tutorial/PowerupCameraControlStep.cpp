/*
 * Works out the zoom and the position for a camera move to a power-up. Both overrides store their
 * result in the step's own targetZoom or targetPos before returning it, and throw when the config
 * or the world cannot supply one.
 */
#include "tutorial/PowerupCameraControlStep.h"

#include "data/config/GameConfigManager.h"
#include "engine/core/Exception.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldLandmark.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

namespace plyfold {

float PowerupCameraControlStep::GetTargetZoom() {
    if (!useCameraSettingZoom) return targetZoom;
    const std::vector<const BoxConfig*> boxes = GameConfigManager::Instance().boxConfig.GetValues();
    if (boxes.empty() || !boxes.front())
        throw engine::InvalidOperationException(
            "PowerupCameraControlStep:useCameraSettingZoom without a map area");
    // Overwrites the authored zoom with the one from the front record of the table.
    targetZoom = boxes.front()->powerupRewardZoom;
    return targetZoom;
}

glm::vec3 PowerupCameraControlStep::GetTargetPos() {
    // The first match in list order wins. A pickup that is not ready or has no entity is passed
    // over, which leads to the marker below.
    if (PlyfoldPowerupRewardVisualController::Exists())
        for (const auto& pickup : PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas)
            if (pickup && pickup->ready.Value() && pickup->rewardId == powerupConfigId &&
                pickup->targetEntity) {
                targetPos = pickup->targetEntity->transform().position();
                return targetPos;
            }
    // For example, a markerId of 0 asks the landmark for marker 1.
    const PowerupRewardConfig* config = GameConfigManager::Instance().powerupRewardConfig[powerupConfigId];
    PlyfoldBox* box = PlyfoldBoxManager::Exists() ? PlyfoldBoxManager::Instance()->GetDefaultBox() : nullptr;
    // The pickups take their place with markerId counted from 0 on a list counted from 1; the
    // camera goes where the pickup will sit.
    engine::Transform* marker = config && box && box->landmark
                                    ? box->landmark->GetPowerupRewardMarker(config->markerId + 1)
                                    : nullptr;
    // One null stands for several lacks: an unknown power-up, no default box, no landmark or no
    // such marker.
    if (!marker)
        throw engine::InvalidOperationException("PowerupCameraControlStep:powerupConfigId " +
                                                powerupConfigId);
    targetPos = marker->position();
    return targetPos;
}

}  // namespace plyfold
