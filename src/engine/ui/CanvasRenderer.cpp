/*
 * Submits a camera canvas's batches to the draw list of its own camera, with a matrix that carries
 * pixel positions onto a plane in front of that camera. Bounds and drawing clamp the plane
 * distance to the clip range in the same way, so both describe the same plane.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiMaterials.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

CanvasRenderer::CanvasRenderer() {
    set_shadowCastingMode(ShadowCastingMode::Off);
    set_receiveShadows(false);
}

// At a fixed distance the step from one pixel to the next is constant, so three sampled points
// define the whole mapping: the origin and the world steps of one pixel in x and in y. Pixel (10,
// 5) lands at o + 10x + 5y.
glm::mat4 CanvasRenderer::PlaneMatrix(const Camera& camera, float distance) {
    glm::vec3 o = camera.ScreenToWorldPoint({0, 0, distance});
    glm::vec3 x = camera.ScreenToWorldPoint({1, 0, distance}) - o;
    glm::vec3 y = camera.ScreenToWorldPoint({0, 1, distance}) - o;
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(x, 0);
    m[1] = glm::vec4(y, 0);
    m[2] = glm::vec4(glm::normalize(glm::cross(x, y)), 0);
    m[3] = glm::vec4(o, 1);
    return m;
}

Bounds CanvasRenderer::localBounds() const { return Bounds({0, 0, 0}, {1e6f, 1e6f, 1e6f}); }

Bounds CanvasRenderer::bounds() const {
    auto* canvas = GetComponent<Canvas>();
    Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    if (!camera) return Bounds::Empty();
    // The plane in front of the camera: its centre, as large as the view there.
    Rect r = camera->pixelRect();
    float d = std::clamp(canvas->planeDistance(), camera->nearClipPlane(), camera->farClipPlane());
    glm::vec3 lo = camera->ScreenToWorldPoint({r.x, r.y, d});
    glm::vec3 hi = camera->ScreenToWorldPoint({r.xMax(), r.yMax(), d});
    glm::vec3 centre = (lo + hi) * 0.5f;
    // The cube's side is the view's diagonal plus 1, so it holds the plane however the camera is
    // turned and is never flat.
    float size = glm::length(hi - lo) + 1.0f;
    return Bounds(centre, glm::vec3(size));
}

void CanvasRenderer::CollectDraws(DrawList& list) {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || canvas->renderMode() != Canvas::RenderMode::ScreenSpaceCamera) return;
    Camera* camera = canvas->worldCamera();
    // Other cameras' passes and shadow passes get nothing from this canvas.
    if (!camera || list.view().camera != camera || list.view().shadowPass) return;
    // Pending layout runs first so that the batches are built from final rectangles.
    LayoutRebuilder::RebuildPending();
    canvas->Rebuild();
    float d = std::clamp(canvas->planeDistance(), camera->nearClipPlane(), camera->farClipPlane());
    glm::mat4 model = PlaneMatrix(*camera, d);
    DrawOptions options;
    options.sortDepth = d;
    options.sortingOrder = canvas->sortingOrder();
    options.castShadows = false;
    options.receiveShadows = false;
    for (const Canvas::Batch& b : canvas->batches()) {
        const Material* material = UiMaterials::Instance().For(b.material, b.texture);
        // Batch indices count from the batch's own first vertex, so each vertex slice can be
        // passed with its indices unchanged.
        list.AddVertices(std::span(canvas->vertices()).subspan(b.vertexStart, b.vertexCount),
                         std::span(canvas->indices()).subspan(b.indexStart, b.indexCount), material, model, options);
    }
}

}  // namespace engine
