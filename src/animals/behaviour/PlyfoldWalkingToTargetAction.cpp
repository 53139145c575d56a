/*
 * Walks the animal to the place where an interaction is to happen. OnEnter picks the trigger point
 * from behaviourData, the inherited loop asks GetDestination for its position, and OnPathCompleted
 * turns the animal and reports the outcome as a trigger. triggerPoint is a raw pointer, so it may
 * be used only while triggerOwner_ still refers to a live component.
 */
#include "animals/behaviour/PlyfoldWalkingToTargetAction.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldStateName.h"
#include "animals/interaction/PlyfoldInteractable.h"
#include "animals/movement/MovementController.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace plyfold {

void PlyfoldWalkingToTargetAction::OnEnter() {
    PlyfoldMovementAction::OnEnter();
    PlyfoldInteractable* target = behaviourData().interactableTarget.get();
    if (!target) {
        engine::Log::Error("behaviourData.interactableTarget null " + behaviour()->configId);
        return;
    }
    if (behaviourData().interactableTriggerIndex != 0) {
        triggerPoint = target->GetTrigger(behaviourData().interactableTriggerIndex);
        triggerOwner_ = target;
    } else {
        // Slot 0: the animal stays where it is.
        triggerPoint = &behaviour()->transform();
        triggerOwner_ = behaviour();
    }
}

void PlyfoldWalkingToTargetAction::SearchPath() {
    PlyfoldMovementAction::SearchPath();
    // Tighter than usual so the animal stops close to the point. arrivalDistance() still accepts
    // 0.25, the larger of the two.
    if (MovementController* mc = movementController()) mc->endReachedDistance = 0.1f;
    if (PlyfoldBehaviour* b = behaviour()) {
        // The walk borrows a clip from the Wander action; without that action none is started.
        if (const auto* wander = b->controller->stateActionLookup.find(PlyfoldStateName::Wander); wander && *wander)
            PlayAnimaton((*wander)->GetRandomAnim());
    }
}

engine::Task<glm::vec3> PlyfoldWalkingToTargetAction::GetDestination() {
    // A trigger point whose object went away is no point at all.
    if (!triggerOwner_) triggerPoint = nullptr;
    if (triggerPoint) co_return triggerPoint->position();
    // Without a trigger point the animal heads for the target itself.
    if (PlyfoldInteractable* target = behaviourData().interactableTarget.get()) co_return target->transform().position();
    co_return glm::vec3(0.0f);
}

void PlyfoldWalkingToTargetAction::OnPathCompleted(bool success) {
    // Checked again, as the owner may have gone during the walk.
    if (!triggerOwner_) triggerPoint = nullptr;
    if (success && triggerPoint) {
        // Turned before the trigger fires, so the next state starts with the animal facing as the
        // point does.
        if (MovementController* mc = movementController()) mc->targetTransform().set_rotation(triggerPoint->rotation());
        Fire(PlyfoldTrigger::DestinationReached);
    } else {
        Fire(PlyfoldTrigger::DestinationNotReachable);
    }
}

void PlyfoldWalkingToTargetAction::Cleanup() {
    PlyfoldMovementAction::Cleanup();
    // Gives the controller its own distance back, or the 0.1 would carry over into other movement
    // states.
    if (MovementController* mc = movementController()) mc->ResetEndReachedDistance();
}

}  // namespace plyfold
