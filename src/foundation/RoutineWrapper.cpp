#include "foundation/RoutineWrapper.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "foundation/ActionExtensions.h"

namespace plyfold {

RoutineWrapper::RoutineWrapper(engine::Component* owner, Factory getEnumerator)
    : owner_(owner), getEnumerator_(std::move(getEnumerator)) {}

void RoutineWrapper::StartRoutine() {
    StopRoutine();
    engine::Component* owner = owner_.get();
    if (!owner || !owner->isActiveAndEnabled()) return;
    routine_ = owner->StartRoutine(Run());
}

void RoutineWrapper::StopRoutine() {
    if (routine_) {
        if (engine::Component* owner = owner_.get()) owner->StopRoutine(routine_);
        routine_ = {};
    }
    running_ = false;
}

engine::Routine RoutineWrapper::Run() {
    running_ = true;
    engine::Routine inner = getEnumerator_ ? getEnumerator_() : engine::Routine();
    while (inner.MoveNext()) {
        returnValue_ = inner.Current();
        co_yield engine::YieldInstruction(returnValue_);
    }
    running_ = false;
    ActionExtensions::SafeInvoke(RoutineFinished, *this);
}

engine::Routine RoutineUtil::WaitForRealSeconds(float time) {
    double until = engine::Time::realtimeSinceStartup() + time;
    while (engine::Time::realtimeSinceStartup() < until) co_yield nullptr;
}

}  // namespace plyfold
