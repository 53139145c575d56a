#pragma once

#include "engine/platform/NotificationDisplay.h"

#include <mutex>
#include <vector>

namespace engine {

// Shows nothing: keeps every notification it is given (the last 100) and logs it as
// "[Notifications] Shown: <title> | <text>". The display of headless runs and tests.
class RecordingNotificationDisplay : public NotificationDisplay {
public:
    static constexpr size_t Kept = 100;

    void Show(const ShownNotification& notification) override;
    std::vector<ShownNotification> Shown() const;

private:
    mutable std::mutex lock_;
    std::vector<ShownNotification> shown_;
};

}  // namespace engine
