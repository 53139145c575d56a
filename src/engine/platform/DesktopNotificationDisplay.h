#pragma once

#include "engine/platform/NotificationDisplay.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

// The desktop's notification service (libnotify, over the session's D-Bus). Showing is a call to
// the notification daemon, which may take long or fail (no session bus, no daemon), so it runs on a
// worker thread of its own; a failure is logged once and the notification goes to the log instead.
class DesktopNotificationDisplay : public NotificationDisplay {
public:
    DesktopNotificationDisplay();
    ~DesktopNotificationDisplay() override;
    DesktopNotificationDisplay(const DesktopNotificationDisplay&) = delete;
    DesktopNotificationDisplay& operator=(const DesktopNotificationDisplay&) = delete;

    void Show(const ShownNotification& notification) override;

private:
    void Run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<ShownNotification> queue_;
    bool stopping_ = false;
    bool failureLogged_ = false;
    std::thread worker_;
};

}  // namespace engine
