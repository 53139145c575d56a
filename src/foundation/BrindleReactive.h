#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Unit.h"

#include <functional>
#include <memory>
#include <utility>

namespace plyfold::BrindleReactive {

// A stream that, for each subscription and during the subscribe call, runs its action, gives one
// value and completes. An exception of the action reaches the subscribe call.
template <class T>
class OnceObservable final : public engine::rx::ObservableSource<T> {
public:
    OnceObservable(std::function<void()> action, T defaultValue)
        : action_(std::move(action)), defaultValue_(std::move(defaultValue)) {}

    engine::rx::Disposable Subscribe(engine::rx::ObserverPtr<T> observer) override {
        if (action_) action_();
        observer->OnNext(defaultValue_);
        observer->OnCompleted();
        return engine::rx::Disposable();
    }

private:
    std::function<void()> action_;
    T defaultValue_;
};

// A reactive value seen without the replay of its current value: only its later changes.
template <class T>
class ReactivePropertyColdObservable final : public engine::rx::ObservableSource<T> {
public:
    explicit ReactivePropertyColdObservable(const engine::rx::ReactiveProperty<T>& reactiveProperty)
        : changes_(reactiveProperty.SkipLatestValueOnSubscribe()) {}

    engine::rx::Disposable Subscribe(engine::rx::ObserverPtr<T> observer) override {
        return changes_.Subscribe(std::move(observer));
    }

private:
    engine::rx::Observable<T> changes_;  // shares the value's state, so it may outlive the value
};

class Observable {
public:
    static engine::rx::Observable<engine::rx::Unit> Once(std::function<void()> action = {});

    template <class T>
    static engine::rx::Observable<T> AsColdObservable(const engine::rx::ReactiveProperty<T>& reactiveProperty) {
        return engine::rx::Observable<T>(std::make_shared<ReactivePropertyColdObservable<T>>(reactiveProperty));
    }
};

}  // namespace plyfold::BrindleReactive
