/*
 * Grants virtual items through the real manager and checks what reaches the balances or the save,
 * what the returned list reports and what is logged. The tests build items with the fixture's
 * helpers, pass them to UseVirtualItems and often compare the result as short text. Two substitute
 * components give fixed income rates and fixed gacha draws, so the expected amounts can be worked
 * out by hand. Balances and save data persist within a test, so later steps can build on earlier
 * grants.
 */
#include "EconomyTestSupport.h"

#include "animals/PlyfoldAnimalManager.h"
#include "economy/GachaManager.h"
#include "economy/PlyfoldBuff.h"
#include "economy/StatisticsManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/scene/GameObject.h"
#include "services/SorrelUtils.h"

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::VirtualItem;
using plyfold::VirtualItemType;

namespace {

// Coins and hearts get different rates, so a token paid at the wrong rate shows up as a wrong
// amount.
class FixedIncome : public plyfold::StatisticsManager {
public:
    engine::BigInteger coinPerSecond() const override { return 10; }
    engine::BigInteger heartPerSecond() const override { return 3; }
};

// A gacha that always draws the same items and grants them as the real one does.
class FixedGacha : public plyfold::GachaManager {
public:
    // Must be filled before a gacha item is used, because each pull passes this list on.
    std::vector<VirtualItem> draws;
    std::vector<VirtualItem> OpenGachaAndSendItems(const plyfold::GachaConfig*, ProbabilityModifier,
                                                   PullRecord*) override {
        // The pull goes back into the manager that is handling the gacha item, so UseVirtualItems
        // runs nested here and its filtered list becomes the result of the pull.
        return plyfold::VirtualItemManager::Instance()->UseVirtualItems(draws);
    }
};

class GrantTest : public economy_test::EconomyTest {
protected:
    static plyfold::VirtualItemManager& items() { return *plyfold::VirtualItemManager::Instance(); }
    // The default source lets a test see whether the origin reaches the result. Pass empty strings
    // for items that must start without one.
    static VirtualItem Item(VirtualItemType type, const std::string& metadata, long long quantity,
                            const std::string& source = "Quest", const std::string& sourceId = "quest_7") {
        VirtualItem item(type, metadata, BigInteger(quantity));
        item.sourceType = source;
        item.sourceId = sourceId;
        return item;
    }
    // Writes each item as type:metadata:quantity, so 100 COIN becomes "0:COIN:100" and a whole
    // list fits in one assertion. The source fields are left out and need checks of their own.
    static std::vector<std::string> Describe(const std::vector<VirtualItem>& list) {
        std::vector<std::string> out;
        for (const VirtualItem& item : list)
            out.push_back(std::to_string(static_cast<int>(item.type)) + ":" + item.metadataString + ":" +
                          item.quantity.ToString());
        return out;
    }
    // Puts the animal straight into the manager's collection with this count, bypassing the grant
    // and its conditions.
    static void Own(const std::string& id, int count) {
        auto data = std::make_shared<plyfold::PlyfoldAnimalData>(id);
        data->count.SetValue(count);
        plyfold::PlyfoldAnimalManager::Instance()->animals().Set(id, data);
    }
};

}  // namespace

TEST_F(GrantTest, CurrenciesAddUpAndMergeIntoOneItem) {
    // The balance adds up at once, but the returned list keeps one entry per item until
    // MergeVirtualItems combines them.
    std::vector<VirtualItem> granted = items().UseVirtualItems(
        {Item(VirtualItemType::Currency, "COIN", 100), Item(VirtualItemType::Currency, "COIN", 50)});
    EXPECT_EQ(Balance("COIN"), BigInteger(150));
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0].sourceType, "Quest");
    EXPECT_EQ(granted[1].sourceId, "quest_7");

    std::vector<VirtualItem> merged = items().MergeVirtualItems(granted);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].quantity, BigInteger(150));
    EXPECT_EQ(merged[0].sourceType, "") << "a merged item is a fresh copy";
}

TEST_F(GrantTest, TokensPayTheirSecondsOfIncome) {
    // The component must exist before the tokens are used, since it supplies the rates they are
    // paid at.
    engine::GameObject::Create("stats")->AddComponent<FixedIncome>();
    std::vector<VirtualItem> granted = items().UseVirtualItems(
        {Item(VirtualItemType::TimeToken, "", 60, "Shop", "time_pack"), Item(VirtualItemType::HeartToken, "", 20)});
    // 60 seconds at 10 coins give 600, and 20 seconds at 3 hearts give 60.
    EXPECT_EQ(Balance("COIN"), BigInteger(600));
    EXPECT_EQ(Balance("HEART"), BigInteger(60));
    // A token is reported as the currency it paid, yet the entry keeps the token's own source.
    EXPECT_EQ(Describe(granted), (std::vector<std::string>{"0:COIN:600", "0:HEART:60"}));
    EXPECT_EQ(granted[0].sourceType, "Shop");
    EXPECT_EQ(granted[0].sourceId, "time_pack");
    // A time token is worth its seconds times the coin rate, 5 * 10 = 50, while a gacha item
    // counts as its plain quantity.
    EXPECT_EQ(items().GetVirtualItemValue(Item(VirtualItemType::TimeToken, "", 5)), BigInteger(50));
    EXPECT_EQ(items().GetVirtualItemValue(Item(VirtualItemType::Gacha, "chest", 5)), BigInteger(5));
}

TEST_F(GrantTest, EffectsBecomeBuffsThatEndWithTheirTimer) {
    // For an effect the quantity is the duration in seconds, and zero stands for no end.
    std::vector<VirtualItem> granted = items().UseVirtualItems(
        {Item(VirtualItemType::Effect, "coin_boost", 30, "Shop"), Item(VirtualItemType::Effect, "heart_boost", 0)});
    EXPECT_EQ(granted.size(), 2u);
    // Held by reference, so the counts below follow the collection as ended buffs leave it.
    auto& buffs = save().plyfoldWorldEffectData.buffs;
    ASSERT_EQ(buffs.Count(), 2u);
    const auto& timed = buffs[0];
    EXPECT_EQ(timed->attributeEffectId, "coin_boost");
    EXPECT_EQ(timed->source, "Shop");
    EXPECT_FLOAT_EQ(timed->timer->Interval(), 30.0f);
    EXPECT_EQ(timed->timer->RepeatCount(), 0);
    const auto& endless = buffs[1];
    // Zero seconds must not become a zero interval, which would end the buff at once; it turns
    // into the longest float interval with endless repeats.
    EXPECT_FLOAT_EQ(endless->timer->Interval(), FLT_MAX);
    EXPECT_EQ(endless->timer->RepeatCount(), -1);

    // 116 frames of 0.25 s make 29 s, just short of the end, and the 8 frames after them bring the
    // total to 31 s. The second on either side keeps the check independent of the exact frame in
    // which the timer fires.
    Frames(29 * 4, 0.25);
    EXPECT_EQ(buffs.Count(), 2u);
    Frames(8, 0.25);
    ASSERT_EQ(buffs.Count(), 1u) << "the 30 s buff ended, the endless one runs on";
    EXPECT_EQ(buffs[0]->attributeEffectId, "heart_boost");
}

TEST_F(GrantTest, KindsThatReportNothingAreStillGranted) {
    // The returned list cannot tell whether the pass and the tool were granted, so the checks look
    // into the save data instead.
    std::vector<VirtualItem> granted = items().UseVirtualItems({Item(VirtualItemType::EventMissionPass, "spring_pass", 1),
                                                                Item(VirtualItemType::None, "", 1),
                                                                Item(VirtualItemType::PaintTool, "brush_glitter", 1)});
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(save().eventMissionData.missionData.contains("spring_pass"));
    const auto* tool = save().collectablePaintToolData.collectablePaintToolData.Find("brush_glitter");
    // Stops the test on a missing entry, because the next line dereferences the pointer.
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE((*tool)->available.Value());

    // Decos do report, one entry per item, while two of the same id raise a single saved count to
    // 2.
    std::vector<VirtualItem> decos =
        items().UseVirtualItems({Item(VirtualItemType::Deco, "tree_maple", 1), Item(VirtualItemType::Deco, "tree_maple", 1)});
    EXPECT_EQ(decos.size(), 2u);
    EXPECT_EQ(save().decoData.plyfoldDecos["tree_maple"]->count.Value(), 2);

    // The save's randomRecipeId decides the recipe, not the item's metadata, so the grant turns
    // into 2 of the currency recipe_cake.
    save().shopData.randomRecipeId = "recipe_cake";
    EXPECT_EQ(Describe(items().UseVirtualItems({Item(VirtualItemType::RandomRecipe, "ignored", 2)})),
              std::vector<std::string>{"0:recipe_cake:2"});
    EXPECT_EQ(Balance("recipe_cake"), BigInteger(2));

    // A type value without handling yields an empty list and an error in the log, not an
    // exception.
    EXPECT_TRUE(items().UseVirtualItems({Item(static_cast<VirtualItemType>(42), "", 1)}).empty());
    EXPECT_TRUE(log.Contains("Virtual item type not implemented", engine::LogLevel::Error));
}

TEST_F(GrantTest, BundlesExpandCompletelyInGrantListingAndMerge) {
    // A separate object built from the config entry, so setting its source leaves the config as it
    // was.
    VirtualItem big(*plyfold::GameConfigManager::Instance().virtualItemConfig["bundle_big"]);
    big.sourceType = "DailyReward";
    std::vector<VirtualItem> granted = items().UseVirtualItems({big});
    // The bundle itself is not reported, and its two COIN entries stay separate and in order; only
    // the balance sums them to 200.
    EXPECT_EQ(Describe(granted), (std::vector<std::string>{"0:COIN:100", "0:GEM:10", "0:COIN:100"}));
    EXPECT_EQ(granted[1].sourceType, "DailyReward") << "bundle contents carry the bundle's source";
    EXPECT_EQ(Balance("COIN"), BigInteger(200));
    EXPECT_EQ(Balance("GEM"), BigInteger(10));

    // Looking up an id gives the same expansion as the grant. A single item gives a list of one,
    // and an unknown id gives an empty list.
    EXPECT_EQ(Describe(items().GetVirtualItems("bundle_big")),
              (std::vector<std::string>{"0:COIN:100", "0:GEM:10", "0:COIN:100"}));
    EXPECT_EQ(Describe(items().GetVirtualItems("coin_100")), std::vector<std::string>{"0:COIN:100"});
    EXPECT_TRUE(items().GetVirtualItems("nothing").empty());

    // The loose 5 GEM open the list and take in the bundle's 10, giving 15, and the bundle's two
    // COIN entries give 200. The paint tool is left out of the merge and logged.
    std::vector<VirtualItem> merged = items().MergeVirtualItems(
        {big, Item(VirtualItemType::Currency, "GEM", 5), Item(VirtualItemType::PaintTool, "brush", 1)});
    EXPECT_EQ(Describe(merged), (std::vector<std::string>{"0:GEM:15", "0:COIN:200"}))
        << "loose items first, then the bundles' contents, in first-seen order";
    EXPECT_TRUE(log.Contains("Virtual item type not implemented"));
}

TEST_F(GrantTest, ABundleWithoutContentGrantsNothing) {
    VirtualItem empty(*plyfold::GameConfigManager::Instance().virtualItemConfig["bundle_empty"]);
    EXPECT_TRUE(items().UseVirtualItems({empty, Item(VirtualItemType::Bundle, "", 1)}).empty());
    // Each of the two empty bundles logs once. The count is taken before GetVirtualItems runs, so
    // it covers the grant alone.
    EXPECT_EQ(log.Count("Bundle contains nothing"), 2u);
    EXPECT_TRUE(items().GetVirtualItems("bundle_empty").empty());
    // Bundle metadata that cannot be parsed throws out of UseVirtualItems, unlike an empty bundle,
    // which is just logged.
    EXPECT_THROW(items().UseVirtualItems({Item(VirtualItemType::Bundle, "{not json", 1)}), std::exception);
}

TEST_F(GrantTest, AnAnimalRewardIsGivenWithoutAPriceAndRefusedAtTheMaximum) {
    plyfold::AnalyticsRecorder analytics;
    // With no coins at hand, a grant that charged a price would be refused or would move the
    // balance away from 0.
    SetBalance("COIN", 0);
    std::vector<VirtualItem> granted = items().UseVirtualItems({Item(VirtualItemType::Animal, "paper_cat", 1)});
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(plyfold::PlyfoldAnimalManager::Instance()->GetAnimalCountById("paper_cat"), 1);
    EXPECT_EQ(Balance("COIN"), BigInteger(0)) << "a reward is not bought";
    // Also guarantees that the event list is not empty before back() is called.
    ASSERT_EQ(analytics.Count("plyfold_create"), 1u);
    const plyfold::AnalyticsEvent event = analytics.Events().back();
    EXPECT_EQ(event.parameters->at("currentCount"), "1");
    EXPECT_TRUE(event.parameters->at("uiPath").ends_with("PurchaseAnimal"));

    // A count of 20 already puts paper_dog at its limit, so one more has to be refused.
    Own("paper_dog", 20);
    // The refused dog and the unknown id each stand before items that can be granted: a refusal
    // must not stop the rest of the list.
    granted = items().UseVirtualItems(
        {Item(VirtualItemType::Animal, "paper_dog", 1), Item(VirtualItemType::Currency, "GEM", 3),
         Item(VirtualItemType::Animal, "no_such_animal", 1), Item(VirtualItemType::Animal, "paper_cat", 1)});
    EXPECT_EQ(Describe(granted), (std::vector<std::string>{"0:GEM:3", "7:paper_cat:1"}))
        << "only what was granted is reported";
    EXPECT_EQ(plyfold::PlyfoldAnimalManager::Instance()->GetAnimalCountById("paper_dog"), 20);
    EXPECT_EQ(plyfold::PlyfoldAnimalManager::Instance()->GetAnimalCountById("paper_cat"), 2);
    EXPECT_TRUE(log.Contains("Unlock condition not met paper_dog", engine::LogLevel::Error));
}

TEST_F(GrantTest, AGachaRewardReportsWhatItsPullGranted) {
    auto* gacha = engine::GameObject::Create("gacha")->AddComponent<FixedGacha>();
    // The draws carry no source of their own, so the "goldChest" checked at the end can come only
    // from the gacha item.
    gacha->draws = {Item(VirtualItemType::Currency, "GEM", 7, "", ""), Item(VirtualItemType::Animal, "koi_special", 1, "", ""),
                    Item(VirtualItemType::Animal, "koi_special", 1, "", "")};
    std::vector<VirtualItem> granted = items().UseVirtualItems({Item(VirtualItemType::Gacha, "chest_gold", 1, "Shop", "goldChest")});
    EXPECT_EQ(Describe(granted), (std::vector<std::string>{"0:GEM:7", "7:koi_special:1"}))
        << "a special animal is owned once: the second draw is not reported";
    EXPECT_EQ(granted[1].sourceId, "goldChest");
}
