/*
 * Builds each countdown from timers kept in one shared group, which the returned handle disposes
 * as a whole. Callbacks that end the group hold it weakly, because a strong pointer would let the
 * group keep itself alive through its own subscriptions.
 */
#include "ui/Countdown.h"

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/FrameStreams.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace plyfold {

engine::rx::Disposable Countdown::WholeSeconds(TimeLeft timeLeft, Tick tick, std::function<void()> finished) {
    auto group = std::make_shared<engine::rx::CompositeDisposable>();
    const double left = timeLeft ? timeLeft() : 0.0;
    // Whole milliseconds, as the text shows whole seconds: 5.4 s left ticks after 400 ms, 5 s at once.
    const double fraction = left > 0.0 ? std::fmod(std::floor(left * 1000.0), 1000.0) / 1000.0 : 0.0;
    group->Add(engine::rx::Timer(fraction, 1.0, engine::rx::FrameTime::Unscaled).Subscribe([timeLeft, tick](std::int64_t) {
        const double now = timeLeft ? timeLeft() : 0.0;
        // Nothing is ticked at zero: a start with 2 s left ticks at about 2 and 1, and finished
        // tells the end.
        if (now > 0.0 && tick) tick(now);
    }));
    std::weak_ptr<engine::rx::CompositeDisposable> owner = group;
    group->Add(engine::rx::Timer(std::max(0.0, left), engine::rx::FrameTime::Unscaled).Subscribe([owner, finished](std::int64_t) {
        // The ticking ends before finished runs, so no tick follows it.
        if (auto live = owner.lock()) live->Dispose();
        if (finished) finished();
    }));
    return engine::rx::Disposable([group] { group->Dispose(); });
}

engine::rx::Disposable Countdown::Every100Ms(TimeLeft timeLeft, Tick tick) {
    auto group = std::make_shared<engine::rx::CompositeDisposable>();
    std::weak_ptr<engine::rx::CompositeDisposable> owner = group;
    group->Add(engine::rx::Interval(0.1, engine::rx::FrameTime::Unscaled).Subscribe([owner, timeLeft, tick](std::int64_t) {
        // Without a timeLeft the time counts as -1, which makes the first tick the last.
        const double now = timeLeft ? timeLeft() : -1.0;
        if (tick) tick(now);
        if (now < 0.0)
            if (auto live = owner.lock()) live->Dispose();
    }));
    return engine::rx::Disposable([group] { group->Dispose(); });
}

}  // namespace plyfold
