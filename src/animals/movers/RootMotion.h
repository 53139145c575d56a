#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace plyfold {

// Hands the motion the animation clips carry to another transform (the animal's root), so the
// whole animal moves, not only its rig.
class RootMotion : public engine::Component {
public:
    engine::Transform* target = nullptr;  // none: the animator moves its own object
    engine::Ref<engine::Animator> animator;

    void set_target(engine::Transform* t) { target = t; }

protected:
    void OnCreated() override;

private:
    void OnAnimatorMove(engine::Animator& a);
};

}  // namespace plyfold
