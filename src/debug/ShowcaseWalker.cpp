#include "debug/ShowcaseWalker.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/model/ModelInstance.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "foundation/AnimationEventReceiver.h"

#include <glm/geometric.hpp>

namespace plyfold {

namespace {
// Closer targets than this make the walk too short to see.
constexpr float kShortestWalk = 1.5f;
}  // namespace

void ShowcaseWalker::Start() {
    home_ = transform().position();
    // Taps find the model through its rest-pose meshes, which follow the mesh objects.
    for (auto* skinned : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        if (!skinned->sharedMesh() || skinned->GetComponent<engine::MeshCollider>()) continue;
        skinned->gameObject()->AddComponent<engine::MeshCollider>()->set_sharedMesh(skinned->sharedMesh());
    }
    // The model's clips call the game's clip-event methods; a receiver takes them as on any animal.
    if (auto* a = animator(); a && !a->GetComponent<AnimationEventReceiver>())
        a->gameObject()->AddComponent<AnimationEventReceiver>();
    // Start waiting as if just arrived, so it sets off as soon as the ground's mesh is there.
    waited_ = pause_;
}

engine::Animator* ShowcaseWalker::animator() const {
    return gameObject()->GetComponentInChildren<engine::Animator>();
}

void ShowcaseWalker::Update() {
    auto* agent = GetComponent<engine::NavMeshAgent>();
    if (!agent || !agent->isOnNavMesh()) return;
    if (walking_) {
        if (agent->pathPending()) return;
        bool noWay = agent->pathStatus() == engine::NavMeshPathStatus::Invalid;
        if (noWay || agent->remainingDistance() <= agent->stoppingDistance() + 0.05f) Arrive();
        return;
    }
    waited_ += static_cast<float>(engine::Time::deltaTime());
    if (waited_ >= pause_) SetOff();
}

void ShowcaseWalker::Arrive() {
    walking_ = false;
    waited_ = 0.0f;
    ++arrivals_;
    if (auto* a = animator()) a->CrossFade(idleState_, 0.2f);
    if (auto* model = GetComponent<engine::ModelInstance>(); model && model->instance()) {
        engine::Transform& t = model->instance()->transform();
        engine::Tweens::PunchScale(t, {0.25f, 0.35f, 0.25f}, 0.5, 6, 0.5f);
    }
    if (arrivalEffect_) {
        engine::GameObject* effect = engine::Instantiate(*arrivalEffect_.asset);
        if (!effect) return;
        effect->transform().set_position(transform().position() + glm::vec3(0.0f, 0.4f, 0.0f));
        // The effect's root system tells when every particle of it is gone.
        if (auto* system = effect->GetComponent<engine::ParticleSystem>())
            system->SetStopCallback([effect] { engine::Destroy(effect); });
        else
            engine::Destroy(effect);
    }
}

bool ShowcaseWalker::SetOff() {
    auto* agent = GetComponent<engine::NavMeshAgent>();
    auto& nav = engine::Engine::Current().navigation();
    glm::vec3 here = transform().position();
    for (int attempt = 0; attempt < 8; ++attempt) {
        engine::NavPoint target;
        if (!nav.RandomPointAroundCircle(home_, wanderRadius_, target, agent->graphId())) continue;
        if (glm::distance(target.position, here) < kShortestWalk) continue;
        if (!agent->SetDestination(target.position)) return false;
        walking_ = true;
        if (auto* a = animator()) a->CrossFade(walkState_, 0.2f);
        return true;
    }
    // Nothing far enough this frame: wait a little and try again.
    waited_ = pause_ * 0.5f;
    return false;
}

}  // namespace plyfold
