#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace engine {
class RenderTexture;
}  // namespace engine

namespace plyfold {

// Renders one model on its own stage, away from the world, into the studio camera's texture,
// for the live portraits of the detail pages. One model is staged at a time.
class PhotoStudioManager : public Singleton<PhotoStudioManager> {
public:
    // Where the stage stands for one model: the placement part of the icon render settings.
    struct StagePlacement {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };

    engine::Ref<engine::Camera> cam;
    // The stage: staged models become its children.
    engine::Ref<engine::GameObject> targetParent;

    engine::Camera* camera() const { return cam.get(); }
    // The studio camera's target texture.
    std::shared_ptr<engine::RenderTexture> renderTexture() const;

    // Clears the stage, puts `target` at its origin (keeping its own scale) and starts the camera;
    // without a placement the stage keeps the one it had.
    void StartCamera(engine::GameObject* target, const std::optional<StagePlacement>& placement, float orthographicSize);
    // Stops the camera and clears the stage.
    void StopCamera();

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
