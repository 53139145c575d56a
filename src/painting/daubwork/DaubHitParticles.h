#pragma once

#include "engine/scene/Component.h"
#include "painting/daubwork/DaubHitScreenBase.h"

namespace engine {
class Camera;
class GameObject;
struct ParticleCollisionEvent;
}  // namespace engine

namespace plyfold {

class DaubHitCache;

enum class DaubParticleOrientation { WorldUp = 0, CameraUp = 1 };
enum class DaubParticleNormal { ParticleVelocity = 0, CollisionNormal = 1 };
enum class DaubPressureMode { Constant = 0, Distance = 1, Speed = 2 };

// Paints where the particles of the particle system on this object strike colliders (the powder
// emitter): each collision on the layers becomes a point, UV or triangle hit for the receivers
// of `root`.
class DaubHitParticles : public engine::Component {
public:
    DaubHitParticles();
    ~DaubHitParticles() override;

    DaubEmit emit = DaubEmit::PointsIn3D;
    float raycastDistance = 0.0001f;
    int layers = -1;
    DaubParticleOrientation orientation = DaubParticleOrientation::CameraUp;
    engine::Camera* camera = nullptr;
    DaubParticleNormal normal = DaubParticleNormal::ParticleVelocity;
    float offset = 0.0f;
    int skip = 0;
    bool preview = false;
    int priority = 0;
    DaubPressureMode pressureMode = DaubPressureMode::Constant;
    float pressureMin = 0.0f;
    float pressureMax = 1.0f;
    float pressureConstant = 1.0f;
    float pressureMultiplier = 1.0f;
    // Whose receivers get the hits; none: this object.
    engine::GameObject* root = nullptr;

    // One collision, as the particle system tells it.
    void HandleCollision(const engine::ParticleCollisionEvent& collision);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int skipCounter_ = 0;
    int token_ = 0;
    std::unique_ptr<DaubHitCache> cache_;
};

}  // namespace plyfold
