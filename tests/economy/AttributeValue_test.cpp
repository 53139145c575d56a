/*
 * Exercises the attribute kinds on their own, outside a set: how a base value or formula, effects,
 * dependencies and a bound store combine into the value read back. Most tests set a base, apply
 * effects from MakeEffect and compare the recalculated value. A change to a dependency or to an
 * applied effect reaches the attribute through its change stream, with no further call on the
 * attribute. Counter listens to that stream, so several tests also fix how many notices one change
 * sends.
 */
#include <gtest/gtest.h>

#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "economy/AttrListString.h"
#include "economy/AttributeEffect.h"
#include "economy/AttributeKeys.h"
#include "economy/AttributeTestSupport.h"
#include "engine/core/Exception.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::AttrBigInt;
using plyfold::AttrDouble;
using plyfold::AttributeEffectOperation;
using plyfold::AttrInt;
using plyfold::AttrListString;
using attribute_test::Counter;
using attribute_test::MakeEffect;
using Op = plyfold::AttributeEffectOperation;

namespace {

TEST(AttributeValue, EachKindStartsEmptyAndPrintsItsValue) {
    AttrBigInt big;
    AttrDouble real;
    AttrInt whole;
    AttrListString list;
    EXPECT_EQ(big.Value(), BigInteger(0));
    EXPECT_EQ(real.Value(), 0.0);
    EXPECT_EQ(whole.Value(), 0);
    EXPECT_TRUE(list.Value().empty());

    // The amount prints shortened, 1234 as 1.23 with the letter a for thousands, while the double
    // and the int print in full.
    big.SetBaseValue(BigInteger(1234));
    real.SetBaseValue(0.05);
    whole.SetBaseValue(-42);
    EXPECT_EQ(big.ToString(), "1.23a");
    EXPECT_EQ(real.ToString(), "0.05");
    EXPECT_EQ(whole.ToString(), "-42");

    // The strength of 0 plays no part here: the list takes the target ids and prints them in order
    // with a space between.
    list.ApplyEffect(MakeEffect("UnlimitedCurrency", Op::Add, 0, "t", "GEM"));
    list.ApplyEffect(MakeEffect("UnlimitedCurrency", Op::Add, 0, "t", "TICKET"));
    EXPECT_EQ(list.ToString(), "GEM TICKET");
}

TEST(AttributeValue, AFormulaWinsOverTheBaseValueAndFollowsItsDependencies) {
    AttrInt level;
    level.SetBaseValue(3);
    AttrBigInt income;
    income.SetBaseValue(BigInteger(1));
    EXPECT_EQ(income.Value(), BigInteger(1));

    // The formula only says how to compute; the dependency says when to do it again. With level at
    // 3 it gives 3 * 100 = 300, and the base value of 1 no longer counts. Both captured and listed
    // attributes have to outlive this use, as they are held by reference and by address.
    income.SetFormula([&level] { return BigInteger(level.Value()) * 100; }).AddDependencies({&level});
    EXPECT_EQ(income.Value(), BigInteger(300));
    EXPECT_EQ(income.CalculatedBaseValue(), BigInteger(300));

    Counter changes(income);
    level.SetBaseValue(5);
    EXPECT_EQ(income.Value(), BigInteger(500));
    // The value changed (one) and the dependency's notice is passed on (one more).
    EXPECT_EQ(changes.count, 2);

    // An equal value still passes the dependency's notice on, once.
    level.SetBaseValue(7);
    // Back at 5, income is 500 again. The notice sent by hand below therefore recalculates to an
    // equal value, and only the passed-on notice is left to count.
    level.SetBaseValue(5);
    changes.count = 0;
    level.OnDependencyValueChanged();
    EXPECT_EQ(changes.count, 1);

    income.RemoveDependency(level);
    level.SetBaseValue(9);
    // With the dependency still in place this would be 900.
    EXPECT_EQ(income.Value(), BigInteger(500));
    EXPECT_TRUE(income.dependencies().empty());
}

TEST(AttributeValue, RemovingEveryDependencyStopsAllRecalculation) {
    AttrDouble a, b;
    AttrDouble sum;
    sum.SetFormula([&] { return a.Value() + b.Value(); }).AddDependencies({&a, &b});
    a.SetBaseValue(1);
    b.SetBaseValue(2);
    EXPECT_EQ(sum.Value(), 3.0);
    sum.RemoveAllDependencies();
    a.SetBaseValue(10);
    // Recalculating would give 10 + 2 = 12, so 3 shows that the formula did not run again.
    EXPECT_EQ(sum.Value(), 3.0);
    // Removing a stream that is no dependency does nothing.
    sum.RemoveDependency(a);
}

// Runs each case on a double and on an int attribute. The last override replaces the base, the
// adds follow, and the multipliers act on that sum. Additive multipliers sum within a tag to one
// factor: 1 + 0.5 + 0.5 = 2 under one tag, but 1.5 * 1.5 = 2.25 under two. Cumulative ones
// multiply directly: 2 * 3 * 0.5 = 3.
TEST(AttributeValue, StacksOverridesThenAddsThenMultipliersByTagAndOperation) {
    struct EffectSpec {
        Op op;
        double value;
        const char* tag;
    };
    struct Case {
        const char* name;
        double base;
        std::vector<EffectSpec> effects;
        double expectedDouble;
        // Differs from the double result where a group's sum or factor is cut to a whole number
        // before use. Two factors of 1.5 both become 1, so 10 stays 10 where the double reaches
        // 22.5.
        int32_t expectedInt;
    } cases[] = {
        {"no effects", 10, {}, 10, 10},
        {"one additive half: int factor truncated to 1", 10, {{Op::AdditiveMultiplier, 0.5, "a"}}, 15, 10},
        {"two additive halves under one tag add up", 10,
         {{Op::AdditiveMultiplier, 0.5, "a"}, {Op::AdditiveMultiplier, 0.5, "a"}}, 20, 20},
        {"additive halves under two tags multiply", 10,
         {{Op::AdditiveMultiplier, 0.5, "a"}, {Op::AdditiveMultiplier, 0.5, "b"}}, 22.5, 10},
        // On an int each group's product is truncated on its own: 6, then 0.5 -> 0.
        {"cumulative multiply whatever their tags", 10,
         {{Op::CumulativeMultiplier, 2, "a"}, {Op::CumulativeMultiplier, 3, "a"}, {Op::CumulativeMultiplier, 0.5, "b"}},
         30, 0},
        {"cumulative 0.9 on an int multiplies by 0", 10, {{Op::CumulativeMultiplier, 0.9, "a"}}, 9, 0},
        {"override then add, add applied first", 10, {{Op::Add, 2, "a"}, {Op::Override, 3, "a"}}, 5, 5},
        {"override then add, override applied first", 10, {{Op::Override, 3, "a"}, {Op::Add, 2, "a"}}, 5, 5},
        {"later override of one tag wins", 10, {{Op::Override, 3, "a"}, {Op::Override, 4, "a"}}, 4, 4},
        {"adds of one tag sum before truncation on an int", 10, {{Op::Add, 0.6, "a"}, {Op::Add, 0.6, "a"}}, 11.2, 11},
        {"adds of two tags truncate apart on an int", 10, {{Op::Add, 0.6, "a"}, {Op::Add, 0.6, "b"}}, 11.2, 10},
        {"multiplier acts on the added value", 10, {{Op::CumulativeMultiplier, 2, "a"}, {Op::Add, 5, "a"}}, 30, 30},
        {"override truncated on an int", 10, {{Op::Override, -2.7, "a"}}, -2.7, -2},
    };
    for (const Case& c : cases) {
        AttrDouble real;
        AttrInt whole;
        real.SetBaseValue(c.base);
        whole.SetBaseValue(static_cast<int32_t>(c.base));
        for (const EffectSpec& e : c.effects) {
            real.ApplyEffect(MakeEffect("x", e.op, e.value, e.tag));
            whole.ApplyEffect(MakeEffect("x", e.op, e.value, e.tag));
        }
        // The comparison allows for the last bits of rounding, since sums such as 10 + 0.6 + 0.6
        // need not equal the literal 11.2 exactly.
        EXPECT_DOUBLE_EQ(real.Value(), c.expectedDouble) << c.name;
        EXPECT_EQ(whole.Value(), c.expectedInt) << c.name;
    }
}

TEST(AttributeValue, AmountsScaleExactlyAndTakeDoubleValuesTruncated) {
    AttrBigInt amount;
    amount.SetBaseValue(BigInteger(1000));
    auto third = MakeEffect("Income", Op::CumulativeMultiplier, 0.3333);
    amount.ApplyEffect(third);
    // 1000 * 0.3333 is 333.3, and the fraction is dropped. Removing the effect must give exactly
    // 1000, which dividing 333 by the factor would not.
    EXPECT_EQ(amount.Value(), BigInteger(333));
    amount.RemoveEffect(third);
    EXPECT_EQ(amount.Value(), BigInteger(1000));

    // Effects built from configuration hold double values: adds and overrides on an amount use
    // them truncated toward zero.
    auto add = MakeEffect("Income", Op::Add, 2.9);
    amount.ApplyEffect(add);
    EXPECT_EQ(amount.Value(), BigInteger(1002));
    amount.ApplyEffect(MakeEffect("Income", Op::Add, -0.5));
    EXPECT_EQ(amount.Value(), BigInteger(1002));
    amount.ApplyEffect(MakeEffect("Income", Op::Override, -7.9));
    // The override puts -7 in place of the base 1000, and the adds applied earlier still
    // contribute 2: -7 + 2 = -5.
    EXPECT_EQ(amount.Value(), BigInteger(-5));

    AttrBigInt huge;
    huge.SetBaseValue(BigInteger(0));
    // 1e20 does not fit in a 64-bit integer but is exact as a double, so every digit of the result
    // can be compared.
    huge.ApplyEffect(MakeEffect("Income", Op::Override, 1e20));
    EXPECT_EQ(huge.Value(), BigInteger::Parse("100000000000000000000"));
}

TEST(AttributeValue, AFailingRecalculationKeepsThePreviousValue) {
    AttrDouble real;
    real.SetBaseValue(4);
    // An operation of None cannot be calculated, so applying the effect throws, and the last good
    // value of 4 has to survive.
    EXPECT_THROW(real.ApplyEffect(MakeEffect("x", Op::None, 1)), engine::Exception);
    EXPECT_EQ(real.Value(), 4.0);

    AttrBigInt amount;
    amount.SetBaseValue(BigInteger(10));
    auto effect = MakeEffect("Income", Op::CumulativeMultiplier, 2);
    amount.ApplyEffect(effect);
    EXPECT_EQ(amount.Value(), BigInteger(20));
    try {
        // The effect is already applied, so the failure starts in the amount's recalculation and
        // comes out of the call that changes the effect's strength. The amount keeps 10 * 2 = 20.
        attribute_test::SetEffectValue(*effect, std::numeric_limits<double>::infinity());
        FAIL() << "an infinite factor must fail";
    } catch (const engine::OverflowException& e) {
        EXPECT_STREQ(e.what(), "Scalar is NaN or infinite");
    }
    EXPECT_EQ(amount.Value(), BigInteger(20));
}

TEST(AttributeValue, RemovingOverridesRestoresTheEarlierOne) {
    AttrDouble real;
    real.SetBaseValue(10);
    auto first = MakeEffect("x", Op::Override, 3);
    auto second = MakeEffect("x", Op::Override, 4);
    real.ApplyEffect(first);
    real.ApplyEffect(second);
    EXPECT_EQ(real.Value(), 4.0);
    real.RemoveEffect(second);
    // The first override stayed on the attribute while the second one won, so it takes effect
    // again without being reapplied.
    EXPECT_EQ(real.Value(), 3.0);
    real.RemoveEffect(first);
    EXPECT_EQ(real.Value(), 10.0);
}

TEST(AttributeValue, RemovingAnEffectNeverAppliedChangesAndTellsNothing) {
    AttrDouble real;
    real.SetBaseValue(10);
    real.ApplyEffect(MakeEffect("x", Op::Add, 1));
    Counter changes(real);
    // This effect equals the applied one in every argument but is another object. Removal goes by
    // identity, so nothing is taken off and no notice is sent.
    real.RemoveEffect(MakeEffect("x", Op::Add, 1));
    EXPECT_EQ(real.Value(), 11.0);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(real.effects().size(), 1u);
}

TEST(AttributeValue, AChangeOfAnAppliedEffectRecomputesWithoutReapplying) {
    AttrDouble real;
    real.SetBaseValue(10);
    auto effect = MakeEffect("x", Op::Add, 1);
    real.ApplyEffect(effect);
    EXPECT_EQ(real.Value(), 11.0);
    attribute_test::SetEffectValue(*effect, 5);
    EXPECT_EQ(real.Value(), 15.0);
    EXPECT_EQ(real.effects().size(), 1u);

    real.RemoveEffect(effect);
    attribute_test::SetEffectValue(*effect, 7);
    EXPECT_EQ(real.Value(), 10.0);
    // Applying an effect makes the attribute listen to it; removal has to end that too. Otherwise
    // the change to 7 would still cause a recalculation, and the list here would not be empty.
    EXPECT_TRUE(real.dependencies().empty());
}

TEST(AttributeValue, AnEffectAppliedTwiceCountsTwiceAndNeedsTwoRemovals) {
    AttrDouble real;
    real.SetBaseValue(10);
    auto effect = MakeEffect("x", Op::Add, 1);
    real.ApplyEffect(effect);
    real.ApplyEffect(effect);
    EXPECT_EQ(real.Value(), 12.0);

    Counter changes(real);
    attribute_test::SetEffectValue(*effect, 2);
    EXPECT_EQ(real.Value(), 14.0);
    // One recalculation per notice of the effect, however often it is applied.
    EXPECT_EQ(changes.count, 2);

    real.RemoveEffect(effect);
    // One occurrence is left at the current strength: 10 + 2 = 12.
    EXPECT_EQ(real.Value(), 12.0);
    // The remaining occurrence still follows the effect.
    attribute_test::SetEffectValue(*effect, 3);
    EXPECT_EQ(real.Value(), 13.0);
    real.RemoveEffect(effect);
    EXPECT_EQ(real.Value(), 10.0);
}

TEST(AttributeValue, TheListHoldsTheTargetIdsOfItsEffectsAndTellsEveryRecalculation) {
    AttrListString list;
    auto gem1 = MakeEffect("UnlimitedCurrency", Op::Add, 0, "a", "GEM");
    auto gem2 = MakeEffect("UnlimitedCurrency", Op::Override, 0, "b", "GEM");
    auto ticket = MakeEffect("UnlimitedCurrency", Op::CumulativeMultiplier, 0, "c", "TICKET");
    list.ApplyEffect(gem1);
    list.ApplyEffect(gem2);
    list.ApplyEffect(ticket);
    // The ids keep the order of application and repeat where two effects share a target. The three
    // different operations make no difference to a list.
    EXPECT_EQ(list.Value(), (std::vector<std::string>{"GEM", "GEM", "TICKET"}));

    Counter changes(list);
    list.RemoveEffect(gem1);
    // Removal takes out one effect, not every entry with its id, so the GEM of the second effect
    // stays.
    EXPECT_EQ(list.Value(), (std::vector<std::string>{"GEM", "TICKET"}));
    EXPECT_EQ(changes.count, 1);
    // Same list, still a notice.
    list.RecalculateAttributeValue();
    EXPECT_EQ(changes.count, 2);
}

TEST(AttributeValue, ABoundStoreReceivesTheRecalculationsAndReportsItsOwnChanges) {
    auto saved = std::make_shared<plyfold::PlyfoldReactiveProperty<int32_t>>(7);
    AttrInt level;
    Counter changes(level);
    level.SetBackingValue(saved);
    // Binding takes over the store's value: the 7 wins over the attribute's own starting 0.
    EXPECT_EQ(level.Value(), 7);
    // The test does not fix how many notices binding sends; it only compares later counts with
    // this one.
    int afterBinding = changes.count;

    saved->SetValue(8);
    EXPECT_EQ(level.Value(), 8);
    EXPECT_EQ(changes.count, afterBinding + 1);

    // Recalculation writes the base value with the effects into the saved value.
    level.SetBaseValue(2);
    EXPECT_EQ(saved->Value(), 2);

    // The old store is forgotten.
    level.SetBackingValue(std::make_shared<plyfold::PlyfoldReactiveProperty<int32_t>>(0));
    changes.count = 0;
    saved->SetValue(99);
    EXPECT_EQ(changes.count, 0);
    // The value now comes from the second store, which still holds 0, so the 99 written to the
    // first one does not show.
    EXPECT_EQ(level.Value(), 0);
}

TEST(AttributeValue, AnAttributeGoneBeforeItsDependencyLeavesNoListenerBehind) {
    AttrInt level;
    {
        // The inner scope destroys this attribute while level lives on, so its destructor has to
        // end the listening on level.
        AttrDouble dependent;
        dependent.SetFormula([&level] { return level.Value() * 1.5; }).AddDependencies({&level});
        auto effect = MakeEffect("x", Op::Add, 1);
        dependent.ApplyEffect(effect);
        attribute_test::SetEffectValue(*effect, 2);
        // level is still 0, so the formula gives 0 * 1.5 and the effect's new strength of 2 is the
        // whole value.
        EXPECT_EQ(dependent.Value(), 2.0);
    }
    level.SetBaseValue(4);  // would reach the destroyed attribute without the clean-up
    EXPECT_EQ(level.Value(), 4);
}

}  // namespace
