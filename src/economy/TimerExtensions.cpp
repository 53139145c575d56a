/*
 * Turns a timer's completion and firing events into streams through one shared helper that is told
 * which event to use.
 */
#include "economy/TimerExtensions.h"

#include "engine/rx/Factories.h"

namespace plyfold {

namespace {

using TimerStream = engine::rx::Observable<std::shared_ptr<Timer>>;

TimerStream EventStream(const std::shared_ptr<Timer>& timer, engine::Event<Timer&> Timer::*event) {
    return engine::rx::Create<std::shared_ptr<Timer>>(
        [timer, event](engine::rx::ObserverPtr<std::shared_ptr<Timer>> observer) {
            auto token = ((*timer).*event).Add([observer](Timer& fired) { observer->OnNext(fired.shared_from_this()); });
            // Held weakly, so the disposable does not itself keep the timer alive, and disposing
            // it after the timer is gone does nothing.
            std::weak_ptr<Timer> weak = timer;
            return engine::rx::Disposable([weak, event, token] {
                if (auto t = weak.lock()) ((*t).*event).Remove(token);
            });
        });
}

}  // namespace

TimerStream TimerExtensions::AsObservable(const std::shared_ptr<Timer>& timer) {
    return EventStream(timer, &Timer::TimerComplete);
}

TimerStream TimerExtensions::UpdataAsObservable(const std::shared_ptr<Timer>& timer) {
    return EventStream(timer, &Timer::TimerAction);
}

}  // namespace plyfold
