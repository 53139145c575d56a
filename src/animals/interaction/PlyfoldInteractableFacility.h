#pragma once

#include "animals/interaction/PlyfoldInteractable.h"

namespace plyfold {

// A facility on a world model: animals of the kinds its row names use it, up to `capacity` at once.
class PlyfoldInteractableFacility : public PlyfoldInteractable {
public:
    int capacity = 1;

    template <class V>
    void Fields(V& v) {
        v.Field("configId", configId);
        v.Field("capacity", capacity);
    }

    void AddUser(PlyfoldInteractableUser* user, const PlyfoldInteractionData* data) override;
    bool IsAvailable(PlyfoldInteractableUser* user, const PlyfoldInteractionData* data) const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace plyfold
