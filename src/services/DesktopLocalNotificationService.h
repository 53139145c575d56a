#pragma once

#include "services/DesktopNotificationSchedule.h"
#include "services/LocalNotificationService.h"

#include <filesystem>
#include <memory>

namespace engine {
class NotificationDisplay;
}  // namespace engine

namespace plyfold {

// The desktop's local notifications. A phone's system keeps the schedule and shows a notification
// at its time even when the game is not running; the desktop has no such service, so the game
// keeps the schedule itself in "notifications.json" in the data folder and, while it runs in the
// background (its window minimised or hidden), shows each notification whose time has come through
// the device's notification display (the desktop's notification service, or a recording one
// headless and in tests). A notification whose time comes while the game is in front of the
// player counts as delivered without being shown; one whose time passed while the game was not
// running is dropped. Repeating ones move on to their next time.
class DesktopLocalNotificationService : public LocalNotificationService {
public:
    static constexpr const char* FileName = "notifications.json";
    static constexpr size_t DeliveredKept = 100;

    // `file` in the data folder unless given (then the file of the data folder current at each
    // use); the display is NotificationDisplay::Default() at each showing unless given.
    explicit DesktopLocalNotificationService(std::filesystem::path file = {},
                                             std::shared_ptr<engine::NotificationDisplay> display = nullptr);
    ~DesktopLocalNotificationService() override;

    void RegisterChannel(const Channel& channel) override;
    int SendNotification(const Notification& notification, const std::string& channelId) override;
    Status CheckScheduledNotificationStatus(int id) override;
    void CancelAllNotifications() override;
    void SetInBackground(bool background) override { background_ = background; }
    void Update() override;

    // The schedule as it stands (what a test or the developer tools look at).
    const DesktopNotificationSchedule& schedule();
    // Writes the schedule now when it changed.
    void Save();

private:
    void Load();
    void Deliver(const DesktopNotificationSchedule::Entry& entry);

    std::filesystem::path file_;
    // Where the schedule in memory was read from and is written to.
    std::filesystem::path loadedFrom_;
    std::shared_ptr<engine::NotificationDisplay> display_;
    DesktopNotificationSchedule schedule_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool background_ = false;
    int64_t lastCheckedSecond_ = 0;
};

}  // namespace plyfold
