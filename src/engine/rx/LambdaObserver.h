#pragma once

#include "engine/rx/Observer.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine::rx {

// Marks a handler that was not given.
struct NoHandler {};

// An observer made of callables. A missing error handler rethrows the error to whoever raised it,
// as reactive-extensions libraries do; SafeInvoke is where the game catches failures.
// The value handler may take the value or nothing (handy for streams of Unit).
template <class T, class N, class E = NoHandler, class C = NoHandler>
class LambdaObserver final : public Observer<T> {
public:
    template <class N2, class E2, class C2>
    LambdaObserver(N2&& onNext, E2&& onError, C2&& onCompleted)
        : onNext_(std::forward<N2>(onNext)),
          onError_(std::forward<E2>(onError)),
          onCompleted_(std::forward<C2>(onCompleted)) {}

    void OnNext(const T& value) override {
        if constexpr (std::is_invocable_v<N&, const T&>) {
            onNext_(value);
        } else {
            onNext_();
        }
    }
    void OnError(std::exception_ptr error) override {
        if constexpr (std::is_same_v<E, NoHandler>) {
            std::rethrow_exception(error);
        } else {
            onError_(error);
        }
    }
    void OnCompleted() override {
        if constexpr (!std::is_same_v<C, NoHandler>) onCompleted_();
    }

private:
    [[no_unique_address]] N onNext_;
    [[no_unique_address]] E onError_;
    [[no_unique_address]] C onCompleted_;
};

// MakeObserver<T>(onNext), (onNext, onError), (onNext, onCompleted), (onNext, onError, onCompleted).
// A second handler that takes no argument is the completion handler.
template <class T, class N>
ObserverPtr<T> MakeObserver(N&& onNext) {
    return std::make_shared<LambdaObserver<T, std::decay_t<N>>>(std::forward<N>(onNext), NoHandler{}, NoHandler{});
}

template <class T, class N, class S>
ObserverPtr<T> MakeObserver(N&& onNext, S&& second) {
    if constexpr (std::is_invocable_v<std::decay_t<S>&, std::exception_ptr>) {
        return std::make_shared<LambdaObserver<T, std::decay_t<N>, std::decay_t<S>>>(
            std::forward<N>(onNext), std::forward<S>(second), NoHandler{});
    } else {
        return std::make_shared<LambdaObserver<T, std::decay_t<N>, NoHandler, std::decay_t<S>>>(
            std::forward<N>(onNext), NoHandler{}, std::forward<S>(second));
    }
}

template <class T, class N, class E, class C>
ObserverPtr<T> MakeObserver(N&& onNext, E&& onError, C&& onCompleted) {
    return std::make_shared<LambdaObserver<T, std::decay_t<N>, std::decay_t<E>, std::decay_t<C>>>(
        std::forward<N>(onNext), std::forward<E>(onError), std::forward<C>(onCompleted));
}

}  // namespace engine::rx
