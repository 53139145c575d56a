/*
 * Keeps the process-wide notification display behind a mutex and creates the recording one when it
 * is needed and none is installed.
 */
#include "engine/platform/NotificationDisplay.h"

#include "engine/platform/RecordingNotificationDisplay.h"

#include <mutex>

namespace engine {
namespace {

std::mutex& DisplayLock() {
    static std::mutex lock;
    return lock;
}
std::shared_ptr<NotificationDisplay>& Installed() {
    static std::shared_ptr<NotificationDisplay> display;
    return display;
}

}  // namespace

std::shared_ptr<NotificationDisplay> NotificationDisplay::Default() {
    std::lock_guard lock(DisplayLock());
    if (!Installed()) Installed() = std::make_shared<RecordingNotificationDisplay>();
    return Installed();
}

void NotificationDisplay::SetDefault(std::shared_ptr<NotificationDisplay> display) {
    std::lock_guard lock(DisplayLock());
    // Takes effect at the next Default(); callers holding the old display go on using that one.
    Installed() = std::move(display);
}

}  // namespace engine
