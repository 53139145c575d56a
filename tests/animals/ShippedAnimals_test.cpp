// The shipped animal roster, as the catalogue, the detail page and the level bonus page read it:
// every category has kinds, every price can be paid with something the game gives, and the card
// animals' level tables fit their card prices and maximum counts.
#include "animals/config/PlyfoldAnimalConfig.h"
#include "animals/config/PlyfoldAnimalVisualConfig.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/GameFormula.h"
#include "economy/config/AttributeEffectConfig.h"
#include "economy/config/GachaAnimalEffectLevelTableConfig.h"
#include "economy/config/GachaPullConfig.h"
#include "economy/config/GameFormulaConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using plyfold::GameConfigManager;
using plyfold::PlyfoldAnimalCostType;
using plyfold::PlyfoldAnimalType;

// The config manager is reset on both sides of each test, so tables left by an earlier test are
// not read here and the ones loaded here do not leak into the next.
class ShippedAnimalsTest : public testing::Test {
protected:
    ShippedAnimalsTest() { GameConfigManager::ResetInstanceForTests(); }
    ~ShippedAnimalsTest() override { GameConfigManager::ResetInstanceForTests(); }
    static GameConfigManager& tables() { return GameConfigManager::Instance(); }
    // Every currency key some gacha outcome pays.
    static std::set<std::string> GachaCurrencies() {
        // A set, since several pulls may pay the same currency. Outcomes of other item types are
        // passed over because only a currency outcome's currencyType counts as paid.
        std::set<std::string> keys;
        for (const plyfold::GachaPullConfig& pull : tables().gachaPullConfig)
            for (const plyfold::GachaOutcomeContent& outcome : pull.contentSettings)
                if (outcome.virtualItemType == plyfold::VirtualItemType::Currency) keys.insert(outcome.currencyType);
        return keys;
    }
    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so it is already listening when the test makes the manager load its tables.
    engine::LogCapture log;
};

TEST_F(ShippedAnimalsTest, EveryCategoryHasKindsWithLooksEffectsAndPricesThatCanBePaid) {
    std::set<PlyfoldAnimalType> categories;
    // Collected once ahead of the loop, because the answer is the same for every animal.
    const std::set<std::string> gachaCurrencies = GachaCurrencies();
    for (const plyfold::PlyfoldAnimalConfig& animal : tables().plyfoldAnimalConfig) {
        categories.insert(animal.type);
        EXPECT_NE(animal.visualConfig(), nullptr) << animal.id;
        EXPECT_NE(animal.effectConfig(), nullptr) << animal.id << ": the pages show every kind's effect";
        // A habitat is optional, but an id that is given has to lead to a config.
        if (!animal.habitatId.empty()) {
            EXPECT_NE(animal.habitatConfig(), nullptr) << animal.id;
        }
        // The cost type decides which parameter struct is asked for. Each case asserts that it is
        // there before reading it, so a record whose type and parameters disagree stops the test
        // instead of dereferencing null.
        switch (animal.costType) {
            case PlyfoldAnimalCostType::Fixed: {
                const auto* price = animal.GetParameters<plyfold::PlyfoldAnimalConfig::PlyfoldAnimalFixedCostParams>();
                ASSERT_NE(price, nullptr) << animal.id;
                EXPECT_TRUE(plyfold::CurrencyKeys::IsNormalCurrency(price->type)) << animal.id;
                EXPECT_GT(price->value, engine::BigInteger(0)) << animal.id;
                break;
            }
            case PlyfoldAnimalCostType::Merge: {
                const auto* price = animal.GetParameters<plyfold::PlyfoldAnimalConfig::PlyfoldAnimalMergeAnimalCostParams>();
                ASSERT_NE(price, nullptr) << animal.id;
                const plyfold::PlyfoldAnimalConfig* given = tables().plyfoldAnimalConfig[price->animalId];
                ASSERT_NE(given, nullptr) << animal.id;
                // An animal that cost copies of itself could never be bought for the first time.
                EXPECT_NE(given->id, animal.id);
                // The limit is that of the animal given away, not of the one being bought. With a
                // maximum of 3, a price of 4 could never be paid and a price of 3 just could.
                EXPECT_TRUE(price->count > 0 && price->count <= plyfold::GameFormula::PlyfoldAnimal::GetPlyfoldAnimalMaxCount(given->type))
                    << animal.id << " asks for more animals than anyone may own";
                break;
            }
            case PlyfoldAnimalCostType::Card: {
                const auto* price = animal.GetParameters<plyfold::PlyfoldAnimalConfig::PlyfoldAnimalCardCostParams>();
                ASSERT_NE(price, nullptr) << animal.id;
                // The key is built from the animal id in the price, and some gacha outcome has to
                // pay exactly that currency.
                EXPECT_TRUE(gachaCurrencies.count(plyfold::CurrencyKeys::GetCardCurrencyKeys(price->animalId)))
                    << animal.id << ": no gacha gives its cards";
                break;
            }
            default: break;
        }
    }
    // Comparing whole sets fails both ways: when a category has no kinds and when a kind belongs
    // to a category not listed here.
    EXPECT_EQ(categories, (std::set<PlyfoldAnimalType>{PlyfoldAnimalType::Normal, PlyfoldAnimalType::Special,
                                                       PlyfoldAnimalType::Event, PlyfoldAnimalType::Gacha}));
    // Checked after the loop, so warnings raised by the config lookups above count as well as
    // those from loading.
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}

// A card animal levels up with the card prices of the tuning record and gains instances by its
// level table: every level of the table must have a price, and the instances it brings must stay
// within what a player may own of it.
TEST_F(ShippedAnimalsTest, LevelTablesFitTheCardPricesAndTheMaximumCounts) {
    const std::vector<int32_t>& prices = tables().gameFormulaConfig()->gachaAnimalUpgradeCost;
    int levelled = 0;
    for (const plyfold::PlyfoldAnimalConfig& animal : tables().plyfoldAnimalConfig) {
        const plyfold::AttributeEffectConfig* effect = animal.effectConfig();
        // An animal without an effect or a level table has no levels to compare, so only its type
        // is checked: a Gacha animal may not take this way out.
        if (!effect || effect->levelTableId.empty()) {
            EXPECT_NE(animal.type, PlyfoldAnimalType::Gacha) << animal.id << ": a card animal has a level table";
            continue;
        }
        const plyfold::GachaAnimalEffectLevelTableConfig* table = tables().gachaAnimalEffectLevelTableConfig[effect->levelTableId];
        ASSERT_NE(table, nullptr) << animal.id;
        ++levelled;
        // This has to be an assertion, since front() and back() below are undefined on an empty
        // vector.
        ASSERT_FALSE(table->animalCount.empty()) << animal.id;
        EXPECT_EQ(table->effects.size(), table->animalCount.size()) << animal.id;
        // Entries are running totals, not gains, and entry i belongs to level i + 1. A table of 1,
        // 1, 2 means one animal at levels 1 and 2 and two at level 3.
        EXPECT_EQ(table->animalCount.front(), 1) << animal.id << ": level 1 is the first animal";
        // Starts at 1 because each entry is compared with the one before it. Equal neighbours are
        // fine, as a level may bring only a stronger effect.
        for (size_t i = 1; i < table->animalCount.size(); ++i) {
            EXPECT_LE(table->animalCount[i - 1], table->animalCount[i]) << animal.id << " loses animals at level " << i + 1;
        }
        // The totals never fall, as the loop above checks, so the last one is the largest and is
        // enough to compare with the maximum.
        EXPECT_LE(table->animalCount.back(), plyfold::GameFormula::PlyfoldAnimal::GetPlyfoldAnimalMaxCount(animal.type)) << animal.id;
        if (animal.costType == PlyfoldAnimalCostType::Card) {
            // A table of 5 levels needs at least 5 prices. Prices beyond the last level do no
            // harm, hence no test for equality.
            EXPECT_GE(prices.size(), table->animalCount.size()) << animal.id << ": a level without a card price is never reached";
        }
    }
    // Keeps the test from passing on nothing: if every animal took the continue above, no table
    // would have been looked at.
    EXPECT_GE(levelled, 2);
}

}  // namespace
