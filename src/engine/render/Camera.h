#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderTextureJson.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// A base camera renders into its target; overlay cameras render only as part of a base camera's
// stack, on top of it, into the same target.
enum class CameraRenderType { Base = 0, Overlay = 1 };

// A view of the world: projection, the layers it draws, how it clears, where it draws (a
// viewport of the screen or a render texture) and the conversions between world, viewport and
// screen. Screen points are pixels with the origin at the bottom left (as Screen and Rect), and
// the z of a screen or viewport point is the distance in front of the camera in world units.
// All of the maths works headless; rendering happens per frame for every enabled base camera
// in depth order, or at once with Render().
class Camera final : public Component {
public:
    ~Camera() override;

    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool v) { orthographic_ = v; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float v) { orthographicSize_ = v; }
    // Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void set_nearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void set_farClipPlane(float v) { far_ = v; }
    // Width over height: the pixel rectangle's unless set.
    float aspect() const;
    void set_aspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }
    bool hasCustomAspect() const { return aspect_ > 0.0f; }

    // Layers drawn (bit i: layer i).
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void set_clearFlags(CameraClearFlags f) { clearFlags_ = f; }
    const Color& backgroundColor() const { return background_; }
    void set_backgroundColor(const Color& c) { background_ = c; }
    // Base cameras render in increasing depth (equal depths in the order they were enabled).
    float depth() const { return depth_; }
    void set_depth(float d) { depth_ = d; }
    CameraRenderType renderType() const { return renderType_; }
    void set_renderType(CameraRenderType t) { renderType_ = t; }
    // Overlay cameras drawn after this base camera, in order, into its target.
    std::vector<Ref<Camera>>& cameraStack() { return stack_; }
    const std::vector<Ref<Camera>>& cameraStack() const { return stack_; }
    // Draws shadows of the scene's light (the light's own setting still applies).
    bool renderShadows() const { return renderShadows_; }
    void set_renderShadows(bool v) { renderShadows_ = v; }
    // The camera's post-processing switch, read by the renderer's features through their
    // rendering data; off unless switched on.
    bool renderPostProcessing() const { return renderPostProcessing_; }
    void set_renderPostProcessing(bool v) { renderPostProcessing_ = v; }
    // A screen camera with this set makes the screen's cameras draw into an intermediate texture
    // copied to the screen at the end, as they do anyway when the render scale differs.
    bool forceIntoRenderTexture() const { return forceIntoRenderTexture_; }
    void set_forceIntoRenderTexture(bool v) { forceIntoRenderTexture_ = v; }

    // The part of the target drawn into, in 0..1 of its width and height.
    const Rect& rect() const { return rect_; }
    void set_rect(const Rect& r) { rect_ = r; }
    // rect() in pixels of the target (the screen or targetTexture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // nullptr: the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void set_targetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    // World to camera space (camera space looks down -z, as GL's); camera to world; the GL
    // projection (clip space -1..1).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 cameraToWorldMatrix() const;
    glm::mat4 projectionMatrix() const { return ProjectionMatrixForAspect(aspect()); }
    glm::mat4 ProjectionMatrixForAspect(float aspect) const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point (parallel rays for orthographic cameras).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // Renders this camera (and its stack) now, into its target, whether or not it is enabled.
    void Render();

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // Every enabled camera of an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    template <class V>
    void Fields(V& v) {
        v.Field("orthographic", orthographic_);
        v.Field("orthographicSize", orthographicSize_);
        v.Field("fieldOfView", fieldOfView_);
        v.Field("nearClipPlane", near_);
        v.Field("farClipPlane", far_);
        v.Field("cullingMask", cullingMask_);
        v.Field("clearFlags", clearFlags_);
        v.Field("backgroundColor", background_);
        v.Field("depth", depth_);
        v.Field("renderType", renderType_);
        v.Field("renderShadows", renderShadows_);
        v.Field("renderPostProcessing", renderPostProcessing_);
        v.Field("targetTexture", target_);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    glm::vec3 ViewportToCameraSpace(const glm::vec3& viewport) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float aspect_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    float depth_ = 0.0f;
    CameraRenderType renderType_ = CameraRenderType::Base;
    std::vector<Ref<Camera>> stack_;
    bool renderShadows_ = true;
    bool renderPostProcessing_ = false;
    bool forceIntoRenderTexture_ = false;
    Rect rect_{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> target_;
    bool listed_ = false;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::CameraClearFlags, Skybox, SolidColor, Depth, Nothing)
ENGINE_DESCRIBE_ENUM(engine::CameraRenderType, Base, Overlay)
