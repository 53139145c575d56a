/*
 * These tests buy research levels and tiers through ResearchManager against small tables and
 * follow what each purchase does. An upgrade is checked against the cap of the current tier and
 * the balance, then takes the cost, raises the saved level, updates one attribute effect and logs
 * an event. The effect is observed through the world's global attributes, so a level that rises
 * without its effect would be noticed. Moving to the next tier needs enough levels and changes
 * which research can be bought and how far. The last test rebuilds the effects from a reloaded
 * save.
 */
#include "CommerceTestSupport.h"

#include "economy/AttrInt.h"
#include "economy/AttributeKeys.h"
#include "economy/PlyfoldAttributeEffect.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/ResearchManager.h"
#include "economy/config/ResearchConfig.h"

#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::Currency;
using plyfold::ResearchManager;

namespace {

// OfflineRewardTime starts from the 3600 given here. The maximum tier of 5 is deliberately higher
// than the two tiers described below.
constexpr const char* kFormulaWithCap = R"({"data":[{"name":"default","id":"default","startCoin":"0",
  "baseMaxOfflineRewardTime":3600,"researchMaxTier":5,"researchTierUpgradeCost":100,
  "researchTierUpgradeCostType":"RESEARCHPOINT"}]})";

// The effects scale with the research level: three levels of effect_offline add 3 * 60. For
// effect_box one level of 0.5 gives a BoxReward of 1.5.
constexpr const char* kEffects = R"({"data":[
  {"name":"effect_offline","id":"effect_offline","attribute":"OfflineRewardTime","operation":"Add","value":60,
   "targetingType":"Global","tag":"research"},
  {"name":"effect_heart","id":"effect_heart","attribute":"DoubleHeartChance","operation":"Add","value":0.01,
   "targetingType":"Global","tag":"research"},
  {"name":"effect_box","id":"effect_box","attribute":"BoxReward","operation":"AdditiveMultiplier","value":0.5,
   "targetingType":"Global","tag":"research"}]})";

constexpr const char* kResearch = R"({"data":[
  {"name":"research_offline","id":"research_offline","effectId":"effect_offline","cost":10,"costType":"RESEARCHPOINT"},
  {"name":"research_heart","id":"research_heart","effectId":"effect_heart","cost":5,"costType":"RESEARCHPOINT"},
  {"name":"research_box","id":"research_box","effectId":"effect_box","cost":20,"costType":"COIN"}]})";

// The caps are total levels, not levels per tier: tier 1 allows research_offline to reach 5, which
// is two more than the 3 of tier 0. research_heart is missing from tier 1 and research_box from
// tier 0, so both refusals can be tested.
constexpr const char* kTiers = R"({"data":[
  {"name":"tier_0","id":"tier_0","order":0,"researchMaxLevel":{"research_offline":3,"research_heart":2}},
  {"name":"tier_1","id":"tier_1","order":1,"researchMaxLevel":{"research_offline":5,"research_box":1}}]})";

class ResearchTest : public commerce_test::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        content.WriteTable("GameFormulaConfig", kFormulaWithCap);
        content.WriteTable("AttributeEffectConfig", kEffects);
        content.WriteTable("ResearchConfig", kResearch);
        content.WriteTable("ResearchSequenceConfig", kTiers);
    }
    // Does not call Initialize, unlike what one may expect from a test helper. The restart test
    // calls it explicitly, because rebuilding the effects is what it examines.
    static ResearchManager& research() { return *ResearchManager::Instance(); }
    static double Global(const std::string& key) {
        return plyfold::PlyfoldWorld::Instance()->globalAttributes.GetValue(key);
    }
    // Counts the successes, each true adding 1, and goes on after a refusal. Asking for more
    // upgrades than the cap allows therefore shows how many went through.
    static int Upgrades(const std::string& id, int times) {
        int done = 0;
        for (int i = 0; i < times; ++i) done += research().UpgradeResearch(id);
        return done;
    }
};

TEST_F(ResearchTest, AResearchRisesToItsTierCapAndItsEffectFollowsTheLevel) {
    SetBalance("RESEARCHPOINT", 100);
    EXPECT_DOUBLE_EQ(Global("OfflineRewardTime"), 3600);
    EXPECT_EQ(Upgrades("research_offline", 4), 3) << "the fourth upgrade is over the cap";
    EXPECT_EQ(research().GetResearchLevel("research_offline"), 3);
    // Three upgrades at a flat 10 each leave 70 of 100, so the refused fourth one cost nothing.
    EXPECT_EQ(Balance("RESEARCHPOINT"), BigInteger(70));
    EXPECT_DOUBLE_EQ(Global("OfflineRewardTime"), 3600 + 3 * 60);
    EXPECT_EQ(analytics.Count("research_complete"), 3u);
    auto last = analytics.Events().back();
    EXPECT_EQ(last.parameters->at("id"), "research_offline");
    EXPECT_EQ(last.parameters->at("level"), "3");
    ASSERT_TRUE(research().researchEffects.contains("research_offline"));
    EXPECT_EQ(research().researchEffects.at("research_offline")->name, "research_offline");
    EXPECT_EQ(plyfold::PlyfoldAttributeEffectManager::Instance()->plyfoldEffects.Count(), 1u)
        << "later levels update the one effect instead of adding more";

    // Both outputs start at 0, so the 3s below must have been written by the call.
    int32_t maxLevel = 0, currentLevel = 0;
    EXPECT_TRUE(research().IsResearchLevelMax("research_offline", maxLevel, currentLevel));
    EXPECT_EQ(maxLevel, 3);
    EXPECT_EQ(currentLevel, 3);
    // The value is worked out for any level asked, even above the current cap of 3: 4 * 60 = 240.
    // The base of 3600 is not part of it.
    EXPECT_DOUBLE_EQ(research().GetResearchValueAtLevel("research_offline", 4), 240);
}

TEST_F(ResearchTest, RefusedUpgradesChangeNothing) {
    // One point short of the cost of 10, while the coins would pay for research_box many times
    // over. That separates a refusal for lack of money from one made by the tier.
    SetBalance("RESEARCHPOINT", 9);
    SetBalance("COIN", 1000);
    Currency cost;
    EXPECT_FALSE(research().IsResearchUpgradeAffordable("research_offline", cost));
    // The cost is filled in even when the answer is no, so a caller can still show the price.
    EXPECT_EQ(cost, Currency("RESEARCHPOINT", 10));
    EXPECT_FALSE(research().UpgradeResearch("research_offline")) << "not affordable";
    EXPECT_FALSE(research().UpgradeResearch("research_box")) << "tier 0 does not list it, whatever the coins";
    EXPECT_FALSE(research().UpgradeResearch("no_such_research"));
    // Two different answers for a caller to tell apart: 0 when the tier exists but does not list
    // the research, -1 when no such tier is described.
    EXPECT_EQ(research().GetResearchMaxLevelAtTier("research_box", 0), 0);
    EXPECT_EQ(research().GetResearchMaxLevelAtTier("research_box", 7), -1);
    EXPECT_EQ(Balance("RESEARCHPOINT"), BigInteger(9));
    EXPECT_EQ(Balance("COIN"), BigInteger(1000));
    // A refused upgrade must not even leave an entry with level 0 behind.
    EXPECT_EQ(research().researchLevel().Count(), 0u);
    EXPECT_FALSE(analytics.Contains("research_complete"));
}

TEST_F(ResearchTest, ATierOpensOnceItsResearchIsCompleteAndRaisesTheCaps) {
    SetBalance("RESEARCHPOINT", 1000);
    SetBalance("COIN", 100);
    Upgrades("research_offline", 3);
    Upgrades("research_heart", 1);
    // 3 + 1 levels are bought, and tier 0 needs 3 + 2, so one more heart level opens the next
    // tier.
    EXPECT_EQ(research().GetCurrentResearchUpgradedCount(), 4);
    EXPECT_EQ(research().GetResearchUpgradedNeededForTier(0), 5);
    EXPECT_FALSE(research().CanUpgradeResearchTier());
    EXPECT_FALSE(research().UpgradeResearchTier());
    Upgrades("research_heart", 1);
    EXPECT_TRUE(research().CanUpgradeResearchTier());

    // Taken after the research purchases, so the difference is the tier cost of 100 alone.
    const BigInteger before = Balance("RESEARCHPOINT");
    EXPECT_TRUE(research().UpgradeResearchTier());
    EXPECT_EQ(research().currentTier().Value(), 1);
    EXPECT_EQ(Balance("RESEARCHPOINT"), before - 100);

    // Tier 1 lists the offline research again with cap 5, which now decides its requirement.
    EXPECT_EQ(research().GetResearchUpgradedNeededForTier(1), 5 + 2 + 1);
    // research_heart still adds its 2 from tier 0 to the requirement above, although tier 1 no
    // longer offers it for purchase.
    std::vector<std::string> listed;
    for (const auto* config : research().GetAvailableResearhesAtTier(1)) listed.push_back(config->id);
    EXPECT_EQ(listed, (std::vector<std::string>{"research_offline", "research_box"}));
    // The level was 3 and the new cap is 5, so two of the three attempts succeed.
    EXPECT_EQ(Upgrades("research_offline", 3), 2);
    EXPECT_FALSE(research().UpgradeResearch("research_heart")) << "tier 1 does not list it";
    EXPECT_TRUE(research().UpgradeResearch("research_box"));
    EXPECT_EQ(Balance("COIN"), BigInteger(80));
    EXPECT_DOUBLE_EQ(Global("BoxReward"), 1.5);
}

// Tier 1 is below the maximum of 2, so comparing against the maximum would not stop the upgrade.
// It is refused because no tier record follows tier 1.
TEST_F(ResearchTest, TheLastDescribedTierCannotBeLeftEvenBelowTheMaximumTier) {
    SetBalance("RESEARCHPOINT", 1000);
    research().currentTier().SetValue(1);
    EXPECT_EQ(research().GetMaxResearchTier(), 2);
    // Starts with a price that no table here uses, to show that the call overwrites it with
    // Currency::Free() when there is no next tier.
    Currency cost("GEM", 1);
    EXPECT_FALSE(research().IsResearchTierUpgradeAffordable(cost));
    EXPECT_EQ(cost, Currency::Free());
    // Writes the levels straight into the data, past caps and costs. Their sum of 15 is above the
    // 8 that tier 1 needs, so missing levels cannot be the reason for the refusal.
    for (const char* id : {"research_offline", "research_heart", "research_box"})
        research().researchLevel().Set(id, 5);
    EXPECT_TRUE(research().CanUpgradeResearchTier());
    EXPECT_FALSE(research().UpgradeResearchTier());
    EXPECT_EQ(research().currentTier().Value(), 1);
    EXPECT_EQ(Balance("RESEARCHPOINT"), BigInteger(1000));
}

TEST_F(ResearchTest, AfterARestartEverySavedResearchHasItsEffectAtItsLevel) {
    // Setting the levels directly creates no effects, so those found after Initialize must have
    // been built from the save.
    research().researchLevel().Set("research_offline", 2);
    research().researchLevel().Set("research_heart", 1);
    plyfold::GameSaveManager::Instance().Save();
    plyfold::GameSave& reloaded = ReloadAfterCrash();
    EXPECT_EQ(reloaded.researchData.researchLevel.Count(), 2u);

    // Has to follow the reload, since it reads the saved levels. Two levels of 60 then give 3720.
    research().Initialize();
    EXPECT_DOUBLE_EQ(Global("OfflineRewardTime"), 3600 + 120);
    EXPECT_DOUBLE_EQ(Global("DoubleHeartChance"), 0.01);
    // The level sits on the effect itself as an attribute: one effect at level 2, not two effects
    // at level 1.
    auto level = research().researchEffects.at("research_offline")->Attributes().Get<plyfold::AttrInt>(
        plyfold::AttributeKeys::AttributeEffect::Level);
    EXPECT_EQ(level->Value(), 2);
}

}  // namespace
