/*
 * Turns the frame loop into streams. Each public function supplies a factory of step functions to
 * FrameStream, which registers one frame callback per subscription and runs the step in it until
 * the step returns false or the handle is disposed. Counters and elapsed time live inside the
 * step, so subscriptions to the same stream do not affect each other. The frame source is looked
 * up when subscribing, not when the stream is built.
 */
#include "engine/rx/FrameStreams.h"

#include "engine/core/Exception.h"
#include "engine/rx/FrameSource.h"

#include <cmath>
#include <memory>
#include <utility>

namespace engine::rx {

namespace {

FrameSource& RequireSource() {
    FrameSource* source = FrameSource::Current();
    if (!source) throw InvalidOperationException("[Rx] No frame source is installed");
    return *source;
}

// A frame stream: every subscription registers one frame callback that runs `step` with the
// frame source; `step` returns false once the stream has ended, which removes the callback.
// The handle removes the callback unless the frame source has gone already.
template <class T, class MakeStep>
Observable<T> FrameStream(MakeStep makeStep, FramePhase phase = FramePhase::Update) {
    return Observable<T>::FromFunction([makeStep, phase](ObserverPtr<T> observer) {
        FrameSource& source = RequireSource();
        struct State {
            int id = 0;
            bool ended = false;
        };
        // Shared by the callback and the handle, so whichever ends the stream first is seen by the
        // other.
        auto state = std::make_shared<State>();
        auto step = makeStep();
        FrameSource* src = &source;
        // The id is stored only after registration returns. That is in time because a frame source
        // first runs a new callback on the next frame.
        state->id = source.AddFrameCallback([src, state, observer, step]() mutable {
            // Covers a callback that is still reached after its handle was disposed.
            if (state->ended) return;
            if (!step(*src, *observer)) {
                state->ended = true;
                src->RemoveFrameCallback(state->id);
            }
        }, phase);
        // The handle may outlive the frame source, so the raw pointer is used only while the token
        // is alive. A stream that has already ended needs no removal.
        return Disposable([src, token = source.LifetimeToken(), state] {
            if (state->ended) return;
            state->ended = true;
            if (!token.expired()) src->RemoveFrameCallback(state->id);
        });
    });
}

double Delta(const FrameSource& source, FrameTime clock) {
    return clock == FrameTime::Scaled ? source.DeltaTime() : source.UnscaledDeltaTime();
}

// Periodic ticks after a first due time, at most one per frame, keeping the remainder.
auto PeriodicStep(double dueTime, double period, FrameTime clock) {
    return [dueTime, period, clock] {
        return [elapsed = 0.0, next = dueTime, count = std::int64_t{0}, period, clock](
                   FrameSource& source, Observer<std::int64_t>& o) mutable {
            elapsed += Delta(source, clock);
            // Before the first tick `next` is the due time, afterwards the period.
            if (elapsed < next) return true;
            // With a due time of 1, a period of 0.5 and 2.3 seconds elapsed, 1.3 is left over and
            // fmod cuts it to 0.3, so the next tick is due 0.2 seconds later. The periods skipped
            // this way are dropped, but the count still goes up by one per tick.
            elapsed -= next;
            next = period;
            if (period > 0 && elapsed >= period) elapsed = std::fmod(elapsed, period);
            // Without this reset a negative period would make elapsed grow on each tick; at 0 it
            // still meets the next threshold, so every frame ticks.
            if (period <= 0) elapsed = 0;
            o.OnNext(count++);
            return true;
        };
    };
}

// The outer lambda runs once per subscription, which is why each count starts at 0.
auto CountingStep() {
    return [] {
        return [count = std::int64_t{0}](FrameSource&, Observer<std::int64_t>& o) mutable {
            o.OnNext(count++);
            return true;
        };
    };
}

}  // namespace

Observable<std::int64_t> EveryUpdate() { return FrameStream<std::int64_t>(CountingStep()); }

Observable<std::int64_t> EveryLateUpdate() { return FrameStream<std::int64_t>(CountingStep(), FramePhase::LateUpdate); }

Observable<std::int64_t> EveryEndOfFrame() { return FrameStream<std::int64_t>(CountingStep(), FramePhase::EndOfFrame); }

// Returning false after completion makes FrameStream remove the callback, so it runs for one frame
// only.
Observable<Unit> NextFrame() {
    return FrameStream<Unit>([] {
        return [](FrameSource&, Observer<Unit>& o) {
            o.OnNext(Unit{});
            o.OnCompleted();
            return false;
        };
    });
}

// Passing the period as the due time too makes the first tick wait a full period.
Observable<std::int64_t> Interval(double period, FrameTime clock) { return Timer(period, period, clock); }

Observable<std::int64_t> Timer(double dueTime, FrameTime clock) {
    return FrameStream<std::int64_t>([dueTime, clock] {
        return [elapsed = 0.0, dueTime, clock](FrameSource& source, Observer<std::int64_t>& o) mutable {
            elapsed += Delta(source, clock);
            // A due time of 0 or less passes on the first callback, so the value comes on the next
            // frame and not during the subscribe call.
            if (elapsed < dueTime) return true;
            o.OnNext(0);
            o.OnCompleted();
            return false;
        };
    });
}

Observable<std::int64_t> Timer(double dueTime, double period, FrameTime clock) {
    return FrameStream<std::int64_t>(PeriodicStep(dueTime, period, clock));
}

}  // namespace engine::rx
