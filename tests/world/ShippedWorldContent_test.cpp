// The shipped exploration, collection-book and evolution tables, as the game reads them: what the
// exploration pages, the collection book and the habitat pages need of them holds.
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaPullConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "painting/PlyfoldPaintToolDataManager.h"
#include "support/ShippedTablesTest.h"
#include "world/CollectionType.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/config/CollectableConfig.h"
#include "world/config/ExplorationAnimalLevelTableConfig.h"
#include "world/config/ExplorationAreaConfig.h"
#include "world/config/ExplorationOptionConfig.h"
#include "world/config/HabitatMultiplierConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using plyfold::GameConfigManager;

using ShippedWorldContentTest = testing_support::ShippedTablesTest;

// Each area is checked against three other tables: its own option rows, the animals it admits and
// its loot. The bonus outcome ids met in the loot are gathered on the way, because the animals'
// bonus loot can only be checked once the last area has been read.
TEST_F(ShippedWorldContentTest, ExplorationAreasOfferTiersAnimalsCanTakeAndLootThatExists) {
    plyfold::PlyfoldExplorationManager& explorations = *plyfold::PlyfoldExplorationManager::Instance();
    std::vector<const plyfold::ExplorationAreaConfig*> areas = tables().explorationConfig.GetValues();
    ASSERT_GE(areas.size(), 2u);
    bool anOpenArea = false;
    std::set<std::string> bonusOutcomes;
    for (const plyfold::ExplorationAreaConfig* area : areas) {
        // An empty unlockId means that no condition guards the row, for areas here and for tiers
        // below.
        anOpenArea = anOpenArea || area->unlockId.empty();
        std::set<int> tiers;
        bool openTier = false;
        for (const plyfold::ExplorationOptionConfig& optionRow : tables().explorationOptionConfig) {
            const plyfold::ExplorationOptionConfig* option = &optionRow;
            // The option rows of all areas share one table, so each area scans it in full and
            // keeps its own rows. The set of tiers starts empty for each area, so two areas may
            // use the same tier number.
            if (option->areaId != area->id) continue;
            EXPECT_TRUE(tiers.insert(option->tier).second) << option->id << ": an area's tiers are distinct";
            openTier = openTier || option->unlockId.empty();
            // The detail page has four animal slots.
            EXPECT_TRUE(option->slot >= 1 && option->slot <= 4) << option->id;
            EXPECT_GT(option->duration, 0) << option->id;
            EXPECT_GT(option->exp, 0) << option->id;
            EXPECT_GT(option->currencyMultiplier, 0) << option->id;
        }
        // The set counts distinct tiers, so two rows that both say tier 1 count once here, besides
        // failing the insert above.
        EXPECT_GE(tiers.size(), 2u) << area->id;
        EXPECT_TRUE(openTier) << area->id << " needs a tier that is open once the area is";
        bool admitsSomeone = false;
        for (const plyfold::PlyfoldAnimalConfig& animal : tables().plyfoldAnimalConfig)
            admitsSomeone = admitsSomeone || explorations.IsAnimalValidForExploration(&animal, area->id);
        EXPECT_TRUE(admitsSomeone) << area->id << " admits no animal";
        const plyfold::GachaConfig* loot = tables().gachaConfig[area->lootGachaId];
        // An assertion that ends the test, unlike the EXPECT lines above, because the loot table
        // is dereferenced next.
        ASSERT_NE(loot, nullptr) << area->id;
        for (const auto& [pullId, count] : loot->gachaPullDict) {
            const plyfold::GachaPullConfig* pull = tables().gachaPullConfig[pullId];
            ASSERT_NE(pull, nullptr) << area->id << " " << pullId;
            // Outcomes with other tags are left out, even when their id equals some animal's bonus
            // loot. The set spans all areas, so a bonus id has to turn up in at least one area,
            // not in each.
            for (const plyfold::GachaOutcomeContent& outcome : pull->contentSettings)
                if (outcome.tag == "bonus") bonusOutcomes.insert(outcome.id);
        }
    }
    EXPECT_TRUE(anOpenArea) << "a new player can explore somewhere";
    EXPECT_NE(tables().gachaConfig[plyfold::PlyfoldExplorationManager::TutorialLootGachaId], nullptr);
    // An animal's bonus loot is only ever drawn by a bonus outcome of that id.
    for (const plyfold::PlyfoldAnimalConfig& animal : tables().plyfoldAnimalConfig)
        if (!animal.explorationBonusLoot.empty()) {
            EXPECT_TRUE(bonusOutcomes.count(animal.explorationBonusLoot)) << animal.id;
        }

    const plyfold::ExplorationAnimalLevelTableConfig* levels =
        tables().explorationAnimalLevelTableConfig[plyfold::PlyfoldExplorationManager::DefaultLevelTableId];
    ASSERT_NE(levels, nullptr);
    // Calling front() on an empty vector is undefined, so an empty table has to end the test here.
    ASSERT_FALSE(levels->exp.empty());
    EXPECT_EQ(levels->exp.front(), 0) << "a new animal is at level 1";
    // The thresholds must rise strictly: 0, 10, 25 passes, while 0, 10, 10 fails at i = 2, where
    // two levels would start at the same experience.
    for (size_t i = 1; i < levels->exp.size(); ++i) EXPECT_LT(levels->exp[i - 1], levels->exp[i]);
    // The three lists run in parallel, one entry for each level, so a shorter multiplier list
    // would leave the top levels without a value.
    EXPECT_EQ(levels->currencyMultiplier.size(), levels->exp.size());
    EXPECT_EQ(levels->lootMultiplier.size(), levels->exp.size());
}

// The first half reads the tables alone; the second half starts a new save and claims one reward
// through the collection book.
TEST_F(ShippedWorldContentTest, TheCollectionBookFillsEveryTabAndANewGameHasRewardsToClaim) {
    std::set<plyfold::CollectionType> tabs;
    std::set<int> indexes;
    for (const plyfold::CollectableConfig& collectable : tables().collectableConfig) {
        const plyfold::UnlockConditionConfig* condition = tables().unlockConditionConfig[collectable.unlockId];
        ASSERT_NE(condition, nullptr) << collectable.id;
        // The tab is not a column of the table: it is worked out from the unlock condition, which
        // is why a missing condition ends the test first.
        tabs.insert(plyfold::PlyfoldCollectableManager::GetCollectionType(condition));
        // insert reports false in second when the index is already taken, so two entries with
        // index 7 would fail at the later one.
        EXPECT_TRUE(indexes.insert(collectable.index).second) << collectable.id << ": the book orders by index";
        EXPECT_NE(tables().virtualItemConfig[collectable.rewardId], nullptr) << collectable.id;
    }
    EXPECT_EQ(tabs.size(), 5u) << "every tab of the book has entries";

    // The free paint tools are there from the start, so their entries can be claimed at once.
    plyfold::GameSaveManager::Instance().InitializeSave();
    plyfold::PlyfoldCollectableManager& book = *plyfold::PlyfoldCollectableManager::Instance();
    book.Initialize();
    // The paint tools' records are made when the game first asks for them, after the book.
    plyfold::PlyfoldPaintToolDataManager::Instance();
    // One frame runs between the making of the records and the first question to the book.
    Frame();
    ASSERT_TRUE(book.IsAnyRewardCanBeCollected());
    std::string claimable;
    // Takes the first claimable entry in table order. The assertion above has already made sure
    // that the book reports something to claim, so the id should not stay empty.
    for (const plyfold::CollectableConfig& collectable : tables().collectableConfig)
        if (claimable.empty() && book.CanCollectReward(collectable.id)) claimable = collectable.id;
    EXPECT_FALSE(book.CollectReward(claimable).empty()) << claimable;
    // A claimed reward must not be offered again, or it could be collected twice.
    EXPECT_FALSE(book.CanCollectReward(claimable));
}

// The habitat pages show increment[k] as the gain of the evolution from level k; it must be what
// the evolution really adds.
TEST_F(ShippedWorldContentTest, EvolutionGainsAreTheStepsOfTheMultipliers) {
    for (const plyfold::HabitatMultiplierConfig& row : tables().habitatMultiplierConfig) {
        // Asserted before the next line, because size() is unsigned and size() - 1 of an empty
        // list would wrap around to a huge number.
        ASSERT_GE(row.multiplier.size(), 2u) << row.id;
        ASSERT_EQ(row.increment.size(), row.multiplier.size() - 1) << row.id;
        for (size_t k = 0; k < row.increment.size(); ++k) {
            // Multipliers 1, 1.5 and 2.25 need the increments 0.5 and 0.75. The tolerance allows
            // for decimals that have no exact binary form.
            EXPECT_NEAR(row.increment[k], row.multiplier[k + 1] - row.multiplier[k], 1e-4) << row.id << " step " << k;
        }
    }
}

}  // namespace
