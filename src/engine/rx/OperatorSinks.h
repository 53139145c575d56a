/*
 * Each sink observes its upstream and holds the downstream observer, so a value enters OnNext and,
 * if it passes, goes on within the same call. Observable makes one sink per subscription,
 * subscribes it, hands the resulting handle to SetUpstream and gives the caller a StopHandle.
 * Every ending calls Stop before the downstream observer hears of it. Nothing here locks, so a
 * sink expects its calls from one thread at a time.
 */
#pragma once

// The per-subscription state of the stream operators. Internal to engine/rx.

#include "engine/core/Exception.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Pair.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine::rx::detail {

// Base of the operator sinks: forwards to a downstream observer and owns the subscription to its
// upstream. Once stopped (completed, failed or disposed) it passes nothing more on. The upstream
// may deliver while it is still being subscribed (a reactive value replays its current value), so
// a sink that stops before its upstream handle arrives disposes that handle on arrival.
template <class TIn, class TOut>
class Sink : public Observer<TIn> {
public:
    explicit Sink(ObserverPtr<TOut> downstream) : downstream_(std::move(downstream)) {}

    void SetUpstream(Disposable upstream) {
        if (stopped_) {
            upstream.Dispose();
        } else {
            upstream_ = std::move(upstream);
        }
    }

    // Tells the downstream observer nothing, so disposing a subscription is silent. The flag is
    // set first, so whatever the upstream delivers while being disposed is dropped. Virtual,
    // because the shared endings must also release what a derived sink holds.
    virtual void Stop() {
        stopped_ = true;
        Disposable upstream = std::move(upstream_);
        upstream.Dispose();
    }

    bool IsStopped() const { return stopped_; }

    void OnError(std::exception_ptr error) override {
        if (stopped_) return;
        Stop();
        downstream_->OnError(error);
    }
    void OnCompleted() override {
        if (stopped_) return;
        Stop();
        downstream_->OnCompleted();
    }

protected:
    // Completes after passing `value` on (First, Take).
    void NextThenComplete(const TOut& value) {
        // Stopping before delivery keeps nested values out: after Take(1), a subscriber that
        // raises the source again from its OnNext gets no second value.
        Stop();
        downstream_->OnNext(value);
        downstream_->OnCompleted();
    }
    // A user function (predicate, selector, side effect) threw: the stream fails.
    void FailFromUserCode() {
        // Call this only inside a catch block; elsewhere there is no current exception to pass on.
        auto error = std::current_exception();
        Stop();
        downstream_->OnError(error);
    }

    ObserverPtr<TOut> downstream_;
    Disposable upstream_;
    bool stopped_ = false;
};

template <class T>
class PassSink final : public Sink<T, T> {
public:
    using Sink<T, T>::Sink;
    void OnNext(const T& value) override {
        if (!this->stopped_) this->downstream_->OnNext(value);
    }
};

template <class T, class P>
class WhereSink final : public Sink<T, T> {
public:
    WhereSink(ObserverPtr<T> down, P predicate) : Sink<T, T>(std::move(down)), predicate_(std::move(predicate)) {}
    void OnNext(const T& value) override {
        if (this->stopped_) return;
        // Declared outside the try so that only the predicate is guarded. An exception from the
        // downstream observer is not turned into OnError here but travels on to whoever delivered
        // the value.
        bool pass;
        try {
            pass = static_cast<bool>(predicate_(value));
        } catch (...) {
            this->FailFromUserCode();
            return;
        }
        if (pass) this->downstream_->OnNext(value);
    }

private:
    P predicate_;
};

template <class TIn, class TOut, class F>
class SelectSink final : public Sink<TIn, TOut> {
public:
    SelectSink(ObserverPtr<TOut> down, F selector)
        : Sink<TIn, TOut>(std::move(down)), selector_(std::move(selector)) {}
    void OnNext(const TIn& value) override {
        if (this->stopped_) return;
        // The optional carries the result out of the try without needing a default constructor for
        // TOut.
        std::optional<TOut> mapped;
        try {
            mapped.emplace(selector_(value));
        } catch (...) {
            this->FailFromUserCode();
            return;
        }
        this->downstream_->OnNext(*mapped);
    }

private:
    F selector_;
};

template <class T>
class FirstSink final : public Sink<T, T> {
public:
    using Sink<T, T>::Sink;
    void OnNext(const T& value) override {
        if (!this->stopped_) this->NextThenComplete(value);
    }
    // Gets past the check only when no value came, since the first value stops the sink.
    void OnCompleted() override {
        if (this->stopped_) return;
        this->Stop();
        this->downstream_->OnError(
            std::make_exception_ptr(InvalidOperationException("Sequence contains no elements.")));
    }
};

template <class T>
class TakeSink final : public Sink<T, T> {
public:
    TakeSink(ObserverPtr<T> down, int count) : Sink<T, T>(std::move(down)), remaining_(count) {}
    void OnNext(const T& value) override {
        if (this->stopped_) return;
        // Counted before delivery, so values raised from inside the subscriber count too. With a
        // count of 2, the first value leaves 1 and passes; the second leaves 0 and passes together
        // with completion.
        if (--remaining_ <= 0) {
            this->NextThenComplete(value);
        } else {
            this->downstream_->OnNext(value);
        }
    }

private:
    int remaining_;
};

template <class T, class P>
class TakeWhileSink final : public Sink<T, T> {
public:
    TakeWhileSink(ObserverPtr<T> down, P predicate)
        : Sink<T, T>(std::move(down)), predicate_(std::move(predicate)) {}
    void OnNext(const T& value) override {
        if (this->stopped_) return;
        bool pass;
        try {
            pass = static_cast<bool>(predicate_(value));
        } catch (...) {
            this->FailFromUserCode();
            return;
        }
        if (pass) {
            this->downstream_->OnNext(value);
        } else {
            // Ends through the base class, so later values stay out even if they would pass the
            // predicate.
            this->OnCompleted();
        }
    }

private:
    P predicate_;
};

template <class T>
class SkipSink final : public Sink<T, T> {
public:
    SkipSink(ObserverPtr<T> down, int count) : Sink<T, T>(std::move(down)), remaining_(count) {}
    void OnNext(const T& value) override {
        if (this->stopped_) return;
        // A count of 2 turns 5, 6, 7 into 7; zero or a negative count skips nothing.
        if (remaining_ > 0) {
            --remaining_;
            return;
        }
        this->downstream_->OnNext(value);
    }

private:
    int remaining_;
};

template <class T, class F>
class DoSink final : public Sink<T, T> {
public:
    DoSink(ObserverPtr<T> down, F action) : Sink<T, T>(std::move(down)), action_(std::move(action)) {}
    void OnNext(const T& value) override {
        if (this->stopped_) return;
        // A throwing action means the downstream observer gets the error instead of this value.
        try {
            action_(value);
        } catch (...) {
            this->FailFromUserCode();
            return;
        }
        this->downstream_->OnNext(value);
    }

private:
    F action_;
};

template <class T>
class DistinctUntilChangedSink final : public Sink<T, T> {
public:
    using Sink<T, T>::Sink;
    void OnNext(const T& value) override {
        if (this->stopped_) return;
        // Empty until the first value, which therefore passes. Only neighbours are compared: 1, 1,
        // 2, 1 gives 1, 2, 1.
        if (last_ && *last_ == value) return;
        last_ = value;
        this->downstream_->OnNext(value);
    }

private:
    std::optional<T> last_;
};

template <class T>
class PairwiseSink final : public Sink<T, Pair<T>> {
public:
    using Sink<T, Pair<T>>::Sink;
    void OnNext(const T& value) override {
        if (this->stopped_) return;
        if (!previous_) {
            previous_ = value;
            return;
        }
        // Values 1, 2, 3 give (1, 2) and (2, 3). `previous_` moves on before delivery, so a value
        // raised from inside the subscriber pairs with this one.
        Pair<T> pair{*previous_, value};
        previous_ = value;
        this->downstream_->OnNext(pair);
    }

private:
    std::optional<T> previous_;
};

// TakeUntil: the source's values until the other stream gives its first value.
template <class T>
class TakeUntilSink final : public Sink<T, T> {
public:
    using Sink<T, T>::Sink;
    // The other stream is subscribed before the source and may speak during that call. The sink is
    // then already stopped, its handle is disposed here, and the source is not subscribed.
    void SetOther(Disposable other) {
        if (this->stopped_) {
            other.Dispose();
        } else {
            other_ = std::move(other);
        }
    }
    // Whichever side ends the stream, both subscriptions are released. The other stream's observer
    // shares ownership of this sink, so a subscription left open could keep the sink alive.
    void Stop() override {
        Sink<T, T>::Stop();
        Disposable other = std::move(other_);
        other.Dispose();
    }
    void OnNext(const T& value) override {
        if (!this->stopped_) this->downstream_->OnNext(value);
    }

private:
    Disposable other_;
};

template <class T, class U>
class TakeUntilOtherObserver final : public Observer<U> {
public:
    explicit TakeUntilOtherObserver(std::shared_ptr<TakeUntilSink<T>> sink) : sink_(std::move(sink)) {}
    void OnNext(const U&) override { sink_->OnCompleted(); }
    void OnError(std::exception_ptr error) override { sink_->OnError(error); }
    // The other stream ending without a value leaves the source running.
    void OnCompleted() override {}

private:
    std::shared_ptr<TakeUntilSink<T>> sink_;
};

// The user's handle of an operator subscription: it stops the sink if the sink still exists.
template <class S>
Disposable StopHandle(const std::shared_ptr<S>& sink) {
    // Held weakly, so keeping the handle does not keep the sink alive. The locked pointer holds
    // the sink until Stop returns, even if disposing the upstream drops its last other owner.
    return Disposable([weak = std::weak_ptr<S>(sink)] {
        if (auto s = weak.lock()) s->Stop();
    });
}

}  // namespace engine::rx::detail
