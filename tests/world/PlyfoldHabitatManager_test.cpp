/*
 * Drives the habitat manager through unlocks, income upgrades, evolutions and the search for the
 * cheapest upgrade, and checks what each step leaves in the wallet, the save data, the simulation,
 * the analytics and on disk. Tests put habitats into the save with Own, set balances, call the
 * manager and compare the price handed back through an out parameter. Refused calls fill in that
 * price too, so it is checked as closely as the result. Unlocks and evolutions write the save file
 * at once, while an income upgrade changes only the data in memory.
 */
#include "HabitatTestSupport.h"

#include "data/GameSaveManager.h"
#include "modes/DecoManager.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/SimulationController.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using engine::BigInteger;
using plyfold::Currency;
using plyfold::PlyfoldHabitatManager;

namespace {

// A scene controller whose islands name decoration rewards: (decoration id, evolution level).
class DecoratedController : public plyfold::PlyfoldHabitatController {
public:
    std::vector<std::pair<std::string, int32_t>> decorations;
    // Ignores the config and the island and selects on the exact level alone. The marker's own
    // level is one above the level asked for: a pair at level 1 gives a marker with level 2.
    std::vector<plyfold::ModelMarkerData> GetHabitatDecoMarkersAtLevel(const plyfold::HabitatConfig&, int32_t level,
                                                                      plyfold::PlyfoldIsland*) override {
        std::vector<plyfold::ModelMarkerData> markers;
        for (const auto& decoration : decorations) {
            if (decoration.second != level) continue;
            plyfold::ModelMarkerData marker;
            marker.type = plyfold::ModelMarkerType::Deco;
            marker.targetName = decoration.first;
            marker.level = level + 1;
            markers.push_back(marker);
        }
        return markers;
    }
};

class HabitatManagerTest : public habitat_test::HabitatTest {
protected:
    static PlyfoldHabitatManager& habitats() { return *PlyfoldHabitatManager::Instance(); }
    // Looks for the file itself, because save() would show a change whether or not it had been
    // written.
    static bool SaveFileExists() {
        return std::filesystem::exists(engine::Platform::PersistentDataPath() /
                                       plyfold::GameSaveManager::GetSaveFileName());
    }
    static int DecoCount(const std::string& id) {
        // Find gives a pointer to the stored pointer, so both have to be checked; a decoration
        // without a record counts as 0.
        const auto* found = plyfold::DecoManager::decoData().plyfoldDecos.Find(id);
        return found && *found ? (*found)->count.Value() : 0;
    }
};

TEST_F(HabitatManagerTest, UnlocksFollowTheIndexOrderAndRefuseOwnedHabitats) {
    habitats().Initialize();
    SetBalance("COIN", 100000);
    Currency cost;
    std::vector<plyfold::VirtualItem> rewards;

    // Index 3 needs index 2, however rich the player is.
    EXPECT_FALSE(habitats().PurchaseNewHabitat("habitat_grove", rewards, cost));
    EXPECT_EQ(cost, Currency("COIN", 1000));
    EXPECT_TRUE(habitats().PurchaseNewHabitat("habitat_meadow"));
    EXPECT_FALSE(habitats().PurchaseNewHabitat("habitat_meadow"));
    EXPECT_TRUE(habitats().PurchaseNewHabitat("habitat_pond"));
    EXPECT_TRUE(habitats().PurchaseNewHabitat("habitat_grove"));
    // The first habitat costs nothing, so only 250 and 1000 leave the balance, down to 98750. The
    // count of three events shows that the refused attempts reported none.
    EXPECT_EQ(Balance("COIN"), BigInteger(100000 - 250 - 1000));
    EXPECT_EQ(analytics.Count("habitat_new"), 3u);

    // An id without a record is refused with the empty price.
    EXPECT_FALSE(habitats().PurchaseNewHabitat("habitat_unknown", rewards, cost));
    EXPECT_EQ(cost, Currency::Free());
    EXPECT_FALSE(habitats().CheckPreviousHabitatUnlock("habitat_unknown"));
}

TEST_F(HabitatManagerTest, AnUnaffordableUnlockNamesItsPriceAndChangesNothing) {
    habitats().Initialize();
    Own("habitat_meadow");
    // One coin short of the price, with the preceding habitat owned, so money is the only
    // obstacle.
    SetBalance("COIN", 249);
    Currency cost;
    std::vector<plyfold::VirtualItem> rewards;
    EXPECT_FALSE(habitats().PurchaseNewHabitat("habitat_pond", rewards, cost));
    EXPECT_EQ(cost, Currency("COIN", 250));
    EXPECT_EQ(Balance("COIN"), BigInteger(249));
    EXPECT_FALSE(save().habitatData.habitats.ContainsKey("habitat_pond"));
    EXPECT_EQ(plyfold::SimulationController::Instance()->GetSimulationEntity("habitat_pond"), nullptr);
    EXPECT_EQ(analytics.Count("habitat_new"), 0u);
    // Neither Initialize nor Own writes a file, so one found here would have come from the refused
    // purchase.
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(HabitatManagerTest, AnUnlockMakesTheRecordAndGeneratorGrantsTheRewardAndSaves) {
    habitats().Initialize();
    Own("habitat_meadow");
    SetBalance("COIN", 300);
    std::vector<PlyfoldHabitatManager::LevelChange> levels, evolutions;
    auto levelSubscription = habitats().HabitatLevelAsObservable().Subscribe(
        [&](const PlyfoldHabitatManager::LevelChange& change) { levels.push_back(change); });
    auto evolutionSubscription = habitats().HabitatEvoLevelAsObservable().Subscribe(
        [&](const PlyfoldHabitatManager::LevelChange& change) { evolutions.push_back(change); });
    bool generatorFirst = false;
    // Runs while the record is being inserted into the save's dictionary. Whoever reacts to a new
    // record may ask for its generator straight away, so the generator has to be registered before
    // the record is added; in the other order the flag would stay false.
    auto additionSubscription = save().habitatData.habitats.ObserveAdd().Subscribe(
        [&](const engine::rx::DictionaryAddEvent<std::string, std::shared_ptr<plyfold::HabitatCurrencyGeneratorData>>& added) {
            generatorFirst = habitats().GetHabitatCurrencyGenerator(added.key) != nullptr;
        });

    Currency cost;
    std::vector<plyfold::VirtualItem> rewards;
    ASSERT_TRUE(habitats().PurchaseNewHabitat("habitat_pond", rewards, cost));
    EXPECT_EQ(cost, Currency("COIN", 250));
    EXPECT_EQ(Balance("COIN"), BigInteger(50));
    EXPECT_TRUE(generatorFirst);
    EXPECT_EQ(habitats().GetHabitatLevel("habitat_pond"), 1);
    EXPECT_EQ(habitats().GetHabitatEvoLevel("habitat_pond"), 0);
    // Each stream carries one notification: the level starts at 1 and the evolution at 0. The 0 is
    // published too, although an unowned habitat also reads as 0.
    EXPECT_EQ(levels, (std::vector<PlyfoldHabitatManager::LevelChange>{{"habitat_pond", 1}}));
    EXPECT_EQ(evolutions, (std::vector<PlyfoldHabitatManager::LevelChange>{{"habitat_pond", 0}}));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Balance("GEM"), BigInteger(5));
    EXPECT_EQ(analytics.Count("habitat_new"), 1u);
    EXPECT_EQ(analytics.Events().back().parameters->at("id"), "habitat_pond");

    // The unlock was written: the next start finds it.
    plyfold::GameSaveManager::ResetInstanceForTests();
    // With the instance dropped, save() has to load again, so this record comes from the file and
    // not from memory.
    ASSERT_TRUE(save().habitatData.habitats.ContainsKey("habitat_pond"));
    EXPECT_EQ(save().habitatData.habitats["habitat_pond"]->incomeLevel.Value(), 1);
    levelSubscription.Dispose();
    evolutionSubscription.Dispose();
    additionSubscription.Dispose();
}

TEST_F(HabitatManagerTest, InitializeRegistersTheSavedHabitatsAndPublishesTheirLevelsOnce) {
    Own("habitat_meadow", 12, 1);
    Own("habitat_pond", 3, 0);
    std::vector<PlyfoldHabitatManager::LevelChange> levels;
    auto subscription = habitats().HabitatLevelAsObservable().Subscribe(
        [&](const PlyfoldHabitatManager::LevelChange& change) { levels.push_back(change); });
    habitats().Initialize();
    EXPECT_EQ(levels, (std::vector<PlyfoldHabitatManager::LevelChange>{{"habitat_meadow", 12}, {"habitat_pond", 3}}));
    auto generators = plyfold::SimulationController::Instance()->GetSimulationEntites<plyfold::HabitatCurrencyGenerator>();
    ASSERT_EQ(generators.size(), 2u);
    EXPECT_EQ(generators[0]->id(), "habitat_meadow");
    EXPECT_TRUE(generators[0]->AutoCollect());
    EXPECT_EQ(habitats().GetHabitatLevel("habitat_grove"), 0);
    EXPECT_EQ(habitats().GetHabitatEvoLevel("habitat_grove"), 0);
    subscription.Dispose();
}

TEST_F(HabitatManagerTest, UpgradePricesAreCachedUnscaledAndScaledByTheGlobalFactorFromOnePercent) {
    habitats().Initialize();
    Own("habitat_meadow", 2);
    SetBalance("COIN", 224);
    struct Case {
        double factor;
        long price;
    };
    // 100 x 1.5^2 = 225, scaled exactly and truncated.
    for (const Case& c : {Case{1.0, 225}, Case{1.005, 225}, Case{0.995, 225}, Case{0.99, 222}, Case{1.01, 227},
                          Case{0.5, 112}}) {
        // Factors of 1.005 and 0.995 are too close to 1 to count; applied, they would give 226 and
        // 223 instead of 225. At 0.99 the price is 222.75, cut to 222, which the balance of 224
        // can pay.
        SetGlobal("HabitatUpgradeCost", c.factor);
        Currency cost;
        const bool affordable = habitats().CheckUpgradeHabitatIncomeCost("habitat_meadow", 2, cost);
        EXPECT_EQ(cost, Currency("COIN", c.price)) << c.factor;
        EXPECT_EQ(affordable, c.price <= 224) << c.factor;
        const auto* cached = habitats().habitatIncomeUpgradeDataCache.Find("habitat_meadow");
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->level, 2);
        // The cache holds the price before scaling. If the scaled price were stored, the level
        // would still match in the next case and the new factor would be applied on top of the old
        // one.
        EXPECT_EQ(cached->incomeUpgradeCost, Currency("COIN", 225));
    }
    // The evolution price has no global factor: 10 x 2^0 hearts.
    Currency evolution;
    // The global factor is still 0.5 from the last case, so a scaled price would show up here as
    // 5.
    EXPECT_FALSE(habitats().CheckUpgradeHabitatIncomeMultiplierCost("habitat_meadow", 0, evolution));
    EXPECT_EQ(evolution, Currency("HEART", 10));
    EXPECT_FALSE(habitats().CheckUpgradeHabitatIncomeCost("habitat_unknown", 1, evolution));
    EXPECT_EQ(evolution, Currency::Free());
}

TEST_F(HabitatManagerTest, AnIncomeUpgradePaysOneLevelAndReportsTheLevelSegment) {
    habitats().Initialize();
    struct Case {
        int level;
        const char* segment;
    };
    // The segment comes from the level before the upgrade, and its upper bound is inclusive: going
    // from 10 to 11 counts as "0 - 10", going from 11 to 12 as "10 - 20".
    for (const Case& c : {Case{1, "0 - 10"}, Case{10, "0 - 10"}, Case{11, "10 - 20"}, Case{1000, "500 - 1000"},
                          Case{10000, "1000 - 10000"}, Case{20000, "10000+"}}) {
        save().habitatData.habitats.Clear();
        habitats().habitatIncomeUpgradeDataCache.Clear();
        Own("habitat_meadow", c.level);
        Currency cost;
        habitats().CheckUpgradeHabitatIncomeCost("habitat_meadow", c.level, cost);
        // The wallet holds exactly the price, so a balance of 0 afterwards shows that the amount
        // reported was the amount charged.
        wallet().GetCurrency("COIN")->SetValue(cost.value);
        analytics.Clear();
        ASSERT_TRUE(habitats().UpgradeHabitatIncome("habitat_meadow", 1, cost)) << c.level;
        EXPECT_EQ(habitats().GetHabitatLevel("habitat_meadow"), c.level + 1);
        EXPECT_EQ(Balance("COIN"), BigInteger(0));
        ASSERT_EQ(analytics.Count("habitat_upgrade"), 1u);
        EXPECT_EQ(analytics.Events().back().parameters->at("level"), c.segment) << c.level;
    }
    // Not owned, or not affordable: nothing changes.
    Currency cost;
    EXPECT_FALSE(habitats().UpgradeHabitatIncome("habitat_pond", 1, cost));
    EXPECT_EQ(cost, Currency::Free());
    EXPECT_FALSE(habitats().UpgradeHabitatIncome("habitat_meadow", 1, cost));
    EXPECT_EQ(habitats().GetHabitatLevel("habitat_meadow"), 20001);
    // The upgrade is left to the autosave.
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(HabitatManagerTest, TheFirstEvolutionSwitchesToAutomaticCollectionGrantsItsStageAndSaves) {
    auto* controller = engine::GameObject::Create("controller")->AddComponent<DecoratedController>();
    // Reaching level 1 grants the pairs at that level. The unknown id stands between two known
    // ones, which shows that it is logged and skipped while the rest are still granted. The second
    // lantern belongs to level 2, so the lantern count must be 1 and not 2.
    controller->decorations = {{"deco_flowerpot", 1}, {"deco_unknown", 1}, {"deco_lantern", 1}, {"deco_lantern", 2}};
    habitats().Initialize();
    auto record = Own("habitat_meadow");
    // The record is made after Initialize has run, so its generator is registered by hand; the
    // AutoCollect check below dereferences it.
    plyfold::SimulationController::Instance()->AddHabitat(record);
    SetBalance("HEART", 10);
    std::vector<int32_t> evolutions;
    auto subscription = habitats().HabitatEvoLevelAsObservable("habitat_meadow").Subscribe([&](int32_t level) {
        evolutions.push_back(level);
    });
    std::vector<int32_t> others;
    auto otherSubscription = habitats().HabitatEvoLevelAsObservable("habitat_pond").Subscribe([&](int32_t level) {
        others.push_back(level);
    });

    Currency cost;
    ASSERT_TRUE(habitats().UpgradeHabitatIncomeMultiplier("habitat_meadow", 1, cost));
    EXPECT_EQ(cost, Currency("HEART", 10));
    EXPECT_EQ(Balance("HEART"), BigInteger(0));
    EXPECT_EQ(record->incomeMultiplierLevel.Value(), 1);
    EXPECT_TRUE(habitats().GetHabitatCurrencyGenerator("habitat_meadow")->AutoCollect());
    EXPECT_EQ(evolutions, (std::vector<int32_t>{1}));
    EXPECT_TRUE(others.empty());
    ASSERT_EQ(analytics.Count("habitat_evolve"), 1u);
    // The event carries the level the evolution started from, not the one it reached.
    EXPECT_EQ(analytics.Events().back().parameters->at("level"), "0");
    EXPECT_EQ(DecoCount("deco_flowerpot"), 1);
    EXPECT_EQ(DecoCount("deco_lantern"), 1);
    EXPECT_TRUE(log.Contains("Deco data not found deco_unknown"));
    EXPECT_TRUE(SaveFileExists());

    // The next price is 10 x 2^1; without the hearts nothing happens.
    EXPECT_FALSE(habitats().UpgradeHabitatIncomeMultiplier("habitat_meadow", 1, cost));
    EXPECT_EQ(cost, Currency("HEART", 20));
    EXPECT_EQ(record->incomeMultiplierLevel.Value(), 1);
    subscription.Dispose();
    otherSubscription.Dispose();
}

TEST_F(HabitatManagerTest, TheCheapestUpgradeKeepsTheEarlierHabitatOnATie) {
    habitats().Initialize();
    Currency cost;
    EXPECT_EQ(habitats().FindCheapestIncomeUpgrade(cost), nullptr);
    EXPECT_EQ(cost, Currency::Free());

    Own("habitat_meadow", 3);  // 337
    Own("habitat_pond", 2);    // 225
    Own("habitat_grove", 0);   // 400
    EXPECT_EQ(habitats().FindCheapestIncomeUpgrade(cost)->configId, "habitat_pond");
    EXPECT_EQ(cost, Currency("COIN", 225));
    // Brings this habitat to 100 x 1.5^2 = 225, equal to the pond, and the record added earlier
    // wins. A price kept from level 3 would leave it at 337, and the pond would still be chosen.
    save().habitatData.habitats["habitat_meadow"]->incomeLevel.SetValue(2);
    EXPECT_EQ(habitats().FindCheapestIncomeUpgrade(cost)->configId, "habitat_meadow");
}

}  // namespace
