/*
 * Reports absences to the offline reward manager and checks what accrues, what a claim pays and
 * what is left afterwards. An absence arrives in milliseconds, is turned into whole seconds and
 * adds both to the accrued seconds and to the pending amounts per currency. A claim pays those
 * amounts into the wallet and resets both. The tests read the manager's stored data directly, so
 * they can tell pending rewards from paid ones. The manager must be initialized through offline()
 * before an absence is reported.
 */
#include "AttributeTestSupport.h"
#include "ProgressionTestSupport.h"

#include "economy/OfflineRewardManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/PowerupRewardManager.h"
#include "economy/VirtualItemCost.h"
#include "economy/VirtualItemManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "support/FakeVideoRewardManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plyfold::Currency;
using plyfold::OfflineRewardManager;

namespace {

class OfflineRewardTest : public progression_test::ProgressionTest {
protected:
    // Initializes the manager on first use only. GoogleTest builds a new fixture for each test, so
    // the flag starts false again every time. Tests that ignore the result call this just for the
    // initialization.
    OfflineRewardManager& offline() {
        OfflineRewardManager& manager = *OfflineRewardManager::Instance();
        if (!initialized_) {
            manager.Initialize();
            initialized_ = true;
        }
        return manager;
    }
    static plyfold::OfflineRewardDataCollection& data() { return OfflineRewardManager::offlineRewardData(); }
    static engine::BigInteger Pending(const std::string& key) {
        // A missing entry reads as zero, so this helper cannot tell "no entry" from "an entry of
        // zero". Tests that care check rewards.empty() as well.
        const engine::BigInteger* amount = data().rewards.find(key);
        return amount ? *amount : engine::BigInteger();
    }
    // Seconds, unlike the absences, which are given in milliseconds.
    static int64_t Accrued() { return data().offlineTime.Value(); }

private:
    bool initialized_ = false;
};

constexpr int64_t kHour = 3600 * 1000;

// Rates without effects of 10 coins and 2 hearts a second against the two-hour cap.
TEST_F(OfflineRewardTest, AbsencesAccrueIncomeUpToTheCap) {
    // The accrued fields are seconds and the absence is milliseconds.
    struct Case {
        const char* name;
        int64_t accruedBefore;
        int64_t absenceMs;
        int64_t accruedAfter;
    };
    const std::vector<Case> cases{
        {"three hours from nothing stop at the cap", 0, 3 * kHour, 7200},
        {"an hour on top of 5000 s fills the rest", 5000, kHour, 7200},
        {"an hour below the cap counts whole", 0, kHour, 3600},
        {"a full cap takes nothing more", 7200, 3 * kHour, 7200},
        {"59.9 s are 59 whole seconds, below the minimum", 0, 59900, 0},
        {"exactly the minimum counts", 0, 60000, 60},
        {"a clock moved back reports less than nothing", 0, -kHour, 0},
    };
    offline();
    // The last two arguments are the coin and heart rates that offline rewards use. The first two
    // are zero here to show that they do not contribute.
    SetRates(0, 0, 10, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one manager, so the pending amounts are cleared while the seconds are
        // preset. What is pending afterwards then stems from this absence alone.
        data().rewards.clear();
        data().offlineTime.SetValue(c.accruedBefore);
        ReportAbsence(c.absenceMs);
        EXPECT_EQ(Accrued(), c.accruedAfter);
        // Only seconds that fit under the cap earn. In the second case 5000 + 3600 is cut to 7200,
        // so 2200 seconds are added and 22000 coins and 4400 hearts are pending.
        const int64_t added = c.accruedAfter - c.accruedBefore;
        if (added == 0) {
            EXPECT_TRUE(data().rewards.empty()) << "an absence that earns nothing leaves no trace";
        } else {
            EXPECT_EQ(Pending("COIN"), engine::BigInteger(10 * added));
            EXPECT_EQ(Pending("HEART"), engine::BigInteger(2 * added));
        }
    }
}

TEST_F(OfflineRewardTest, RatesAreThoseWithoutEffectsAtTheReportScaledByTheOfflineFactorAndTruncated) {
    // Replaced before offline() so that the manager is initialized with these values in place.
    Table("GameFormulaConfig", R"({"name":"default","id":"default","baseMaxOfflineRewardTime":7200,
        "minOfflineRewardTime":60,"offlineRewardMultiplier":0.5,"offlineRewardAdBoostMultiplier":2.0})");
    offline();
    // The first pair is far higher than the second, so using the wrong pair would show at once.
    // The 61 seconds pass the minimum of 60 although the factor turns them into 30.5, so the
    // minimum applies to the real absence.
    SetRates(1000, 1000, 3, 1);
    ReportAbsence(61 * 1000);
    // 3 x (0.5 x 61) = 91.5 and 1 x 30.5, truncated.
    EXPECT_EQ(Pending("COIN"), engine::BigInteger(91));
    // Truncation comes last, for each currency. Cutting 30.5 seconds to 30 first would give 90
    // coins instead of the 91 above.
    EXPECT_EQ(Pending("HEART"), engine::BigInteger(30));

    // A richer income later changes nothing that is pending already.
    SetRates(1000, 1000, 300, 100);
    std::vector<Currency> paid = offline().CollectOfflineReward(false);
    EXPECT_EQ(paid, (std::vector<Currency>{{"COIN", 91}, {"HEART", 30}}));
}

// The first absence fills the cap of 7200 seconds, which makes 72000 coins at 10 and 14400 hearts
// at 2. The second must add nothing to either amount.
TEST_F(OfflineRewardTest, AClaimPaysEverythingOnceAndResetsTheSecondsAndAmounts) {
    offline();
    SetRates(0, 0, 10, 2);
    ReportAbsence(3 * kHour);
    ReportAbsence(kHour);  // the cap is reached: nothing more until the claim

    std::vector<Currency> paid = offline().CollectOfflineReward(false);
    EXPECT_EQ(paid, (std::vector<Currency>{{"COIN", 72000}, {"HEART", 14400}}));
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(72000));
    EXPECT_EQ(Balance("HEART"), engine::BigInteger(14400));
    EXPECT_EQ(Accrued(), 0);
    EXPECT_TRUE(data().rewards.empty());
    EXPECT_EQ(analytics.Count("offline_reward"), 1u);

    // With the cap free again the next absence accrues anew.
    ReportAbsence(kHour);
    EXPECT_EQ(Accrued(), 3600);
}

TEST_F(OfflineRewardTest, TheBoostChangesOnlyWhatAClaimPays) {
    offline();
    SetRates(0, 0, 10, 3);
    ReportAbsence(100 * 1000);

    // 100 seconds at 10 and 3 make 1000 and 300 pending, and the boost doubles them to 2000 and
    // 600 at the moment of the claim.
    const std::vector<Currency> doubled{{"COIN", 2000}, {"HEART", 600}};
    EXPECT_EQ(offline().GetOfflineRewardValue(true), doubled);
    EXPECT_EQ(offline().GetOfflineRewardValue(false),
              (std::vector<Currency>{{"COIN", 1000}, {"HEART", 300}}));
    EXPECT_EQ(Pending("COIN"), engine::BigInteger(1000)) << "asking changes nothing";

    EXPECT_EQ(offline().CollectOfflineReward(true), doubled);
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(2000));

    // Nothing was stored beyond what was paid: the next claim has nothing.
    analytics.Clear();
    // Were the boosted amount written back and only the plain one deducted, this second claim
    // would find 1000 coins left over.
    EXPECT_TRUE(offline().CollectOfflineReward(true).empty());
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(2000));
    EXPECT_EQ(analytics.Count("offline_reward"), 0u);
}

TEST_F(OfflineRewardTest, WithoutIncomeAbsencesUseNoCapAndAClaimPaysNothingButResetsTheSeconds) {
    offline();
    SetRates(0, 0, 0, 0);
    ReportAbsence(3 * kHour);
    EXPECT_EQ(Accrued(), 0) << "an absence that earned nothing keeps the cap free";
    EXPECT_TRUE(offline().GetOfflineRewardValue(false).empty()) << "zero entries are left out";

    // Income later, and a half-filled cap, then a claim of an empty list.
    data().offlineTime.SetValue(1234);
    EXPECT_TRUE(offline().CollectOfflineReward(false).empty());
    EXPECT_EQ(Accrued(), 0);
    EXPECT_EQ(analytics.Count("offline_reward"), 0u);
    EXPECT_TRUE(wallet().currencyDict().empty()) << "nothing reached the wallet";
}

// Filling the old cap must not block accrual for good. After the effect the room is 10800 - 7200 =
// 3600 seconds, so the second absence of 10800 seconds adds just that much.
TEST_F(OfflineRewardTest, AGlobalEffectOnTheCapLetsTheNextAbsenceAccrueToTheNewCap) {
    offline();
    SetRates(0, 0, 1, 0);
    ReportAbsence(3 * kHour);
    ASSERT_EQ(Accrued(), 7200);
    EXPECT_DOUBLE_EQ(offline().GetMaxOfflineRewardTime(), 7200);

    // A global effect adding an hour to the cap.
    auto longer = attribute_test::MakeEffect(plyfold::AttributeKeys::Global::OfflineRewardTime,
                                             plyfold::AttributeEffectOperation::Add, 3600);
    plyfold::PlyfoldWorld::Instance()->globalAttributes.ApplyEffect(longer);
    EXPECT_DOUBLE_EQ(offline().GetMaxOfflineRewardTime(), 10800);

    ReportAbsence(3 * kHour);
    EXPECT_EQ(Accrued(), 10800);
    EXPECT_EQ(Pending("COIN"), engine::BigInteger(10800));
}

// The offline-earnings popup's boosted claim: the advert is paid first, and only a watched one
// claims with the boost.
TEST_F(OfflineRewardTest, AWatchedAdvertDoublesTheClaimAndADeclinedOneLeavesItPending) {
    Table("PowerupRewardConfig",
          R"({"name":"offline","id":"offline","interval":-1,"powerupType":"Offline","costType":4})");
    auto* adverts =
        engine::GameObject::Create("adverts")->AddComponent<testing_support::FakeVideoRewardManager>();
    offline();
    SetRates(0, 0, 10, 0);
    ReportAbsence(100 * 1000);

    plyfold::VirtualItemCost advert;
    advert.virtualItemCostType = plyfold::VirtualItemCostType::Video;
    // The same id names the table row, the advert's placement and the powerup reward claimed
    // below.
    advert.metadataId = "offline";
    const auto claimBoosted = [&] {
        // The frames give the advert time to answer before the result is read. An unpaid cost
        // returns early, so the reward is never collected and stays pending.
        engine::Task<bool> paid = plyfold::VirtualItemManager::Instance()->SubtractCost(advert);
        Frames(2);
        EXPECT_TRUE(paid.IsCompleted());
        if (!paid.IsCompleted() || !paid.GetResult()) return std::vector<Currency>{};
        return plyfold::PowerupRewardManager::Instance()->CollectPowerupReward("offline", true, 1);
    };

    adverts->answer = testing_support::FakeVideoRewardManager::Answer::Decline;
    EXPECT_TRUE(claimBoosted().empty());
    EXPECT_EQ(Pending("COIN"), engine::BigInteger(1000)) << "still waiting for the player";
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(0));

    adverts->answer = testing_support::FakeVideoRewardManager::Answer::Succeed;
    EXPECT_EQ(claimBoosted(), (std::vector<Currency>{{"COIN", 2000}}));
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(2000));
    EXPECT_EQ(Accrued(), 0);
    // The declined advert was requested too, so the watched one is at index 1.
    ASSERT_EQ(adverts->calls.size(), 2u);
    EXPECT_EQ(adverts->calls[1].placementId, "offline");
}

}  // namespace
