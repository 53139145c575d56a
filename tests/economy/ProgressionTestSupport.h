#pragma once

// Shared pieces of the progression tests (offline and power-up rewards, quests, achievements,
// event missions): a headless engine on the manual clock with a fresh save over a fresh data
// folder, content tables of the test's own, income rates set by hand, and absences reported as
// game time reports them.

#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/FrameStats.h"
#include "economy/GameTimeManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/StatisticsManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/UnlockConditionQuery.h"
#include "engine/core/BigInteger.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "services/SorrelUtils.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace plyfold {
// Readable amounts in failure messages.
inline void PrintTo(const Currency& currency, std::ostream* os) {
    *os << (currency.type.empty() ? "(no key)" : currency.type) << " " << currency.value.ToString();
}
}  // namespace plyfold

namespace progression_test {

// The four income rates, set by the test as the generators would make them.
class FixedRates : public plyfold::StatisticsManager {
public:
    engine::BigInteger coin, heart, coinExcludingEffects, heartExcludingEffects;
    engine::BigInteger coinPerSecond() const override { return coin; }
    engine::BigInteger heartPerSecond() const override { return heart; }
    engine::BigInteger coinPerSecondExcludingEffects() const override { return coinExcludingEffects; }
    engine::BigInteger heartPerSecondExcludingEffects() const override { return heartExcludingEffects; }
};

inline constexpr const char* kCurrencies = R"(
  {"name":"COIN","id":"COIN","type":0,"prefix":"COIN"},
  {"name":"HEART","id":"HEART","type":0,"prefix":"HEART"},
  {"name":"GEM","id":"GEM","type":0,"prefix":"GEM"},
  {"name":"ADCOUPON","id":"ADCOUPON","type":0,"prefix":"ADCOUPON"})";

// The shipped tuning values that matter here: a two-hour cap, one minute of minimum absence, no
// factor on the offline income and an advert boost of 2.
inline constexpr const char* kFormula = R"(
  {"name":"default","id":"default","startCoin":"0","baseNormalAnimalCost":"100",
   "baseMaxOfflineRewardTime":7200,"minOfflineRewardTime":60,
   "offlineRewardMultiplier":1.0,"offlineRewardAdBoostMultiplier":2.0})";

inline constexpr const char* kRewards = R"(
  {"name":"coin_100","id":"coin_100","type":"Currency","metadataString":"COIN","quantity":"100"},
  {"name":"coin_250","id":"coin_250","type":"Currency","metadataString":"COIN","quantity":"250"},
  {"name":"gem_5","id":"gem_5","type":"Currency","metadataString":"GEM","quantity":"5"},
  {"name":"gem_20","id":"gem_20","type":"Currency","metadataString":"GEM","quantity":"20"})";

// A box that can be collected at any time: the counted condition type RewardBoxCount counts its
// collections.
inline constexpr const char* kAnytimeBox = R"(
  {"name":"anytimeBox","id":"anytimeBox","interval":-1,"currencyType":"COIN","multiplier":0,"powerupType":"Box"})";

// A headless engine with a fresh save manager over a fresh data folder and the tables above;
// tests add the tables of their feature with Table() before they first reach a manager.
class ProgressionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Platform::SetPersistentDataPath(dir.path());
        plyfold::GameSaveManager::ResetInstanceForTests();
        Table("CurrencyConfig", kCurrencies);
        Table("GameFormulaConfig", kFormula);
        Table("VirtualItemConfig", kRewards);
        rates = engine::GameObject::Create("rates")->AddComponent<FixedRates>();
        for (const char* empty :
             {"UnlockConditionConfig", "PowerupRewardConfig", "QuestConfig", "AchievementConfig",
              "EventMissionConfig", "PlyfoldAnimalConfig", "HabitatConfig"})
            Table(empty, "");
    }
    void TearDown() override {
        // The scene's managers go with the engine; the plain services after them.
        EngineTest::TearDown();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
    }

    // Replaces a table with the given records (the inside of its "data" array). The tables load
    // again on their next use, so write them before any manager keeps a record.
    void Table(const std::string& recordType, const std::string& records) {
        content.WriteTable(recordType, "{\"data\":[" + records + "]}");
        plyfold::GameConfigManager::ResetInstanceForTests();
    }

    static plyfold::GameSave& save() { return *plyfold::GameSaveManager::Instance().gameSave; }
    static plyfold::CurrencyManager& wallet() { return *plyfold::CurrencyManager::Instance(); }
    static engine::BigInteger Balance(const std::string& key) { return wallet().GetCurrency(key)->Value(); }

    // The four income rates of the statistics.
    void SetRates(long coinPerSecond, long heartPerSecond, long coinExcludingEffects, long heartExcludingEffects) {
        rates->coin = coinPerSecond;
        rates->heart = heartPerSecond;
        rates->coinExcludingEffects = coinExcludingEffects;
        rates->heartExcludingEffects = heartExcludingEffects;
    }

    // Whether this build has the evaluating condition engine: the progression features count their
    // goals through it, and the tests of counted goals need it.
    static bool ConditionEngineEvaluates() {
        plyfold::UnlockConditionQuery query;
        query.system = "Default";
        query.type = plyfold::UnlockConditionType::CurrencyCurrentValue;
        query.targetId = "COIN";
        return plyfold::UnlockConditionManager::Instance()->CheckUnlockCondition(query);
    }

    static void CollectBoxes(int count) {
        for (int i = 0; i < count; ++i)
            plyfold::PowerupRewardManager::Instance()->CollectPowerupReward("anytimeBox", false, 1);
    }

    // A fresh save manager over the files as the last save left them, as the next start reads them.
    static plyfold::GameSave& ReloadSave() {
        plyfold::GameSaveManager::ResetInstanceForTests();
        return save();
    }

    // An absence as game time reports it on resume: FrameDelta in milliseconds.
    static void ReportAbsence(int64_t milliseconds) {
        plyfold::GameTimeManager::Instance()->offlineTime.OnNext(plyfold::FrameStats(0, 0, milliseconds));
    }

    FixedRates* rates = nullptr;
    testing_support::TempDir dir{"plyfold-progression"};
    config_test::ContentFolder content;
    plyfold::AnalyticsRecorder analytics;
};

}  // namespace progression_test

// Skips a test of counted or evaluated goals in a build without the condition engine.
#define PROGRESSION_REQUIRE_CONDITION_ENGINE()                                            \
    do {                                                                                  \
        if (!ConditionEngineEvaluates()) GTEST_SKIP() << "needs the unlock-condition engine"; \
    } while (0)
