/*
 * Sets the world camera's post-processing flag once at each enabling and clears it at disabling;
 * with no camera control both do nothing.
 */
#include "painting/ToggleCameraPostProcess.h"

#include "app/GameQuantityLevelAttribute.h"
#include "camera/CameraControl.h"
#include "data/GameSaveManager.h"
#include "engine/render/Camera.h"

namespace plyfold {
namespace {

engine::Camera* WorldCamera() { return CameraControl::Exists() ? CameraControl::Instance()->Camera() : nullptr; }

}  // namespace

void ToggleCameraPostProcess::OnEnabled() {
    engine::Camera* camera = WorldCamera();
    if (!camera) return;
    auto& saves = GameSaveManager::Instance();
    // The level is asked for only when a save exists; without a save or a level the flag is set to
    // false.
    const GameQuantityLevelAttribute* level = saves.gameSave ? saves.GetCurrentGameQuantityLevelAttribute() : nullptr;
    camera->set_renderPostProcessing(level && level->enablePostProcess);
}

void ToggleCameraPostProcess::OnDisabled() {
    if (engine::Camera* camera = WorldCamera()) camera->set_renderPostProcessing(false);
}

}  // namespace plyfold
