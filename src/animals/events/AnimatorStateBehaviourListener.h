#pragma once

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Animator;
}  // namespace engine

namespace plyfold {

// Beside an animator: republishes the labelled state reports of the animator's state hooks.
class AnimatorStateBehaviourListener : public engine::Component {
public:
    // One report: the hook's label, the animator, the engine's state information and the layer.
    struct OnStateInfo {
        std::string State;
        engine::Animator* Animator = nullptr;
        engine::AnimatorStateInfo StateInfo;
        int LayerIndex = 0;
    };

    engine::rx::Subject<OnStateInfo> OnStateEnter;
    engine::rx::Subject<OnStateInfo> OnStateExit;
    engine::rx::Subject<engine::rx::Unit> OnAnimatorDisabled;

    engine::Animator* animator() const { return animator_.get(); }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace plyfold
