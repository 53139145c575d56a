/*
 * Logs each notification and keeps the latest in a mutex-guarded list.
 */
#include "engine/platform/RecordingNotificationDisplay.h"

#include "engine/core/Log.h"

namespace engine {

void RecordingNotificationDisplay::Show(const ShownNotification& notification) {
    Log::Info("[Notifications] Shown: " + notification.title + " | " + notification.text);
    std::lock_guard lock(lock_);
    // Makes room by dropping the oldest, so the list stays in order of arrival.
    if (shown_.size() >= Kept) shown_.erase(shown_.begin());
    shown_.push_back(notification);
}

std::vector<ShownNotification> RecordingNotificationDisplay::Shown() const {
    std::lock_guard lock(lock_);
    // A copy, so callers can walk it without the lock.
    return shown_;
}

}  // namespace engine
