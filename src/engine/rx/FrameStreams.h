#pragma once

// Streams driven by the frame loop (FrameSource::Current() at subscription time). They tick in
// the update phase unless named otherwise; a stream subscribed during a frame starts with the
// next frame. Subscribing
// with no frame source installed is an error.

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

#include <cstdint>

namespace engine::rx {

// Which clock a timed stream counts: the game's scaled time (a time scale of 0 stops it) or real time.
enum class FrameTime { Scaled, Unscaled };

// One tick per frame: 0, 1, 2, ... counted per subscription. The time scale does not stop frames.
Observable<std::int64_t> EveryUpdate();
// The same after the components' LateUpdate (a follower that must see where things ended up this
// frame) and at the end of the frame, after rendering.
Observable<std::int64_t> EveryLateUpdate();
Observable<std::int64_t> EveryEndOfFrame();

// One value on the next frame, then completion.
Observable<Unit> NextFrame();

// 0, 1, 2, ... every `period` seconds, the first one period after subscription. At most one tick
// per frame; the time left over after a tick counts toward the next one, so ticks do not drift.
// A period of 0 or less ticks every frame.
Observable<std::int64_t> Interval(double period, FrameTime clock = FrameTime::Scaled);

// 0 on the first frame at which `dueTime` seconds have passed, then completion.
Observable<std::int64_t> Timer(double dueTime, FrameTime clock = FrameTime::Scaled);

// 0 once `dueTime` seconds have passed, then 1, 2, ... every `period` seconds, as Interval.
Observable<std::int64_t> Timer(double dueTime, double period, FrameTime clock = FrameTime::Scaled);

}  // namespace engine::rx
