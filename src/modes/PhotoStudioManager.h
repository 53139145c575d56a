#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"
#include "painting/PlyfoldCustomizationIconRenderSettings.h"

#include <memory>

namespace engine {
class RenderTexture;
}  // namespace engine

namespace plyfold {

// Renders one model on its own stage, away from the world, into the studio camera's texture,
// for the live portraits of the detail pages. One model is staged at a time.
class PhotoStudioManager : public Singleton<PhotoStudioManager> {
public:
    engine::Ref<engine::Camera> cam;
    // The stage: staged models become its children.
    engine::Ref<engine::GameObject> targetParent;

    engine::Camera* camera() const { return cam.get(); }
    // The studio camera's target texture.
    std::shared_ptr<engine::RenderTexture> renderTexture() const;

    // Clears the stage, puts `target` at its origin (keeping its own scale) and starts the camera;
    // without settings the stage keeps the placement it had.
    void StartCamera(engine::GameObject* target, const PlyfoldCustomizationIconRenderSettings* renderSettings,
                     float orthographicSize);
    // Stops the camera and clears the stage.
    void StopCamera();

    // The camera draws only while a portrait shows (the scene authors it switched on).
    void SingletonInitialize() override;

    template <class V>
    void Fields(V& v) {
        v.Field("cam", cam);
        v.Field("targetParent", targetParent);
    }

private:
    // Destroys every model on the stage; the objects go at the end of the frame.
    void ClearStage();
};

}  // namespace plyfold
