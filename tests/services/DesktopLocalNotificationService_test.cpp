// The desktop's own schedule of local notifications: kept in the data folder, shown when their
// time comes while the game is in the background.
#include "services/DesktopLocalNotificationService.h"

#include "engine/platform/RecordingNotificationDisplay.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using plyfold::DesktopLocalNotificationService;
using Status = plyfold::LocalNotificationService::Status;

namespace {

class DesktopNotifications : public testing_support::EngineTest {
protected:
    // Each call builds a new service over the same file and the same display. A second call
    // therefore plays the part of the next run of the game.
    std::unique_ptr<DesktopLocalNotificationService> Make() {
        return std::make_unique<DesktopLocalNotificationService>(dir.path() / "notifications.json", display);
    }
    // The fire time is counted from the wall clock at the moment of the call, so notifications
    // made after a Wait are measured from the later time. A daily one carries a repeat interval of
    // one day.
    static plyfold::LocalNotificationService::Notification In(double seconds, const std::string& title,
                                                              bool daily = false) {
        plyfold::LocalNotificationService::Notification n{title, title + " text", "notification_icon_small",
                                                          engine::DateTime::Now().AddSeconds(seconds), std::nullopt};
        if (daily) n.repeatInterval = engine::TimeSpan::FromDays(1);
        return n;
    }
    // Time passes on the wall clock; the service looks once a frame.
    void Wait(DesktopLocalNotificationService& service, double seconds) {
        // The clock moves first, because Update compares the schedule with the time it finds then.
        // Moving the clock alone would show nothing.
        clock().AdjustWallClock(seconds);
        Frame();
        service.Update();
    }
    // Titles come in the order shown, and a repeated notification appears once for each showing.
    std::vector<std::string> ShownTitles() const {
        std::vector<std::string> titles;
        for (const auto& shown : display->Shown()) titles.push_back(shown.title);
        return titles;
    }

    testing_support::TempDir dir;
    std::shared_ptr<engine::RecordingNotificationDisplay> display = std::make_shared<engine::RecordingNotificationDisplay>();
};

using Titles = std::vector<std::string>;

}  // namespace

TEST_F(DesktopNotifications, InTheBackgroundADueNotificationIsShownAndADailyOneComesBackTomorrow) {
    auto service = Make();
    service->RegisterChannel({"notification_channel_common", "Reminders", "", {}});
    const int once = service->SendNotification(In(60, "once"), "notification_channel_common");
    const int daily = service->SendNotification(In(120, "daily", true), "notification_channel_common");
    EXPECT_EQ(service->CheckScheduledNotificationStatus(once), Status::Scheduled);
    service->SetInBackground(true);
    // At 59 seconds the first notification is still one second short of its time.
    Wait(*service, 59);
    EXPECT_TRUE(ShownTitles().empty());
    // Now 61 seconds have passed: "once" was due at 60, while "daily" waits for 120.
    Wait(*service, 2);
    EXPECT_EQ(ShownTitles(), (Titles{"once"}));
    EXPECT_EQ(service->CheckScheduledNotificationStatus(once), Status::Delivered);
    // At 121 seconds the daily one is due as well. It goes back into the schedule for second 86520
    // instead of counting as delivered.
    Wait(*service, 60);
    EXPECT_EQ(ShownTitles(), (Titles{"once", "daily"}));
    EXPECT_EQ(service->CheckScheduledNotificationStatus(daily), Status::Scheduled) << "it repeats";
    // This brings the total to 86521 seconds, just past the daily one's second time.
    Wait(*service, 86400);
    EXPECT_EQ(ShownTitles(), (Titles{"once", "daily", "daily"}));
    EXPECT_EQ(display->Shown()[0].text, "once text");
    EXPECT_EQ(display->Shown()[0].channelId, "notification_channel_common");
}

TEST_F(DesktopNotifications, InFrontOfThePlayerADueNotificationIsDeliveredWithoutShowing) {
    auto service = Make();
    const int id = service->SendNotification(In(10, "quiet"), "c");
    // SetInBackground was never called here, so the service still takes the player to be in front
    // of the game. The notification is used up, but the display gets nothing.
    Wait(*service, 11);
    EXPECT_TRUE(ShownTitles().empty());
    EXPECT_EQ(service->CheckScheduledNotificationStatus(id), Status::Delivered);
    // An id that was never handed out gives Unknown, which sets it apart from one that was
    // delivered.
    EXPECT_EQ(service->CheckScheduledNotificationStatus(999), Status::Unknown);
}

TEST_F(DesktopNotifications, TheScheduleOutlivesTheRunAndWhatCameDueMeanwhileIsNotShownLate) {
    {
        // The inner block ends the first service before the second is made, so whatever the second
        // one knows must have come from the file.
        auto service = Make();
        service->SendNotification(In(3600, "later"), "c");
        service->SendNotification(In(60, "missed"), "c");
        service->SendNotification(In(60, "every day", true), "c");
    }
    clock().AdjustWallClock(600);  // the game was closed for ten minutes
    auto next = Make();
    // Put in the background on purpose: in front of the player nothing would be shown anyway, and
    // the empty list below would prove nothing.
    next->SetInBackground(true);
    Wait(*next, 1);
    EXPECT_TRUE(ShownTitles().empty());
    std::vector<std::string> kept;
    for (const auto& entry : next->schedule().scheduled) kept.push_back(entry.title);
    // Of the two that came due while closed, the single one is dropped and the daily one stays for
    // its next day. "later" still has most of its hour to go.
    EXPECT_EQ(kept, (Titles{"later", "every day"}));
    // About 87001 seconds have now passed since scheduling, beyond both 3600 for "later" and 86460
    // for the daily one's second time.
    Wait(*next, 86400);
    EXPECT_EQ(ShownTitles(), (Titles{"later", "every day"})) << "the daily one on its next day";

    next->CancelAllNotifications();
    // The cancelled schedule is saved before another service reads the same file, which must then
    // find no entries.
    next->Save();
    EXPECT_TRUE(Make()->schedule().scheduled.empty());
}
