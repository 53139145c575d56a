#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace plyfold {

class PlyfoldBehaviour;
class PlyfoldInteractableFacility;
class PlyfoldInteractableUser;
struct InteractionConfig;

// Knows the enabled facilities, the animal interactions and which animals are idle, and gathers
// the participants of an animal interaction.
class PlyfoldInteractableManager : public Singleton<PlyfoldInteractableManager> {
public:
    // Interaction id to the enabled facilities animals of that id may use.
    engine::OrderedMap<std::string, std::vector<engine::Ref<PlyfoldInteractableFacility>>> interactableFacilities;
    // Interaction id to every interaction in which that id takes a slot.
    engine::OrderedMap<std::string, std::vector<const InteractionConfig*>> animalInteractionLookup;
    // Interaction id to its animals now in Idle.
    engine::OrderedMap<std::string, std::vector<engine::Ref<PlyfoldBehaviour>>> animalAvailability;

    void AddInteractableFacility(PlyfoldInteractableFacility* facility);
    void RemoveInteractableFacility(PlyfoldInteractableFacility* facility);

    // Follows the behaviour's state into animalAvailability until the returned subscription ends;
    // ending it also takes the animal out of the lists, so a hidden or pooled animal is never
    // drawn. The behaviour holds it in a group that its disable and its next Initialize empty.
    engine::rx::Disposable AddPlyfoldBehaviour(PlyfoldBehaviour* behaviour);

    std::optional<std::vector<PlyfoldInteractableFacility*>> GetAvailableFacilities(PlyfoldInteractableUser* user);
    std::optional<std::vector<const InteractionConfig*>> GetAvailableAnimalInteraction(PlyfoldInteractableUser* user);
    bool IsInteractionParticipatorAvailable(const InteractionConfig& row) const;
    void CallParticipators(PlyfoldBehaviour* target, const InteractionConfig& row);

    // Fills animalInteractionLookup from rows in table order (done from the table on creation).
    void BuildInteractionLookup(const std::vector<const InteractionConfig*>& rows);
    int AvailableCount(const std::string& interactionId) const;

protected:
    void OnCreated() override;

private:
    void OnAnimalStateChanged(PlyfoldBehaviour* behaviour, const std::string& interactionId, const std::string& state,
                              bool replay);
    void RemoveFromAvailability(PlyfoldBehaviour* behaviour);
};

}  // namespace plyfold
