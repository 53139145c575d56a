/*
 * These tests check the built-in currency and reward tables for two properties that a reader of
 * the data can easily break. Currency records are searched in table order by prefix, so their
 * order decides which record a key finds. Bundles may contain other bundles, so they are expanded
 * recursively down to plain rewards. Both tests also require that no message was logged meanwhile.
 */
#include <gtest/gtest.h>

#include "data/config/GameConfigManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/VirtualItem.h"
#include "economy/config/CurrencyConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/core/Log.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using plyfold::GameConfigManager;

namespace {

class ShippedEconomyContentTest : public testing::Test {
protected:
    // The log member is constructed before this body, so it also captures what reading the fresh
    // tables reports.
    ShippedEconomyContentTest() { GameConfigManager::ResetInstanceForTests(); }
    ~ShippedEconomyContentTest() override { GameConfigManager::ResetInstanceForTests(); }
    engine::LogCapture log;
};

}  // namespace

TEST_F(ShippedEconomyContentTest, CurrencyFamiliesComeBeforeTheCurrenciesTheyCouldContain) {
    EXPECT_EQ(plyfold::CurrencyKeys::CurrencyKeyList(),
              (std::vector<std::string>{"COIN", "HEART", "RESEARCHPOINT", "GEM", "ADCOUPON"}));
    EXPECT_TRUE(plyfold::CurrencyKeys::IsCard(plyfold::CurrencyKeys::GetCardCurrencyKeys("crane")));
    EXPECT_TRUE(plyfold::CurrencyKeys::IsTicket("ticket_goldChest"));
    // Every key finds its own record first (the lookup takes the first prefix found in the key).
    for (const plyfold::CurrencyConfig& config : GameConfigManager::Instance().currencyConfig) {
        // A normal currency is looked up by its own id. A family has no single key, so its prefix
        // with an "x" appended stands in for any member.
        const std::string key = config.type == plyfold::CurrencyConfigType::Normal ? config.id : config.prefix + "x";
        std::string found;
        // The prefix may match anywhere in the key, not just at its start. If a record with prefix
        // "A" stood before one with prefix "BA", the key "BAx" would find the first, so the more
        // specific prefix has to come earlier.
        for (const plyfold::CurrencyConfig& other : GameConfigManager::Instance().currencyConfig)
            if (key.find(other.prefix) != std::string::npos) {
                found = other.id;
                break;
            }
        EXPECT_EQ(found, config.id) << key;
    }
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ShippedEconomyContentTest, EveryBundleListsRewardsThatExist) {
    auto& rewards = GameConfigManager::Instance().virtualItemConfig;
    // A std::function, because the lambda has to call itself. A failed ASSERT leaves only the
    // current call, and the callers go on with their remaining contents.
    std::function<void(const std::string&, std::set<std::string>&)> expand = [&](const std::string& id,
                                                                                   std::set<std::string>& path) {
        const plyfold::VirtualItemConfig* config = rewards[id];
        ASSERT_NE(config, nullptr) << id;
        if (config->type != plyfold::VirtualItemType::Bundle) return;
        // The path holds the bundles being expanded right now. If A lists B and B lists A, the
        // second insert of A fails and the recursion ends instead of running forever.
        ASSERT_TRUE(path.insert(id).second) << "a bundle must not contain itself: " << id;
        auto data = plyfold::VirtualItem(*config).GetBundleData();
        ASSERT_TRUE(data && !data->contents.empty()) << id;
        for (const std::string& content : data->contents) expand(content, path);
        // Removed on the way out, so a bundle reached through two different branches is not
        // mistaken for a cycle.
        path.erase(id);
    };
    for (const std::string& id : rewards.GetIds()) {
        std::set<std::string> path;
        expand(id, path);
    }
    EXPECT_TRUE(log.Messages().empty());
}
