#pragma once

#include "animals/behaviour/PlyfoldStateAction.h"
#include "engine/scene/Ref.h"

namespace plyfold {

class PlyfoldInteractable;

// InteractWithTarget: registers with the target, waits (up to 5 s) for every participant, plays
// the start and end clips and lets the animal wander off.
class PlyfoldInteractAction : public PlyfoldStateAction {
public:
    static constexpr double kWaitForParticipants = 5.0;

    engine::Ref<PlyfoldInteractable> interactableTarget;  // of the last stay that registered

    void OnEnter() override;
    void OnExit() override;
    void Giveup();
    engine::Task<void> OnInteractionAnimationPart1Ended();
    void Finish();

private:
    engine::Task<void> Interact(engine::CancellationToken stay);
};

}  // namespace plyfold
