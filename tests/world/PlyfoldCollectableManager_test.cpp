/*
 * Checks the collection book: pages unlock when their condition first holds, their rewards can
 * then be claimed once, and pages are sorted into tabs by what their condition refers to. The
 * fixture sets the condition, tool and page tables, and a test calls Initialize to start watching
 * them. Coin changes drive the unlocks, which are reported through OnCollectableUpdated and saved
 * in the collectables map; claims are kept apart in rewardRecord. That split lets an unlock be
 * dropped while its claim stays.
 */
#include "economy/ProgressionTestSupport.h"

#include "economy/config/UnlockConditionConfig.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/config/CollectableConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::CollectionType;
using plyfold::PlyfoldCollectableManager;
using plyfold::VirtualItemType;

namespace {

// The two coin conditions have different targets, so a balance can meet one without the other.
// tool_gone points to a tool without a row, for the fallback tab.
constexpr const char* kConditions = R"(
  {"name":"coins_50","id":"coins_50","type":"CurrencyCurrentValue","targetId":"COIN","target":50},
  {"name":"coins_100","id":"coins_100","type":"CurrencyCurrentValue","targetId":"COIN","target":100},
  {"name":"deco_bench","id":"deco_bench","type":"DecoCount","targetId":"bench","target":1},
  {"name":"tool_star","id":"tool_star","type":"PaintTool","targetId":"star","target":1},
  {"name":"tool_kraft","id":"tool_kraft","type":"PaintTool","targetId":"kraft","target":1},
  {"name":"tool_hat","id":"tool_hat","type":"PaintTool","targetId":"hat","target":1},
  {"name":"tool_gone","id":"tool_gone","type":"PaintTool","targetId":"no_such_tool","target":1})";

// The type of a tool picks the tab of a page that depends on it.
constexpr const char* kTools = R"(
  {"name":"star","id":"star","type":"Sticker"},
  {"name":"kraft","id":"kraft","type":"Paper"},
  {"name":"hat","id":"hat","type":"Equipment"})";

// A cat page that pays 5 gems at 100 coins; a plain page at 50 coins without a reward; a page
// whose reward row has gone.
constexpr const char* kCollectables = R"(
  {"name":"book_cat","id":"book_cat","unlockId":"coins_100","rewardId":"gem_5","index":1},
  {"name":"book_plain","id":"book_plain","unlockId":"coins_50","rewardId":"","index":2},
  {"name":"book_lost","id":"book_lost","unlockId":"coins_50","rewardId":"no_such_reward","index":3},
  {"name":"book_bench","id":"book_bench","unlockId":"deco_bench","rewardId":"","index":4},
  {"name":"book_star","id":"book_star","unlockId":"tool_star","rewardId":"","index":5},
  {"name":"book_kraft","id":"book_kraft","unlockId":"tool_kraft","rewardId":"","index":6},
  {"name":"book_hat","id":"book_hat","unlockId":"tool_hat","rewardId":"","index":7})";

class CollectionBookTest : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        // The base set-up comes first; Initialize is left to the tests, since some set coins or
        // saved data before it.
        ProgressionTest::SetUp();
        Table("UnlockConditionConfig", kConditions);
        Table("PaintToolConfig", kTools);
        Table("CollectableConfig", kCollectables);
    }
    static PlyfoldCollectableManager& book() { return *PlyfoldCollectableManager::Instance(); }
    static plyfold::CollectableDataCollection& data() { return PlyfoldCollectableManager::collectableData(); }
    // Sets the balance outright instead of adding to it, so a later call can also lower it.
    static void SetCoins(long amount) { wallet().GetCurrency("COIN")->SetValue(BigInteger(amount)); }
    static bool Unlocked(const std::string& id) {
        // find gives a null pointer when there is no entry, so a page that was never unlocked
        // reads as locked without an entry being created.
        const int32_t* value = data().collectables.find(id);
        return value && *value == 1;
    }

    // A member is constructed before SetUp runs, so the recorder exists for the whole test.
    plyfold::AnalyticsRecorder analytics;
};

TEST_F(CollectionBookTest, ACollectableUnlocksTheFirstTimeItsConditionHolds) {
    std::vector<std::string> updated;
    // Subscribed before Initialize, so unlocks reported during initialisation would show up here
    // as well.
    book().OnCollectableUpdated.Subscribe([&](const std::string& id) { updated.push_back(id); });
    book().Initialize();
    EXPECT_TRUE(updated.empty());
    // 60 coins meet the target of 50 but not that of 100. book_lost unlocks too: a missing reward
    // row does not hold back the unlock, just the claim.
    SetCoins(60);
    EXPECT_EQ(updated, (std::vector<std::string>{"book_plain", "book_lost"}));
    // 120 unlocks book_cat. 200 meets the same conditions again, and 10 meets none; neither may
    // report or undo anything.
    SetCoins(120);
    SetCoins(200);
    SetCoins(10);
    EXPECT_EQ(updated, (std::vector<std::string>{"book_plain", "book_lost", "book_cat"})) << "once each";
    EXPECT_TRUE(Unlocked("book_cat")) << "nothing moves a collectable back";
}

TEST_F(CollectionBookTest, AConditionMetBeforeStartUnlocksAtInitialisation) {
    SetCoins(500);
    std::vector<std::string> updated;
    book().OnCollectableUpdated.Subscribe([&](const std::string& id) { updated.push_back(id); });
    book().Initialize();
    // With 500 coins the three pages are met together and reported in table order, so book_cat
    // comes first. In the test above it came last, because its target was reached later.
    EXPECT_EQ(updated, (std::vector<std::string>{"book_cat", "book_plain", "book_lost"}));
    book().SubscribeCollectable();
    EXPECT_EQ(updated.size(), 3u) << "subscribing again reports nothing already unlocked";
}

TEST_F(CollectionBookTest, ARewardIsClaimedOnceAndOnlyWhenUnlocked) {
    std::vector<std::string> claimed;
    book().OnRewardCollected.Subscribe([&](const std::string& id) { claimed.push_back(id); });
    book().Initialize();
    EXPECT_FALSE(book().CanCollectReward("book_cat")) << "locked";
    EXPECT_TRUE(book().CollectReward("book_cat").empty());
    EXPECT_FALSE(book().IsAnyRewardCanBeCollected());

    // Exactly 100 is enough: the target itself counts as met.
    SetCoins(100);
    EXPECT_TRUE(book().CanCollectReward("book_cat"));
    EXPECT_FALSE(book().CanCollectReward("book_plain")) << "no reward";
    EXPECT_TRUE(book().IsAnyRewardCanBeCollected());
    // The overload used below looks just at the rows it is given, as a single tab would need:
    // book_plain alone has nothing to claim, and adding book_cat turns the answer to true.
    const auto* plain = plyfold::GameConfigManager::Instance().collectableConfig["book_plain"];
    const auto* cat = plyfold::GameConfigManager::Instance().collectableConfig["book_cat"];
    EXPECT_FALSE(book().IsAnyRewardCanBeCollected({plain}));
    EXPECT_TRUE(book().IsAnyRewardCanBeCollected({plain, cat}));

    // The claim pays out, marks the page as collected, raises OnRewardCollected and sends one
    // analytics event. The returned list holds what was granted.
    std::vector<plyfold::VirtualItem> granted = book().CollectReward("book_cat");
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(Balance("GEM"), BigInteger(5));
    EXPECT_TRUE(book().IsRewardCollected("book_cat"));
    EXPECT_EQ(claimed, std::vector<std::string>{"book_cat"});
    ASSERT_EQ(analytics.Count("collection_reward"), 1u);
    // back() also shows that no other event followed the claim.
    EXPECT_EQ(analytics.Events().back().parameters->at("id"), "book_cat");

    // A refused claim returns an empty list, and the 5 gems stay 5.
    EXPECT_TRUE(book().CollectReward("book_cat").empty()) << "claimed twice";
    EXPECT_TRUE(book().CollectReward("book_plain").empty()) << "rewardless";
    EXPECT_EQ(Balance("GEM"), BigInteger(5));
    EXPECT_FALSE(book().IsAnyRewardCanBeCollected());
}

TEST_F(CollectionBookTest, AClaimWhoseRewardRowHasGoneIsNotBooked) {
    book().Initialize();
    SetCoins(60);
    ASSERT_TRUE(Unlocked("book_lost"));
    EXPECT_FALSE(book().CanCollectReward("book_lost"));
    EXPECT_FALSE(book().IsAnyRewardCanBeCollected()) << "no badge for a claim that pays nothing";
    // Nothing is granted, so nothing may be recorded. A recorded claim would block the reward for
    // good, even if its row came back.
    EXPECT_TRUE(book().CollectReward("book_lost").empty());
    EXPECT_FALSE(book().IsRewardCollected("book_lost")) << "kept for when the content has the row again";
}

TEST_F(CollectionBookTest, InitialisationDropsUnlocksWithoutARowAndKeepsTheirClaims) {
    // Saved data from an earlier session, one page with a row and one without, put in place before
    // Initialize goes through it.
    data().collectables["book_retired"] = 1;
    data().collectables["book_cat"] = 1;
    data().rewardRecord["book_retired"] = true;
    book().Initialize();
    // The unlock without a row is removed, but its claim below survives, so a page that returns
    // later cannot pay a second time.
    EXPECT_EQ(data().collectables.find("book_retired"), nullptr);
    EXPECT_TRUE(Unlocked("book_cat"));
    EXPECT_TRUE(book().IsRewardCollected("book_retired"));
    EXPECT_TRUE(log.Contains("Key not found : book_retired"));
    EXPECT_FALSE(book().CollectableUnlockAsObservable("book_retired")) << "no row, no stream";
}

TEST_F(CollectionBookTest, CollectablesAreSortedIntoTheBooksTabs) {
    // metadata is the id of the thing collected. For a paint tool it is looked up in the tool
    // table; for the other kinds the item type alone decides.
    struct ItemCase {
        VirtualItemType type;
        const char* metadata;
        CollectionType tab;
    } items[] = {
        {VirtualItemType::Deco, "bench", CollectionType::decos},
        {VirtualItemType::PaintTool, "star", CollectionType::sticker},
        {VirtualItemType::PaintTool, "kraft", CollectionType::paper},
        {VirtualItemType::PaintTool, "hat", CollectionType::accessory},
        {VirtualItemType::PaintTool, "no_such_tool", CollectionType::plyfold},
        {VirtualItemType::Animal, "cat", CollectionType::plyfold},
        {VirtualItemType::Currency, "COIN", CollectionType::plyfold},
    };
    for (const ItemCase& c : items)
        EXPECT_EQ(PlyfoldCollectableManager::GetCollectionType(c.type, c.metadata), c.tab) << c.metadata;

    auto& tables = plyfold::GameConfigManager::Instance();
    // model tells whether the page shows a 3D model: stickers and papers do not, while
    // decorations, accessories and the general page do.
    struct PageCase {
        const char* id;
        CollectionType tab;
        bool model;
    } pages[] = {
        {"book_cat", CollectionType::plyfold, true},  {"book_bench", CollectionType::decos, true},
        {"book_star", CollectionType::sticker, false}, {"book_kraft", CollectionType::paper, false},
        {"book_hat", CollectionType::accessory, true},
    };
    for (const PageCase& c : pages) {
        const auto* page = tables.collectableConfig[c.id];
        ASSERT_NE(page, nullptr) << c.id;
        // Goes from the page to its condition through unlockId, and the condition's type and
        // target then give the tab.
        EXPECT_EQ(PlyfoldCollectableManager::GetCollectionType(tables.unlockConditionConfig[page->unlockId]), c.tab)
            << c.id;
        EXPECT_EQ(PlyfoldCollectableManager::ShouldShow3DModel(page), c.model) << c.id;
    }
    EXPECT_EQ(PlyfoldCollectableManager::GetCollectionType(tables.unlockConditionConfig["tool_gone"]),
              CollectionType::plyfold);
    // The cast gives the null pointer the type of a condition row, so the overload for conditions
    // is called. A page whose condition is not found thus still lands in a tab.
    EXPECT_EQ(PlyfoldCollectableManager::GetCollectionType(static_cast<const plyfold::UnlockConditionConfig*>(nullptr)),
              CollectionType::plyfold);
}

}  // namespace
