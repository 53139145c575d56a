#pragma once

#include "animals/anim/PlyfoldAnimationData.h"
#include "animals/anim/PlyfoldInteractionAnimationClipType.h"
#include "animals/behaviour/PlyfoldBehaviourData.h"
#include "animals/behaviour/PlyfoldBehaviourSettings.h"
#include "animals/behaviour/PlyfoldFsmController.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

namespace plyfold {

class AnimationClipDataHolder;
class MovementController;
class PlyfoldInteractableAnimal;
class PlyfoldInteractableUser;
struct PlyfoldAnimalConfig;

// The life of one paper animal: it idles and grows bored, finds something to do, walks to it and
// plays the interaction there, or wanders with rests between legs. The machine's state is the
// one value that tells what the animal is doing.
class PlyfoldBehaviour : public engine::Component {
public:
    PlyfoldBehaviour();
    ~PlyfoldBehaviour() override;

    std::shared_ptr<PlyfoldBehaviourSettings> behaviourSettings;  // defaults when none is authored
    std::unique_ptr<PlyfoldFsmController> controller = std::make_unique<PlyfoldFsmController>();
    PlyfoldBehaviourData behaviourData;
    std::string configId;  // the animal kind, set by the entity before Initialize

    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationClipDataHolder> animationClipData;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Ref<MovementController> movementController;
    engine::Ref<PlyfoldInteractableUser> interactableUser;
    engine::Ref<PlyfoldInteractableAnimal> interactableAnimal;

    // Debug filters of the find-target choice; the defaults filter nothing.
    bool debugInteractAnimalOnly = false;
    int debugFindTargetType = -1;
    std::string debugInteractFacilityName;
    int debugInteractTriggerIndex = -1;
    int debugInteractActionIndex = -1;

    template <class V>
    void Fields(V& v) {
        v.Field("behaviourSettings", authoredSettings);
        v.Field("stateActionLookup", controller->stateActionLookup);
        v.Field("debugStep", controller->debugStep);
        v.Field("debugInteractAnimalOnly", debugInteractAnimalOnly);
        v.Field("debugFindTargetType", debugFindTargetType);
        v.Field("debugInteractFacilityName", debugInteractFacilityName);
        v.Field("debugInteractTriggerIndex", debugInteractTriggerIndex);
        v.Field("debugInteractActionIndex", debugInteractActionIndex);
    }
    // The settings a template authors; Initialize uses them when none were handed over.
    std::optional<PlyfoldBehaviourSettings> authoredSettings;

    bool initialized = false;

    // Called by the entity once per spawn, when the model is in place.
    void Initialize();

    // The kind's row; none for an unknown id (logged by the table).
    const PlyfoldAnimalConfig* config() const;
    // The kind's interaction id (its visual row's); empty for none.
    std::string interactionId() const;

    // A clip of the table for that interaction, chosen uniformly; -1 indices match any.
    const PlyfoldAnimationData* GetInteractAnimData(const std::string& targetName, int triggerIndex,
                                                    PlyfoldInteractionAnimationClipType clipType, int actionIndex) const;
    void ClearInteractData();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    void Teardown() override;

private:
    void SubscribeInteractions();

    // Subscriptions of this spawn, emptied by the next Initialize.
    engine::rx::CompositeDisposable spawnSubscriptions_;
    // The interaction manager's watch of this animal: emptied by the next Initialize and on
    // disable (renewed on enable), so a reused animal is listed once and a hidden one not at all.
    engine::rx::CompositeDisposable interactionSubscriptions_;
};

}  // namespace plyfold
