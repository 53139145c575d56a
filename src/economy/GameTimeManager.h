#pragma once

#include "economy/FrameStats.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"

namespace plyfold {

// Game time.
// Stub: the full version adds the fixed-step frame stream, the once-per-resume absence report, the
// new-day event and the time record written on pause and quit.
class GameTimeManager : public Singleton<GameTimeManager> {
public:
    // One record per offline report: FrameDelta is the absence in milliseconds.
    engine::rx::Subject<FrameStats> offlineTime;
};

}  // namespace plyfold
