#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine::rx {

class CompositeDisposable;

// The handle of a subscription. Disposing it ends the subscription; disposing it again, or
// disposing an empty handle, does nothing. Dropping or overwriting a handle does NOT end the
// subscription: subscriptions live until they are disposed or their stream completes, so a
// fire-and-forget Subscribe keeps working after its handle is gone.
class Disposable {
public:
    Disposable() noexcept = default;

    template <class F>
        requires(std::is_invocable_v<std::decay_t<F>&> && !std::is_same_v<std::decay_t<F>, Disposable>)
    explicit Disposable(F&& dispose) : action_(std::make_unique<Action<std::decay_t<F>>>(std::forward<F>(dispose))) {}

    Disposable(Disposable&&) noexcept = default;
    Disposable& operator=(Disposable&&) noexcept = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose() {
        // Moved out first: the action may dispose this handle again, or destroy its owner.
        if (auto action = std::move(action_)) action->Run();
    }

    // True when there is nothing left to dispose (empty, or disposed already).
    bool IsEmpty() const noexcept { return action_ == nullptr; }

    // Hands the subscription to a group that ends it with the others; this handle is left empty.
    void AddTo(CompositeDisposable& group);

private:
    struct ActionBase {
        virtual ~ActionBase() = default;
        virtual void Run() = 0;
    };
    template <class F>
    struct Action final : ActionBase {
        template <class G>
        explicit Action(G&& g) : f(std::forward<G>(g)) {}
        void Run() override { f(); }
        F f;
    };

    std::unique_ptr<ActionBase> action_;
};

}  // namespace engine::rx
