#pragma once

#include "economy/ITimer.h"
#include "foundation/Singleton.h"

#include <memory>
#include <vector>

namespace plyfold {

// Ticks every started timer once per frame with the engine's scaled frame delta. Starting and
// stopping only touch the pending lists, so handlers may start and stop timers (also their own)
// while the tick runs: a timer started during a tick is first ticked in the next frame, one
// stopped during a tick is not ticked again in it. A failing handler is logged and the tick goes
// on with the next timer. Registered timers are kept alive by the manager.
class TimerManager : public Singleton<TimerManager> {
public:
    // Enables the start, stop and completion log lines.
    bool log = false;
    std::vector<std::shared_ptr<ITimer>> timerList;
    std::vector<std::shared_ptr<ITimer>> pendingAdd;
    std::vector<std::shared_ptr<ITimer>> pendingRemove;

    SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveSceneOnly; }

    void StartTimer(const std::shared_ptr<ITimer>& t);
    void StopTimer(const std::shared_ptr<ITimer>& t);
    bool IsTimerActive(const std::shared_ptr<ITimer>& t) const;
    void StopAllTimers();

    // The per-frame tick.
    void Update() override;

private:
    void LogTimer(const char* what, const ITimer& t) const;
};

}  // namespace plyfold
