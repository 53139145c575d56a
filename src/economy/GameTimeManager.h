#pragma once

#include "economy/FrameStats.h"
#include "economy/GameTimeDataCollection.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plyfold {

// Game time: turns the engine's fixed steps into a stream of FrameStats, reports once per resume
// (and once at start-up) how long the game was away, raises newDay when the UTC date of device
// time changes, and writes its time record when the application pauses or quits.
class GameTimeManager : public Singleton<GameTimeManager> {
public:
    // The engine's fixed time step at Initialize, in whole milliseconds.
    engine::TimeSpan updateInterval;
    // The fixed-step loop (one loop per subscription) and the subscription forwarding it to
    // frameData.
    engine::rx::Observable<FrameStats> simThread;
    engine::rx::Disposable simObserver;
    // One record per emitted step.
    engine::rx::Subject<FrameStats> frameData;
    // One record per offline report: FrameDelta is the absence in milliseconds.
    engine::rx::Subject<FrameStats> offlineTime;
    engine::rx::Subject<engine::rx::Unit> newDay;
    // While set, steps are not emitted; the first step after it carries the whole paused time.
    bool isPaused = false;
    // Milliseconds of played time over all runs; loaded from and written to the save record.
    int64_t accumulatedSessionTime = 0;

    // The start-up step: the fixed-step loop, the saved session time, the lifecycle streams.
    void Initialize();
    // Publishes the time since the last write of the record on offlineTime, newDay when the date
    // changed meanwhile, and writes the record.
    void HandleOfflineTimeElapsed();
    // Synchronises device time and writes the last-online moment and the session time into the
    // save record (the record reaches the disk with the save).
    void WriteSave();

    // Device time (not resynchronised) as a UTC date-time.
    engine::DateTime Now() const;

    static GameTimeDataCollection& gameTimeData();

    // The packed 64-bit form of a universal time: its ticks with bit 62 set.
    static int64_t ToPackedUtc(engine::DateTime time);
    static engine::DateTime FromPackedUtc(int64_t packed);

protected:
    void FixedUpdate() override;

private:
    struct SimLoop;
    engine::rx::Observable<FrameStats> CreateSimThread();

    // The running loops, stepped once per engine fixed step.
    std::vector<std::shared_ptr<SimLoop>> loops_;
    // The lifecycle subscriptions; they end with this component, whoever raises them.
    engine::rx::CompositeDisposable lifecycle_;
};

}  // namespace plyfold
