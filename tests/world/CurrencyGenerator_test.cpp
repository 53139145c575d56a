/*
 * Steps a generator by hand and checks on which steps it pays. Update adds the step to the stored
 * time, and a payout takes the interval off again, so the remainder counts towards the next one. A
 * negative interval or a cleared canGenerate leaves the stored time as it is.
 */
#include <gtest/gtest.h>

#include "world/SimulationTestSupport.h"

#include <vector>

using simulation_test::TestGenerator;

namespace {

// The ticks (1-based) at which the generator paid, over `ticks` default steps.
std::vector<int> PayoutTicks(TestGenerator& generator, int ticks) {
    std::vector<int> paid;
    for (int tick = 1; tick <= ticks; ++tick) {
        int before = generator.payouts;
        generator.Update(0.2f);
        if (generator.payouts != before) paid.push_back(tick);
    }
    return paid;
}

// With an interval of 0.5, three steps reach 0.6, pay and leave 0.1; two more reach 0.5 and pay at
// tick 5, leaving almost nothing, so the next payout takes three steps again.
TEST(CurrencyGenerator, PaysWhenTheIntervalIsReachedAndKeepsTheRemainder) {
    struct Case {
        double interval;
        std::vector<int> ticks;
    } cases[] = {
        {1.0, {5, 10, 15, 20}},
        // The single-precision step carries a remainder: 3, then alternately two and three apart.
        {0.5, {3, 5, 8, 10, 13, 15, 18, 20}},
        // At most one payout per step however short the interval.
        {0.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {0.05, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        TestGenerator generator("g", c.interval);
        EXPECT_EQ(PayoutTicks(generator, 20), c.ticks) << c.interval;
    }
}

TEST(CurrencyGenerator, TheStepIsTheSinglePrecisionIntervalWidened) {
    TestGenerator generator("g", 1.0);
    for (int i = 0; i < 5; ++i) generator.Update(0.2f);
    EXPECT_EQ(generator.payouts, 1);
    // 5 x 0.20000000298023224 - 1
    EXPECT_NEAR(generator.time.Value(), 1.4901161193847656e-08, 1e-15);
}

TEST(CurrencyGenerator, RaisesOneGeneratedNoticeAfterEachPayout) {
    TestGenerator generator("g", 0.4);
    int notices = 0;
    // Starts at -1 so that a notice that never came cannot be mistaken for an empty list.
    int pendingAtNotice = -1;
    generator.OnCurrencyGenerated.Subscribe([&] {
        ++notices;
        pendingAtNotice = static_cast<int>(generator.CurrencyPendingCollectList.Count());
    });
    for (int i = 0; i < 4; ++i) generator.Update(0.2f);
    EXPECT_EQ(notices, 2);
    // Payouts fall on steps 2 and 4. Two pending entries at the last notice show that the second
    // payout was already in the list when its notice was raised.
    EXPECT_EQ(pendingAtNotice, 2);
}

TEST(CurrencyGenerator, ANegativeIntervalOrABlockedGeneratorKeepsItsTime) {
    TestGenerator never("g", -1);
    for (int i = 0; i < 50; ++i) never.Update(0.2f);
    EXPECT_EQ(never.payouts, 0);
    EXPECT_EQ(never.time.Value(), 0.0);

    TestGenerator blocked("g", 1.0);
    for (int i = 0; i < 3; ++i) blocked.Update(0.2f);
    // About 0.6 of the 1.0 interval has built up. The twenty blocked steps add nothing, so 0.4 is
    // still missing afterwards: one step brings 0.8 and no payout, the second completes the
    // interval.
    const double before = blocked.time.Value();
    blocked.canGenerate = false;
    for (int i = 0; i < 20; ++i) blocked.Update(0.2f);
    EXPECT_EQ(blocked.time.Value(), before);
    EXPECT_EQ(blocked.payouts, 0);
    // Allowed again, it needs only the missing part of the interval.
    blocked.canGenerate = true;
    blocked.Update(0.2f);
    EXPECT_EQ(blocked.payouts, 0);
    blocked.Update(0.2f);
    EXPECT_EQ(blocked.payouts, 1);
}

}  // namespace
