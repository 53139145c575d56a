/*
 * Checks a keyed set of attributes: typed reads, the errors for a wrong kind or an absent key, and
 * the routing of effects by the attribute name they carry. Each test builds its own set with
 * MakeSet, so nothing carries over. Effects are applied through the set and their result is read
 * back with its getters, which shows the order of adding and multiplying too.
 */
#include <gtest/gtest.h>

#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "economy/AttributeSet.h"
#include "economy/AttributeTestSupport.h"
#include "engine/core/Exception.h"

#include <memory>

using engine::BigInteger;
using plyfold::AttrBigInt;
using plyfold::AttrDouble;
using plyfold::AttributeSet;
using plyfold::AttrInt;
using attribute_test::MakeEffect;
using Op = plyfold::AttributeEffectOperation;

namespace {

AttributeSet MakeSet() {
    AttributeSet set;
    auto income = std::make_shared<AttrBigInt>();
    income->SetBaseValue(BigInteger(100));
    auto chance = std::make_shared<AttrDouble>();
    chance->SetBaseValue(0.25);
    auto level = std::make_shared<AttrInt>();
    level->SetBaseValue(3);
    set.Set("Income", income);
    set.Set("Chance", chance);
    set.Set("Level", level);
    return set;
}

TEST(AttributeSet, ReadsValuesByKindAndKeepsItsOrder) {
    AttributeSet set = MakeSet();
    EXPECT_EQ(set.Count(), 3u);
    EXPECT_EQ(set.Keys(), (std::vector<std::string>{"Income", "Chance", "Level"}));
    EXPECT_EQ(set.GetBigIntValue("Income"), BigInteger(100));
    EXPECT_EQ(set.GetValue("Chance"), 0.25);
    EXPECT_EQ(set.GetIntValue("Level"), 3);
    EXPECT_NE(set.Get<AttrDouble>("Chance"), nullptr);
    EXPECT_EQ(set.Get<AttrInt>("Chance"), nullptr);

    // Level exists but holds an int, so the double getter throws a different error than it would
    // for an absent key. Get answers the same kind of mismatch with null.
    EXPECT_THROW(set.GetValue("Level"), engine::InvalidOperationException);
    EXPECT_THROW(set.GetIntValue("Missing"), engine::KeyNotFoundException);
    EXPECT_THROW(set["Missing"], engine::KeyNotFoundException);
    std::shared_ptr<plyfold::AttributeValue> found;
    EXPECT_FALSE(set.TryGetValue("Missing", found));
    EXPECT_TRUE(set.TryGetValue("Level", found));
    EXPECT_EQ(found, set["Level"]);
}

TEST(AttributeSet, RoutesEffectsToTheAttributeTheyNameAndIgnoresOthers) {
    AttributeSet set = MakeSet();
    auto doubleIncome = MakeEffect("Income", Op::CumulativeMultiplier, 2);
    auto unknown = MakeEffect("Elsewhere", Op::Add, 1);
    EXPECT_EQ(set.ApplyEffect(doubleIncome), doubleIncome);
    set.ApplyEffect(unknown);
    EXPECT_EQ(set.GetBigIntValue("Income"), BigInteger(200));
    EXPECT_TRUE(set.HasEffect(doubleIncome));
    EXPECT_FALSE(set.HasEffect(unknown));

    // An effect the set does not hold is not taken off the attribute.
    auto stranger = MakeEffect("Income", Op::Add, 5);
    set["Income"]->ApplyEffect(stranger);
    set.RemoveEffect(stranger);
    // The stranger sits on the attribute alone, so the set leaves it there: (100 + 5) * 2 = 210.
    EXPECT_EQ(set.GetBigIntValue("Income"), BigInteger(210));

    set.RemoveEffect(doubleIncome);
    // Only the multiplier is gone. The stranger's 5 still counts although the set itself holds no
    // effect.
    EXPECT_EQ(set.GetBigIntValue("Income"), BigInteger(105));
    EXPECT_EQ(set.EffectCount(), 0u);
}

TEST(AttributeSet, ReplacingAnAttributeLeavesTheOldOneItsEffects) {
    AttributeSet set = MakeSet();
    auto effect = MakeEffect("Chance", Op::Add, 0.5);
    set.ApplyEffect(effect);
    // This pointer keeps the replaced attribute alive, so its effects can still be inspected
    // afterwards.
    std::shared_ptr<plyfold::AttributeValue> old = set["Chance"];

    auto fresh = std::make_shared<AttrDouble>();
    fresh->SetBaseValue(0.1);
    set.Set("Chance", fresh);
    EXPECT_EQ(set.GetValue("Chance"), 0.1);
    EXPECT_EQ(old->effects().size(), 1u);
    // Removal goes to the attribute now under the key, which does not carry the effect.
    set.RemoveEffect(effect);
    EXPECT_EQ(set.GetValue("Chance"), 0.1);
}

}  // namespace
