/*
 * Drives a callback from a routine on the owner component. A start stops any earlier run; each
 * frame then adds its time step and reports the fraction of the duration reached. The routine
 * handle is the shared state by which the other methods tell a running value from an idle one.
 */
#include "ui/AnimatedValue.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "foundation/ActionExtensions.h"

#include <algorithm>

namespace plyfold {

AnimatedValue::AnimatedValue(engine::Component* behaviour, std::function<void(float)> action,
                             std::function<void()> finishedAction, bool ignore)
    : ignoreTimeScale(ignore), behaviour_(behaviour), action_(std::move(action)),
      finishedAction_(std::move(finishedAction)) {}

AnimatedValue::~AnimatedValue() { StopAnimatingValue(); }

bool AnimatedValue::running() const {
    return routine_ && behaviour_ && engine::Engine::Current().routines().IsRunning(routine_);
}

void AnimatedValue::StartAnimatingValue(float duration) {
    StopAnimatingValue();
    engine::Component* owner = behaviour_.get();
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) return;
    routine_ = owner->StartRoutine(Animate(duration));
}

void AnimatedValue::StopAnimatingValue() {
    // At engine shutdown the routines go before the scenes; a value still running when its owner
    // is destroyed then has nothing left to stop.
    if (routine_ && behaviour_ && engine::RoutineRunner::CurrentOrNull()) behaviour_->StopRoutine(routine_);
    routine_ = {};
}

engine::Routine AnimatedValue::Animate(float duration) {
    float t = 0;
    // The test sees the time before this frame's step: with duration 1 and steps of 0.4 the
    // reports are 0.4, 0.8 and 1.2.
    while (t <= duration) {
        float dt = ignoreTimeScale ? std::min(static_cast<float>(engine::Time::unscaledDeltaTime()), 0.1f)
                                   : static_cast<float>(engine::Time::deltaTime());
        t += dt;
        if (action_) action_(duration == 0 ? 1.0f : t / duration);
        co_yield nullptr;
    }
    // Cleared before the finished action, so that an action that starts this value again does not
    // stop the routine it is called from.
    routine_ = {};
    ActionExtensions::SafeInvoke(finishedAction_);
}

}  // namespace plyfold
