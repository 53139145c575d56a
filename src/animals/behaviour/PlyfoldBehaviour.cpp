/*
 * Binds one animal to its model, its settings, the interaction system and its state machine, and
 * passes the component's life cycle on to that machine. Initialize gathers the parts, subscribes
 * the animal and starts the controller last; until then the enable, disable and update callbacks
 * do nothing. Disabling ends the interaction subscription and enabling renews it, while the
 * visibility subscription lasts from one Initialize to the next. The actions of the machine read
 * and write the target data kept here.
 */
#include "animals/behaviour/PlyfoldBehaviour.h"

#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/behaviour/VisibilityListener.h"
#include "animals/interaction/PlyfoldInteractableAnimal.h"
#include "animals/interaction/PlyfoldInteractableManager.h"
#include "animals/interaction/PlyfoldInteractableUser.h"
#include "animals/movement/MovementController.h"
#include "animals/movers/RootMotion.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "animals/config/PlyfoldAnimalVisualConfig.h"
#include "data/config/GameConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "foundation/RandomUtil.h"

#include <vector>

namespace plyfold {

PlyfoldBehaviour::PlyfoldBehaviour() = default;
PlyfoldBehaviour::~PlyfoldBehaviour() = default;

const PlyfoldAnimalConfig* PlyfoldBehaviour::config() const {
    // An unset id returns here, before the table is asked for a row that cannot exist.
    if (configId.empty()) return nullptr;
    return GameConfigManager::Instance().plyfoldAnimalConfig[configId];
}

// Goes from the kind's row to its visual row and takes the id there. A missing row at either step
// gives the empty string, which Initialize takes as no interactions.
std::string PlyfoldBehaviour::interactionId() const {
    const PlyfoldAnimalConfig* row = config();
    if (!row) return {};
    const PlyfoldAnimalVisualConfig* visual = GameConfigManager::Instance().plyfoldAnimalVisualConfig[row->visualId];
    return visual ? visual->interactionId : std::string();
}

void PlyfoldBehaviour::Initialize() {
    // Both sets are filled again below, so what an earlier spawn left in them has to go first or a
    // reused animal would be subscribed twice.
    spawnSubscriptions_.Clear();
    interactionSubscriptions_.Clear();
    // Settings already present win, then the authored ones, then the defaults. The record made
    // here stays for later spawns, so changing authoredSettings afterwards has no effect.
    if (!behaviourSettings)
        behaviourSettings = std::make_shared<PlyfoldBehaviourSettings>(authoredSettings.value_or(PlyfoldBehaviourSettings{}));

    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // The clip table, the skinned mesh and the root motion are looked up from the animator's
    // object, so without an animator they are all absent.
    engine::GameObject* animatorObject = animator ? animator->gameObject() : nullptr;
    animationClipData = animatorObject ? animatorObject->GetComponent<AnimationClipDataHolder>() : nullptr;
    skinnedMeshRenderer =
        animatorObject ? animatorObject->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;

    movementController = gameObject()->GetComponentInChildren<MovementController>(true);
    if (MovementController* mc = movementController.get()) {
        mc->maxSpeed = behaviourSettings->maxMovementSpeed;
        mc->acceleration = behaviourSettings->acceleration;
        mc->ResetEndReachedDistance();
    }
    if (animatorObject)
        if (auto* rootMotion = animatorObject->GetComponent<RootMotion>()) rootMotion->set_target(&transform());

    // Components left by an earlier spawn are reused and only their id is replaced, which keeps a
    // second Initialize from adding duplicates. The user must be stored before
    // SubscribeInteractions, which does nothing without it.
    const std::string interaction = interactionId();
    if (!interaction.empty()) {
        auto* user = GetComponent<PlyfoldInteractableUser>();
        if (!user) user = gameObject()->AddComponent<PlyfoldInteractableUser>();
        user->configId = interaction;
        interactableUser = user;
        auto* animal = GetComponent<PlyfoldInteractableAnimal>();
        if (!animal) animal = gameObject()->AddComponent<PlyfoldInteractableAnimal>();
        animal->configId = interaction;
        interactableAnimal = animal;
        SubscribeInteractions();
    }

    if (behaviourSettings->cullMode != PlyfoldBehaviourCullMode::None && skinnedMeshRenderer) {
        engine::GameObject* meshObject = skinnedMeshRenderer->gameObject();
        auto* listener = meshObject->GetComponent<VisibilityListener>();
        if (!listener) listener = meshObject->AddComponent<VisibilityListener>();
        if (behaviourSettings->cullMode == PlyfoldBehaviourCullMode::Movement && movementController) {
            // The subscription reports changes, so the present visibility is handed over first.
            // The callback holds a Ref and tests it, because the controller may be gone when the
            // mesh changes visibility.
            movementController->set_visible(listener->visible);
            engine::Ref<MovementController> mc(movementController.get());
            spawnSubscriptions_.Add(listener->OnVisibilityChanged.Subscribe([mc](bool v) {
                if (mc) mc->set_visible(v);
            }));
        }
    }

    // Init wires the actions and builds the machine, and SetEnable then enters Idle, so the order
    // matters. Both come after the settings and references above because the actions read them.
    controller->Init(this);
    controller->SetEnable(true);
    initialized = true;
}

const PlyfoldAnimationData* PlyfoldBehaviour::GetInteractAnimData(const std::string& targetName, int triggerIndex,
                                                                  PlyfoldInteractionAnimationClipType clipType,
                                                                  int actionIndex) const {
    // For example, trigger 2 with action -1 keeps the clips of trigger 2 whatever their action.
    // The matches are pointers to the table's entries, not copies.
    if (!animationClipData) return nullptr;
    std::vector<const PlyfoldAnimationData*> matches;
    for (const auto& [name, entry] : animationClipData->animationData()) {
        const auto& d = entry.interactionData;
        if (d.targetName != targetName || d.type != clipType) continue;
        if (triggerIndex != -1 && d.triggerIndex != triggerIndex) continue;
        if (actionIndex != -1 && d.actionIndex != actionIndex) continue;
        matches.push_back(&entry);
    }
    return RandomUtil::GetRandomElement(matches);
}

// Resets the target and its two indices together, since the indices mean nothing without the
// target. The participant list is left as it is.
void PlyfoldBehaviour::ClearInteractData() {
    behaviourData.interactableTarget = nullptr;
    behaviourData.interactableActionIndex = -1;
    behaviourData.interactableTriggerIndex = -1;
}

// Adds without clearing, so the previous subscription must already be gone: Initialize clears it
// at its start and OnDisabled before the next enable.
void PlyfoldBehaviour::SubscribeInteractions() {
    if (!interactableUser) return;
    if (auto* manager = PlyfoldInteractableManager::Instance()) interactionSubscriptions_.Add(manager->AddPlyfoldBehaviour(this));
}

void PlyfoldBehaviour::OnEnabled() {
    // The first enable can come before Initialize, which then subscribes and starts the machine
    // itself. Later enables start again from Idle, not from the state that was interrupted.
    if (!initialized) return;
    SubscribeInteractions();
    controller->SetEnable(true);
}

void PlyfoldBehaviour::OnDisabled() {
    if (!initialized) return;
    controller->SetEnable(false);
    // A hidden or pooled animal is nobody's partner: its availability ends with its subscription.
    interactionSubscriptions_.Clear();
}

void PlyfoldBehaviour::Update() {
    if (initialized) controller->Update();
}

void PlyfoldBehaviour::Teardown() {
    // The controller goes first, so the running action exits while the animal's subscriptions
    // still exist.
    controller->Destroy();
    interactionSubscriptions_.Dispose();
    spawnSubscriptions_.Dispose();
}

}  // namespace plyfold
