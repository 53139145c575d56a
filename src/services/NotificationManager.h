#pragma once

#include "engine/core/BigInteger.h"
#include "engine/core/TimeSpan.h"
#include "foundation/Singleton.h"
#include "services/LocalNotificationService.h"

#include <string>

namespace plyfold {

// Schedules the game's local notifications each time the application goes to the background: a
// daily chest reminder at 16:00, one notice per running exploration that has at least an hour
// left, an offline-earnings-full notice and a come-back reminder a day later. Every pause first
// cancels what was scheduled before, so one set always reflects the latest state. Nothing calls
// it: the engine's pause hook drives it, and the settings page only switches the saved flag.
//
// The offline-earnings notice: the islands earn while the game is away, so the notice is decided
// by what the absence will earn by the time it fires (the uncollected coins plus the coin income
// until the offline cap is reached), not by what happens to be uncollected at the pause, which is
// usually nothing; it is scheduled when that amount is above 0 and quotes it.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr const char* ChannelId = "notification_channel_common";
    static constexpr const char* SmallIcon = "notification_icon_small";
    static constexpr double DailyChestSecondsAfterMidnight = 57600;
    static constexpr double ComeBackSeconds = 86400;
    static constexpr double MinimumOfflineNoticeSeconds = 3600;
    static constexpr double MinimumExplorationMinutes = 60;

    // The saved setting; true without a save.
    bool notificationOn() const;

    void ScheduleNotifications();
    void RemoveAlllNotifications();
    void CreateNotificationChannel(std::string channelId, std::string name, std::string description,
                                   LocalNotificationService::Importance importance);
    void ScheduleDailyNotification(double secondsAfterMidnight, const std::string& title, const std::string& subtitle,
                                   const std::string& text, const std::string& channelId);
    void ScheduleNotification(engine::TimeSpan delay, const std::string& title, const std::string& subtitle,
                              const std::string& text, const std::string& channelId);
    void ScheduleNotification(double delaySeconds, const std::string& title, const std::string& subtitle,
                              const std::string& text, const std::string& channelId);
    // The pause handling as if the application had just been paused.
    void Test() { OnApplicationPause(true); }

    // The coins the offline earnings will hold once they are full: the uncollected ones plus the
    // income of the seconds left to the cap.
    static engine::BigInteger ExpectedOfflineCoins();
    // The offline-earnings notice's delay: the cap, at least an hour.
    static double OfflineNoticeDelaySeconds();

protected:
    void OnApplicationPause(bool paused) override;
    void Update() override;

private:
    void Send(const LocalNotificationService::Notification& notification, const std::string& channelId);
};

}  // namespace plyfold
