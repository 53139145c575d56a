/*
 * Stages one model at a time under a parent object and switches a dedicated camera on and off
 * around it. StartCamera enables the camera, empties the stage, then adds and places the new
 * model; StopCamera disables the camera and empties the stage again. Both tolerate an unset camera
 * or stage by skipping that part.
 */
#include "modes/PhotoStudioManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <vector>

namespace plyfold {

std::shared_ptr<engine::RenderTexture> PhotoStudioManager::renderTexture() const {
    return cam ? cam->targetTexture() : nullptr;
}

void PhotoStudioManager::ClearStage() {
    engine::Transform* stage = targetParent ? &targetParent->transform() : nullptr;
    if (!stage) return;
    // The children are collected first, so the walk by index never runs over a list that Destroy
    // might be changing.
    std::vector<engine::GameObject*> staged;
    for (size_t i = 0; i < stage->childCount(); ++i)
        if (engine::Transform* child = stage->GetChild(i)) staged.push_back(child->gameObject());
    for (engine::GameObject* go : staged) engine::World::Current().Destroy(go);
}

void PhotoStudioManager::StartCamera(engine::GameObject* target,
                                     const PlyfoldCustomizationIconRenderSettings* renderSettings, float orthographicSize) {
    if (engine::Camera* studio = cam.get()) {
        studio->set_enabled(true);
        studio->set_orthographicSize(orthographicSize);
    }
    // Before the new model joins: one already on the stage goes with the others.
    ClearStage();
    engine::Transform* stage = targetParent ? &targetParent->transform() : nullptr;
    if (target && stage) {
        engine::Transform& model = target->transform();
        model.set_localPosition(glm::vec3(0.0f));
        model.set_localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        model.SetParent(stage, false);
    }
    // The settings move the stage itself, not the model, so this placement stays for a later call
    // that passes no settings.
    if (renderSettings && stage) {
        stage->set_localPosition(renderSettings->paintablePosition);
        stage->set_localRotation(renderSettings->paintableRotation);
        stage->set_localScale(renderSettings->paintableScale);
    }
}

void PhotoStudioManager::SingletonInitialize() {
    // A stage that already holds a model keeps its camera running.
    if (engine::Camera* studio = cam.get(); studio && !(targetParent && targetParent->transform().childCount() > 0))
        studio->set_enabled(false);
}

void PhotoStudioManager::StopCamera() {
    if (engine::Camera* studio = cam.get()) studio->set_enabled(false);
    ClearStage();
}

}  // namespace plyfold
