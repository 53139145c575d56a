/*
 * Drives the daily reward calendars on a manual clock and checks when a day opens, which reward is
 * paid and what is saved. A calendar keeps a position, a level and the time of its last claim in
 * the save; the claim time decides when the next day opens, while position and level pick the
 * rewards. Tests about time go through the checked claim and move the clock, and tests about order
 * use the unchecked claim to step through days at once. The "default" calendar also draws the
 * advert reward, which other calendars leave untouched.
 */
#include "CommerceTestSupport.h"

#include "economy/DailyRewardManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/config/DailyRewardConfig.h"
#include "foundation/RandomUtil.h"

#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::DailyRewardManager;
using plyfold::VirtualItem;

namespace {

// 2026-01-01 00:00:00 UTC, where the manual clock's wall clock starts.
constexpr double kNewYear = 1767225600;
constexpr double kHour = 3600;
constexpr double kDay = 86400;

// The two coin rewards differ in amount, so the COIN balance shows which one was paid.
constexpr const char* kRewards = R"({"data":[
  {"name":"coin_10","id":"coin_10","type":"Currency","metadataString":"COIN","quantity":"10"},
  {"name":"coin_20","id":"coin_20","type":"Currency","metadataString":"COIN","quantity":"20"},
  {"name":"gem_1","id":"gem_1","type":"Currency","metadataString":"GEM","quantity":"1"},
  {"name":"heart_5","id":"heart_5","type":"Currency","metadataString":"HEART","quantity":"5"},
  {"name":"chest","id":"chest","type":"Gacha","metadataString":"no_such_gacha","quantity":"1"}]})";

// "default": level 0 has days 1 to 3 (day 2 gives two rewards, the last a gacha), level 1 days 1
// to 2. "event": one level of two days. Two advert rewards.
constexpr const char* kCalendar = R"({"data":[
  {"name":"d0_1","id":"d0_1","day":1,"level":0,"itemId":"coin_10","type":"default"},
  {"name":"d0_2a","id":"d0_2a","day":2,"level":0,"itemId":"gem_1","type":"default"},
  {"name":"d0_2b","id":"d0_2b","day":2,"level":0,"itemId":"chest","type":"default"},
  {"name":"d0_3","id":"d0_3","day":3,"level":0,"itemId":"coin_20","type":"default"},
  {"name":"d1_1","id":"d1_1","day":1,"level":1,"itemId":"heart_5","type":"default"},
  {"name":"d1_2","id":"d1_2","day":2,"level":1,"itemId":"coin_10","type":"default"},
  {"name":"e_1","id":"e_1","day":1,"level":0,"itemId":"gem_1","type":"event"},
  {"name":"e_2","id":"e_2","day":2,"level":0,"itemId":"gem_1","type":"event"},
  {"name":"ad_coins","id":"ad_coins","day":-1,"level":0,"itemId":"coin_20","type":"default"},
  {"name":"ad_gems","id":"ad_gems","day":-1,"level":0,"itemId":"gem_1","type":"default"}]})";

class DailyRewardTest : public commerce_test::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        // This replaces the reward table written by the base class, so it has to come after the
        // base SetUp.
        content.WriteTable("VirtualItemConfig", kRewards);
        content.WriteTable("DailyRewardConfig", kCalendar);
    }

    // Starts the game at that time of 2026-01-01 (device time follows the wall clock in a new save).
    void StartAt(double secondsAfterMidnight) {
        clock().AdjustWallClock(secondsAfterMidnight);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_DOUBLE_EQ(Now(), kNewYear + secondsAfterMidnight);
    }
    static double Now() { return plyfold::DeviceTimeManager::Instance()->QueryDeviceTimeInSecond(); }
    static DailyRewardManager& daily() { return *DailyRewardManager::Instance(); }
    // Claims without asking whether the day is open, so repeated calls walk through the calendar
    // while the clock stands still. The gacha flag is dropped; a test that needs it calls the
    // manager itself.
    static std::vector<VirtualItem> Claim(const std::string& type = "default") {
        bool isGacha = false;
        return daily().ClaimDailyReward(type, isGacha);
    }
    // The calendar's record must exist already. A claim creates it, and so does asking for the
    // last refresh time.
    static plyfold::DailyRewardData& Calendar(const std::string& type = "default") {
        return *save().dailyRewardData.dailyRewardData.at(type);
    }
};

TEST_F(DailyRewardTest, TheNextDayOpensAtTheFirstLaterSixteenHundredUtc) {
    // Both times are seconds after midnight UTC on the starting day. The boundary belongs to the
    // new day: a claim one second before 16:00 opens again at 16:00, while a claim at 16:00 sharp
    // waits 24 hours.
    struct Case {
        double claimedAt;
        double opensAt;
    } cases[] = {
        {10 * kHour, 16 * kHour},
        {17 * kHour, kDay + 16 * kHour},
        {16 * kHour, kDay + 16 * kHour},
        {16 * kHour - 1, 16 * kHour},
        {kDay - 1, kDay + 16 * kHour},
    };
    for (const Case& c : cases) {
        daily().GetDailyRewardLastRefreshTime();  // creates the calendar's record
        Calendar().refreshTime = kNewYear + c.claimedAt;
        EXPECT_DOUBLE_EQ(daily().GetDailyRewardNextRefreshTime(), kNewYear + c.opensAt) << c.claimedAt;
    }
    // With no claim the last refresh counts as 0, so the next one is 16 * 3600 = 57600 seconds
    // after the epoch. That is long past, which makes a new calendar claimable.
    EXPECT_DOUBLE_EQ(daily().GetDailyRewardNextRefreshTime("never_claimed"), 57600);
    EXPECT_TRUE(daily().CanClaimDailyReward("never_claimed"));
}

TEST_F(DailyRewardTest, OneClaimPerCalendarDayOnTheDeviceClock) {
    StartAt(10 * kHour);
    // Starts as true so that the check below proves the claim writes the flag even when the reward
    // is no gacha.
    bool isGacha = true;
    std::vector<VirtualItem> first = daily().TryClaimDailyReward("default", isGacha);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(isGacha);
    EXPECT_EQ(Balance("COIN"), BigInteger(10));
    EXPECT_TRUE(daily().TryClaimDailyReward("default", isGacha).empty()) << "the same calendar day";

    // From 10:00 this reaches 15:59:59, the last second of the closed period; the next step lands
    // on 16:00:00.
    clock().Advance(6 * kHour - 1);
    EXPECT_FALSE(daily().CanClaimDailyReward());
    clock().Advance(1);
    EXPECT_TRUE(daily().CanClaimDailyReward()) << "16:00 UTC opens the next day";

    daily().TryClaimDailyReward("default", isGacha);
    EXPECT_FALSE(daily().CanClaimDailyReward());
    // Missed days are not made up: after three days away there is one claim.
    clock().Advance(3 * kDay);
    EXPECT_EQ(daily().TryClaimDailyReward("default", isGacha).size(), 1u);
    EXPECT_TRUE(daily().TryClaimDailyReward("default", isGacha).empty());
    // Three claims over more than three days give position 3: it counts claims, not days gone by.
    EXPECT_EQ(Calendar().idx, 3);
}

TEST_F(DailyRewardTest, AfterTheLastDayComesTheNextLevelOrTheSameLevelAgain) {
    std::vector<std::pair<int, int>> claimed;  // (idx, level) after each claim
    bool isGacha = false;
    std::vector<bool> gacha;
    for (int i = 0; i < 8; ++i) {
        daily().ClaimDailyReward("default", isGacha);
        claimed.emplace_back(Calendar().idx, Calendar().level);
        gacha.push_back(isGacha);
    }
    // The level changes with the claim after its last day, not with the last day itself: the third
    // claim leaves (3, 0) and the fourth gives (1, 1). No level 2 exists, so the sixth claim
    // starts level 1 again.
    EXPECT_EQ(claimed, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {1, 1}, {2, 1}, {1, 1}}));
    // The second claim pays gem_1 and then the chest, so the flag ends up true; the next claim
    // sets it back to false.
    EXPECT_EQ(gacha, (std::vector<bool>{false, true, false, false, false, false, false, false}))
        << "the day's last reward decides";
    EXPECT_EQ(daily().GetDailyRewardRepeatCycleDay(), 2);
    std::vector<std::string> days;
    // The list covers the level the calendar stands at, so the days of level 0 are gone by now.
    for (const auto* record : daily().GetDailyRewardConfigList()) days.push_back(record->id);
    EXPECT_EQ(days, (std::vector<std::string>{"d1_1", "d1_2"}));
}

TEST_F(DailyRewardTest, ClaimedDaysAreMarkedPerLevel) {
    Claim();
    Claim();
    // Two claims put the position at 2, so day 2 of this level counts as claimed and day 3 does
    // not.
    EXPECT_TRUE(daily().IsRewardClaimed("d0_2a"));
    EXPECT_FALSE(daily().IsRewardClaimed("d0_3"));
    EXPECT_FALSE(daily().IsRewardClaimed("d1_1")) << "a level not reached yet";
    EXPECT_FALSE(daily().IsRewardClaimed("e_1")) << "a calendar without saved data";
    Claim();
    EXPECT_TRUE(daily().IsRewardClaimed("d0_3"));
}

TEST_F(DailyRewardTest, TheMainCalendarDrawsANewAdvertRewardAndOthersDoNot) {
    EXPECT_FALSE(daily().ClaimDailyAdReward().has_value()) << "nothing drawn before the first claim";
    // A fixed seed makes the draw repeatable. The test still accepts either advert reward, so it
    // does not depend on how the generator picks.
    plyfold::RandomUtil::SetSeed(11);
    Claim("event");
    EXPECT_TRUE(save().dailyRewardData.dailyAdId.empty());
    Claim();
    const std::string drawn = save().dailyRewardData.dailyAdId;
    // The candidates are the two records with day -1, which take no part in the numbered days.
    EXPECT_TRUE(drawn == "ad_coins" || drawn == "ad_gems") << drawn;
    EXPECT_FALSE(daily().DailyAdRewardClaimed());

    const BigInteger coins = Balance("COIN"), gems = Balance("GEM");
    std::optional<std::vector<VirtualItem>> ad = daily().ClaimDailyAdReward();
    ASSERT_TRUE(ad.has_value());
    ASSERT_EQ(ad->size(), 1u);
    EXPECT_TRUE(daily().DailyAdRewardClaimed());
    // Adding both balances lets one check serve either draw: the sum grows by 20 for ad_coins and
    // by 1 for ad_gems.
    EXPECT_EQ(Balance("COIN") + Balance("GEM"), coins + gems + (drawn == "ad_coins" ? 20 : 1));

    save().dailyRewardData.dailyAdRewardClaimed = true;
    Claim("event");
    EXPECT_TRUE(daily().DailyAdRewardClaimed()) << "another calendar leaves the advert reward alone";
    EXPECT_EQ(save().dailyRewardData.dailyAdId, drawn);
}

TEST_F(DailyRewardTest, TheClaimEventCountsDaysOfTheLevel) {
    for (int i = 0; i < 4; ++i) Claim();
    std::vector<std::string> days;
    for (const auto& event : analytics.Events())
        if (event.name == "daily_reward_collect") days.push_back(event.parameters->at("day") + "@" + event.parameters->at("level"));
    // The fourth claim is reported as day 1 of level 1, not as day 4, because the day starts over
    // with the level.
    EXPECT_EQ(days, (std::vector<std::string>{"1@0", "2@0", "3@0", "1@1"}));
}

TEST_F(DailyRewardTest, AClaimSurvivesACrashAndCannotBeClaimedAgain) {
    StartAt(9 * kHour);
    bool isGacha = false;
    ASSERT_EQ(daily().TryClaimDailyReward("default", isGacha).size(), 1u);
    // The reload sees what had reached the disk, so the claim itself must have saved the position,
    // the coins and the claim time. Without the time, the same day would be open again.
    plyfold::GameSave& reloaded = ReloadAfterCrash();
    EXPECT_EQ(reloaded.dailyRewardData.dailyRewardData.at("default")->idx, 1);
    EXPECT_EQ(reloaded.currency.at("COIN")->Value(), BigInteger(10));
    EXPECT_FALSE(daily().CanClaimDailyReward());
    EXPECT_TRUE(daily().TryClaimDailyReward("default", isGacha).empty());
}

TEST_F(DailyRewardTest, ACalendarWithoutRecordsStillAdvancesAndSaves) {
    // No record matches this calendar. The claim logs an error and pays nothing, yet the position
    // still moves from 0 to 1 and is saved.
    Claim("empty_calendar");
    EXPECT_TRUE(log.Contains("Daily reward count is 0!", engine::LogLevel::Error));
    plyfold::GameSave& reloaded = ReloadAfterCrash();
    EXPECT_EQ(reloaded.dailyRewardData.dailyRewardData.at("empty_calendar")->idx, 1);
}

TEST_F(DailyRewardTest, TheReadySignalFiresWhenTheMainCalendarOpens) {
    StartAt(16 * kHour - 20);
    std::vector<std::string> ready;
    auto watch = daily().OnDailyRewardReady.Subscribe([&ready](const std::string& type) { ready.push_back(type); });
    EXPECT_TRUE(daily().CanClaimDailyReward()) << "a new calendar is claimable at once: no signal";
    // Ten frames of 0.25 seconds take the clock from 15:59:40 to 15:59:42.5.
    Frames(10, 0.25);
    EXPECT_TRUE(ready.empty());

    Claim();  // at 15:59:42 or so: the next day opens at 16:00
    // Another 15 seconds end at 15:59:57.5, still before the opening.
    Frames(60, 0.25);
    EXPECT_TRUE(ready.empty());
    // These 5 seconds pass 16:00 and end at 16:00:02.5, so the signal falls within this run of
    // frames. The 10 seconds after it must not repeat the signal while the reward lies unclaimed.
    Frames(20, 0.25);
    EXPECT_EQ(ready, std::vector<std::string>{"default"});
    Frames(40, 0.25);
    EXPECT_EQ(ready.size(), 1u);
    watch.Dispose();
}

}  // namespace
