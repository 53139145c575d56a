// The remote configuration as start-up uses it: fetched from the configured address (a local file
// or an https server), kept in the save, laid over the tuning record once it passes its checks,
// retried while it cannot be fetched.
#include "StartupTestSupport.h"

#include "economy/config/GameFormulaConfig.h"
#include "services/RemoteConfigManager.h"
#include "support/HttpsTestServer.h"

using namespace startup_tests;
using plyfold::RemoteConfigManager;
using plyfold::RemoteConfigService;
using testing_support::HttpsTestServer;

namespace {

// Runs the remote configuration on a manual clock and judges it by its traces: log lines, the
// formula record, the save and the analytics counts. A test writes a configuration file or points
// the service at a local https server with Serve, then starts a fetch and lets the clock run until
// the answer shows. FetchOnce and RetryWaits find fetches and answers by the text of log lines, so
// rewording those messages breaks the tests. SetUp hooks a sink into the log to stamp lines with
// real time, and TearDown takes it out again and restores the app version.
class RemoteConfig : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The scene's builder adds nothing, so the tests run without the game's own content.
        engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Game");
        manager = RemoteConfigManager::Instance();
        ASSERT_NE(manager, nullptr);
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. The lock is there because a line may be logged on another thread while the
        // test reads the list.
        sink_ = engine::Log::AddSink([this](const engine::LogEntry& e) {
            std::lock_guard lock(linesLock_);
            lines_.emplace_back(e.message, engine::Time::realtimeSinceStartup());
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        // The version lives in a singleton that outlasts the test. A test that sets an older app
        // would otherwise pass that version on to the next one.
        plyfold::GameVersions::Instance().AppVersion(appVersion_);
        StartupTest::TearDown();
    }
    static plyfold::GameFormulaConfig& formula() {
        return *plyfold::GameConfigManager::Instance().gameFormulaConfig();
    }
    // Fetches once and runs until the answer has been handled. The request runs on a worker
    // thread in real time, so the manual clock may pass many seconds meanwhile.
    bool FetchOnce() {
        // Counted before the fetch starts, so an earlier answer cannot end the wait: with one
        // answer already in the log, the run goes on until there are two. A failed answer counts
        // as well, since it logs the same line; callers check the outcome themselves.
        const size_t answers = log.Count("Config origin:");
        manager->FetchRemoteConfig(0);
        return RunUntil([&] { return log.Count("Config origin:") > answers; }, 600);
    }
    // Address and client belong together. With a plain client in place of the server's own, the
    // same address counts as unreachable, which the test of the next run makes use of.
    void Serve(HttpsTestServer& server) {
        auto& service = RemoteConfigService::Instance();
        service.SetAddress(server.url("/config.json"));
        service.SetHttpClient(server.client());
    }
    // Real times (of the manual clock) of the log lines that contain the text.
    std::vector<double> Times(const std::string& text) {
        std::lock_guard lock(linesLock_);
        std::vector<double> times;
        for (const auto& [message, time] : lines_)
            if (message.find(text) != std::string::npos) times.push_back(time);
        return times;
    }
    // How long each retry waited: from a failure to the next fetch.
    std::vector<double> RetryWaits() {
        // Fetch 0 is the first attempt, so failure i is followed by fetch i + 1. With fetches at 0
        // and 1.1 and a failure at 0.1, the wait is 1.0. The last failure is dropped when no fetch
        // has followed it yet: four failures and four fetches give three waits. This holds only
        // while each failure leads to exactly one fetch.
        const std::vector<double> failed = Times("status:Failed");
        const std::vector<double> fetches = Times("[RemoteConfigManager] Fetching the remote configuration");
        std::vector<double> waits;
        for (size_t i = 0; i < failed.size() && i + 1 < fetches.size(); ++i) waits.push_back(fetches[i + 1] - failed[i]);
        return waits;
    }

    RemoteConfigManager* manager = nullptr;

private:
    // Read while the fixture is constructed, before SetUp or a test can change it.
    std::string appVersion_ = plyfold::GameVersions::Instance().AppVersion();
    int sink_ = 0;
    std::mutex linesLock_;
    std::vector<std::pair<std::string, double>> lines_;
};

// Failing answers are built here too, so a 503 with the body "busy" still carries the JSON content
// type.
HttpsTestServer::Answer Json(const std::string& body, int status = 200) {
    HttpsTestServer::Answer answer;
    answer.status = status;
    answer.body = body;
    answer.headers = {{"Content-Type", "application/json"}};
    return answer;
}

}  // namespace

TEST_F(RemoteConfig, AFetchedConfigurationIsKeptInTheSaveAndOverridesTheTuningRecord) {
    // One formula field, one string for GetRemoteString and one unknown key. The unknown key does
    // not get the configuration refused.
    const std::string json = R"({"autoCollectTime": 3.5, "tosVersion": "5", "notAField": 1})";
    WriteRemoteConfig(json);
    float before = formula().baseDoubleHeartChance;
    ASSERT_TRUE(FetchOnce());
    EXPECT_TRUE(manager->RemoteConfigFetched());
    EXPECT_TRUE(manager->IsRemoteConfigFetched());
    EXPECT_FLOAT_EQ(formula().autoCollectTime, 3.5f);
    EXPECT_FLOAT_EQ(formula().baseDoubleHeartChance, before) << "fields the configuration does not name keep their value";
    // Compared as text: the save holds the fetched document character for character, unknown key
    // included, not a rewritten form of it.
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.remoteConfigJson, json);
    EXPECT_EQ(RemoteConfigManager::GetRemoteString("tosVersion"), "5");
    EXPECT_EQ(RemoteConfigManager::GetRemoteString("notAField"), "") << "only strings are read as strings";
    EXPECT_EQ(analytics.Count("Fetch Remote Config success"), 1u);
    EXPECT_TRUE(log.Contains("Config origin: Remote status:Success"));
}

TEST_F(RemoteConfig, AConfigurationThatFailsItsChecksIsRefusedWholeAndTheLastGoodOneStays) {
    const std::string good = R"({"autoCollectTime": 2.5, "offlineRewardMultiplier": 1.5, "tosVersion": "3"})";
    WriteRemoteConfig(good);
    ASSERT_TRUE(FetchOnce());
    // A copy, not a reference, because formula() returns the live record that the fetches below
    // could change.
    const plyfold::GameFormulaConfig kept = formula();
    // Shows that the good configuration really was applied. Otherwise "unchanged" below could also
    // mean that nothing is ever applied.
    ASSERT_FLOAT_EQ(kept.autoCollectTime, 2.5f);
    // Each case pairs a configuration with the field the error line must name. The first two set a
    // valid value beside the bad one: tosVersion must stay "3" and autoCollectTime 2.5, which
    // shows that nothing is taken from a refused document. The others cover zero, negative, empty
    // and too large values, wrong types and a type name inside the data.
    struct Case {
        std::string json;
        std::string field;
    } cases[] = {
        {R"({"tosVersion": "4", "baseHeartIncomeInterval": 0})", "baseHeartIncomeInterval"},
        {R"({"baseHeartIncomeInterval": 1e9, "autoCollectTime": 9})", "baseHeartIncomeInterval"},
        {R"({"offlineRewardMultiplier": 0})", "offlineRewardMultiplier"},
        {R"({"offlineRewardAdBoostMultiplier": -2})", "offlineRewardAdBoostMultiplier"},
        {R"({"gachaAnimalUpgradeCost": []})", "gachaAnimalUpgradeCost"},
        {R"({"baseDoubleHeartChance": 1.5})", "baseDoubleHeartChance"},
        {R"({"minOfflineRewardTime": 99999})", "minOfflineRewardTime"},
        {R"({"researchMaxTier": "many"})", "researchMaxTier"},
        {R"({"baseNormalAnimalCost": "-5"})", "baseNormalAnimalCost"},
        {R"({"parameters": {"$type": "Plyfold.Data.CoinReward, Assembly-CSharp"}})", "$type"},
        {R"({"appVersion": 1.2})", "appVersion"},
    };
    for (const Case& c : cases) {
        // Without this, the error line of the previous case would satisfy the checks of the next
        // one.
        log.Clear();
        WriteRemoteConfig(c.json);
        ASSERT_TRUE(FetchOnce()) << c.json;
        EXPECT_TRUE(log.Contains("The remote configuration is refused", engine::LogLevel::Error)) << c.json;
        EXPECT_TRUE(log.Contains(c.field, engine::LogLevel::Error)) << c.json;
        EXPECT_TRUE(engine::json::FieldsEqual(formula(), kept)) << c.json;
        EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.remoteConfigJson, good) << c.json;
        EXPECT_EQ(RemoteConfigManager::GetRemoteString("tosVersion"), "3") << c.json;
        // The good configuration names no minimum version, so the app must stay allowed, also
        // after the refused appVersion that is a number and not a string.
        EXPECT_TRUE(manager->CheckAppVersion()) << c.json;
    }
    // A valid configuration is still taken after a row of refusals, so a refusal leaves no lasting
    // block.
    WriteRemoteConfig(R"({"baseHeartIncomeInterval": 4})");
    ASSERT_TRUE(FetchOnce());
    EXPECT_FLOAT_EQ(formula().baseHeartIncomeInterval, 4.0f);
}

TEST_F(RemoteConfig, AFetchWaitsItsDelayInRealTime) {
    WriteRemoteConfig(R"({"tosVersion": "1"})");
    engine::Time::set_timeScale(0);  // game time stands still; the delay runs on real time
    manager->FetchRemoteConfig(2);
    // Thirty frames of 1/30 s make one second, half of the delay of two.
    Frames(30, 1.0 / 30);
    EXPECT_FALSE(manager->RemoteConfigFetched());
    ASSERT_TRUE(RunUntil([&] { return manager->RemoteConfigFetched(); }, 2));
    // The time scale is global and would stay at zero for whatever runs next.
    engine::Time::set_timeScale(1);
}

TEST_F(RemoteConfig, AnHttpsServerIsAskedWithTheEnvironmentAndRetriedAfterOneTwoFourThenFiveSeconds) {
    // Atomic because the handler may run on a thread other than the test's. The decrement yields
    // the old value, so 5, 4, 3, 2 and 1 are answered with 503 and the sixth request gets the
    // configuration.
    std::atomic<int> failuresLeft{5};
    HttpsTestServer server([&](const HttpsTestServer::Request&) {
        if (failuresLeft-- > 0) return Json("busy", 503);
        return Json(R"({"tosVersion": "9", "autoCollectTime": 7})");
    });
    Serve(server);
    manager->FetchRemoteConfig(0);
    ASSERT_TRUE(RunUntil([&] { return manager->RemoteConfigFetched(); }, 120, 0.05));

    EXPECT_EQ(Times("status:Failed").size(), 5u);
    const std::vector<double> waits = RetryWaits();
    ASSERT_EQ(waits.size(), 5u);
    // The wait doubles from one second and stops at five: after 4 comes 5, not 8, and it stays
    // there. The tolerance lies just above the step of 0.05 given to RunUntil.
    const double expected[] = {1, 2, 4, 5, 5};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(waits[i], expected[i], 0.06) << "retry " << i;
    // Five failures in a row make one report, not five.
    EXPECT_EQ(analytics.Count("Fetch Remote Config fail"), 1u);
    EXPECT_EQ(analytics.Count("Fetch Remote Config success"), 1u);
    EXPECT_EQ(RemoteConfigManager::GetRemoteString("tosVersion"), "9");
    EXPECT_FLOAT_EQ(formula().autoCollectTime, 7.0f);
    auto requests = server.requests();
    // Five failed requests and the one that succeeded; nothing more is asked after the success.
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[0].path, "/config.json");
    EXPECT_EQ(requests[0].Header("X-Environment-Id"), RemoteConfigManager::DebugEnvironmentId);
}

TEST_F(RemoteConfig, AnUnreadableConfigurationIsRetriedWithGrowingDelaysAndReportedOnce) {
    // A file that is there but cannot be parsed counts as a failed fetch and goes through the same
    // retries as a server error.
    WriteRemoteConfig("{ not json");
    manager->FetchRemoteConfig(0);
    // The run ends at the fourth failure, before the retry after it, so only three waits are
    // certain.
    ASSERT_TRUE(RunUntil([&] { return log.Count("status:Failed") >= 4; }, 120, 0.05));
    const std::vector<double> waits = RetryWaits();
    ASSERT_GE(waits.size(), 3u);
    const double expected[] = {1, 2, 4};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(waits[i], expected[i], 0.06) << "retry " << i;
    EXPECT_EQ(analytics.Count("Fetch Remote Config fail"), 1u);
    // Fixed: the next fetch succeeds and is applied.
    WriteRemoteConfig(R"({"tosVersion": "9"})");
    // No fetch is started here: the retry already pending picks up the new file.
    ASSERT_TRUE(RunUntil([&] { return manager->RemoteConfigFetched(); }, 120, 0.05));
    EXPECT_EQ(RemoteConfigManager::GetRemoteString("tosVersion"), "9");
    EXPECT_EQ(analytics.Count("Fetch Remote Config fail"), 1u);
}

TEST_F(RemoteConfig, TheMinimumVersionOfTheServerBlocksOlderApps) {
    HttpsTestServer server([](const HttpsTestServer::Request&) { return Json(R"({"appVersion": "1.2"})"); });
    Serve(server);
    ASSERT_TRUE(FetchOnce());
    // The minimum is fetched once and only the app's version changes. A missing part counts as
    // zero, so 1.2 and 1.2.0 both meet 1.2. Parts compare as numbers: 1.10 is newer than 1.2
    // because 10 is more than 2, though as text it would sort before it.
    struct Case {
        const char* app;
        bool allowed;
    } cases[] = {{"1.1.9", false}, {"1.2.0", true}, {"1.2", true}, {"1.10", true}, {"0.9.9", false}};
    for (const Case& c : cases) {
        plyfold::GameVersions::Instance().AppVersion(c.app);
        EXPECT_EQ(manager->CheckAppVersion(), c.allowed) << c.app;
    }
    // One report for each blocked version, 1.1.9 and 0.9.9; the allowed ones add none.
    EXPECT_EQ(analytics.Count("Remote Config: < min game version"), 2u);
}

TEST_F(RemoteConfig, TheMinimumVersionComparesDottedNumbers) {
    // The minimums are built from the running app's own version, so the cases need no change when
    // it moves on. If it were 1.4, then 1.4.0 would be equal and allowed, and 1.4.1 would be newer
    // and block.
    const std::string app = plyfold::GameVersions::Instance().AppVersion();
    struct Case {
        std::string minimum;
        bool allowed;
    };
    const Case cases[] = {{app, true},   {app + ".0", true}, {app + ".1", false},
                          {"0.9", true}, {"999.0", false},   {"", true}};
    for (const Case& c : cases) {
        WriteRemoteConfig("{\"appVersion\": \"" + c.minimum + "\"}");
        // Asks the service directly, past the manager. The check follows at once with no frames
        // run, so the configuration must be in place when the call returns.
        RemoteConfigService::Instance().FetchConfigsNow();
        EXPECT_EQ(manager->CheckAppVersion(), c.allowed) << c.minimum << " against " << app;
    }
}

TEST_F(RemoteConfig, WithoutAConfigurationNothingIsOverriddenAndNoVersionIsTooOld) {
    // No file was written, and that still counts as an answer and not as a failure to retry.
    ASSERT_TRUE(FetchOnce());
    EXPECT_TRUE(manager->RemoteConfigFetched()) << "no file: nothing is published";
    EXPECT_TRUE(manager->CheckAppVersion());
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.remoteConfigJson, "");

    // A build without a remote-configuration address fetches nothing and nothing answers.
    RemoteConfigService::Instance().SetAddress("");
    manager->FetchRemoteConfig(0);
    RunFor(2);
    // The one line comes from the first fetch; the second adds none.
    EXPECT_EQ(log.Count("Config origin:"), 1u);
    EXPECT_TRUE(log.Contains("No remote configuration address: nothing is fetched."));
    EXPECT_TRUE(manager->CheckAppVersion());
}

TEST_F(RemoteConfig, TheLastConfigurationIsCurrentInTheNextRunUntilAFetchAnswers) {
    HttpsTestServer server([](const HttpsTestServer::Request&) { return Json(R"({"tosVersion": "12"})"); });
    Serve(server);
    ASSERT_TRUE(FetchOnce());
    // Drops the service with its address and client while the save stays, so the "12" read below
    // can only come from the save.
    RemoteConfigService::ResetInstanceForTests();  // a new run
    auto& next = RemoteConfigService::Instance();
    EXPECT_EQ(RemoteConfigManager::GetRemoteString("tosVersion"), "12");
    next.SetAddress(server.url("/config.json"));
    // The server is unreachable now: the answer says where the configuration came from.
    next.SetHttpClient(std::make_shared<engine::CurlHttpClient>());
    // Succeeds although the request fails, because FetchOnce waits for any answer.
    ASSERT_TRUE(FetchOnce());
    EXPECT_TRUE(log.Contains("Config origin: Cached status:Failed"));
    EXPECT_EQ(RemoteConfigManager::GetRemoteString("tosVersion"), "12");
    // The failed fetch would go on being retried, so the retries are stopped before the test ends.
    manager->StopFetchingRemoteConfig();
}

TEST_F(RemoteConfig, WithoutAutomaticRetriesAFailureWaitsForThePlayer) {
    HttpsTestServer server([](const HttpsTestServer::Request&) { return Json("", 500); });
    Serve(server);
    // Has to be off before the fetch, since the failure is what would schedule a retry.
    manager->autoRetry = false;
    ASSERT_TRUE(FetchOnce());
    // Longer than the longest retry wait of five seconds, so a retry would have shown by now.
    RunFor(12);
    EXPECT_EQ(server.requests().size(), 1u) << "no retry by itself";
    // The message's button fetches again.
    ASSERT_TRUE(FetchOnce());
    EXPECT_EQ(server.requests().size(), 2u);
}
