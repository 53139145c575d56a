/*
 * Checks the currency counters shown on screen against the wallet balances behind them. The tests
 * seed balances through the fixture, change them with SetBalance and read the counters back
 * through Shown. All counters belong to one shared manager, which keeps a coupling flag and a
 * retain count for each currency. While coupled, a counter moves by the difference of a balance
 * change instead of jumping to the new balance, so whatever it missed while uncoupled stays
 * missing until ForceSyncAllValue.
 */
#include "HudFixture.h"

#include "screens/DisplayValueManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::DisplayValueManager;

namespace {

class DisplayedValues : public hud_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        SetBalance("COIN", 500);
        SetBalance("HEART", 20);
        SetBalance("ADCOUPON", 3);
    }
    static DisplayValueManager& values() { return *DisplayValueManager::Instance(); }
    // Dereferences the counter unchecked, so pass only keys that have one; GetDisplayValue gives
    // null for PLYFOLD_CARD.
    static BigInteger Shown(const std::string& key) { return values().GetDisplayValue(key)->Value(); }
    static const DisplayValueManager::Record& Record(const std::string& key) { return *values().displayValueDict.at(key); }
};

TEST_F(DisplayedValues, StartOnTheBalanceAndFollowItByDifferenceWhileCoupled) {
    EXPECT_EQ(Shown("COIN"), BigInteger(500));
    EXPECT_EQ(Shown("HEART"), BigInteger(20));
    EXPECT_EQ(Shown("GEM"), BigInteger(0));
    SetBalance("COIN", 650);
    EXPECT_EQ(Shown("COIN"), BigInteger(650));
    // Only the normal currencies have counters.
    EXPECT_FALSE(values().displayValueDict.contains("PLYFOLD_CARD"));
    EXPECT_EQ(values().GetDisplayValue("PLYFOLD_CARD"), nullptr);
}

TEST_F(DisplayedValues, AnUncoupledStretchLeavesItsOffsetUntilASync) {
    values().SetAllValueCoupling(false);
    SetBalance("COIN", 800);  // granted while a presentation runs
    EXPECT_EQ(Shown("COIN"), BigInteger(500));
    values().SetAllValueCoupling(true);
    SetBalance("COIN", 900);  // +100 reaches the counter, the missed 300 does not
    EXPECT_EQ(Shown("COIN"), BigInteger(600));
    // The difference is balance minus counter: 900 - 600 = 300.
    EXPECT_EQ(values().GetDisplayDifference("COIN"), BigInteger(300));
    values().ForceSyncAllValue();
    EXPECT_EQ(Shown("COIN"), BigInteger(900));
    EXPECT_TRUE(Record("COIN").coupled);
}

TEST_F(DisplayedValues, CouplingCountsRequestsAndNeverGoesBelowZero) {
    struct Case {
        const char* name;
        std::vector<bool> requests;
        bool coupled;
        int retainCount;
    };
    // Each case starts coupled with a count of 1. In the second the count goes 1, 0, 0, 1; without
    // the floor at zero it would end at 0 and the counter would stay uncoupled.
    const Case cases[] = {
        {"one uncoupling", {false}, false, 0},
        {"uncouple twice, couple once", {false, false, true}, true, 1},
        {"couple once, uncouple once", {true, false}, true, 1},
        {"couple twice", {true, true}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference into the shared manager, reset for each case so that none inherits the count
        // of the one before.
        auto& record = *values().displayValueDict.at("HEART");
        record.coupled = true;
        record.retainCount = 1;
        for (bool request : c.requests) values().SetValueCoupling("HEART", request);
        EXPECT_EQ(record.coupled, c.coupled);
        EXPECT_EQ(record.retainCount, c.retainCount);
    }
}

TEST_F(DisplayedValues, OtherCurrenciesKeepFollowingDuringAPresentation) {
    values().SetAllValueCoupling(false);
    SetBalance("ADCOUPON", 5);
    SetBalance("GEM", 7);
    // ADCOUPON follows from 3 to 5 although everything was uncoupled, while GEM holds at 0 with a
    // balance of 7.
    EXPECT_EQ(Shown("ADCOUPON"), BigInteger(5));
    EXPECT_EQ(Shown("GEM"), BigInteger(0));
}

TEST_F(DisplayedValues, NoWatchOutlivesTheManager) {
    // Both handles are taken before Destroy, because they are used after it.
    auto balance = wallet().GetCurrency("COIN");
    auto shown = values().GetDisplayValue("COIN");
    values().Destroy();
    // The wallet's balance lives on in the save; a change must reach no destroyed manager.
    balance->SetValue(BigInteger(12345));
    EXPECT_EQ(shown->Value(), BigInteger(500));
}

}  // namespace
