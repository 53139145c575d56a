/*
 * Runs one stay of an animal at an interactable: it registers as a user, waits until the target is
 * ready, plays a start clip and an end clip and fires the trigger that ends the stay. Entering
 * starts a coroutine that is not awaited, so the coroutine itself has to fire a trigger when it is
 * done or gives up. The target and the two indices that select the clips arrive in behaviourData.
 * OnExit takes back the registration and resets the indices.
 */
#include "animals/behaviour/PlyfoldInteractAction.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldStateName.h"
#include "animals/interaction/PlyfoldInteractable.h"
#include "animals/interaction/PlyfoldInteractableUser.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/FrameStreams.h"
#include "engine/tasks/Task.h"

#include <algorithm>
#include <memory>

namespace plyfold {

void PlyfoldInteractAction::OnEnter() {
    PlyfoldStateAction::OnEnter();
    Interact(cancellationToken()).Forget();
}

engine::Task<void> PlyfoldInteractAction::Interact(engine::CancellationToken stay) {
    engine::Ref<PlyfoldInteractAction> self(this);
    PlyfoldBehaviour* b = behaviour();
    if (!b) co_return;
    PlyfoldInteractable* target = b->behaviourData.interactableTarget.get();
    PlyfoldInteractableUser* user = b->interactableUser.get();
    // Asked before AddUser, so a target that is gone or not available ends the stay with nothing
    // registered.
    if (!target || !target->IsAvailable(user, nullptr)) {
        Finish();
        co_return;
    }
    // OnExit removes the user through this reference and so does not depend on what behaviourData
    // names by then.
    interactableTarget = target;
    b->behaviourData.boredness = 0;
    target->AddUser(user, nullptr);
    auto& data = b->behaviourData;
    const PlyfoldAnimationData* clip = b->GetInteractAnimData(target->configId, data.interactableTriggerIndex,
                                                              PlyfoldInteractionAnimationClipType::Start,
                                                              data.interactableActionIndex);
    if (!clip) {
        engine::Log::Error("Interaction data not found " + target->configId + "_a" +
                           (data.interactableActionIndex == -1 ? std::string("?")
                                                               : std::to_string(data.interactableActionIndex)) +
                           "_t" + std::to_string(data.interactableTriggerIndex) + "_start");
        Finish();
        co_return;
    }
    // A copy the coroutine owns, so the name does not depend on the clip entry across the wait
    // below.
    const std::string clipName = clip->interactionData.name;
    // The lookup may have been made with -1, no particular action. Storing the index of the clip
    // it found makes the end clip come from the same action.
    data.interactableActionIndex = clip->interactionData.actionIndex;
    try {
        if (target->state.Value() != PlyfoldInteractableState::Ready) {
            if (const auto* idle = b->controller->stateActionLookup.find(PlyfoldStateName::Idle); idle && *idle)
                PlayAnimaton((*idle)->GetRandomAnim());
            // One answer from three sources, and the first wins: Ready gives true, the timer gives
            // false, the end of the stay cancels. If Ready comes after 3 s, a later false changes
            // nothing; if it does not come, the timer answers after 5 s and Giveup runs.
            auto ready = std::make_shared<engine::TaskCompletionSource<bool>>();
            engine::rx::CompositeDisposable waits;
            waits.Add(engine::rx::Timer(kWaitForParticipants).Subscribe([ready](std::int64_t) { ready->TrySetResult(false); }));
            waits.Add(target->state.Subscribe([ready](PlyfoldInteractableState s) {
                if (s == PlyfoldInteractableState::Ready) ready->TrySetResult(true);
            }));
            auto registration = stay.Register([ready] { ready->TrySetCanceled(); });
            const bool allHere = co_await ready->GetTask();
            if (!self) co_return;
            if (!allHere) {
                Giveup();
                co_return;
            }
        }
        co_await PlayAnimatonAsync(clipName);
        // PlayAnimatonAsync returns normally even when the stay was cancelled, so this has to be
        // asked here, or the end clip could start in another state.
        if (!self || stay.IsCancellationRequested()) co_return;
        OnInteractionAnimationPart1Ended().Forget();
    } catch (const engine::OperationCanceledException&) {
        // The stay ended while waiting.
    } catch (...) {
        engine::Log::Error("Interaction of " + (self ? self->name() : std::string()) + " failed: " +
                           engine::DescribeException(std::current_exception()).message);
        // The coroutine ends here, so without a trigger the animal would stay in this state with
        // nothing running.
        if (self && self->isRunning) self->Fire(PlyfoldTrigger::Reset);
    }
}

// Reads the target again, because it may have gone while the start clip played. Without an end
// clip the stay finishes at once.
engine::Task<void> PlyfoldInteractAction::OnInteractionAnimationPart1Ended() {
    engine::Ref<PlyfoldInteractAction> self(this);
    PlyfoldBehaviour* b = behaviour();
    PlyfoldInteractable* target = b ? b->behaviourData.interactableTarget.get() : nullptr;
    if (!target) {
        Finish();
        co_return;
    }
    const auto& data = b->behaviourData;
    if (const PlyfoldAnimationData* end = b->GetInteractAnimData(target->configId, data.interactableTriggerIndex,
                                                                 PlyfoldInteractionAnimationClipType::End,
                                                                 data.interactableActionIndex)) {
        co_await PlayAnimatonAsync(end->interactionData.name);
    }
    if (self) self->Finish();
}

void PlyfoldInteractAction::Finish() {
    // A routine that ends after the state was left must not fire into the state that followed.
    if (isRunning) Fire(PlyfoldTrigger::InteractionEnded);
}

void PlyfoldInteractAction::Giveup() {
    PlyfoldBehaviour* b = behaviour();
    if (!b) return;
    // Copied: each Reset below may change the list's owner.
    const auto participants = b->behaviourData.interactionParticipators;
    bool self = false;
    for (const auto& p : participants) {
        if (!p) continue;
        if (p.get() == b) self = true;
        // Cleared before the Reset, so the state entered next does not find the old interaction
        // data.
        p->ClearInteractData();
        p->controller->Fire(PlyfoldTrigger::Reset);
    }
    // A participant's list names only the interaction it started itself (or nothing): it still
    // has to leave its own stay, or it would stand here with nothing running.
    if (!self && isRunning) {
        b->ClearInteractData();
        Fire(PlyfoldTrigger::Reset);
    }
}

void PlyfoldInteractAction::OnExit() {
    PlyfoldStateAction::OnExit();
    PlyfoldBehaviour* b = behaviour();
    if (PlyfoldInteractable* target = interactableTarget.get(); target && b) target->RemoveUser(b->interactableUser.get());
    if (b) {
        // -1 means that nothing is chosen; a leftover index would steer the clip lookup of the
        // next interaction.
        b->behaviourData.interactableActionIndex = -1;
        b->behaviourData.interactableTriggerIndex = -1;
    }
}

}  // namespace plyfold
