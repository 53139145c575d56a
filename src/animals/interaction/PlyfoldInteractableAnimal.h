#pragma once

#include "animals/interaction/PlyfoldInteractable.h"

namespace plyfold {

class PlyfoldBehaviour;

// An animal as the target of an animal interaction it started: available while it is in
// InteractWithTarget, Ready once every slot has arrived.
class PlyfoldInteractableAnimal : public PlyfoldInteractable {
public:
    engine::Ref<PlyfoldBehaviour> behaviour;
    int count = 0;  // the slots of the interaction this animal started last

    void AddUser(PlyfoldInteractableUser* user, const PlyfoldInteractionData* data) override;
    void RemoveUser(PlyfoldInteractableUser* user) override;
    bool IsAvailable(PlyfoldInteractableUser* user, const PlyfoldInteractionData* data) const override;

protected:
    void OnCreated() override;
};

}  // namespace plyfold
