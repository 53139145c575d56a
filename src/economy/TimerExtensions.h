#pragma once

#include "economy/Timer.h"
#include "engine/rx/Observable.h"

#include <memory>

namespace plyfold {

// Timers as streams for the HUD, the shop cells and the power-up pickups. Each subscription adds
// a handler to the timer's event and disposing it removes the handler; the streams never
// complete by themselves.
class TimerExtensions {
public:
    // The timer at each completion.
    static engine::rx::Observable<std::shared_ptr<Timer>> AsObservable(const std::shared_ptr<Timer>& timer);
    // The timer at each firing.
    static engine::rx::Observable<std::shared_ptr<Timer>> UpdataAsObservable(const std::shared_ptr<Timer>& timer);
};

}  // namespace plyfold
