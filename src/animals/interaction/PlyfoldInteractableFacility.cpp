/*
 * Lists a facility with the manager while it is enabled, and offers it while fewer users than
 * `capacity` are present.
 */
#include "animals/interaction/PlyfoldInteractableFacility.h"

#include "animals/interaction/PlyfoldInteractableManager.h"

namespace plyfold {

bool PlyfoldInteractableFacility::IsAvailable(PlyfoldInteractableUser*, const PlyfoldInteractionData*) const {
    int live = 0;
    // Refs whose user no longer exists are skipped, so a vanished animal does not keep a place
    // occupied: capacity 2 with one live and one dead ref still has room.
    for (const auto& u : users)
        if (u) ++live;
    return live < capacity;
}

void PlyfoldInteractableFacility::AddUser(PlyfoldInteractableUser* user, const PlyfoldInteractionData* data) {
    PlyfoldInteractable::AddUser(user, data);
    state.SetValue(PlyfoldInteractableState::Ready);
}

void PlyfoldInteractableFacility::OnEnabled() {
    if (auto* manager = PlyfoldInteractableManager::Instance()) manager->AddInteractableFacility(this);
}

void PlyfoldInteractableFacility::OnDisabled() {
    if (PlyfoldInteractableManager::Exists()) PlyfoldInteractableManager::Instance()->RemoveInteractableFacility(this);
}

}  // namespace plyfold
