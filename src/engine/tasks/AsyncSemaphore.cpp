/*
 * Limits how many tasks hold a unit at once, serving waiters in order of arrival. Tasks queue only
 * while count_ is 0, and Release hands its unit to the oldest waiter without raising the count.
 */
#include "engine/tasks/AsyncSemaphore.h"

#include "engine/core/Exception.h"

namespace engine {

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount) : count_(initialCount), max_(maxCount) {
    if (initialCount < 0 || maxCount < 1 || initialCount > maxCount)
        throw ArgumentOutOfRangeException("A semaphore needs 0 <= initial count <= max count and max count >= 1.");
}

AsyncSemaphore::~AsyncSemaphore() {
    // Emptied first, so the loop works on a list that nothing else can change.
    auto waiters = std::move(waiters_);
    for (auto& w : waiters) w.TrySetCanceled();
}

Task<void> AsyncSemaphore::WaitAsync() {
    if (count_ > 0) {
        --count_;
        return CompletedTask();
    }
    waiters_.emplace_back();
    return waiters_.back().GetTask();
}

bool AsyncSemaphore::TryWait() {
    if (count_ == 0) return false;
    --count_;
    return true;
}

int AsyncSemaphore::Release() {
    int before = count_;
    if (!waiters_.empty()) {
        // The count passes straight to the first waiter; it stays as it was.
        auto next = std::move(waiters_.front());
        // Removed before it is completed, so waiters_ is already up to date when the waiter
        // resumes.
        waiters_.pop_front();
        next.TrySetResult();
        return before;
    }
    if (count_ >= max_) throw InvalidOperationException("The semaphore was released more often than it was taken.");
    ++count_;
    return before;
}

}  // namespace engine
