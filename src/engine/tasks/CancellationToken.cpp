/*
 * Delivers a source's cancellation to callbacks registered on its tokens. Tokens share ownership
 * of one state with their source, while registrations, linked sources' callbacks and timers point
 * to it weakly, so a pending timer does not keep a dropped source's state alive.
 */
#include "engine/tasks/CancellationToken.h"

#include "engine/core/Exception.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

void detail::CancellationState::Cancel() {
    if (canceled) return;
    canceled = true;
    // The flag is already set and the list moved out, so a callback may call Cancel again (which
    // returns at once) or Register (which runs its callback at once) without disturbing this loop.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, cb] : pending) {
        try {
            cb();
        } catch (...) {
            LogCaughtException(std::current_exception(), "cancellation callback");
        }
    }
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    // Here an exception from the callback reaches the caller, whereas Cancel logs it.
    if (state_->canceled) {
        callback();
        return {};
    }
    int id = state_->nextId++;
    state_->callbacks.emplace_back(id, std::move(callback));
    return CancellationTokenRegistration(state_, id);
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& o) noexcept {
    if (this != &o) {
        Dispose();
        state_ = std::move(o.state_);
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() {
    if (!id_) return;
    if (auto s = state_.lock()) {
        auto& cbs = s->callbacks;
        for (auto it = cbs.begin(); it != cbs.end(); ++it)
            if (it->first == id_) {
                cbs.erase(it);
                break;
            }
    }
    id_ = 0;
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    std::weak_ptr<detail::CancellationState> weak = source.state_;
    for (auto& t : tokens) {
        source.links_.push_back(t.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        }));
        // A token that was already canceled has canceled the source inside Register, so the
        // remaining tokens need no link.
        if (source.IsCancellationRequested()) break;
    }
    return source;
}

void CancellationTokenSource::CancelAfter(double seconds) {
    std::weak_ptr<detail::CancellationState> weak = state_;
    TaskScheduler::Current().CallAfterRealtime(seconds, [weak] {
        if (auto s = weak.lock()) s->Cancel();
    });
}

}  // namespace engine
