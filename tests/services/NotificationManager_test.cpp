// The local notifications scheduled at each pause: what, when, and that one set stands.
#include "economy/ProgressionTestSupport.h"

#include "app/AppInitialization.h"
#include "economy/DeviceTimeManager.h"
#include "engine/platform/RecordingNotificationDisplay.h"
#include "foundation/DateTimeExtensions.h"
#include "foundation/NumberUtil.h"
#include "data/localization/LocalizationManager.h"
#include "services/DesktopLocalNotificationService.h"
#include "support/BuildPaths.h"
#include "support/ScopedEnv.h"
#include "services/NotificationManager.h"
#include "services/ServiceSdks.h"
#include "world/ExplorationData.h"
#include "world/PlyfoldExplorationManager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

using plyfold::DesktopNotificationSchedule;
using plyfold::NotificationManager;
using plyfold::NumberUtil;

namespace {

// The process's time zone for the test's lifetime.
class TimeZone {
public:
    // The variable is set in the initialiser and tzset runs afterwards, because the C library
    // takes over a changed TZ only when it reads it again.
    explicit TimeZone(const char* zone) : zone_("TZ", zone) { tzset(); }

private:
    // Declared first, so it runs after the variable is put back.
    struct Reread {
        ~Reread() { tzset(); }
    } reread_;
    testing_support::ScopedEnv zone_;
};

// The durations lie on either side of one hour: 3540 seconds is 59 minutes, 7200 is two hours.
constexpr const char* kOptions = R"(
  {"name":"short","id":"short","duration":3540},
  {"name":"long","id":"long","duration":7200})";

// The tests send real pauses through the engine and then read the schedule of a desktop service
// that lives in the test's own folder. The service is installed globally, so SetUp and TearDown
// must stay matched.
class Notifications : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Table("ExplorationOptionConfig", kOptions);
        // The notifications' own texts, in English.
        const auto from = std::filesystem::path(testing_support::BuildPaths::ContentDir()) / "Localization";
        std::filesystem::create_directories(content.path() / "Localization" / "en");
        for (const char* file : {"LocalizationSettings.json", "en/Notifications.json"})
            std::filesystem::copy_file(from / file, content.path() / "Localization" / file);
        // The localization manager is reset only after the files are in place, so that the next
        // instance finds these texts and not those of an earlier test.
        plyfold::LocalizationManager::ResetInstanceForTests();
        service = std::make_shared<plyfold::DesktopLocalNotificationService>(dir.path() / "notifications.json",
                                                                             display);
        plyfold::ServiceSdks::SetNotifications(service);
        // Pauses schedule nothing while this flag is down, so it is raised for every test here and
        // one test lowers it again.
        plyfold::AppInitialization::GameInitialized = true;
    }
    void TearDown() override {
        plyfold::AppInitialization::GameInitialized = false;
        // The global slot is emptied so that the next test does not inherit a service whose folder
        // is gone.
        plyfold::ServiceSdks::SetNotifications(nullptr);
        ProgressionTest::TearDown();
        plyfold::LocalizationManager::ResetInstanceForTests();
    }
    // Several tests call this as a bare statement before a pause: the manager has to be there when
    // the pause is sent.
    NotificationManager& manager() { return *NotificationManager::Instance(); }
    // The resume follows at once, so the next call is a fresh pause again. What the tests read
    // afterwards is the schedule as it stands after the resume.
    void Pause() {
        engine().SendApplicationPause(true);
        engine().SendApplicationPause(false);
    }
    // The wall clock at that local time of the manual clock's first day (2026-01-01).
    void SetLocalTime(int hour) {
        const engine::DateTime local = engine::DateTime::Now();
        const engine::DateTime wanted(2026, 1, 1, hour, 0, 0);
        // Both times are compared as plain clock readings, without their kind, and the shift may
        // be negative. For example, 17:00 in UTC reads 02:00 on the next day in JST-9, and going
        // back to 15:00 on the first day moves the clock by -39600 seconds. The time zone must be
        // set before this is called.
        clock().AdjustWallClock((wanted - engine::DateTime::SpecifyKind(local, engine::DateTimeKind::Unspecified))
                                    .TotalSeconds());
    }
    // The scheduled notifications whose title is the text of that key (an empty key: no title).
    std::vector<DesktopNotificationSchedule::Entry> Titled(const std::string& key) {
        // An empty key is not looked up; it stands for an empty title, which is how the come-back
        // reminder is found.
        const std::string title = key.empty() ? std::string() : Text(key);
        std::vector<DesktopNotificationSchedule::Entry> found;
        for (const auto& entry : service->schedule().scheduled)
            if (entry.title == title) found.push_back(entry);
        return found;
    }
    static std::string Text(const std::string& key) { return plyfold::LocalizationManager::Localize(key); }
    static double SecondsFromNow(const DesktopNotificationSchedule::Entry& entry) {
        // Both sides are taken to UTC first, so the result does not depend on the time zone a test
        // has set.
        return (engine::DateTime::Parse(entry.fireTime).ToUniversalTime() - engine::DateTime::UtcNow()).TotalSeconds();
    }
    // Puts a running exploration into the save, started the given number of minutes ago. Its end
    // follows from the duration of the option in the table. Using the same area again replaces the
    // record.
    void Explore(const std::string& area, const std::string& option, double minutesAgo) {
        auto record = std::make_shared<plyfold::ExplorationData>();
        record->id = area;
        record->state = plyfold::ExplorationState::Exploring;
        record->optionId = option;
        const double now = plyfold::DeviceTimeManager::CurrentDeviceTimeInSecond();
        record->startTime = plyfold::DateTimeExtensions::ToDateTime(now - minutesAgo * 60);
        save().explorationData.explorationData.Set(area, record);
    }

    std::shared_ptr<engine::RecordingNotificationDisplay> display = std::make_shared<engine::RecordingNotificationDisplay>();
    std::shared_ptr<plyfold::DesktopLocalNotificationService> service;
};

}  // namespace

TEST_F(Notifications, TheDailyChestComesAtFourInTheAfternoonLocalTimeTodayOrTomorrow) {
    manager();
    // The signs in these zone names follow POSIX, where a minus lies east of UTC. JST-9 is nine
    // hours ahead, so 16:00 there is 07:00 UTC; XST+5 is five hours behind, so 16:00 is 21:00 UTC.
    // A pause at 15:00 still has today's chest ahead, one at 17:00 gets tomorrow's.
    struct Case {
        const char* zone;
        int pauseHour;
        const char* fireUtc;
    } cases[] = {
        {"UTC0", 15, "2026-01-01T16:00:00.0000000Z"},
        {"UTC0", 17, "2026-01-02T16:00:00.0000000Z"},
        {"JST-9", 15, "2026-01-01T07:00:00.0000000Z"},
        {"XST+5", 17, "2026-01-02T21:00:00.0000000Z"},
    };
    for (const Case& c : cases) {
        // The zone is set before the clock is moved, since the pause hour is meant in that zone,
        // and it is put back at the end of each round.
        TimeZone zone(c.zone);
        SetLocalTime(c.pauseHour);
        Pause();
        auto daily = Titled("notification_daily_chest_title");
        // Exactly one in every round also shows that the set from the round before was replaced.
        ASSERT_EQ(daily.size(), 1u) << c.zone << " " << c.pauseHour;
        EXPECT_EQ(daily[0].fireTime, c.fireUtc) << c.zone << " " << c.pauseHour;
        EXPECT_EQ(daily[0].repeatSeconds, 86400) << "then every day";
        EXPECT_EQ(daily[0].channelId, "notification_channel_common");
        EXPECT_EQ(daily[0].smallIcon, "notification_icon_small");
    }
    EXPECT_TRUE(log.Contains("schedule status: Scheduled fire time "));
}

TEST_F(Notifications, AnExplorationNeedsAnHourLeftAndFiresWhenItEndsInAnyTimeZone) {
    for (const char* zone : {"UTC0", "JST-9", "XST+5"}) {
        TimeZone local(zone);
        Explore("area_short", "short", 0);  // 59 minutes left
        Explore("area_long", "long", 0);    // 2 hours left
        manager();
        Pause();
        auto explorations = Titled("notification_exploration_completed_title");
        // With 59 minutes left the short exploration is passed over, so only the long one remains.
        // The areas are the same in every round, so nothing piles up.
        ASSERT_EQ(explorations.size(), 1u) << zone;
        EXPECT_NEAR(SecondsFromNow(explorations[0]), 7200, 1) << zone;
        // A repeat of zero seconds marks a notification that fires once.
        EXPECT_EQ(explorations[0].repeatSeconds, 0);
    }
}

TEST_F(Notifications, TheOfflineNoticeQuotesWhatTheAbsenceWillEarn) {
    manager();
    // The cap is 7200 seconds of absence. At 10 coins a second an empty store will earn 72000;
    // with 7000 seconds already accrued only 200 are left, worth 2000, which are added to the 500
    // pending. At the cap nothing more is earned and the 300 pending are quoted alone.
    struct Case {
        long coinPerSecond;
        int64_t pending;
        int64_t accruedSeconds;
        std::optional<int64_t> quoted;
    } cases[] = {
        {0, 0, 0, std::nullopt},        // nothing earns: no notice
        {10, 0, 0, 72000},              // nothing uncollected at the pause, a full cap of income ahead
        {10, 500, 7000, 500 + 2000},    // what is uncollected and the 200 s left to the cap
        {0, 500, 0, 500},
        {10, 300, 7200, 300},           // already full
    };
    for (const Case& c : cases) {
        SetRates(c.coinPerSecond, 0, c.coinPerSecond, 0);
        auto& offline = save().offlineRewardData;
        // The save is shared by all the cases, so the rewards of the previous one are removed
        // first.
        offline.rewards.clear();
        // With nothing pending the COIN entry is left out altogether, so these cases also cover a
        // missing key.
        if (c.pending) offline.rewards.Set("COIN", engine::BigInteger(c.pending));
        offline.offlineTime.SetValue(c.accruedSeconds);
        Pause();
        auto notice = Titled("notification_offline_reward_full_title");
        if (!c.quoted) {
            EXPECT_TRUE(notice.empty()) << c.coinPerSecond;
            continue;
        }
        ASSERT_EQ(notice.size(), 1u) << c.coinPerSecond << " " << c.pending;
        EXPECT_EQ(notice[0].text, NumberUtil::ToFriendlyString(engine::BigInteger(*c.quoted)) +
                                      " coins are waiting to be collected.");
        // The calculation is checked directly as well as through the text, because the friendly
        // form of a large number may hide a small difference.
        EXPECT_EQ(NotificationManager::ExpectedOfflineCoins(), engine::BigInteger(*c.quoted));
        // The fire time is the same in every quoted case, even when the cap is nearly or already
        // reached; what was accrued changes only the amount in the text.
        EXPECT_NEAR(SecondsFromNow(notice[0]), 7200, 1) << "the cap, at least an hour";
    }
}

TEST_F(Notifications, TwoPausesLeaveOneSetAndTheComeBackReminderHasNoTitle) {
    manager();
    Pause();
    const size_t first = service->schedule().scheduled.size();
    Pause();
    // The second pause must replace the first set; adding to it would double the count.
    EXPECT_EQ(service->schedule().scheduled.size(), first);
    EXPECT_EQ(Titled("notification_daily_chest_title").size(), 1u);
    auto comeBack = Titled("");
    ASSERT_EQ(comeBack.size(), 1u);
    EXPECT_EQ(comeBack[0].text, Text("notification_remind_come_back_text"));
    EXPECT_NEAR(SecondsFromNow(comeBack[0]), 86400, 1);
    // The channel is registered at each pause, yet the schedule keeps a single entry for its id.
    ASSERT_EQ(service->schedule().channels.size(), 1u);
    EXPECT_EQ(service->schedule().channels[0].id, "notification_channel_common");
}

TEST_F(Notifications, NothingIsScheduledBeforeTheTitleViewOrWithNotificationsOff) {
    manager();
    plyfold::AppInitialization::GameInitialized = false;
    Pause();
    EXPECT_TRUE(service->schedule().scheduled.empty());

    plyfold::AppInitialization::GameInitialized = true;
    Pause();
    const size_t scheduled = service->schedule().scheduled.size();
    // Without this guard the last comparison could pass with zero on both sides.
    ASSERT_GT(scheduled, 0u);
    save().commonSettingData.notificationOn = false;
    // An hour passes before the next pause, so the pause with notifications off comes at a
    // different time from the one that filled the schedule.
    clock().Advance(3600);
    Pause();
    EXPECT_EQ(service->schedule().scheduled.size(), scheduled) << "switched off: nothing scheduled, nothing cancelled";
}

TEST_F(Notifications, AFailureWhileSchedulingIsReportedAndWhatWasSentStays) {
    // Lets the first notification through to the real service and throws on the second. Only that
    // one call fails, so a manager that carried on would get its third and later ones accepted.
    struct Failing : plyfold::DesktopLocalNotificationService {
        using DesktopLocalNotificationService::DesktopLocalNotificationService;
        int sent = 0;
        int SendNotification(const Notification& notification, const std::string& channel) override {
            if (++sent == 2) throw std::runtime_error("notification service gone");
            return DesktopLocalNotificationService::SendNotification(notification, channel);
        }
    };
    // This service has a file of its own and takes the place of the one from SetUp; TearDown
    // clears the slot whichever is installed.
    auto failing = std::make_shared<Failing>(dir.path() / "failing.json", display);
    plyfold::ServiceSdks::SetNotifications(failing);
    manager();
    Pause();
    EXPECT_TRUE(log.Contains("notification service gone", engine::LogLevel::Error));
    ASSERT_EQ(analytics.Count("schedule_notification_error"), 1u);
    // The error report is expected to be the last event recorded, with the text of the exception
    // as its parameter.
    EXPECT_EQ(analytics.Events().back().parameters->at("error"), "notification service gone");
    // One entry means that the first notification was kept and that scheduling ended at the
    // failure.
    EXPECT_EQ(failing->schedule().scheduled.size(), 1u);
}
