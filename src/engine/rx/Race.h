#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::rx {

namespace detail {
template <class T>
struct RaceState {
    explicit RaceState(ObserverPtr<T> down, std::size_t sources) : downstream(std::move(down)), subscriptions(sources) {}
    // The first source to speak wins; the others are ended at once.
    bool Claim(std::size_t index) {
        if (stopped) return false;
        if (winner == kNone) {
            winner = index;
            for (std::size_t i = 0; i < subscriptions.size(); ++i)
                if (i != index) subscriptions[i].Dispose();
        }
        return winner == index;
    }
    void Stop() {
        stopped = true;
        for (auto& s : subscriptions) s.Dispose();
    }
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    ObserverPtr<T> downstream;
    std::vector<Disposable> subscriptions;
    std::size_t winner = kNone;
    bool stopped = false;
};

template <class T>
class RaceObserver final : public Observer<T> {
public:
    RaceObserver(std::shared_ptr<RaceState<T>> state, std::size_t index) : state_(std::move(state)), index_(index) {}
    void OnNext(const T& value) override {
        if (state_->Claim(index_)) state_->downstream->OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (!state_->Claim(index_)) return;
        state_->Stop();
        state_->downstream->OnError(error);
    }
    void OnCompleted() override {
        if (!state_->Claim(index_)) return;
        state_->Stop();
        state_->downstream->OnCompleted();
    }

private:
    std::shared_ptr<RaceState<T>> state_;
    std::size_t index_;
};
}  // namespace detail

// First-of: the source that speaks first (a value, an error or its completion) wins, the others
// are ended at once and only the winner's notifications pass on. A source that speaks while it
// is being subscribed wins before the later ones are subscribed at all. No sources: completion
// at once.
template <class T>
Observable<T> Race(std::vector<Observable<T>> sources) {
    return Observable<T>::FromFunction([sources = std::move(sources)](ObserverPtr<T> down) {
        if (sources.empty()) {
            down->OnCompleted();
            return Disposable();
        }
        auto state = std::make_shared<detail::RaceState<T>>(std::move(down), sources.size());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            Disposable handle = sources[i].Subscribe(std::make_shared<detail::RaceObserver<T>>(state, i));
            // A source that lost, or a race that ended, while this one was being subscribed.
            if (state->stopped || (state->winner != detail::RaceState<T>::kNone && state->winner != i)) {
                handle.Dispose();
            } else {
                state->subscriptions[i] = std::move(handle);
            }
            if (state->stopped || state->winner != detail::RaceState<T>::kNone) break;
        }
        return Disposable([weak = std::weak_ptr<detail::RaceState<T>>(state)] {
            if (auto s = weak.lock()) s->Stop();
        });
    });
}

template <class T, class... More>
    requires(std::is_same_v<Observable<T>, std::decay_t<More>> && ...)
Observable<T> Race(const Observable<T>& first, More&&... more) {
    return Race(std::vector<Observable<T>>{first, std::forward<More>(more)...});
}

}  // namespace engine::rx
