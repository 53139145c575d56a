// The outside services as the real start-up wires them: the analytics services start once the
// terms are accepted and hear the start-up's events; a pause schedules the notifications.
#include "StartupTestSupport.h"

#include "engine/platform/RecordingNotificationDisplay.h"
#include "services/DesktopLocalNotificationService.h"
#include "services/NembusDispatcher.h"
#include "services/PrivacyAPI.h"
#include "services/ServiceSdks.h"
#include "support/RecordingServiceSdks.h"

using namespace startup_tests;
using plyfold::AppInitialization;

namespace {

class OutsideServices : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        plyfold::NembusDispatcher::DiscardWaitingForTests();
        plyfold::PrivacyAPI::Reload();
        // The test keeps its own shared pointer, so it can read the schedule that the game fills
        // through ServiceSdks.
        notifications = std::make_shared<plyfold::DesktopLocalNotificationService>(
            dataFolder() / plyfold::DesktopLocalNotificationService::FileName,
            std::make_shared<engine::RecordingNotificationDisplay>());
        plyfold::ServiceSdks::SetNotifications(notifications);
    }
    void TearDown() override {
        // Withdrawn before the base tears down, so nothing that runs during that teardown finds
        // this test's service.
        plyfold::ServiceSdks::SetNotifications(nullptr);
        StartupTest::TearDown();
        plyfold::NembusDispatcher::DiscardWaitingForTests();
        plyfold::PrivacyAPI::Reload();
    }
    std::vector<std::string> Names(const std::vector<testing_support::RecordingEventAnalyticsSdk::Event>& events) {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    // Members are built before SetUp runs, so the recorders exist before a test can call
    // StartGame.
    testing_support::RecordingServiceSdks sdks;
    std::shared_ptr<plyfold::DesktopLocalNotificationService> notifications;
};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST_F(OutsideServices, TheAnalyticsServicesStartAfterTheTermsAndHearTheStartUp) {
    // Cleared by hand, so that the true checked below can only come from this start.
    sdks.social->initialized = false;
    StartGame();
    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }));
    RunFor(0.5);
    EXPECT_TRUE(sdks.eventAnalytics->started) << "the first scene's event-analytics component";
    EXPECT_TRUE(sdks.social->initialized) << "the social service starts once the terms are accepted";
    const auto sent = Names(sdks.eventAnalytics->events);
    EXPECT_TRUE(Contains(sent, "Game initialization started"));
    EXPECT_TRUE(Contains(sent, "Game initialization finished"));
    std::vector<std::string> app;
    for (const auto& e : sdks.appAnalytics->events) app.push_back(e.name);
    // The app-analytics copy of a name has underscores for spaces: "Game initialization finished"
    // arrives as "Game_initialization_finished".
    EXPECT_TRUE(Contains(app, "Game_initialization_finished"));
    EXPECT_FALSE(Contains(app, "Game_initialization_started")) << "before the terms the app-analytics copy is dropped";
}

TEST_F(OutsideServices, APauseAfterTheTitleViewSchedulesTheNotificationsAndOneBeforeItDoesNot) {
    StartGame();
    RunFor(0.2);
    // If start-up were already over after 0.2 s, the empty schedule would say nothing about an
    // early pause, so the test stops here.
    ASSERT_FALSE(AppInitialization::GameInitialized);
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    EXPECT_TRUE(notifications->schedule().scheduled.empty());

    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }));
    // No frame runs between this pause and the reads below, so the schedule must be filled within
    // the call. The file is looked for only after a frame.
    engine().SendApplicationPause(true);
    std::vector<std::string> texts;
    for (const auto& entry : notifications->schedule().scheduled) texts.push_back(entry.text);
    EXPECT_TRUE(Contains(texts, "A new chest is waiting on your islands. Come and open it!")) << "localised";
    EXPECT_TRUE(Contains(texts, "Your paper animals miss you. Come back and see how they are doing!"));
    EXPECT_TRUE(log.Contains("schedule status: Scheduled fire time"));
    Frame();
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / plyfold::DesktopLocalNotificationService::FileName));
}
