#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/LambdaObserver.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine::rx {

// A hot stream the owner raises by hand. Delivery is synchronous, in subscription order (see
// ObserverList for what subscribers may do meanwhile). OnCompleted or OnError ends the subject for
// good: later values are dropped and a later subscriber is told the end at once.
// Destroying the subject releases its subscribers without telling them anything. Its state is
// made on first use, so subjects nobody watches cost no allocation.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&& other) noexcept {
        if (this != &other) {
            Release();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Release(); }

    void OnNext(const T& value) {
        if (core_) core_->Next(value);
    }
    void OnError(std::exception_ptr error) { Core().End(error); }
    void OnCompleted() { Core().End(nullptr); }

    Disposable Subscribe(ObserverPtr<T> observer) { return Core().Subscribe(std::move(observer)); }
    template <class N, class... R>
        requires(!std::is_convertible_v<N, ObserverPtr<T>> && sizeof...(R) <= 2)
    Disposable Subscribe(N&& onNext, R&&... rest) {
        return Subscribe(MakeObserver<T>(std::forward<N>(onNext), std::forward<R>(rest)...));
    }

    Observable<T> AsObservable() const { return Observable<T>(CoreShared()); }
    operator Observable<T>() const { return AsObservable(); }

    // The subject as an observer, to subscribe it to another stream.
    ObserverPtr<T> AsObserver() const { return CoreShared(); }

    bool HasObservers() const { return core_ && core_->observers.Count() > 0; }
    std::size_t ObserverCount() const { return core_ ? core_->observers.Count() : 0; }
    bool IsStopped() const { return core_ && core_->stopped; }

private:
    class State final : public ObservableSource<T>, public Observer<T>, public std::enable_shared_from_this<State> {
    public:
        Disposable Subscribe(ObserverPtr<T> observer) override {
            if (stopped || released) {
                if (error) {
                    observer->OnError(error);
                } else {
                    observer->OnCompleted();
                }
                return Disposable();
            }
            auto id = observers.Add(std::move(observer));
            return Disposable([weak = this->weak_from_this(), id] {
                if (auto self = weak.lock()) self->observers.Remove(id);
            });
        }
        void OnNext(const T& value) override { Next(value); }
        void OnError(std::exception_ptr e) override { End(e); }
        void OnCompleted() override { End(nullptr); }

        void Next(const T& value) {
            if (stopped) return;
            observers.Deliver([&value](Observer<T>& o) { o.OnNext(value); });
        }
        void End(std::exception_ptr e) {
            if (stopped) return;
            stopped = true;
            error = e;
            typename ObserverList<T>::Scope scope(observers);
            struct ClearAfter {
                ObserverList<T>& list;
                ~ClearAfter() { list.Clear(); }
            } clearAfter{observers};
            observers.Deliver([&e](Observer<T>& o) {
                if (e) {
                    o.OnError(e);
                } else {
                    o.OnCompleted();
                }
            });
        }
        void Release(const std::shared_ptr<State>& self) {
            released = true;
            observers.Clear();
            observers.KeepAliveUntilIdle(self);
        }

        ObserverList<T> observers;
        std::exception_ptr error;
        bool stopped = false;
        bool released = false;
    };

    State& Core() { return *CoreShared(); }
    const std::shared_ptr<State>& CoreShared() const {
        if (!core_) core_ = std::make_shared<State>();
        return core_;
    }
    void Release() {
        if (core_) core_->Release(core_);
        core_.reset();
    }

    mutable std::shared_ptr<State> core_;
};

}  // namespace engine::rx
