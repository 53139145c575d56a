// The desktop remote configuration as start-up uses it: read from the data folder, kept in the save,
// laid over the tuning record, retried while it cannot be read.
#include "StartupTestSupport.h"

#include "services/RemoteConfigManager.h"

using namespace startup_tests;
using plyfold::RemoteConfigManager;

namespace {

class RemoteConfig : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Game");
        manager = RemoteConfigManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    RemoteConfigManager* manager = nullptr;
};

}  // namespace

TEST_F(RemoteConfig, AFetchedConfigurationIsKeptInTheSaveAndOverridesTheTuningRecord) {
    const std::string json = R"({"autoCollectTime": 3.5, "tosVersion": "5", "notAField": 1})";
    WriteRemoteConfig(json);
    float before = plyfold::GameConfigManager::Instance().gameFormulaConfig()->baseDoubleHeartChance;
    manager->FetchRemoteConfig(0);
    ASSERT_TRUE(RunUntil([&] { return manager->RemoteConfigFetched(); }, 2));
    auto* formula = plyfold::GameConfigManager::Instance().gameFormulaConfig();
    EXPECT_FLOAT_EQ(formula->autoCollectTime, 3.5f);
    EXPECT_FLOAT_EQ(formula->baseDoubleHeartChance, before)
        << "fields the configuration does not name keep their value";
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.remoteConfigJson, json);
    EXPECT_EQ(RemoteConfigManager::GetRemoteString("tosVersion"), "5");
    EXPECT_EQ(RemoteConfigManager::GetRemoteString("notAField"), "") << "only strings are read as strings";
    EXPECT_EQ(analytics.Count("Fetch Remote Config success"), 1u);
    EXPECT_TRUE(log.Contains("Config origin: Remote status:Success"));
}

TEST_F(RemoteConfig, AZeroHeartIntervalIsRefusedAndTheRestApplied) {
    WriteRemoteConfig(R"({"baseHeartIncomeInterval": 0, "autoCollectTime": 2.5})");
    auto* formula = plyfold::GameConfigManager::Instance().gameFormulaConfig();
    const float before = formula->baseHeartIncomeInterval;
    ASSERT_GT(before, 0.0f);
    manager->FetchRemoteConfig(0);
    ASSERT_TRUE(RunUntil([&] { return manager->RemoteConfigFetched(); }, 2));
    EXPECT_EQ(formula->baseHeartIncomeInterval, before);
    EXPECT_FLOAT_EQ(formula->autoCollectTime, 2.5f);
    EXPECT_TRUE(log.Contains("Remote configuration baseHeartIncomeInterval: interval 0 refused"));

    WriteRemoteConfig(R"({"baseHeartIncomeInterval": 4})");
    manager->FetchRemoteConfig(0);
    EXPECT_TRUE(RunUntil([&] { return formula->baseHeartIncomeInterval == 4.0f; }, 2));
}

TEST_F(RemoteConfig, AFetchWaitsItsDelayInRealTime) {
    WriteRemoteConfig(R"({"tosVersion": "1"})");
    engine::Time::set_timeScale(0);  // game time stands still; the delay runs on real time
    manager->FetchRemoteConfig(2);
    Frames(30, 1.0 / 30);
    EXPECT_FALSE(manager->RemoteConfigFetched());
    ASSERT_TRUE(RunUntil([&] { return manager->RemoteConfigFetched(); }, 2));
    engine::Time::set_timeScale(1);
}

TEST_F(RemoteConfig, AnUnreadableConfigurationIsRetriedWithGrowingDelaysAndReportedOnce) {
    WriteRemoteConfig("{ not json");
    std::vector<double> failures;
    auto sink = engine::Log::AddSink([&](const engine::LogEntry& e) {
        if (e.message.find("status:Failed") != std::string::npos)
            failures.push_back(engine::Time::realtimeSinceStartup());
    });
    manager->FetchRemoteConfig(0);
    ASSERT_TRUE(RunUntil([&] { return failures.size() >= 6; }, 40, 0.05));
    engine::Log::RemoveSink(sink);
    // The retries wait 1, 2, 4, then 5 s each time.
    const double waits[] = {1, 2, 4, 5, 5};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], waits[i], 0.11) << "retry " << i;
    EXPECT_EQ(analytics.Count("Fetch Remote Config fail"), 1u);
    EXPECT_FLOAT_EQ(manager->retryInterval, 5.0f);
    // Fixed: the next fetch succeeds and is applied.
    WriteRemoteConfig(R"({"tosVersion": "9"})");
    ASSERT_TRUE(RunUntil([&] { return manager->RemoteConfigFetched(); }, 10, 0.05));
    EXPECT_EQ(RemoteConfigManager::GetRemoteString("tosVersion"), "9");
    EXPECT_EQ(analytics.Count("Fetch Remote Config fail"), 1u);
}

TEST_F(RemoteConfig, WithoutAConfigurationNothingIsOverriddenAndNoVersionIsTooOld) {
    manager->FetchRemoteConfig(0);
    ASSERT_TRUE(RunUntil([&] { return manager->RemoteConfigFetched(); }, 2));
    EXPECT_TRUE(manager->CheckAppVersion());
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.remoteConfigJson, "");
}

TEST_F(RemoteConfig, TheMinimumVersionComparesDottedNumbers) {
    const std::string app = plyfold::GameVersions::Instance().AppVersion();
    struct Case {
        std::string minimum;
        bool allowed;
    };
    const Case cases[] = {{app, true},   {app + ".0", true}, {app + ".1", false},
                          {"0.9", true}, {"999.0", false},   {"", true}};
    for (const Case& c : cases) {
        WriteRemoteConfig("{\"appVersion\": \"" + c.minimum + "\"}");
        plyfold::RemoteConfigService::Instance().FetchConfigs();
        EXPECT_EQ(manager->CheckAppVersion(), c.allowed) << c.minimum << " against " << app;
    }
}
