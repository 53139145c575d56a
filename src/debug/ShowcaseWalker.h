#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneReferences.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace plyfold {

// The showcase's walker ("plyfold.ShowcaseWalker"), beside a NavMeshAgent and the placed model
// it moves: walks to random points it can reach within `wanderRadius` of where it started,
// playing `walkState`; at each arrival it plays `idleState` for `pause` seconds, sets off the
// `arrivalEffect` particles and punches its model's scale. The model's skinned meshes get mesh
// colliders, so a tap can find the model.
class ShowcaseWalker final : public engine::Component {
public:
    int arrivals() const { return arrivals_; }
    bool walking() const { return walking_; }

    template <class V>
    void Fields(V& v) {
        v.Field("wanderRadius", wanderRadius_);
        v.Field("pause", pause_);
        v.Field("walkState", walkState_);
        v.Field("idleState", idleState_);
        v.Field("arrivalEffect", arrivalEffect_);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Arrive();
    bool SetOff();
    engine::Animator* animator() const;

    float wanderRadius_ = 4.0f;
    float pause_ = 0.8f;
    std::string walkState_ = "walk";
    std::string idleState_ = "idle";
    engine::AssetRef<engine::ObjectTemplate> arrivalEffect_;

    glm::vec3 home_{0.0f};
    bool walking_ = false;
    float waited_ = 0.0f;
    int arrivals_ = 0;
};

}  // namespace plyfold
