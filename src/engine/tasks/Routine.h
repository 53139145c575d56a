#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class Routine;

// Wait instructions a step routine yields. Yielding anything else (nullptr included) waits for the
// next frame. The condition waits are named apart from the task scheduler's WaitUntil/WaitWhile
// awaitables, which live in the same namespace.
struct WaitForSeconds {
    double seconds;  // scaled time
};
struct WaitForSecondsRealtime {
    double seconds;  // real time, also while the time scale is 0
};
struct WaitForEndOfFrame {};
struct WaitUntilTrue {
    std::function<bool()> condition;
};
struct WaitWhileTrue {
    std::function<bool()> condition;
};

// What a step yielded: a wait instruction, a nested routine to run to its end first, or any
// other value (kept for whoever inspects the routine; the runner treats it as "next frame").
using YieldInstruction = std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                                      WaitUntilTrue, WaitWhileTrue, std::shared_ptr<Routine>, std::any>;

// A step routine: a coroutine that yields a wait instruction at each step and is resumed by
// the engine's frame loop (Component::StartRoutine) or by hand (MoveNext).
//
//     Routine Blink() { for (;;) { Toggle(); co_yield WaitForSeconds{0.5}; } }
class Routine {
public:
    struct promise_type {
        YieldInstruction current;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
        void return_void() {}
        std::suspend_always yield_value(std::nullptr_t) {
            current = std::monostate{};
            return {};
        }
        std::suspend_always yield_value(Routine&& nested);
        template <class T>
        std::suspend_always yield_value(T&& value) {
            using D = std::decay_t<T>;
            if constexpr (std::is_same_v<D, WaitForSeconds> || std::is_same_v<D, WaitForSecondsRealtime> ||
                          std::is_same_v<D, WaitForEndOfFrame> || std::is_same_v<D, WaitUntilTrue> ||
                          std::is_same_v<D, WaitWhileTrue> || std::is_same_v<D, std::monostate> ||
                          std::is_same_v<D, YieldInstruction>)
                current = std::forward<T>(value);
            else
                current = std::any(std::forward<T>(value));
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    // Runs the next step; false when the routine has ended. A failure inside the step is
    // rethrown here.
    bool MoveNext();
    YieldInstruction& Current() { return h_.promise().current; }

    // A routine made from a plain step function, for code that builds steps without a coroutine:
    // each call returns true to continue after yielding what it stored in `yield`.
    static Routine FromSteps(std::function<bool(YieldInstruction& yield)> step);

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    current = std::make_shared<Routine>(std::move(nested));
    return {};
}

}  // namespace engine
