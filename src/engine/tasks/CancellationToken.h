#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct CancellationState {
    bool canceled = false;
    int nextId = 1;
    std::vector<std::pair<int, std::function<void()>>> callbacks;
    void Cancel();
};
}  // namespace detail

class CancellationTokenRegistration;

// Asks waiting tasks to stop. Main thread only. A default token can never be canceled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->canceled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException when canceled.
    void ThrowIfCancellationRequested() const;
    // Runs the callback at cancellation (at once when already canceled).
    CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

// Removes its callback when disposed or destroyed.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& o) noexcept : state_(std::move(o.state_)), id_(o.id_) {
        o.id_ = 0;
    }
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& o) noexcept;
    ~CancellationTokenRegistration() { Dispose(); }
    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> s, int id) : state_(std::move(s)), id_(id) {}
    std::weak_ptr<detail::CancellationState> state_;
    int id_ = 0;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}
    // A source that is also canceled when any of the given tokens is.
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->canceled; }
    void Cancel() { state_->Cancel(); }
    // Cancels once `seconds` of real time have passed (checked by the task scheduler).
    void CancelAfter(double seconds);

private:
    std::shared_ptr<detail::CancellationState> state_;
    std::vector<CancellationTokenRegistration> links_;
};

}  // namespace engine
