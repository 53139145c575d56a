/*
 * Checks reward drawing from the odds of a single pull up to a whole opening that grants items.
 * The tables below are written into the test content, looked up by ID through the config manager,
 * and passed to the gacha manager under a fixed random seed. Single pulls test probabilities and
 * the pull record, while openings test how pulls combine, what reaches the wallet or the animal
 * collection, and what is refused.
 */
#include "CommerceTestSupport.h"

#include "animals/PlyfoldAnimalManager.h"
#include "economy/GachaManager.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaPullConfig.h"
#include "foundation/RandomUtil.h"
#include "painting/PlyfoldPaintToolDataManager.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::GachaManager;
using plyfold::VirtualItem;
using plyfold::VirtualItemType;

namespace {

// pull_absolute and pull_relative share the probabilities 0.2 and 0.3, so the flag alone explains
// their different results: 20%, 30% and 50% nothing in one, 40% and 60% in the other. The three
// outcomes of pull_distinct all pay COIN and differ only in amount.
constexpr const char* kPulls = R"({"data":[
  {"name":"pull_absolute","id":"pull_absolute","absoluteProbability":true,"contentSettings":[
    {"id":"coins","probability":0.2,"virtualItemType":"Currency","currencyType":"COIN",
     "quantitySettings":[{"probability":1,"quantity":"10"}]},
    {"id":"gems","probability":0.3,"virtualItemType":"Currency","currencyType":"GEM",
     "quantitySettings":[{"probability":1,"quantity":"1"}]}]},
  {"name":"pull_relative","id":"pull_relative","contentSettings":[
    {"id":"coins","probability":0.2,"virtualItemType":"Currency","currencyType":"COIN",
     "quantitySettings":[{"probability":3,"quantity":"10"},{"probability":1,"quantity":"40"}]},
    {"id":"gems","probability":0.3,"virtualItemType":"Currency","currencyType":"GEM",
     "quantitySettings":[{"probability":1,"quantity":"1"}]}]},
  {"name":"pull_distinct","id":"pull_distinct","condition":"Distinct","contentSettings":[
    {"id":"a","probability":1,"virtualItemType":"Currency","currencyType":"COIN","quantitySettings":[{"probability":1,"quantity":"1"}]},
    {"id":"b","probability":1,"virtualItemType":"Currency","currencyType":"COIN","quantitySettings":[{"probability":1,"quantity":"2"}]},
    {"id":"c","probability":1,"virtualItemType":"Currency","currencyType":"COIN","quantitySettings":[{"probability":1,"quantity":"3"}]}]},
  {"name":"pull_paint","id":"pull_paint","contentSettings":[
    {"id":"star","probability":10,"virtualItemType":"PaintTool","currencyType":"brush_star","quantitySettings":[{"probability":1,"quantity":"1"}]},
    {"id":"coins","probability":1,"virtualItemType":"Currency","currencyType":"COIN","quantitySettings":[{"probability":1,"quantity":"5"}]}]},
  {"name":"pull_crane","id":"pull_crane","contentSettings":[
    {"id":"crane","probability":1,"virtualItemType":"Animal","currencyType":"crane_koi","quantitySettings":[{"probability":1,"quantity":"1"}]}]},
  {"name":"pull_no_quantity","id":"pull_no_quantity","contentSettings":[
    {"id":"bare","probability":1,"virtualItemType":"Currency","currencyType":"COIN","quantitySettings":[]}]}]})";

// Each dictionary entry gives a pull ID and how often it runs in one opening. gacha_distinct asks
// for five pulls from three outcomes, and gacha_cranes for two cranes where one is allowed, so
// both run past a limit on purpose.
constexpr const char* kGachas = R"({"data":[
  {"name":"gacha_absolute","id":"gacha_absolute","gachaPullDict":{"pull_absolute":1}},
  {"name":"gacha_distinct","id":"gacha_distinct","gachaPullDict":{"pull_distinct":5}},
  {"name":"gacha_skips","id":"gacha_skips","gachaPullDict":{"pull_relative":0,"pull_distinct":-2,"pull_absolute":1}},
  {"name":"gacha_paint","id":"gacha_paint","gachaPullDict":{"pull_paint":1}},
  {"name":"gacha_cranes","id":"gacha_cranes","gachaPullDict":{"pull_crane":2,"pull_relative":1}},
  {"name":"gacha_none","id":"gacha_none","gachaPullDict":{"pull_no_quantity":1}}]})";

// The type matters: a Special animal can be owned once only, which is what makes the second crane
// a refusal.
constexpr const char* kAnimals = R"({"data":[
  {"name":"crane_koi","id":"crane_koi","type":"Special"}]})";

// Supplies the tables, the seed and lookups by ID to the tests below. An ID missing from a table
// can be looked up too, and the tests pass that result straight to the manager.
class GachaTest : public commerce_test::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        content.WriteTable("GachaPullConfig", kPulls);
        content.WriteTable("GachaConfig", kGachas);
        content.WriteTable("PlyfoldAnimalConfig", kAnimals);
        // With the seed fixed, the statistical tests draw the same sequence on every run, so their
        // tolerances cannot fail by chance from one run to the next.
        plyfold::RandomUtil::SetSeed(20260101);
    }
    void TearDown() override {
        plyfold::RandomUtil::SetRandom(nullptr);
        CommerceTest::TearDown();
    }

    static GachaManager& gacha() { return *GachaManager::Instance(); }
    static const plyfold::GachaConfig* Gacha(const std::string& id) {
        return plyfold::GameConfigManager::Instance().gachaConfig[id];
    }
    static const plyfold::GachaPullConfig* Pull(const std::string& id) {
        return plyfold::GameConfigManager::Instance().gachaPullConfig[id];
    }
    // How often each metadata string was drawn in `pulls` single pulls, "" for nothing.
    std::map<std::string, int> Tally(const std::string& pullId, int pulls) {
        std::map<std::string, int> tally;
        for (int i = 0; i < pulls; ++i) {
            // A new record per pull keeps the pulls independent; a shared one would let a
            // condition such as Distinct rule out outcomes drawn earlier.
            GachaManager::PullRecord record;
            std::vector<VirtualItem> items = gacha().GachaPull(Pull(pullId), record);
            tally[items.empty() ? std::string() : items.front().metadataString]++;
        }
        return tally;
    }
};

TEST_F(GachaTest, AbsoluteOddsLeaveTheRemainderToNothing) {
    std::map<std::string, int> tally = Tally("pull_absolute", 10000);
    // The tolerances are about five standard deviations. For 10000 pulls at 0.5 the deviation is
    // 50, hence 250; at 0.2 it is 40, hence 200; at 0.3 it is about 46, hence 230.
    EXPECT_NEAR(tally[""], 5000, 250);
    EXPECT_NEAR(tally["COIN"], 2000, 200);
    EXPECT_NEAR(tally["GEM"], 3000, 230);

    GachaManager::Odds odds = GachaManager::FindAllGachaPullRewards(Pull("pull_absolute"));
    ASSERT_EQ(odds.size(), 3u);
    EXPECT_EQ(odds[0].first.id, "coins");
    EXPECT_FLOAT_EQ(odds[0].second, 0.2f);
    EXPECT_FLOAT_EQ(odds[1].second, 0.3f);
    // The remainder is listed as an entry of its own, 1 - 0.2 - 0.3 = 0.5, so the odds shown to a
    // caller add up to one.
    EXPECT_EQ(odds[2].first.id, "dummy");
    EXPECT_EQ(odds[2].first.virtualItemType, VirtualItemType::None);
    EXPECT_NEAR(odds[2].second, 0.5f, 1e-6);
}

TEST_F(GachaTest, RelativeOddsAreSharesOfTheSumAndQuantitiesAreDrawnByWeight) {
    std::map<std::string, int> tally = Tally("pull_relative", 10000);
    EXPECT_EQ(tally[""], 0);
    EXPECT_NEAR(tally["COIN"], 4000, 250);
    EXPECT_NEAR(tally["GEM"], 6000, 250);

    GachaManager::Odds odds = GachaManager::FindAllGachaPullRewards(Pull("pull_relative"));
    ASSERT_EQ(odds.size(), 2u);
    // The weights sum to 0.5, so coins get 0.2 / 0.5 = 0.4 and gems 0.3 / 0.5 = 0.6, with no entry
    // for drawing nothing.
    EXPECT_NEAR(odds[0].second, 0.4f, 1e-6);
    EXPECT_NEAR(odds[1].second, 0.6f, 1e-6);
    EXPECT_TRUE(GachaManager::FindAllGachaPullRewards(Pull("missing_pull")).empty());

    // Quantity weights are relative as well: 3 against 1 gives 10 coins in 3 / 4 of the coin
    // draws. About 1600 of the 4000 pulls are coins, and gems are left out because they have one
    // quantity only.
    int small = 0, large = 0;
    for (int i = 0; i < 4000; ++i) {
        GachaManager::PullRecord record;
        for (const VirtualItem& item : gacha().GachaPull(Pull("pull_relative"), record)) {
            if (item.metadataString != "COIN") continue;
            (item.quantity == BigInteger(10) ? small : large)++;
        }
    }
    EXPECT_NEAR(static_cast<double>(small) / (small + large), 0.75, 0.04);
}

TEST_F(GachaTest, TheSameSeedDrawsTheSameRewards) {
    auto draw = [this] {
        std::vector<std::string> drawn;
        // About half of these openings draw nothing and add no entry, so the length of the list
        // depends on the seed as well as its contents.
        for (int i = 0; i < 50; ++i)
            for (const VirtualItem& item : gacha().GachaPull(Gacha("gacha_skips")))
                drawn.push_back(item.metadataString + item.quantity.ToString());
        return drawn;
    };
    plyfold::RandomUtil::SetSeed(7);
    std::vector<std::string> first = draw();
    // The first run has advanced the generator, so it must be seeded again before the second run
    // can match.
    plyfold::RandomUtil::SetSeed(7);
    EXPECT_EQ(draw(), first);
}

TEST_F(GachaTest, DistinctPullsNeverRepeatAnOutcomeWithinOneOpening) {
    for (int opening = 0; opening < 200; ++opening) {
        GachaManager::PullRecord record;
        std::vector<VirtualItem> items = gacha().GachaPull(Gacha("gacha_distinct"), {}, &record);
        ASSERT_EQ(items.size(), 3u) << "five pulls, three outcomes: the last two draw nothing";
        // Since all outcomes pay COIN, the amounts 1, 2 and 3 are what tells them apart.
        std::set<std::string> amounts;
        for (const VirtualItem& item : items) amounts.insert(item.quantity.ToString());
        EXPECT_EQ(amounts.size(), 3u);
        // A pull that finds no outcome left adds nothing to the record, so five pulls leave three
        // entries.
        EXPECT_EQ(record.size(), 3u);
    }
    // A record kept across openings carries the condition over.
    GachaManager::PullRecord kept;
    EXPECT_EQ(gacha().GachaPull(Gacha("gacha_distinct"), {}, &kept).size(), 3u);
    EXPECT_TRUE(gacha().GachaPull(Gacha("gacha_distinct"), {}, &kept).empty());
}

TEST_F(GachaTest, PullCountsBelowOneAreSkipped) {
    // Only the absolute pull (count 1) runs: at most one item, never a distinct outcome.
    for (int i = 0; i < 100; ++i) {
        std::vector<VirtualItem> items = gacha().GachaPull(Gacha("gacha_skips"));
        ASSERT_LE(items.size(), 1u);
        if (!items.empty()) {
            // These are the outcomes of pull_absolute. An item from pull_distinct would be COIN in
            // an amount of 1 to 3 and fail here.
            EXPECT_TRUE(items[0].quantity == BigInteger(10) || items[0].metadataString == "GEM");
        }
    }
}

TEST_F(GachaTest, APaintToolTheplayerOwnsIsNeverDrawn) {
    std::map<std::string, int> tally = Tally("pull_paint", 200);
    // The weights 10 and 1 make about 182 stars likely in 200 pulls, so 150 leaves a wide margin.
    EXPECT_GT(tally["brush_star"], 150) << "a tool the player lacks is drawn by its weight";
    plyfold::PlyfoldPaintToolDataManager::Instance()->AddPaintTool("brush_star");
    // Ownership is consulted when drawing, not when the table is loaded: the same pull now has
    // coins as its sole candidate, which takes all 200 draws.
    tally = Tally("pull_paint", 200);
    EXPECT_EQ(tally["brush_star"], 0);
    EXPECT_EQ(tally["COIN"], 200);
}

TEST_F(GachaTest, AnOutcomeWithoutQuantitiesDrawsNoItemButJoinsTheRecord) {
    GachaManager::PullRecord record;
    // Choosing an outcome and choosing its quantity are separate steps. The outcome counts as
    // drawn, and enters the record, even though the empty quantity list yields no item.
    EXPECT_TRUE(gacha().GachaPull(Pull("pull_no_quantity"), record).empty());
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].id, "bare");
    EXPECT_TRUE(gacha().GachaPull(Pull("missing_pull"), record).empty());
}

TEST_F(GachaTest, OpeningGrantsAndReportsEvenWhenNothingWasDrawn) {
    std::vector<std::string> pulled;
    auto watch = gacha().onGachaPulled.Subscribe([&pulled](const std::string& id) { pulled.push_back(id); });
    std::vector<VirtualItem> items = gacha().OpenGachaAndSendItems(Gacha("gacha_none"));
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(pulled, std::vector<std::string>{"gacha_none"});
    // The analytics event is sent for an empty opening too, so its count follows openings rather
    // than rewards.
    EXPECT_EQ(analytics.Count("gacha_complete"), 1u);

    plyfold::RandomUtil::SetSeed(3);
    std::vector<VirtualItem> relative = gacha().OpenGachaAndSendItems(Gacha("gacha_distinct"));
    BigInteger total = 0;
    for (const VirtualItem& item : relative) total += item.quantity;
    EXPECT_EQ(Balance("COIN"), total) << "what the reveal shows is what the wallet received";
    // All three distinct outcomes are drawn, so the sum is 1 + 2 + 3 = 6 in whatever order the
    // seed puts them.
    EXPECT_EQ(total, BigInteger(6));
    // The handler refers to the local vector, so the subscription has to end before that vector
    // goes out of scope.
    watch.Dispose();
}

TEST_F(GachaTest, AnAnimalRewardIsGrantedWithoutAPriceAndARefusedOneIsNotRevealed) {
    SetBalance("COIN", 0);
    std::vector<VirtualItem> items = gacha().OpenGachaAndSendItems(Gacha("gacha_cranes"));
    // Two crane outcomes and one currency pull were drawn; the kind allows one crane.
    EXPECT_EQ(plyfold::PlyfoldAnimalManager::Instance()->GetAnimalCountById("crane_koi"), 1);
    int cranes = 0;
    for (const VirtualItem& item : items) cranes += item.type == VirtualItemType::Animal;
    EXPECT_EQ(cranes, 1) << "the refused second crane is not shown";
    ASSERT_EQ(items.size(), 2u);
    // Received items keep the order of the draws with refused ones left out, so the currency
    // follows the one granted crane.
    EXPECT_EQ(items[1].type, VirtualItemType::Currency);
    // The balance started at zero COIN, and the smallest outcome of pull_relative is one GEM, so
    // the sum is at least 1.
    EXPECT_GE(Balance("COIN") + Balance("GEM"), BigInteger(1)) << "nothing was charged for the crane";

    GachaManager::Opening again = gacha().OpenGacha(Gacha("gacha_cranes"));
    // The first opening used the only place, so both cranes are refused now; two refused and one
    // received account for all three pulls.
    ASSERT_EQ(again.refused.size(), 2u) << "the kind is full: the opening says which rewards were not given";
    EXPECT_EQ(again.refused[0].type, VirtualItemType::Animal);
    EXPECT_EQ(again.refused[0].metadataString, "crane_koi");
    ASSERT_EQ(again.received.size(), 1u);
    EXPECT_EQ(again.received[0].type, VirtualItemType::Currency);
    EXPECT_EQ(plyfold::PlyfoldAnimalManager::Instance()->GetAnimalCountById("crane_koi"), 1);
}

}  // namespace
