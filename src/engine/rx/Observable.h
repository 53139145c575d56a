#pragma once

#include "engine/core/Exception.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/LambdaObserver.h"
#include "engine/rx/Observer.h"
#include "engine/rx/OperatorSinks.h"
#include "engine/rx/Pair.h"
#include "engine/rx/Unit.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine::rx {

// What a stream is underneath: something an observer can be subscribed to.
template <class T>
class ObservableSource {
public:
    virtual ~ObservableSource() = default;
    virtual Disposable Subscribe(ObserverPtr<T> observer) = 0;
};

namespace detail {
template <class T, class F>
class FunctionSource final : public ObservableSource<T> {
public:
    explicit FunctionSource(F subscribe) : subscribe_(std::move(subscribe)) {}
    Disposable Subscribe(ObserverPtr<T> observer) override { return subscribe_(std::move(observer)); }

private:
    F subscribe_;
};
}  // namespace detail

// A stream of T: a cheap, copyable handle to its source. Cold streams (operators, frame streams)
// do their work per subscription; hot ones (subjects, reactive values) share one source.
// A default-constructed Observable is "no stream" (false in a test); subscribing to it is an error.
template <class T>
class Observable {
public:
    using value_type = T;

    Observable() = default;
    explicit Observable(std::shared_ptr<ObservableSource<T>> source) : source_(std::move(source)) {}

    // A stream from a subscribe function taking ObserverPtr<T> and returning a Disposable. No
    // bookkeeping is added (see Create for the safe form).
    template <class F>
    static Observable FromFunction(F subscribe) {
        return Observable(std::make_shared<detail::FunctionSource<T, F>>(std::move(subscribe)));
    }

    explicit operator bool() const { return source_ != nullptr; }

    Disposable Subscribe(ObserverPtr<T> observer) const {
        if (!source_) throw InvalidOperationException("[Rx] Subscribe to a missing stream");
        return source_->Subscribe(std::move(observer));
    }

    // Subscribe(onNext), (onNext, onError), (onNext, onCompleted), (onNext, onError, onCompleted).
    template <class N, class... R>
        requires(!std::is_convertible_v<N, ObserverPtr<T>> && sizeof...(R) <= 2)
    Disposable Subscribe(N&& onNext, R&&... rest) const {
        return Subscribe(MakeObserver<T>(std::forward<N>(onNext), std::forward<R>(rest)...));
    }

    // ---- operators ----

    template <class P>
    Observable Where(P predicate) const {
        return Lift<T>([predicate = std::move(predicate)](ObserverPtr<T> down) {
            return std::make_shared<detail::WhereSink<T, P>>(std::move(down), predicate);
        });
    }

    template <class F, class U = std::decay_t<std::invoke_result_t<F&, const T&>>>
    Observable<U> Select(F selector) const {
        return Lift<U>([selector = std::move(selector)](ObserverPtr<U> down) {
            return std::make_shared<detail::SelectSink<T, U, F>>(std::move(down), selector);
        });
    }

    // The first value, then completion; a stream that completes without a value fails.
    Observable First() const {
        return Lift<T>([](ObserverPtr<T> down) { return std::make_shared<detail::FirstSink<T>>(std::move(down)); });
    }

    Observable Take(int count) const {
        if (count <= 0) {
            return FromFunction([](ObserverPtr<T> o) {
                o->OnCompleted();
                return Disposable();
            });
        }
        return Lift<T>(
            [count](ObserverPtr<T> down) { return std::make_shared<detail::TakeSink<T>>(std::move(down), count); });
    }

    // Values while the predicate holds; the first value that fails it ends the stream (and is dropped).
    template <class P>
    Observable TakeWhile(P predicate) const {
        return Lift<T>([predicate = std::move(predicate)](ObserverPtr<T> down) {
            return std::make_shared<detail::TakeWhileSink<T, P>>(std::move(down), predicate);
        });
    }

    // Values until `other` gives its first value (then completion). `other` completing without a
    // value changes nothing; its error fails the stream.
    template <class U>
    Observable TakeUntil(Observable<U> other) const {
        Observable self = *this;
        return FromFunction([self, other](ObserverPtr<T> down) {
            auto sink = std::make_shared<detail::TakeUntilSink<T>>(std::move(down));
            sink->SetOther(other.Subscribe(std::make_shared<detail::TakeUntilOtherObserver<T, U>>(sink)));
            if (!sink->IsStopped()) sink->SetUpstream(self.Subscribe(sink));
            return detail::StopHandle(sink);
        });
    }

    Observable Skip(int count) const {
        return Lift<T>(
            [count](ObserverPtr<T> down) { return std::make_shared<detail::SkipSink<T>>(std::move(down), count); });
    }

    // Runs `action(value)` for each value before passing it on.
    template <class F>
    Observable Do(F action) const {
        return Lift<T>([action = std::move(action)](ObserverPtr<T> down) {
            return std::make_shared<detail::DoSink<T, F>>(std::move(down), action);
        });
    }

    Observable DistinctUntilChanged() const {
        return Lift<T>([](ObserverPtr<T> down) {
            return std::make_shared<detail::DistinctUntilChangedSink<T>>(std::move(down));
        });
    }

    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

    // (previous, current) for every value after the first.
    Observable<Pair<T>> Pairwise() const {
        return Lift<Pair<T>>(
            [](ObserverPtr<Pair<T>> down) { return std::make_shared<detail::PairwiseSink<T>>(std::move(down)); });
    }

private:
    // An operator stream: each subscription makes a sink from the downstream observer and
    // subscribes it to this stream.
    template <class U, class MakeSink>
    Observable<U> Lift(MakeSink makeSink) const {
        Observable self = *this;
        return Observable<U>::FromFunction([self, makeSink = std::move(makeSink)](ObserverPtr<U> down) {
            auto sink = makeSink(std::move(down));
            sink->SetUpstream(self.Subscribe(ObserverPtr<T>(sink)));
            return detail::StopHandle(sink);
        });
    }

    std::shared_ptr<ObservableSource<T>> source_;
};

}  // namespace engine::rx
