#pragma once

#include "engine/input/Key.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace plyfold {

struct DaubFinger;
class DaubHitCache;
class DaubPointConnector;

enum class DaubEmit { PointsIn3D = 0, PointsOnUV = 20, TrianglesIn3D = 30 };
enum class DaubRotateTo { Normal = 0, World = 1, ThisRotation = 2, ThisLocalRotation = 3, CustomRotation = 4, CustomLocalRotation = 5 };
enum class DaubNormalDirection { HitNormal = 0, RayDirection = 1, CameraDirection = 2 };
enum class DaubNormalRelativeTo { WorldUp = 0, CameraUp = 1, DrawAngle = 2 };

// What a screen hit source shares: pointers taken from the paint layer's input, a ray per paint
// into the scene, the face test, the once-per-stroke undo snapshot, and hit data to the brushes.
class DaubHitScreenBase : public engine::Component {
public:
    // Mouse buttons and touches a finger must come from.
    static constexpr int kLeftMouse = 1;
    static constexpr int kRightMouse = 2;
    static constexpr int kMiddleMouse = 4;
    static constexpr int kTouch = 32;

    DaubHitScreenBase();
    ~DaubHitScreenBase() override;

    // After the updates that move the camera and the model, before the executor draws.
    int ExecutionOrder() const override { return 20000; }

    // None: the main camera. A handle, so that a painting camera destroyed with its scene is
    // never drawn through again.
    engine::Ref<engine::Camera> camera;
    int layers = ~(1 << 2);
    int requiredButtons = kLeftMouse | kRightMouse | kMiddleMouse | kTouch;
    engine::Key requiredKey = engine::Key::None;
    int guiLayers = 1 << 5;
    DaubEmit emit = DaubEmit::PointsIn3D;
    DaubRotateTo rotateTo = DaubRotateTo::Normal;
    DaubNormalDirection normalDirection = DaubNormalDirection::CameraDirection;
    DaubNormalRelativeTo normalRelativeTo = DaubNormalRelativeTo::CameraUp;
    engine::Transform* customTransform = nullptr;
    float offset = 0.0f;
    float touchOffset = 0.0f;
    bool storeStates = true;
    bool showPreview = true;
    int priority = 0;
    bool keyPressed = false;
    // Set when a stroke starts; the undo snapshot is taken at the stroke's first hit on a model.
    bool storeStateIfHit = false;

    // What a scene file sets; the custom transform is code's alone.
    template <class V>
    void Fields(V& v) {
        v.Field("camera", camera);
        v.Field("layers", layers);
        v.Field("requiredButtons", requiredButtons);
        v.Field("requiredKey", requiredKey);
        v.Field("guiLayers", guiLayers);
        v.Field("emit", emit);
        v.Field("rotateTo", rotateTo);
        v.Field("normalDirection", normalDirection);
        v.Field("normalRelativeTo", normalRelativeTo);
        v.Field("offset", offset);
        v.Field("touchOffset", touchOffset);
        v.Field("storeStates", storeStates);
        v.Field("showPreview", showPreview);
        v.Field("priority", priority);
    }

    // Rays through the screen point: the face test, the undo snapshot, then the hit to the
    // connector (with an owner) or straight to the hit cache.
    void PaintAt(DaubPointConnector* connector, DaubHitCache* hitCache, const glm::vec2& screenPosition,
                 const glm::vec2& screenPositionOld, bool preview, float pressure, const void* owner);

    // The receivers of this object's hits.
    DaubHitCache& hitCache();

    const std::vector<DaubFinger*>& fingers() const { return fingers_; }

protected:
    virtual void HandleFingerUpdate(DaubFinger* finger, bool down, bool up) = 0;
    virtual void HandleFingerUp(DaubFinger* finger) = 0;
    // The nearest 3D hit along the ray through the screen point; false without a hit or camera.
    virtual bool DoQuery(const glm::vec2& screenPosition, engine::RaycastHit& hit3D);
    // A mode may veto a hit; the layer's answer is true.
    virtual bool ValidateRaycastHit(const engine::RaycastHit& hit);
    // Whether a finger going down over the UI is ignored.
    virtual bool ShouldCheckOverGUI();

    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

    engine::Camera* ActiveCamera() const;

private:
    void TakeFinger(DaubFinger* finger);
    glm::quat HitRotation(const engine::RaycastHit& hit, const glm::vec2& screenPosition,
                          const glm::vec2& screenPositionOld) const;

    std::vector<DaubFinger*> fingers_;
    uint64_t downToken_ = 0;
    std::unique_ptr<DaubHitCache> hitCache_;
};

}  // namespace plyfold
