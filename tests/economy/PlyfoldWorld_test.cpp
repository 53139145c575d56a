/*
 * Checks timed buffs: a buff names an effect record and carries a timer, and the world turns it
 * into a live effect when it is added or when Initialize reads it from the save. The effect then
 * changes a global attribute or makes a currency unlimited for the wallet. Stepping frames runs
 * the timers, and an ended timer must remove the effect, its lookup entry and the saved buff
 * together.
 */
#include "economy/EconomyTestSupport.h"

#include "economy/AttributeKeys.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/Timer.h"

#include <memory>
#include <string>

using plyfold::PlyfoldBuff;
using plyfold::PlyfoldWorld;
using Keys = plyfold::AttributeKeys::Global;

namespace {

// "box_boost" adds 2.0 to a base of 1.0, and the targetId of "free_gems" names the currency that
// becomes unlimited.
constexpr const char* kEffects = R"({"data":[
  {"name":"box_boost","id":"box_boost","attribute":"BoxReward","operation":"Add","value":2.0,
   "targetingType":"Global","tag":"boxBoost","effectType":"Single"},
  {"name":"free_gems","id":"free_gems","attribute":"UnlimitedCurrency","operation":"Add","value":1.0,
   "targetingType":"Global","targetId":"GEM","tag":"freeGems","effectType":"Single"}]})";

class PlyfoldWorldTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        content.WriteTable("AttributeEffectConfig", kEffects);
    }

    // A positive elapsed time is run off before the buff is handed over, as for one saved halfway:
    // 60 with 30 elapsed leaves 30 seconds.
    static std::shared_ptr<PlyfoldBuff> Buff(const std::string& effect, float seconds, double elapsed = 0) {
        auto buff = std::make_shared<PlyfoldBuff>();
        buff->attributeEffectId = effect;
        buff->timer = std::make_shared<plyfold::Timer>(seconds, 0);
        if (elapsed > 0) buff->timer->AdvanceTime(elapsed);
        buff->source = "Shop";
        return buff;
    }
    static PlyfoldWorld& world() { return *PlyfoldWorld::Instance(); }
    static double BoxReward() { return world().globalAttributes.GetValue(Keys::BoxRewardMultiplier); }
    static size_t SavedBuffCount() { return save().plyfoldWorldEffectData.buffs.Count(); }
    // Four frames a second: 31 seconds are 124 steps of 0.25, which is exact in binary and so adds
    // no drift.
    void Play(double seconds) { Frames(static_cast<int>(seconds * 4), 0.25); }
};

}  // namespace

TEST_F(PlyfoldWorldTest, BuffsOfOneEffectStackAndEachEndsOnItsOwnTimer) {
    EXPECT_DOUBLE_EQ(BoxReward(), 1.0);
    auto longer = Buff("box_boost", 60);
    auto shorter = Buff("box_boost", 30);
    world().AddBuff(longer);
    world().AddBuff(shorter);
    // Both additions count: 1 + 2 + 2.
    EXPECT_DOUBLE_EQ(BoxReward(), 5.0);
    EXPECT_EQ(world().FindBuff("box_boost"), longer);
    EXPECT_EQ(world().FindBuff("free_gems"), nullptr);
    EXPECT_EQ(world().buffEffectLookup.Count(), 2u);

    // Past the shorter timer's 30 seconds; the next 30 bring the total to 61, past the longer one.
    Play(31);
    EXPECT_DOUBLE_EQ(BoxReward(), 3.0) << "only the shorter buff's effect is gone";
    EXPECT_EQ(SavedBuffCount(), 1u);
    EXPECT_FALSE(world().buffEffectLookup.ContainsKey(shorter));

    Play(30);
    EXPECT_DOUBLE_EQ(BoxReward(), 1.0);
    EXPECT_EQ(SavedBuffCount(), 0u);
    EXPECT_EQ(world().buffEffectLookup.Count(), 0u);
    EXPECT_TRUE(plyfold::PlyfoldAttributeEffectManager::Instance()->plyfoldEffects.Count() == 0u);
}

TEST_F(PlyfoldWorldTest, AnUnlimitedCurrencyBuffMakesTheWalletNeverShortWhileItRuns) {
    const plyfold::Currency price("GEM", engine::BigInteger(1000));
    world();  // the world hands its unlimited list to the wallet when it is built
    EXPECT_FALSE(wallet().IsCostAffordable(price));
    world().AddBuff(Buff("free_gems", 10));
    EXPECT_TRUE(wallet().IsCostAffordable(price));
    // Subtracting 1000 from an empty balance must leave 0, not a debt.
    wallet().SubtractCost(price);
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(0)) << "an unlimited currency is not spent";
    Play(11);
    EXPECT_FALSE(wallet().IsCostAffordable(price));
}

TEST_F(PlyfoldWorldTest, SavedBuffsResumeWithTheTimeTheyHadLeft) {
    // The save is filled before Initialize, which is the step that turns saved buffs into effects.
    save().plyfoldWorldEffectData.buffs.Add(Buff("box_boost", 60, 30));
    save().plyfoldWorldEffectData.buffs.Add(Buff("unknown_effect", 5));
    world().Initialize();
    EXPECT_TRUE(log.Contains("Buff count:2"));
    EXPECT_DOUBLE_EQ(BoxReward(), 3.0);
    EXPECT_EQ(world().buffEffectLookup.Count(), 1u) << "no effect for a missing record";

    Play(6);
    EXPECT_EQ(SavedBuffCount(), 1u) << "the buff without an effect still ends on its timer";
    // 29 seconds in total, one short of the 30 that were left. Two more end the buff, while a
    // timer begun afresh would still have 29 to run.
    Play(23);
    EXPECT_DOUBLE_EQ(BoxReward(), 3.0);
    Play(2);
    EXPECT_DOUBLE_EQ(BoxReward(), 1.0);
    EXPECT_EQ(SavedBuffCount(), 0u);
}

TEST_F(PlyfoldWorldTest, AddingABuffWritesTheSaveAtOnce) {
    world().AddBuff(Buff("box_boost", 60));
    // Drops the save held in memory, so the next access reads the files. No frame is stepped in
    // between, so AddBuff itself must have written them.
    plyfold::GameSaveManager::ResetInstanceForTests();
    EXPECT_EQ(SavedBuffCount(), 1u);
    EXPECT_EQ(save().plyfoldWorldEffectData.buffs[0]->attributeEffectId, "box_boost");
}
