#pragma once

#include "animals/behaviour/PlyfoldMovementAction.h"
#include "engine/scene/Ref.h"

namespace plyfold {

// WalkingToTarget: the walk to the trigger point of a facility or of the animal that started an
// interaction.
class PlyfoldWalkingToTargetAction : public PlyfoldMovementAction {
public:
    engine::Transform* triggerPoint = nullptr;  // chosen on entry, kept until the next one

    void OnEnter() override;
    void SearchPath() override;
    engine::Task<glm::vec3> GetDestination() override;
    void OnPathCompleted(bool success) override;
    void Cleanup() override;

private:
    engine::Ref<engine::Component> triggerOwner_;  // the interactable triggerPoint belongs to
};

}  // namespace plyfold
