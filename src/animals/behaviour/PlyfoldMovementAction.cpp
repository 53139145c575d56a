/*
 * Moves an animal leg by leg. MovementLoop waits a frame, asks the derived action for a
 * destination, gives it to the movement controller, starts the path search and lets WaitForLeg
 * turn events, time-out and stop into one answer. That answer, checked against the real distance,
 * goes to OnPathCompleted, where the derived action can fire a trigger. Cleanup ends the loop
 * through the cancelled stay token and halts the controller.
 */
#include "animals/behaviour/PlyfoldMovementAction.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/movement/MovementController.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

MovementController* PlyfoldMovementAction::movementController() const {
    PlyfoldBehaviour* b = behaviour();
    return b ? b->movementController.get() : nullptr;
}

// The transform the controller moves comes first; the behaviour's own is used without a
// controller, and the origin when the animal is gone.
glm::vec3 PlyfoldMovementAction::position() const {
    if (MovementController* mc = movementController()) return mc->targetTransform().position();
    PlyfoldBehaviour* b = behaviour();
    return b ? b->transform().position() : glm::vec3(0.0f);
}

float PlyfoldMovementAction::timeoutInterval() const {
    MovementController* mc = movementController();
    const float speed = mc ? mc->maxSpeed : 1.0f;
    // A maxSpeed of 3 gives 5 s, and 0.5 gives 30 s. Without a controller the speed counts as 1.
    return speed > 0 ? 15.0f / speed : 15.0f;
}

float PlyfoldMovementAction::arrivalDistance() const {
    MovementController* mc = movementController();
    // An endReachedDistance of 0.1 still gives 0.25, while 0.6 gives 0.6.
    return std::max(0.25f, mc ? mc->endReachedDistance : 0.0f);
}

void PlyfoldMovementAction::StartAction() { MovementLoop(cancellationToken()).Forget(); }

void PlyfoldMovementAction::SearchPath() {
    if (MovementController* mc = movementController()) mc->SearchPath();
}

void PlyfoldMovementAction::Cleanup() {
    // The base goes first: it cancels the stay before actionStopped offers a waiting leg a plain
    // false.
    PlyfoldStateAction::Cleanup();
    actionStopped.OnNext(engine::rx::Unit{});
    if (MovementController* mc = movementController()) mc->canMove = false;
}

// The first source to answer decides the leg, since later TrySet calls have no effect.
// Cancellation leaves as an exception, not as false, so MovementLoop does not report an abandoned
// leg as failed. Without a controller only the time-out, a stop or cancellation can answer.
engine::Task<bool> PlyfoldMovementAction::WaitForLeg(engine::CancellationToken stay) {
    MovementController* mc = movementController();
    auto answer = std::make_shared<engine::TaskCompletionSource<bool>>();
    engine::rx::CompositeDisposable waits;
    if (mc) {
        engine::Ref<MovementController> ref(mc);
        auto reached = mc->TargetReached.Add([answer](MovementController*, const TargetReachedEventArgs&) {
            answer->TrySetResult(true);
        });
        auto failed = mc->PathCalculationError.Add([answer](MovementController*, const PathCalculationEventArgs&) {
            answer->TrySetResult(false);
        });
        // A new pair of handlers is added for each leg, so they must be removed or they would pile
        // up on the controller. The controller may be gone by then, hence the reference.
        waits.Add(engine::rx::Disposable([ref, reached, failed] {
            if (MovementController* c = ref.get()) {
                c->TargetReached.Remove(reached);
                c->PathCalculationError.Remove(failed);
            }
        }));
    }
    waits.Add(actionStopped.Subscribe([answer](engine::rx::Unit) { answer->TrySetResult(false); }));
    waits.Add(engine::rx::Timer(timeoutInterval()).Subscribe([answer](std::int64_t) { answer->TrySetResult(false); }));
    auto registration = stay.Register([answer] { answer->TrySetCanceled(); });
    const bool result = co_await answer->GetTask();
    co_return result;
}

engine::Task<void> PlyfoldMovementAction::MovementLoop(engine::CancellationToken stay) {
    engine::Ref<PlyfoldMovementAction> self(this);
    try {
        while (self && isRunning) {
            // At least one frame passes per leg, so an action whose legs end at once cannot spin
            // within a frame.
            co_await engine::NextFrame(stay);
            if (!self) co_return;
            const glm::vec3 dest = co_await GetDestination();
            // Finding a destination may take several frames; a result that comes after the stay
            // must not redirect the controller.
            if (!self || !isRunning || stay.IsCancellationRequested()) co_return;
            MovementController* mc = movementController();
            if (mc) mc->destination = dest;
            SearchPath();
            const bool reached = co_await WaitForLeg(stay);
            if (!self || !isRunning) co_return;
            // On the ground plane: the controller reports arrival by that rule, and a height
            // offset of the model must not undo it.
            const glm::vec3 at = position();
            const float planar = std::hypot(at.x - dest.x, at.z - dest.z);
            // With the animal at (3, 1, 4) and the destination at (3.2, 0, 4), planar is 0.2:
            // within 0.25, so a reported arrival counts despite the height difference of 1.
            OnPathCompleted(reached && planar <= arrivalDistance());
        }
    } catch (const engine::OperationCanceledException&) {
        // The state was left while waiting.
    } catch (...) {
        const engine::ExceptionText failure = engine::DescribeException(std::current_exception());
        engine::Log::Error("Movement action " + (self ? self->name() : std::string()) + " failed: " + failure.message);
        // Nothing else would ever move the animal out of this state: back to Idle.
        if (self && self->isRunning) self->Fire(PlyfoldTrigger::Reset);
    }
}

}  // namespace plyfold
