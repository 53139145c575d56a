#pragma once

// Stream factories: Create, Empty, Return, Never, Merge, CombineLatest.

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::rx {

// A stream whose every subscription runs `subscribe(observer)`; it returns the Disposable that
// ends the subscription (or nothing). Once the observer has been told an error or completion it
// is told nothing more, and the returned Disposable is disposed.
template <class T, class F>
Observable<T> Create(F subscribe) {
    return Observable<T>::FromFunction([subscribe = std::move(subscribe)](ObserverPtr<T> down) {
        auto sink = std::make_shared<detail::PassSink<T>>(std::move(down));
        if constexpr (std::is_void_v<std::invoke_result_t<const F&, ObserverPtr<T>>>) {
            subscribe(ObserverPtr<T>(sink));
        } else {
            sink->SetUpstream(subscribe(ObserverPtr<T>(sink)));
        }
        return detail::StopHandle(sink);
    });
}

// Completes at once.
template <class T>
Observable<T> Empty() {
    return Observable<T>::FromFunction([](ObserverPtr<T> o) {
        o->OnCompleted();
        return Disposable();
    });
}

// One value, then completion, during the subscribe call.
template <class T>
Observable<std::decay_t<T>> Return(T&& value) {
    using V = std::decay_t<T>;
    return Observable<V>::FromFunction([value = V(std::forward<T>(value))](ObserverPtr<V> o) {
        o->OnNext(value);
        o->OnCompleted();
        return Disposable();
    });
}

// Never tells anything.
template <class T>
Observable<T> Never() {
    return Observable<T>::FromFunction([](ObserverPtr<T>) { return Disposable(); });
}

namespace detail {
template <class T>
struct MergeState {
    explicit MergeState(ObserverPtr<T> down, std::size_t sources) : downstream(std::move(down)), active(sources) {}
    void Stop() {
        stopped = true;
        subscriptions.Dispose();
    }
    ObserverPtr<T> downstream;
    CompositeDisposable subscriptions;
    std::size_t active;
    bool stopped = false;
};

template <class T>
class MergeObserver final : public Observer<T> {
public:
    explicit MergeObserver(std::shared_ptr<MergeState<T>> state) : state_(std::move(state)) {}
    void OnNext(const T& value) override {
        if (!state_->stopped) state_->downstream->OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (state_->stopped) return;
        state_->Stop();
        state_->downstream->OnError(error);
    }
    void OnCompleted() override {
        if (state_->stopped || --state_->active > 0) return;
        state_->Stop();
        state_->downstream->OnCompleted();
    }

private:
    std::shared_ptr<MergeState<T>> state_;
};
}  // namespace detail

// The values of all sources, as they come; completes when every source has completed (at once
// for no sources); the first error fails it and ends the other subscriptions.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>::FromFunction([sources = std::move(sources)](ObserverPtr<T> down) {
        if (sources.empty()) {
            down->OnCompleted();
            return Disposable();
        }
        auto state = std::make_shared<detail::MergeState<T>>(std::move(down), sources.size());
        for (const auto& source : sources) {
            if (state->stopped) break;
            state->subscriptions.Add(source.Subscribe(std::make_shared<detail::MergeObserver<T>>(state)));
        }
        return Disposable([weak = std::weak_ptr<detail::MergeState<T>>(state)] {
            if (auto s = weak.lock()) s->Stop();
        });
    });
}

template <class T, class... More>
    requires(std::is_same_v<Observable<T>, std::decay_t<More>> && ...)
Observable<T> Merge(const Observable<T>& first, More&&... more) {
    return Merge(std::vector<Observable<T>>{first, std::forward<More>(more)...});
}

namespace detail {
template <class T>
struct CombineLatestState {
    std::mutex gate;
    std::vector<T> list;
    std::vector<bool> hasValueFlags;
    bool hasValueFromEach = false;
    std::size_t actionSubscriptions = 0;
    bool subscribing = false;
    ObserverPtr<std::vector<T>> observer;
    CompositeDisposable group;  // held here: the state lives as long as a source delivers to it
};
}  // namespace detail

// The latest value of every source, as one list, each time a source gives a value once every
// source has given one. Values given while the sources are still being subscribed are kept but
// passed on only from the last source's subscription on. The bookkeeping is serialised under a
// lock; values and completion are passed on outside it. No sources: completion at once.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    using List = std::vector<T>;
    return Observable<List>::FromFunction([sources = std::move(sources)](ObserverPtr<List> observer) {
        auto state = std::make_shared<detail::CombineLatestState<T>>();
        state->observer = observer;
        auto it = sources.begin();
        state->subscribing = it != sources.end();
        while (state->subscribing) {
            std::size_t index;
            {
                std::lock_guard lock(state->gate);
                ++state->actionSubscriptions;
                state->list.emplace_back();
                state->hasValueFlags.push_back(false);
                index = state->list.size() - 1;
                state->subscribing = std::next(it) != sources.end();
            }
            state->group.Add(it->Subscribe(MakeObserver<T>(
                [state, index](const T& value) {
                    std::unique_ptr<const List> copy;
                    {
                        std::lock_guard lock(state->gate);
                        state->list[index] = value;
                        if (!state->hasValueFromEach) {
                            state->hasValueFlags[index] = true;
                            if (!state->subscribing) {
                                bool all = true;
                                for (bool flag : state->hasValueFlags) all = all && flag;
                                state->hasValueFromEach = all;
                            }
                        }
                        if (!state->subscribing && state->hasValueFromEach) copy = std::make_unique<const List>(state->list);
                    }
                    if (copy) state->observer->OnNext(*copy);
                },
                [state](std::exception_ptr error) { state->observer->OnError(error); },
                [state] {
                    bool complete;
                    {
                        std::lock_guard lock(state->gate);
                        complete = --state->actionSubscriptions == 0 && !state->subscribing;
                    }
                    if (complete) state->observer->OnCompleted();
                })));
            ++it;
        }
        if (sources.empty()) observer->OnCompleted();
        return Disposable([weak = std::weak_ptr<detail::CombineLatestState<T>>(state)] {
            if (auto s = weak.lock()) s->group.Dispose();
        });
    });
}

}  // namespace engine::rx
