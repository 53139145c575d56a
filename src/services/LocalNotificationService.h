#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/TimeSpan.h"

#include <optional>
#include <string>

namespace plyfold {

// The platform's local-notification service as the notification manager calls it: channels,
// notifications scheduled for a time (once or repeating), their status, cancel all. Main thread.
class LocalNotificationService {
public:
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Status { Unknown = 0, Scheduled = 1, Delivered = 2, Unavailable = 3 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        // Local time.
        engine::DateTime fireTime;
        std::optional<engine::TimeSpan> repeatInterval;
    };

    virtual ~LocalNotificationService() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    // The notification's id.
    virtual int SendNotification(const Notification& notification, const std::string& channelId) = 0;
    virtual Status CheckScheduledNotificationStatus(int id) = 0;
    // Every scheduled notification and every one still shown.
    virtual void CancelAllNotifications() = 0;

    // The application went to the background or came back. A phone's service has no use for it.
    virtual void SetInBackground(bool background) { (void)background; }
    // Once a frame (a service that keeps its own schedule looks at the clock).
    virtual void Update() {}
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::LocalNotificationService::Status, Unknown, Scheduled, Delivered, Unavailable)
