/*
 * Matches idle animals with facilities and with shared interactions. Facilities arrive through
 * their own enable and disable, animals through a subscription to their state, and both are filed
 * under interaction ids. A user's query reads those lists. CallParticipators picks animals from
 * the idle lists and fires TargetFound on them, and the state changes that follow feed back into
 * the same lists. The interaction lookup has to be built before animals query it, which is done on
 * creation.
 */
#include "animals/interaction/PlyfoldInteractableManager.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldStateName.h"
#include "animals/config/InteractableConfig.h"
#include "animals/config/InteractionConfig.h"
#include "animals/interaction/PlyfoldInteractableAnimal.h"
#include "animals/interaction/PlyfoldInteractableFacility.h"
#include "animals/interaction/PlyfoldInteractableUser.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/RandomUtil.h"

#include <algorithm>

namespace plyfold {

void PlyfoldInteractableManager::OnCreated() {
    Singleton::OnCreated();
    BuildInteractionLookup(GameConfigManager::Instance().interactionConfig.GetValues());
}

void PlyfoldInteractableManager::BuildInteractionLookup(const std::vector<const InteractionConfig*>& rows) {
    for (const InteractionConfig* row : rows) {
        if (!row) continue;
        for (const auto& [trigger, participantId] : row->participators) {
            auto& list = animalInteractionLookup[participantId];
            // A row may give several slots to one id; the check keeps the row in that id's list
            // once, so it is not offered twice.
            if (std::find(list.begin(), list.end(), row) == list.end()) list.push_back(row);
        }
    }
}

void PlyfoldInteractableManager::AddInteractableFacility(PlyfoldInteractableFacility* facility) {
    if (!facility || facility->configId.empty()) return;
    const InteractableConfig* row = GameConfigManager::Instance().interactableConfig[facility->configId];
    if (!row) return;
    // One facility is filed under every id its row names, which is why removal has to search all
    // the lists.
    for (const auto& id : row->plyfold) interactableFacilities[id].emplace_back(facility);
}

void PlyfoldInteractableManager::RemoveInteractableFacility(PlyfoldInteractableFacility* facility) {
    for (auto& [id, list] : interactableFacilities) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& f) { return f.get() == facility; });
        if (it != list.end()) list.erase(it);
    }
}

// The interaction id is read once here and captured, so the animal stays filed under the id it had
// at subscription. Both captured refs are checked before use, because either object may be gone
// when a state change or the disposal arrives.
engine::rx::Disposable PlyfoldInteractableManager::AddPlyfoldBehaviour(PlyfoldBehaviour* behaviour) {
    if (!behaviour) return {};
    const std::string interactionId = behaviour->interactionId();
    engine::Ref<PlyfoldBehaviour> who(behaviour);
    engine::Ref<PlyfoldInteractableManager> self(this);
    auto replay = std::make_shared<bool>(true);
    engine::rx::Disposable subscription =
        behaviour->controller->state.Subscribe([who, self, interactionId, replay](const std::string& state) {
            // True for the first call only; the flag is shared, so copies of the callback agree on
            // whether that call has happened.
            const bool first = std::exchange(*replay, false);
            if (self && who) self->OnAnimalStateChanged(who.get(), interactionId, state, first);
        });
    return engine::rx::Disposable([subscription = std::make_shared<engine::rx::Disposable>(std::move(subscription)), who,
                                   self]() mutable {
        // Unsubscribing comes first; otherwise a later change to Idle could list the animal again
        // after its removal.
        subscription->Dispose();
        if (self && who) self->RemoveFromAvailability(who.get());
    });
}

void PlyfoldInteractableManager::OnAnimalStateChanged(PlyfoldBehaviour* behaviour, const std::string& interactionId,
                                                      const std::string& state, bool replay) {
    const std::string& previous = behaviour->controller->previousState;
    // The value handed over at subscription is the animal's state now, whatever came before it.
    if (!replay && previous == state) return;
    if (state == PlyfoldStateName::Idle) {
        auto& list = animalAvailability[interactionId];
        // An animal already listed is not added again, since a duplicate would count as two idle
        // animals in AvailableCount.
        if (std::find(list.begin(), list.end(), engine::Ref<PlyfoldBehaviour>(behaviour)) == list.end())
            list.emplace_back(behaviour);
    } else if (replay || previous == PlyfoldStateName::Idle) {
        if (auto* list = animalAvailability.find(interactionId)) {
            auto it = std::find(list->begin(), list->end(), engine::Ref<PlyfoldBehaviour>(behaviour));
            if (it != list->end()) list->erase(it);
        }
    }
}

void PlyfoldInteractableManager::RemoveFromAvailability(PlyfoldBehaviour* behaviour) {
    // Searches every id rather than one, and sweeps out refs to destroyed animals on the way.
    for (auto& [id, list] : animalAvailability)
        std::erase_if(list, [&](const auto& b) { return !b || b.get() == behaviour; });
}

int PlyfoldInteractableManager::AvailableCount(const std::string& interactionId) const {
    const auto* list = animalAvailability.find(interactionId);
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->begin(), list->end(), [](const auto& b) { return bool(b); }));
}

// No value means that no list exists for the user's id; an empty vector means that there is a list
// but nothing in it can take the user now. Removal leaves an emptied list in place, so that case
// also gives an empty vector.
std::optional<std::vector<PlyfoldInteractableFacility*>> PlyfoldInteractableManager::GetAvailableFacilities(
    PlyfoldInteractableUser* user) {
    if (!user) return std::nullopt;
    auto* list = interactableFacilities.find(user->configId);
    if (!list) return std::nullopt;
    std::vector<PlyfoldInteractableFacility*> result;
    for (const auto& f : *list) {
        if (!f || f->gameObject() == user->gameObject()) continue;
        if (f->IsAvailable(user, nullptr)) result.push_back(f.get());
    }
    return result;
}

std::optional<std::vector<const InteractionConfig*>> PlyfoldInteractableManager::GetAvailableAnimalInteraction(
    PlyfoldInteractableUser* user) {
    if (!user || user->configId.empty()) return std::nullopt;
    auto* rows = animalInteractionLookup.find(user->configId);
    if (!rows) {
        engine::Log::Error("interaction not found for [" + user->gameObject()->name() + "] interaction id: " +
                           user->configId);
        return std::nullopt;
    }
    std::vector<const InteractionConfig*> result;
    for (const InteractionConfig* row : *rows)
        if (IsInteractionParticipatorAvailable(*row)) result.push_back(row);
    return result;
}

// A row that gives one id two slots needs two animals of that id in Idle; one is not enough,
// however many other ids have.
bool PlyfoldInteractableManager::IsInteractionParticipatorAvailable(const InteractionConfig& row) const {
    // Every slot of an id counts, the starter's own included: the starter is not idle itself.
    for (const auto& [participantId, slots] : row.participatorGroup)
        if (AvailableCount(participantId) < slots) return false;
    return true;
}

// Works in two passes: all slots are filled first, then the chosen animals are told. The starter's
// count and participant list are therefore complete before any animal reacts.
void PlyfoldInteractableManager::CallParticipators(PlyfoldBehaviour* target, const InteractionConfig& row) {
    if (!target || !target->interactableAnimal) return;
    // A copy: the transitions fired below change the real lists.
    auto candidates = animalAvailability;
    target->interactableAnimal->count = static_cast<int>(row.participators.size());
    auto& participants = target->behaviourData.interactionParticipators;
    participants.clear();
    bool first = true;
    std::vector<std::pair<engine::Ref<PlyfoldBehaviour>, int>> chosen;
    for (const auto& [trigger, participantId] : row.participators) {
        auto& list = candidates[participantId];
        std::erase_if(list, [](const auto& b) { return !b || !b->isActiveAndEnabled(); });
        engine::Ref<PlyfoldBehaviour> participant;
        if (first) {
            participant = target;
        } else {
            auto pick = RandomUtil::GetRandomElement(list);
            if (pick) participant = *pick;
        }
        first = false;
        if (!participant) continue;
        // Taken out of this id's candidates, so that a second slot for the same id gets a
        // different animal.
        std::erase(list, participant);
        participants.push_back(participant);
        chosen.emplace_back(participant, trigger);
    }
    // Every participant's target is the starter's interactable; it stays where it is at slot 0.
    for (auto& [participant, trigger] : chosen) {
        if (!participant) continue;
        auto& data = participant->behaviourData;
        // Target, action and trigger are set before Fire, so that code run by the transition finds
        // them in place.
        data.interactableTarget = target->interactableAnimal.get();
        data.interactableActionIndex = row.actionIndex;
        data.interactableTriggerIndex = trigger;
        participant->controller->Fire(PlyfoldTrigger::TargetFound);
    }
}

}  // namespace plyfold
