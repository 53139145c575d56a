#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace plyfold {

class PlyfoldBehaviour;
class PlyfoldInteractable;

// What one animal's behaviour is doing now: its counters and its interaction target.
struct PlyfoldBehaviourData {
    float boredness = 0;
    float tiredness = 0;
    engine::Ref<PlyfoldInteractable> interactableTarget;
    int interactableTriggerIndex = -1;  // 0: the animal's own position
    int interactableActionIndex = -1;
    // On the animal that started an animal interaction: every participant in slot order, itself first.
    std::vector<engine::Ref<PlyfoldBehaviour>> interactionParticipators;
};

}  // namespace plyfold
