#pragma once

#include "animals/interaction/PlyfoldInteractableState.h"
#include "animals/interaction/PlyfoldInteractionData.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace plyfold {

class PlyfoldInteractableUser;

// Something animals walk to and play clips at: a facility or another animal. Its trigger points
// are the objects of its subtree named with "trigger" and an index.
class PlyfoldInteractable : public engine::Component {
public:
    std::string configId;  // the facility kind, or on an animal its kind's interaction id
    std::vector<engine::Ref<PlyfoldInteractableUser>> users;
    engine::rx::ReactiveProperty<PlyfoldInteractableState> state{PlyfoldInteractableState::Pending};

    engine::Transform* GetTrigger(int index) const;
    const std::map<int, engine::Transform*>& triggerIndexLookup() const { return triggerIndexLookup_; }

    virtual void AddUser(PlyfoldInteractableUser* user, const PlyfoldInteractionData* data);
    virtual void RemoveUser(PlyfoldInteractableUser* user);
    virtual bool IsAvailable(PlyfoldInteractableUser* user, const PlyfoldInteractionData* data) const = 0;
    bool HasUser(const PlyfoldInteractableUser* user) const;

    // Collects the trigger points again (also done on creation).
    void BuildTriggerLookup();

protected:
    void OnCreated() override { BuildTriggerLookup(); }

private:
    std::map<int, engine::Transform*> triggerIndexLookup_;
};

}  // namespace plyfold
