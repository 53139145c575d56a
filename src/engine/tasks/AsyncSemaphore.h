#pragma once

#include "engine/tasks/Task.h"

#include <deque>

namespace engine {

// A counting semaphore for main-thread tasks: WaitAsync completes at once while the count is
// above 0 (taking one), else when a Release hands the count to it; waiters are served in the
// order they came. Release resumes the next waiter before it returns. Main thread only.
class AsyncSemaphore {
public:
    AsyncSemaphore(int initialCount, int maxCount);
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
    // Waiters still queued are canceled.
    ~AsyncSemaphore();

    Task<void> WaitAsync();
    // Takes one without waiting; false when the count is 0.
    bool TryWait();
    // Gives one back (to the first waiter if any) and returns the count before the call. Throws
    // InvalidOperationException when the count would pass the maximum.
    int Release();

    int CurrentCount() const { return count_; }
    size_t WaitingCount() const { return waiters_.size(); }

private:
    int count_;
    int max_;
    std::deque<TaskCompletionSource<void>> waiters_;
};

}  // namespace engine
