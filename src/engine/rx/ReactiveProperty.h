#pragma once

#include "engine/core/Exception.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/LambdaObserver.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine::rx {

// An observable value. Writing a value equal (operator==) to the current one tells nobody;
// writing a different one stores it, then tells every subscriber synchronously, in subscription
// order. Subscribe tells the new subscriber the current value at once, during the call, and then
// adds it to the list; SkipLatestValueOnSubscribe is the subscription without that replay.
// After Dispose, writes are still stored but tell nobody, and a subscriber is told completion.
//
// Copying copies the value, never the subscribers (a copied record is a new record). Assigning
// writes the value, so the subscribers of the target are told. Moving hands the subscribers over,
// so values kept in growing containers keep theirs.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : core_(std::make_shared<State>(T{})) {}
    explicit ReactiveProperty(T initialValue) : core_(std::make_shared<State>(std::move(initialValue))) {}
    ReactiveProperty(const ReactiveProperty& other) : core_(std::make_shared<State>(other.Value())) {}
    ReactiveProperty(ReactiveProperty&& other) noexcept : core_(std::move(other.core_)) {}
    ReactiveProperty& operator=(const ReactiveProperty& other) {
        if (this != &other) SetValue(other.Value());
        return *this;
    }
    ReactiveProperty& operator=(ReactiveProperty&& other) {
        if (this != &other) SetValue(std::move(other.Mutable()));
        return *this;
    }
    virtual ~ReactiveProperty() {
        if (core_) core_->Release(core_);
    }

    const T& Value() const { return Core().value; }

    void SetValue(T value) {
        State& core = Core();
        if (core.value == value) return;
        core.value = std::move(value);
        if (!core.disposed) core.Notify();
    }

    Disposable Subscribe(ObserverPtr<T> observer) const { return Core().Subscribe(std::move(observer), true); }
    template <class N, class... R>
        requires(!std::is_convertible_v<N, ObserverPtr<T>> && sizeof...(R) <= 2)
    Disposable Subscribe(N&& onNext, R&&... rest) const {
        return Subscribe(MakeObserver<T>(std::forward<N>(onNext), std::forward<R>(rest)...));
    }

    // The value as a stream: the current value on subscription, then every change.
    Observable<T> AsObservable() const { return Observable<T>(CoreShared()); }
    operator Observable<T>() const { return AsObservable(); }

    // Only the later changes, without the replay of the current value.
    Observable<T> SkipLatestValueOnSubscribe() const {
        return Observable<T>(std::make_shared<SkipLatestSource>(CoreShared()));
    }

    // Tells every subscriber completion and ends their subscriptions.
    void Dispose() { Dispose(true); }
    bool IsDisposed() const { return Core().disposed; }

    bool HasObservers() const { return Core().observers.Count() > 0; }
    std::size_t ObserverCount() const { return Core().observers.Count(); }

protected:
    virtual void Dispose(bool disposing) {
        (void)disposing;
        State& core = Core();
        if (core.disposed) return;
        core.disposed = true;
        core.Complete();
    }

private:
    class State final : public ObservableSource<T>, public std::enable_shared_from_this<State> {
    public:
        explicit State(T initial) : value(std::move(initial)) {}

        Disposable Subscribe(ObserverPtr<T> observer) override { return Subscribe(std::move(observer), true); }

        Disposable Subscribe(ObserverPtr<T> observer, bool replay) {
            // First local: it must be the last thing destroyed (see ObserverList::Scope).
            typename ObserverList<T>::Scope scope(observers);
            if (disposed) {
                observer->OnCompleted();
                return Disposable();
            }
            if (replay) observer->OnNext(value);
            if (disposed) {
                observer->OnCompleted();
                return Disposable();
            }
            auto id = observers.Add(std::move(observer));
            return Disposable([weak = this->weak_from_this(), id] {
                if (auto self = weak.lock()) self->observers.Remove(id);
            });
        }

        // The current value is passed by reference: a subscriber that writes the value during the
        // delivery makes the later subscribers see the newest value, never an outdated one last.
        void Notify() {
            observers.Deliver([this](Observer<T>& o) { o.OnNext(value); });
        }

        void Complete() {
            typename ObserverList<T>::Scope scope(observers);
            struct ClearAfter {
                ObserverList<T>& list;
                ~ClearAfter() { list.Clear(); }
            } clearAfter{observers};
            observers.Deliver([](Observer<T>& o) { o.OnCompleted(); });
        }

        void Release(const std::shared_ptr<State>& self) {
            disposed = true;
            observers.Clear();
            observers.KeepAliveUntilIdle(self);
        }

        T value;
        ObserverList<T> observers;
        bool disposed = false;
    };

    class SkipLatestSource final : public ObservableSource<T> {
    public:
        explicit SkipLatestSource(std::shared_ptr<State> core) : core_(std::move(core)) {}
        Disposable Subscribe(ObserverPtr<T> observer) override { return core_->Subscribe(std::move(observer), false); }

    private:
        std::shared_ptr<State> core_;
    };

    // A moved-from value gets a fresh state when it is used again.
    const std::shared_ptr<State>& CoreShared() const {
        if (!core_) {
            if constexpr (std::is_default_constructible_v<T>) {
                core_ = std::make_shared<State>(T{});
            } else {
                throw InvalidOperationException("[Rx] Use of a moved-from reactive value");
            }
        }
        return core_;
    }
    State& Core() const { return *CoreShared(); }
    T& Mutable() { return Core().value; }

    mutable std::shared_ptr<State> core_;
};

}  // namespace engine::rx
