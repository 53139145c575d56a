#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

#include <functional>

namespace plyfold {

// Runs one step sequence at a time on an owner component and can restart it: the gacha
// presentation restarts its animation this way on each pull. RoutineFinished is raised when a
// run ends by itself (not when it is stopped).
class RoutineWrapper {
public:
    using Factory = std::function<engine::Routine()>;

    RoutineWrapper(engine::Component* owner, Factory getEnumerator);

    // Stops a run in progress (without RoutineFinished), then starts a fresh run if the owner
    // is active and enabled.
    void StartRoutine();
    void StopRoutine();
    // The step sequence the engine drives; StartRoutine starts it.
    engine::Routine Run();

    bool running() const { return running_; }
    // The last value the inner sequence yielded.
    const engine::YieldInstruction& returnValue() const { return returnValue_; }

    engine::Event<RoutineWrapper&> RoutineFinished;

private:
    engine::Ref<engine::Component> owner_;
    Factory getEnumerator_;
    engine::RoutineHandle routine_;
    engine::YieldInstruction returnValue_;
    bool running_ = false;
};

class RoutineUtil {
public:
    // Waits `time` seconds of real time, unaffected by the time scale; 0 or less ends at once.
    static engine::Routine WaitForRealSeconds(float time);
};

}  // namespace plyfold
