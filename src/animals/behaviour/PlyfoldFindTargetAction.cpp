/*
 * Decides what a bored animal does next and leaves the state by firing a trigger. OnEnter turns
 * the settings and debug filters into weights, asks the interaction manager what is available, and
 * lets Choose draw among the options that remain. A wander only fires its trigger, an animal
 * interaction is handed to the manager, and a facility is stored in the behaviour data together
 * with the indices of a matching start clip. When nothing usable comes out, TargetNotFound leads
 * back to Idle.
 */
#include "animals/behaviour/PlyfoldFindTargetAction.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/config/InteractionConfig.h"
#include "animals/interaction/PlyfoldInteractableFacility.h"
#include "animals/interaction/PlyfoldInteractableManager.h"
#include "animals/interaction/PlyfoldInteractableUser.h"
#include "foundation/RandomUtil.h"

#include <limits>
#include <optional>
#include <vector>

namespace plyfold {

// With weights 1, 1 and 0.5 the total is 2.5, so the chances are 40, 40 and 20 percent. With no
// facility available the weights 1 and 0.5 remain, giving about 67 and 33 percent.
PlyfoldFindTargetAction::TargetType PlyfoldFindTargetAction::Choose(float facilityWeight, float animalWeight,
                                                                   float wanderWeight) {
    std::vector<std::pair<TargetType, float>> options;
    if (facilityWeight > 0) options.emplace_back(TargetType::InteractFacility, facilityWeight);
    if (animalWeight > 0) options.emplace_back(TargetType::InteractAnimal, animalWeight);
    // Wander is listed even at weight 0, unlike the other two, because it needs no partner or
    // facility.
    options.emplace_back(TargetType::Wander, wanderWeight);
    // The largest float as a weight makes the total overflow: then the animal option alone counts.
    for (const auto& [type, weight] : options)
        if (weight == std::numeric_limits<float>::max()) return type;
    auto drawn = RandomUtil::GetRandomElementWeighted(options, [](const auto& o) { return o.second; });
    return drawn ? drawn->first : TargetType::InteractFacility;
}

void PlyfoldFindTargetAction::OnEnter() {
    PlyfoldStateAction::OnEnter();
    PlyfoldBehaviour* b = behaviour();
    if (!b) return;
    const PlyfoldBehaviourSettings& settings = behaviourSettings();
    // A debug type other than -1 keeps the weight of that type alone. With 1 and the default
    // settings the weights become 0 for facility, 1 for animal and 0 for wander.
    const bool any = b->debugFindTargetType == -1;
    const float facilityWeight =
        any || b->debugFindTargetType == static_cast<int>(TargetType::InteractFacility) ? settings.attractivenessFacility : 0;
    const float animalWeight =
        any || b->debugFindTargetType == static_cast<int>(TargetType::InteractAnimal) ? settings.attractivenessSocial : 0;
    const float wanderWeight =
        any || b->debugFindTargetType == static_cast<int>(TargetType::Wander) ? settings.attractivenessWander : 0;

    // These stay 0 until the manager has reported something usable, so a high weight alone cannot
    // make an option of something that is not there.
    float facilityOption = 0;
    float animalOption = 0;
    std::optional<std::vector<PlyfoldInteractableFacility*>> facilities;
    std::optional<std::vector<const InteractionConfig*>> interactions;
    // An animal without an interactable user has no manager here, which leaves wandering as the
    // only option with a weight.
    PlyfoldInteractableManager* manager = b->interactableUser ? PlyfoldInteractableManager::Instance() : nullptr;
    if (manager) {
        PlyfoldInteractableUser* user = b->interactableUser.get();
        if (facilityWeight > 0) {
            facilities = manager->GetAvailableFacilities(user);
            // The name filter runs before the option gets its weight, so a facility name that
            // matches nothing removes the facility option from the draw.
            if (facilities && !b->debugInteractFacilityName.empty() && !facilities->empty())
                std::erase_if(*facilities, [&](auto* f) { return f->configId != b->debugInteractFacilityName; });
            if (facilities && !facilities->empty()) facilityOption = facilityWeight;
        }
        if (animalWeight > 0) {
            interactions = manager->GetAvailableAnimalInteraction(user);
            if (interactions && !interactions->empty())
                animalOption = b->debugInteractAnimalOnly ? std::numeric_limits<float>::max() : animalWeight;
        }
    }
    const TargetType choice = Choose(facilityOption, animalOption, wanderWeight);

    switch (choice) {
        case TargetType::Wander:
            Fire(PlyfoldTrigger::Wander);
            return;
        case TargetType::InteractAnimal: {
            // InteractAnimal is drawn only if animalOption was set above, so here the manager
            // exists and the list was fetched and is not empty.
            if (const InteractionConfig* row = RandomUtil::GetRandomElement(*interactions)) {
                // The manager fires TargetFound on this animal as on every other participant.
                manager->CallParticipators(b, *row);
                return;
            }
            Fire(PlyfoldTrigger::TargetNotFound);
            return;
        }
        case TargetType::InteractFacility:
            break;
    }
    // Also where the draw picked nothing: without a fetched list there is no facility to use.
    PlyfoldInteractableFacility* facility = facilities ? RandomUtil::GetRandomElement(*facilities) : nullptr;
    if (facility) {
        b->behaviourData.interactableTarget = facility;
        // A facility is usable only if this animal's model has a Start clip for it. With the debug
        // indices at -1 any such clip may be drawn, and the clip drawn decides which trigger and
        // action of the facility are used.
        const PlyfoldAnimationData* clip =
            b->GetInteractAnimData(facility->configId, b->debugInteractTriggerIndex,
                                   PlyfoldInteractionAnimationClipType::Start, b->debugInteractActionIndex);
        if (clip) {
            // Both indices come from the same clip, so the place to walk to and the action played
            // there belong together.
            b->behaviourData.interactableTriggerIndex = clip->interactionData.triggerIndex;
            b->behaviourData.interactableActionIndex = clip->interactionData.actionIndex;
            Fire(PlyfoldTrigger::TargetFound);
            return;
        }
    }
    Fire(PlyfoldTrigger::TargetNotFound);
}

}  // namespace plyfold
