#pragma once

#include <memory>
#include <string>

namespace engine {

// One notification to show now.
struct ShownNotification {
    std::string title;
    std::string text;
    // The icon's resource name ("notification_icon_small").
    std::string icon;
    std::string channelId;
};

// Where the device shows a notification to the player. The schedule of local notifications is the
// game's (see the game's local-notification service); this only puts one on screen. The default
// records what it is given (headless runs and tests); a desktop with a window installs the
// system's notification service.
class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;

    // Main thread; never blocks for long.
    virtual void Show(const ShownNotification& notification) = 0;

    static std::shared_ptr<NotificationDisplay> Default();
    // None restores the recording display.
    static void SetDefault(std::shared_ptr<NotificationDisplay> display);
};

}  // namespace engine
