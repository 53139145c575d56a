/*
 * Turns particle collisions into paint hits while the component is enabled. Each collision is
 * filtered by layer and by the skip counter, then given a rotation and a pressure. Points go
 * straight to the hit cache; UV and triangle hits first need a short ray cast against the struck
 * collider to find the surface data.
 */
#include "painting/daubwork/DaubHitParticles.h"

#include "engine/core/Ray.h"
#include "engine/particles/ParticleCollisionEvent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/DaubHit.h"
#include "painting/daubwork/DaubHitCache.h"
#include "painting/daubwork/DaubMeshCache.h"

#include <algorithm>

namespace plyfold {

DaubHitParticles::DaubHitParticles() : cache_(std::make_unique<DaubHitCache>()) {}
DaubHitParticles::~DaubHitParticles() = default;

void DaubHitParticles::OnEnabled() {
    if (auto* system = GetComponent<engine::ParticleSystem>())
        token_ = system->AddCollisionListener([this](const engine::ParticleCollisionEvent& c) { HandleCollision(c); });
}

void DaubHitParticles::OnDisabled() {
    // The listener captures this component, so it has to be removed while the component still
    // exists. A token of 0 means nothing is subscribed.
    if (auto* system = GetComponent<engine::ParticleSystem>(); system && token_) system->RemoveCollisionListener(token_);
    token_ = 0;
}

namespace {

float InverseLerp(float a, float b, float v) {
    // Equal bounds would divide by zero. Reversed bounds work: from 10 to 0, a value of 2 gives
    // 0.8, so pressure can fall with distance or speed.
    if (a == b) return 0.0f;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace

void DaubHitParticles::HandleCollision(const engine::ParticleCollisionEvent& collision) {
    engine::Collider* collider = collision.collider;
    if (!collider || !collider->gameObject()) return;
    // The layers field is a bit mask: layer 3 tests the bit worth 8, and the default of -1 accepts
    // every layer.
    if (((1 << collider->gameObject()->layer()) & layers) == 0) return;
    if (skip > 0) {
        if (skipCounter_ <= skip) {
            ++skipCounter_;
            return;
        }
        skipCounter_ = 0;
    }
    // The velocity is negated so that both choices point back out of the surface; the rotation
    // below negates n again to face into it.
    glm::vec3 n = normal == DaubParticleNormal::CollisionNormal ? collision.normal : -collision.velocity;
    glm::vec3 up(0, 1, 0);
    if (orientation == DaubParticleOrientation::CameraUp) {
        engine::Camera* cam = camera ? camera : engine::Camera::main();
        // Without any camera the world's up stays in use.
        if (cam) up = cam->transform().up();
    }
    glm::quat rotation = glm::length(n) > 0.0f ? DaubHelper::LookRotation(-n, up) : glm::quat(1, 0, 0, 0);
    float pressure = pressureConstant;
    if (pressureMode == DaubPressureMode::Distance)
        pressure = InverseLerp(pressureMin, pressureMax, glm::distance(transform().position(), collision.intersection));
    else if (pressureMode == DaubPressureMode::Speed)
        pressure = InverseLerp(pressureMin, pressureMax, glm::length(collision.velocity));
    // Applied after the clamping, so a multiplier above 1 can push the pressure past 1.
    pressure *= pressureMultiplier;
    engine::GameObject* target = root ? root : gameObject();

    if (emit == DaubEmit::PointsIn3D) {
        // The empty DaubHit carries no struck object and zero UVs, so receivers of points have
        // just the position and rotation to go by.
        cache_->InvokePoint(target, preview, priority, pressure, collision.intersection + collision.normal * offset,
                            rotation, DaubHit{});
        return;
    }
    if (raycastDistance <= 0.0f) return;
    // The ray starts outside the surface and reaches equally far beneath it: a distance of 0.0001
    // gives a ray 0.0002 long, centred on the contact point.
    engine::Ray ray(collision.intersection + collision.normal * raycastDistance, -collision.normal);
    engine::RaycastHit hit;
    if (!collider->Raycast(ray, hit, raycastDistance * 2.0f)) return;
    if (emit == DaubEmit::PointsOnUV) {
        cache_->InvokeCoord(target, preview, priority, pressure, DaubHit(hit), rotation);
    } else {
        glm::vec3 a, b, c;
        // When the mesh cache cannot supply the three corners, the collision paints nothing.
        if (DaubMeshCache::GetTrianglePositions(hit, a, b, c))
            cache_->InvokeTriangle(target, preview, priority, pressure, a, b, c, rotation, DaubHit(hit));
    }
}

}  // namespace plyfold
