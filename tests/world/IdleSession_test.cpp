// A first session of the idle game, headless on the manual clock with the shipped content: a new
// save, the first habitat unlocked, its coins collected and spent on an income upgrade, hearts
// spent on its first evolution, an hour of play, two hours away with the offline earnings claimed
// on return, and the material box's first level. Alongside the game the test keeps its own ledger
// of the session, worked out from the content's values and the rules of the economy (fixed-point
// growth, exact scaling, payouts on the fixed tick, the seeded heart draws, the offline earnings at
// the rates without effects up to the cap), and the game's balances must match it at every step.
#include "app/AppController.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/GameTimeManager.h"
#include "economy/OfflineRewardManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/PowerupRewardManager.h"
#include "economy/StatisticsManager.h"
#include "engine/core/BigInteger.h"
#include "engine/platform/Platform.h"
#include "foundation/RandomGenerator.h"
#include "foundation/RandomUtil.h"
#include "services/SorrelUtils.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/MaterialBox.h"
#include "world/MaterialBoxManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/SimulationController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
inline void PrintTo(const BigInteger& value, std::ostream* os) { *os << value.ToString(); }
}  // namespace engine

namespace {

using engine::BigInteger;

// ---- The rules, worked out here on their own --------------------------------------------------

// a x d exactly, truncated toward zero: d is its 53-bit mantissa times a power of two.
BigInteger ExactScale(const BigInteger& a, double d) {
    int exponent = 0;
    const double fraction = std::frexp(d, &exponent);
    const auto mantissa = static_cast<long long>(std::ldexp(fraction, 53));
    BigInteger product = a * BigInteger(mantissa);
    exponent -= 53;
    if (exponent >= 0) return product * BigInteger::Pow(2, static_cast<unsigned long>(exponent));
    return product / BigInteger::Pow(2, static_cast<unsigned long>(-exponent));
}

// base x factor^level with the factor taken to ten decimal places. Levels are reached one at a
// time in this session, and each step continues from the truncated amount of the level before.
BigInteger Grown(const BigInteger& base, float factor, int level) {
    const BigInteger scale(10000000000LL);
    const auto fixedFactor = BigInteger(static_cast<long long>(static_cast<double>(factor) * 10000000000.0));
    BigInteger amount = base;
    for (int i = 0; i < level; ++i) amount = amount * fixedFactor / scale;
    return amount;
}

// One generator as the ledger follows it: simulated time towards the next payout.
struct GeneratorLedger {
    double interval = 0;
    double time = 0;
    // One step of the fixed tick; true when a payout is made.
    bool Step(double dt) {
        time += dt;
        if (time < interval) return false;
        time -= interval;
        return true;
    }
};

class IdleSession : public testing_support::EngineTest {
protected:
    static constexpr uint64_t kSeed = 20261227;
    // Frames just longer than the 0.2 s tick: exactly one tick each.
    static constexpr double kFrame = 0.200001;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Platform::SetPersistentDataPath(dir.path());
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::RandomUtil::SetSeed(kSeed);
        heartDraws = std::make_unique<plyfold::RandomGenerator>(kSeed);
    }
    void TearDown() override {
        EngineTest::TearDown();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::RandomUtil::SetRandom(nullptr);
    }

    static plyfold::GameSave& save() { return *plyfold::GameSaveManager::Instance().gameSave; }
    static BigInteger Balance(const std::string& key) {
        return plyfold::CurrencyManager::Instance()->GetCurrency(key)->Value();
    }
    static plyfold::PlyfoldHabitatManager& habitats() { return *plyfold::PlyfoldHabitatManager::Instance(); }
    static plyfold::OfflineRewardDataCollection& offlineData() { return save().offlineRewardData; }
    static BigInteger Pending(const std::string& key) {
        const BigInteger* amount = offlineData().rewards.find(key);
        return amount ? *amount : BigInteger();
    }

    // One frame of play: one tick of the game, then the player taps whatever waits; the ledger
    // does the same by the rules.
    void PlayFrame() {
        Frame(kFrame);
        auto coins = habitats().GetHabitatCurrencyGenerator(habitatId);
        if (coins->CurrencyPendingCollectList.Count() > 0) coins->CollectPending();
        if (heart->CurrencyPendingCollectList.Count() > 0) heart->CollectPending(-1);

        const double dt = static_cast<double>(0.2f);
        if (habitatLedger.Step(dt)) expectedCoins += habitatPayout;
        // Tapped every frame, so fewer than ten ever wait and the heart generator never stops.
        if (heartLedger.Step(dt)) {
            const bool doubled = heartDraws->NextDouble() < doubleHeartChance;
            expectedHearts += doubled ? heartPayout * 2 : heartPayout;
        }
    }
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) PlayFrame();
    }
    void ExpectLedger(const char* when) {
        EXPECT_EQ(Balance("COIN"), expectedCoins) << when;
        EXPECT_EQ(Balance("HEART"), expectedHearts) << when;
    }
    // The habitat's payout at its levels, by the content's numbers.
    BigInteger Payout(int incomeLevel, int evolutionLevel) const {
        const plyfold::HabitatConfig& c = *config;
        const float multiplier = c.multipliers()->multiplier.at(static_cast<size_t>(evolutionLevel));
        return ExactScale(Grown(c.baseIncome.Value(), c.incomeExponent, incomeLevel), static_cast<double>(multiplier));
    }

    testing_support::TempDir dir{"plyfold-idle-session"};
    plyfold::AnalyticsRecorder analytics;
    std::unique_ptr<plyfold::RandomGenerator> heartDraws;

    std::string habitatId;
    const plyfold::HabitatConfig* config = nullptr;
    plyfold::HeartCurrencyGenerator* heart = nullptr;
    GeneratorLedger habitatLedger;
    GeneratorLedger heartLedger;
    BigInteger habitatPayout;
    BigInteger heartPayout;
    double doubleHeartChance = 0;
    BigInteger expectedCoins;
    BigInteger expectedHearts;
};

TEST_F(IdleSession, AFirstSessionEarnsWhatTheFormulasGive) {
    // ---- A new save with the shipped content, started as the main scene starts it.
    plyfold::GameSaveManager& saves = plyfold::GameSaveManager::Instance();
    ASSERT_TRUE(save().isNewSave);
    const plyfold::GameFormulaConfig& tuning = *plyfold::GameConfigManager::Instance().gameFormulaConfig();
    saves.InitializeSave();
    expectedCoins = tuning.startCoin.Value();
    ExpectLedger("start coins");

    plyfold::AppController::Instance();
    plyfold::GameTimeManager::Instance()->Initialize();
    plyfold::OfflineRewardManager::Instance()->Initialize();
    habitats().Initialize();
    plyfold::MaterialBoxManager::Instance()->Initialize();
    plyfold::SimulationController::Instance()->Initialize();
    // The cold start reports its absence; a new save was never away and has nothing waiting.
    plyfold::PowerupRewardManager::Instance();
    plyfold::GameTimeManager::Instance()->HandleOfflineTimeElapsed();
    EXPECT_EQ(offlineData().offlineTime.Value(), 0);
    EXPECT_EQ(Pending("COIN"), BigInteger());
    EXPECT_EQ(Pending("HEART"), BigInteger());
    plyfold::PlyfoldHabitatController::Instance()->Initialize();

    // ---- The first habitat: the one with index 1.
    for (const plyfold::HabitatConfig& habitat : plyfold::GameConfigManager::Instance().habitatConfig)
        if (habitat.index == 1) config = &habitat;
    ASSERT_NE(config, nullptr);
    habitatId = config->id;
    std::string unlocked;
    auto added = habitats().habitats().ObserveAdd().Subscribe(
        [&](const engine::rx::DictionaryAddEvent<std::string, std::shared_ptr<plyfold::HabitatCurrencyGeneratorData>>& e) {
            unlocked = e.key;
        });
    plyfold::Currency unlockPrice;
    std::vector<plyfold::VirtualItem> rewards;
    ASSERT_TRUE(habitats().PurchaseNewHabitat(habitatId, rewards, unlockPrice));
    added.Dispose();
    EXPECT_EQ(unlocked, habitatId);
    EXPECT_EQ(unlockPrice.type, config->incomeUpgradeType);
    EXPECT_EQ(unlockPrice.value, config->unlockCost.Value());
    expectedCoins -= config->unlockCost.Value();
    ExpectLedger("after the unlock");

    // ---- The first paper animal brings the world's heart generator.
    plyfold::SimulationController::Instance()->AddHeartGenerator();
    heart = plyfold::SimulationController::Instance()->GetSimulationEntites<plyfold::HeartCurrencyGenerator>().front().get();

    habitatLedger.interval = static_cast<double>(config->interval);
    heartLedger.interval = static_cast<double>(tuning.baseHeartIncomeInterval);
    habitatPayout = Payout(1, 0);
    heartPayout = BigInteger(tuning.baseHeartIncome);
    doubleHeartChance = static_cast<double>(tuning.baseDoubleHeartChance);

    // ---- A minute of coins collected by hand (the start coins may already pay the first income
    // upgrade; the player collects anyway), then more until the upgrade is affordable.
    const BigInteger upgradePrice = Grown(config->baseIncomeUpgradeCost.Value(), config->incomeUpgradeExponent, 1);
    Play(300);
    EXPECT_GT(expectedCoins, tuning.startCoin.Value());
    int frames = 0;
    while (expectedCoins < upgradePrice && frames < 100000) {
        PlayFrame();
        ++frames;
    }
    ExpectLedger("coins collected by hand");
    plyfold::Currency paid;
    ASSERT_TRUE(habitats().UpgradeHabitatIncome(habitatId, 1, paid));
    EXPECT_EQ(paid, plyfold::Currency(config->incomeUpgradeType, upgradePrice));
    expectedCoins -= upgradePrice;
    habitatPayout = Payout(2, 0);
    ExpectLedger("after the income upgrade");
    EXPECT_EQ(analytics.Count("habitat_upgrade"), 1u);

    // ---- Hearts until the first evolution is affordable, then the evolution.
    const BigInteger evolutionPrice = Grown(config->baseMultiplierUpgradeCost.Value(), config->multiplierUpgradeExponent, 0);
    frames = 0;
    while (expectedHearts < evolutionPrice && frames < 100000) {
        PlayFrame();
        ++frames;
    }
    ExpectLedger("hearts collected");
    ASSERT_TRUE(habitats().UpgradeHabitatIncomeMultiplier(habitatId, 1, paid));
    EXPECT_EQ(paid, plyfold::Currency(config->incomeMultiplierUpgradeType, evolutionPrice));
    expectedHearts -= evolutionPrice;
    habitatPayout = Payout(2, 1);
    EXPECT_TRUE(habitats().GetHabitatCurrencyGenerator(habitatId)->AutoCollect());
    ExpectLedger("after the evolution");

    // ---- One hour of play: 18000 ticks, every payout credited at once.
    const BigInteger coinsBeforeTheHour = expectedCoins;
    Play(18000);
    ExpectLedger("after an hour of play");
    EXPECT_GT(expectedCoins, coinsBeforeTheHour);

    // The rates the HUD and the offline earnings read.
    const BigInteger coinRate =
        BigInteger::Max(1, ExactScale(habitatPayout, 1.0 / static_cast<double>(config->interval)));
    const BigInteger heartRate =
        BigInteger::Max(1, ExactScale(heartPayout, 1.0 / static_cast<double>(tuning.baseHeartIncomeInterval)));
    plyfold::StatisticsManager& statistics = *plyfold::StatisticsManager::Instance();
    EXPECT_EQ(statistics.coinPerSecond(), coinRate);
    EXPECT_EQ(statistics.coinPerSecondExcludingEffects(), coinRate);
    EXPECT_EQ(statistics.heartPerSecond(), heartRate);
    EXPECT_EQ(statistics.heartPerSecondExcludingEffects(), heartRate);

    // ---- Two hours away: the game is paused, the phone sleeps, the game resumes. The absence
    // earns the rates without effects for its whole seconds, no more than the cap (no effect
    // moves the cap in this session), times the offline factor, exactly scaled and truncated.
    constexpr int64_t kAway = 2 * 3600;
    const double cap = static_cast<double>(tuning.baseMaxOfflineRewardTime);
    EXPECT_EQ(plyfold::OfflineRewardManager::Instance()->GetMaxOfflineRewardTime(), cap);
    const int64_t accrued =
        kAway >= tuning.minOfflineRewardTime ? static_cast<int64_t>(std::min(static_cast<double>(kAway), cap)) : 0;
    const double offlineFactor = tuning.offlineRewardMultiplier * static_cast<double>(accrued);
    const BigInteger offlineCoins = ExactScale(coinRate, offlineFactor);
    const BigInteger offlineHearts = ExactScale(heartRate, offlineFactor);
    ASSERT_GT(offlineCoins, BigInteger()) << "the shipped content pays for an absence of two hours";

    std::vector<plyfold::FrameStats> absences;
    auto reported = plyfold::GameTimeManager::Instance()->offlineTime.Subscribe(
        [&](const plyfold::FrameStats& stats) { absences.push_back(stats); });
    engine().SendApplicationPause(true);
    clock().Advance(static_cast<double>(kAway));
    engine().SendApplicationPause(false);
    reported.Dispose();
    ASSERT_EQ(absences.size(), 1u);
    EXPECT_EQ(absences[0].FrameDelta, kAway * 1000) << "the absence in milliseconds";
    EXPECT_EQ(offlineData().offlineTime.Value(), accrued);
    EXPECT_EQ(Pending("COIN"), offlineCoins);
    EXPECT_EQ(Pending("HEART"), offlineHearts);
    ExpectLedger("back after two hours, nothing claimed yet");

    // The claim goes through the "offline" power-up reward, which pays the earnings as they wait.
    plyfold::PowerupRewardManager& powerups = *plyfold::PowerupRewardManager::Instance();
    const std::string offlineId = plyfold::PowerupRewardManager::PowerupRewardKeys::offline;
    const std::vector<plyfold::Currency> waiting{{"COIN", offlineCoins}, {"HEART", offlineHearts}};
    EXPECT_EQ(powerups.GetPowerupRewardCurrencys(offlineId, false, 1.0f), waiting);
    EXPECT_EQ(powerups.CollectPowerupReward(offlineId, false, 1.0f), waiting);
    expectedCoins += offlineCoins;
    expectedHearts += offlineHearts;
    ExpectLedger("after the offline earnings are claimed");
    EXPECT_EQ(offlineData().offlineTime.Value(), 0);
    EXPECT_TRUE(offlineData().rewards.empty());
    EXPECT_EQ(analytics.Count("offline_reward"), 1u);
    // Claimed once: asking again pays nothing.
    EXPECT_TRUE(powerups.CollectPowerupReward(offlineId, false, 1.0f).empty());
    ExpectLedger("after a second claim");

    // ---- Coins spent on the material box's first level, which brings more slots.
    plyfold::MaterialBoxManager& box = *plyfold::MaterialBoxManager::Instance();
    const plyfold::MaterialBoxConfig* level1 = box.GetConfigAtLevel(1);
    ASSERT_NE(level1, nullptr);
    ASSERT_GE(expectedCoins, level1->cost.Value());
    const int32_t slotsBefore = box.materialBox->GetBoxSize();
    ASSERT_TRUE(box.Upgrade());
    expectedCoins -= level1->cost.Value();
    ExpectLedger("after the material box level");
    EXPECT_GT(box.materialBox->GetBoxSize(), slotsBefore);

    // ---- The session is saved on pause; the next start finds the habitat and the balances.
    saves.Save();
    plyfold::GameSaveManager::ResetInstanceForTests();
    EXPECT_EQ(save().habitatData.habitats[habitatId]->incomeLevel.Value(), 2);
    EXPECT_EQ(save().habitatData.habitats[habitatId]->incomeMultiplierLevel.Value(), 1);
    EXPECT_EQ(save().materialBoxData.level.Value(), 1);
    ExpectLedger("after a restart");
}

}  // namespace
