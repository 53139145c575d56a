#include "painting/PlyfoldHitScreenFillPoly.h"

#include "engine/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "painting/PlyfoldLassoFill.h"

namespace plyfold {

namespace {

constexpr int kIgnoreRaycastLayer = 2;
constexpr float kRayLength = 1000.0f;

}  // namespace

void PlyfoldHitScreenFillPoly::OnFingerUp(Link& link) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // A stroke that ends beside the model fills nothing.
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(link.ScreenOld, 0.0f));
    engine::RaycastHit hit;
    if (!engine::Engine::Current().physics().Raycast(ray, hit, kRayLength, ~(1 << kIgnoreRaycastLayer))) return;
    auto* meshCollider = dynamic_cast<engine::MeshCollider*>(hit.collider);
    if (!meshCollider || !meshCollider->sharedMesh()) return;

    // Each grid point is raycast and face-tested on its own, so points beside the model paint
    // nothing; the hits go straight to the brushes, not through the stroke's connector.
    for (const glm::vec2& point : PlyfoldLassoFill::GridPointsInside(link.History, fillSpacing))
        PaintAt(nullptr, &hitCache(), point, point, false, 1.0f, nullptr);
}

}  // namespace plyfold
