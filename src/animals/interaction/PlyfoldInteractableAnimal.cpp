/*
 * Makes an animal the meeting point of an interaction: as users are added, their number is
 * compared with `count`, and a match turns `state` Ready; a removal turns it back to Pending.
 */
#include "animals/interaction/PlyfoldInteractableAnimal.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldStateName.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

void PlyfoldInteractableAnimal::OnCreated() {
    PlyfoldInteractable::OnCreated();
    behaviour = GetComponent<PlyfoldBehaviour>();
}

bool PlyfoldInteractableAnimal::IsAvailable(PlyfoldInteractableUser*, const PlyfoldInteractionData*) const {
    PlyfoldBehaviour* b = behaviour.get();
    return b && b->controller->state.Value() == PlyfoldStateName::InteractWithTarget;
}

void PlyfoldInteractableAnimal::AddUser(PlyfoldInteractableUser* user, const PlyfoldInteractionData* data) {
    PlyfoldInteractable::AddUser(user, data);
    // Checked after the base call so that the newcomer is included: with count 3, the third user
    // makes it Ready.
    if (count == static_cast<int>(users.size())) state.SetValue(PlyfoldInteractableState::Ready);
}

void PlyfoldInteractableAnimal::RemoveUser(PlyfoldInteractableUser* user) {
    PlyfoldInteractable::RemoveUser(user);
    if (state.Value() == PlyfoldInteractableState::Ready) state.SetValue(PlyfoldInteractableState::Pending);
}

}  // namespace plyfold
