/*
 * Shows notifications from a queue that callers fill and one worker thread empties in order. The
 * lock covers the queue and the stop flag, never the libnotify calls, so Show does not wait for
 * the notification daemon. All libnotify use, from start to end, stays on the worker.
 */
#include "engine/platform/DesktopNotificationDisplay.h"

#include "engine/core/Log.h"

#include <libnotify/notify.h>

namespace engine {

// worker_ is the last member declared, so the lock, queue and flags exist before the thread starts
// to use them.
DesktopNotificationDisplay::DesktopNotificationDisplay() : worker_([this] { Run(); }) {}

DesktopNotificationDisplay::~DesktopNotificationDisplay() {
    {
        std::lock_guard lock(lock_);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        stopping_ = true;
    }
    wake_.notify_one();
    // Waits until the worker has dealt with everything still queued.
    worker_.join();
}

void DesktopNotificationDisplay::Show(const ShownNotification& notification) {
    {
        std::lock_guard lock(lock_);
        queue_.push_back(notification);
    }
    wake_.notify_one();
}

void DesktopNotificationDisplay::Run() {
    bool started = false;
    for (;;) {
        ShownNotification next;
        {
            std::unique_lock lock(lock_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // An empty queue after the wait means stopping; with entries left, the loop goes on
            // until they are shown or logged.
            if (queue_.empty()) break;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        // A failed start is tried again with the next notification.
        if (!started) started = notify_init("Plyfold");
        std::string failure = "libnotify did not start";
        if (started) {
            NotifyNotification* shown =
                notify_notification_new(next.title.empty() ? "Plyfold" : next.title.c_str(), next.text.c_str(),
                                         next.icon.empty() ? nullptr : next.icon.c_str());
            GError* error = nullptr;
            const bool ok = notify_notification_show(shown, &error);
            // The message is copied before the error that owns it is freed.
            if (!ok && error) failure = error->message;
            if (error) g_error_free(error);
            g_object_unref(G_OBJECT(shown));
            if (ok) {
                Log::Info("[Notifications] Shown: " + next.title + " | " + next.text);
                continue;
            }
        }
        // Only the worker touches this flag, so it needs no lock.
        if (!failureLogged_) {
            failureLogged_ = true;
            Log::Warning("[Notifications] The desktop notification service is not available (" + failure +
                         "); notifications go to the log.");
        }
        Log::Info("[Notifications] Shown: " + next.title + " | " + next.text);
    }
    if (started) notify_uninit();
}

}  // namespace engine
