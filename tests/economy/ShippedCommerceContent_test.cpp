/*
 * These tests read the built-in commerce tables through GameConfigManager and check that they fit
 * together. Each test loops over the records of a table and looks up the ids they hold in the
 * tables they refer to: packages to rewards, visuals and products, rewards to effects, animals and
 * gachas, and research to effects. Some also fix ids, tabs and values that the game depends on.
 * Failures print the id of the record, so an edit to a table can be traced to its line.
 */
#include <gtest/gtest.h>

#include "data/config/GameConfigManager.h"
#include "economy/config/AttributeEffectConfig.h"
#include "economy/config/DailyRewardConfig.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaPullConfig.h"
#include "economy/config/IAPConfig.h"
#include "economy/config/RecipeConfig.h"
#include "economy/config/ResearchConfig.h"
#include "economy/config/ResearchSequenceConfig.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "economy/config/AttributeEffectConfig.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "engine/core/Log.h"

#include <set>
#include <string>
#include <vector>

using plyfold::GameConfigManager;

namespace {

// The built-in shop, store, gacha, research, calendar and recipe tables, as the game ships them:
// every reference between them names a record that exists.
class ShippedCommerceContentTest : public testing::Test {
protected:
    // Resetting before and after gives each test freshly made configuration and leaves none behind
    // for other tests. The member log is constructed before this body runs, so it already captures
    // while the tables are read.
    ShippedCommerceContentTest() { GameConfigManager::ResetInstanceForTests(); }
    ~ShippedCommerceContentTest() override { GameConfigManager::ResetInstanceForTests(); }

    // Copies the ids into a set, so the checks can ask for an id with count() and no record has to
    // be fetched.
    template <class Table>
    static std::set<std::string> Ids(Table& table) {
        std::vector<std::string> ids = table.GetIds();
        return std::set<std::string>(ids.begin(), ids.end());
    }
    static GameConfigManager& config() { return GameConfigManager::Instance(); }
    engine::LogCapture log;
};

// Follows a package to its visual, to each reward in its content and to its store product.
// costMetadataId is taken as a product id only when the cost type is IAP; for other types it means
// something else, such as the currency GEM for goldChest.
TEST_F(ShippedCommerceContentTest, ShopPackagesNameRewardsVisualsAndProductsThatExist) {
    const std::set<std::string> rewards = Ids(config().virtualItemConfig);
    const std::set<std::string> visuals = Ids(config().shopPackageVisualSetupConfig);
    const std::set<std::string> products = Ids(config().iapConfig);
    // An empty table would pass the loop below without checking anything.
    ASSERT_FALSE(config().shopPackageConfig.GetIds().empty());
    for (const plyfold::ShopPackageConfig& package : config().shopPackageConfig) {
        EXPECT_TRUE(visuals.count(package.visualSetupId)) << package.id;
        EXPECT_FALSE(package.content.empty()) << package.id;
        for (const auto& entry : package.content) EXPECT_TRUE(rewards.count(entry.first)) << package.id;
        if (package.costType == plyfold::VirtualItemCostType::IAP) {
            EXPECT_TRUE(products.count(package.costMetadataId)) << package.id;
        }
    }
    for (const char* fixed : {"goldChestAd", "goldChestFree", "goldChest", "tutorialChestAd"}) {
        EXPECT_TRUE(Ids(config().shopPackageConfig).count(fixed)) << fixed;
    }
    // The opposite direction: a product that no package refers to would sit in the table with no
    // way to buy it in the shop.
    for (const std::string& product : products) {
        bool sold = false;
        for (const plyfold::ShopPackageConfig& package : config().shopPackageConfig)
            sold = sold || package.costMetadataId == product;
        EXPECT_TRUE(sold) << "every product is sold by some package: " << product;
    }
}

// The shop page sorts packages into four tabs and gives some groups a look of their own; the
// starter packs, the chests and the advert chest are found by their ids elsewhere in the game.
TEST_F(ShippedCommerceContentTest, TheShopFillsEveryTabWithTheOffersTheGameNames) {
    // A set, so several packages on one tab count once and its size is the number of tabs in use.
    std::set<plyfold::ShopPackageTab> tabs;
    bool subscription = false, buff = false, gemPack = false;
    for (const plyfold::ShopPackageConfig& package : config().shopPackageConfig) {
        const plyfold::ShopPackageVisualSetupConfig* visual = package.visualconfig();
        // Stops the test here, because the visual is dereferenced on the lines that follow.
        ASSERT_NE(visual, nullptr) << package.id;
        // Hidden or unavailable packages do not fill a tab, since the player would still find it
        // empty.
        if (package.showInShop && package.available) tabs.insert(visual->tab);
        // Stays null for packages that are not paid through the store, which is why both checks
        // below test it first.
        const plyfold::IAPConfig* product = package.costType == plyfold::VirtualItemCostType::IAP ? config().iapConfig[package.costMetadataId] : nullptr;
        if (product && visual->group == plyfold::ShopPackageGroup::skip_ad_featured)
            subscription = subscription || product->productType == plyfold::ProductType::Subscription;
        if (product && visual->tab == plyfold::ShopPackageTab::Gem) gemPack = true;
        if (visual->group == plyfold::ShopPackageGroup::buff_coupons) {
            // The buff cell counts down the buff of the package's first reward.
            ASSERT_FALSE(package.content.empty()) << package.id;
            // Only the first entry matters here, as that is the one whose time the cell shows. It
            // must be an effect with a quantity above 0, or there would be nothing to count down.
            const plyfold::VirtualItemConfig* first = config().virtualItemConfig[package.content.begin()->first];
            ASSERT_NE(first, nullptr) << package.id;
            EXPECT_EQ(first->type, plyfold::VirtualItemType::Effect) << package.id;
            EXPECT_GT(first->quantity.Value(), engine::BigInteger(0)) << package.id << ": a timed buff";
            buff = true;
        }
    }
    EXPECT_EQ(tabs.size(), 4u) << "every tab of the shop shows something";
    EXPECT_TRUE(subscription);
    EXPECT_TRUE(buff);
    EXPECT_TRUE(gemPack);
    // Despite its id, goldChest is paid for with GEM.
    const plyfold::ShopPackageConfig* gemChest = config().shopPackageConfig["goldChest"];
    ASSERT_NE(gemChest, nullptr);
    EXPECT_EQ(gemChest->costMetadataId, "GEM");
    const plyfold::ShopPackageConfig* advertChest = config().shopPackageConfig["goldChestAd"];
    ASSERT_NE(advertChest, nullptr);
    EXPECT_EQ(advertChest->costType, plyfold::VirtualItemCostType::Video);
    // One purchase is allowed per refresh, and the interval must be above 0 for the limit to be
    // one that renews.
    EXPECT_EQ(advertChest->purchaseLimit, 1);
    EXPECT_GT(advertChest->limitRefreshInterval, 0);
    for (const char* starter : {"startpack1", "advancestarterpack1"}) {
        const plyfold::ShopPackageConfig* pack = config().shopPackageConfig[starter];
        ASSERT_NE(pack, nullptr) << starter;
        EXPECT_EQ(pack->costType, plyfold::VirtualItemCostType::IAP) << starter;
    }
}

// A reward that names something missing grants nothing.
TEST_F(ShippedCommerceContentTest, EffectAndAnimalRewardsNameWhatExists) {
    // What metadataString refers to depends on the reward type: an effect id for Effect, an animal
    // id for Animal. Each type must therefore be looked up in its own table.
    for (const plyfold::VirtualItemConfig& reward : config().virtualItemConfig) {
        if (reward.type == plyfold::VirtualItemType::Effect) {
            EXPECT_NE(config().attributeEffectConfig[reward.metadataString], nullptr) << reward.id;
        }
        if (reward.type == plyfold::VirtualItemType::Animal) {
            EXPECT_NE(config().plyfoldAnimalConfig[reward.metadataString], nullptr) << reward.id;
        }
    }
    // Reading the tables and making these lookups must not have logged a single message.
    EXPECT_TRUE(log.Messages().empty());
}

// Walks the whole way from a reward to its gacha, from there to the pulls, and on to the outcomes.
// A break at any step would leave the player with a gacha that cannot pay out.
TEST_F(ShippedCommerceContentTest, GachaRewardsOpenGachasWhosePullsExist) {
    const std::set<std::string> gachas = Ids(config().gachaConfig);
    const std::set<std::string> pulls = Ids(config().gachaPullConfig);
    for (const plyfold::VirtualItemConfig& reward : config().virtualItemConfig)
        if (reward.type == plyfold::VirtualItemType::Gacha) {
            EXPECT_TRUE(gachas.count(reward.metadataString)) << reward.id;
        }
    for (const plyfold::GachaConfig& gacha : config().gachaConfig) {
        // An empty gacha would make the loop below pass without looking at anything.
        ASSERT_FALSE(gacha.gachaPullDict.empty()) << gacha.id;
        for (const auto& entry : gacha.gachaPullDict) EXPECT_TRUE(pulls.count(entry.first)) << gacha.id;
    }
    for (const plyfold::GachaPullConfig& pull : config().gachaPullConfig)
        for (const plyfold::GachaOutcomeContent& outcome : pull.contentSettings) {
            // An outcome without quantity settings names a prize but no amount.
            EXPECT_FALSE(outcome.quantitySettings.empty()) << pull.id << "/" << outcome.id;
        }
}

TEST_F(ShippedCommerceContentTest, ResearchTiersListResearchWithEffects) {
    const std::set<std::string> research = Ids(config().researchConfig);
    const std::set<std::string> effects = Ids(config().attributeEffectConfig);
    for (const plyfold::ResearchConfig& item : config().researchConfig) EXPECT_TRUE(effects.count(item.effectId)) << item.id;
    // Compared and then raised for each record, so the orders must run 0, 1, 2 in the sequence of
    // the table. A table with 0 and 2 fails at its second record.
    int order = 0;
    for (const plyfold::ResearchSequenceConfig& tier : config().researchSequenceConfig) {
        EXPECT_EQ(tier.order, order++) << "every tier from 0 is described, in order";
        for (const auto& entry : tier.researchMaxLevel) EXPECT_TRUE(research.count(entry.first)) << tier.id;
    }
    // After the loop this is the number of tiers. At least two are needed for a tier upgrade to be
    // possible, and an empty table fails here too.
    EXPECT_GE(order, 2);
}

TEST_F(ShippedCommerceContentTest, TheCalendarHasConsecutiveDaysAndAnAdvertPool) {
    const std::set<std::string> rewards = Ids(config().virtualItemConfig);
    // Collects days in a set, so the comparison below asks for exactly the days 1 to 7: a missing
    // day 5 or an extra day 8 both fail, while two records for the same day count as one.
    std::set<int> daysOfFirstLevel;
    int advertRewards = 0;
    for (const plyfold::DailyRewardConfig& day : config().dailyRewardConfig) {
        EXPECT_TRUE(rewards.count(day.itemId)) << day.id;
        // Day -1 marks the rewards of the advert pool, which belong to no calendar day. The
        // condition day > 0 below keeps them out of the week.
        if (day.day == -1) ++advertRewards;
        if (day.type == "default" && day.level == 0 && day.day > 0) daysOfFirstLevel.insert(day.day);
    }
    EXPECT_EQ(daysOfFirstLevel, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_GE(advertRewards, 1);
}

// Checks only that the fields are filled in; whether materials and results exist in other tables
// is not looked up here.
TEST_F(ShippedCommerceContentTest, RecipesTakeTimeAndMaterials) {
    ASSERT_FALSE(config().recipeConfig.GetIds().empty());
    for (const plyfold::RecipeConfig& recipe : config().recipeConfig) {
        EXPECT_GT(recipe.time, 0) << recipe.id;
        EXPECT_FALSE(recipe.materials.empty()) << recipe.id;
        EXPECT_FALSE(recipe.resultId.empty()) << recipe.id;
    }
}

}  // namespace
