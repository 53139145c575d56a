/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. World
 * points pass through the view and projection matrices to a 0..1 viewport, then through
 * pixelRect() to pixels; the way back inverts the same steps. The matrices and the rectangle are
 * worked out anew on each call, so changed settings or a moved transform take effect at once.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

void Camera::OnEnabled() {
    // The flag keeps a camera from being listed twice, which would leave its order in the list
    // unclear.
    if (!listed_) {
        Registry().push_back(this);
        listed_ = true;
    }
}

void Camera::OnDisabled() {
    if (listed_) {
        std::erase(Registry(), this);
        listed_ = false;
    }
}

Camera::~Camera() {
    // A camera destroyed while still listed would leave a dangling pointer for main() and
    // allCameras().
    if (listed_) std::erase(Registry(), this);
}

// This is the live list: enabling or disabling a camera while looping over it can invalidate the
// loop's iterators.
const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

Camera* Camera::main() {
    // With several tagged cameras the one enabled earliest wins; disabling and enabling it again
    // moves it to the end.
    for (Camera* c : Registry())
        if (c->gameObject() && c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    float w = target_ ? static_cast<float>(target_->width()) : static_cast<float>(Screen::width());
    float h = target_ ? static_cast<float>(target_->height()) : static_cast<float>(Screen::height());
    // The viewport stays inside the target.
    float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
    // Both edges are clamped rather than the width: x 0.5 with width 1 on an 800 pixel target
    // gives edges 0.5 and 1, so 400 pixels.
    float x1 = std::clamp(rect_.x + rect_.width, 0.0f, 1.0f), y1 = std::clamp(rect_.y + rect_.height, 0.0f, 1.0f);
    return Rect{x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

// Adding a half before the cast rounds to the nearest pixel: 399.6 becomes 400.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    Rect r = pixelRect();
    // A viewport without height gives 1 instead of a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The world looks down +z; camera space, as GL's, down -z.
    return glm::scale(m, glm::vec3(1.0f, 1.0f, -1.0f));
}

glm::mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

glm::mat4 Camera::ProjectionMatrixForAspect(float aspect) const {
    // The planes are corrected for the matrix only, the fields stay as set: near 0.3 with far 0.1
    // is projected with far 0.3001.
    float n = std::max(near_, 1e-5f);
    float f = std::max(far_, n + 1e-4f);
    if (orthographic_) {
        float h = orthographicSize_;
        float w = h * aspect;
        return glm::ortho(-w, w, -h, h, n, f);
    }
    float fov = std::clamp(fieldOfView_, 1e-3f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect > 0.0f ? aspect : 1.0f, n, f);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    float w = clip.w != 0.0f ? clip.w : 1e-20f;
    glm::vec2 ndc = glm::vec2(clip) / w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    Rect r = pixelRect();
    // Undoes ViewportToScreenPoint: for a rectangle starting at 400 and 400 wide, screen x 600
    // gives 0.5.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ViewportToCameraSpace(const glm::vec3& viewport) const {
    // The points of the near and far planes under the viewport point, then the one at depth z.
    glm::mat4 inv = glm::inverse(projectionMatrix());
    glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    glm::vec4 n = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 f = inv * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 pn = glm::vec3(n) / n.w, pf = glm::vec3(f) / f.w;
    float dz = pf.z - pn.z;
    // Depth is linear along this line in camera space, though not in clip space. For planes at 0.3
    // and 1000 and a depth of 10, t is (-10 + 0.3) / -999.7, about 0.0097.
    float t = dz != 0.0f ? (-viewport.z - pn.z) / dz : 0.0f;
    return pn + (pf - pn) * t;
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    return glm::vec3(cameraToWorldMatrix() * glm::vec4(ViewportToCameraSpace(viewport), 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    // Taking two depths under the same viewport point serves both projections: the points spread
    // apart in perspective and stay parallel in orthographic.
    glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    glm::vec3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, far_});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() { RenderPipeline::Instance().RenderCameraNow(*this); }

}  // namespace engine
