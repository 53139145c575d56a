// A player coming back to the real main scene: the hour the islands earned while the game was
// closed waits behind the offline pickup, whose marker opens the offline earnings page with the
// time away, the cap and the pending currencies; collecting pays them, doubled after a watched
// stand-in advert. The HUD's Daily button opens the calendar of seven days, and on a new day the
// claim pays the day's reward and marks the day claimed.
#include "ReturningPlayerSupport.h"

#include "economy/OfflineRewardManager.h"
#include "economy/config/DailyRewardConfig.h"
#include "foundation/NumberUtil.h"
#include "services/RewardedAdManager.h"
#include "services/desktop/DesktopAdvertPage.h"
#include "ui/UIElementCell.h"

using namespace startup_tests;
using plyfold::PopupView;

namespace {

using ReturningPlayer = ReturningPlayerTest<StartupTest>;

// Starts the game from a save last seen some time ago, acts as the player through the markers and
// popup buttons, and judges a claim by the change in the wallet. StartAfter comes first in each
// test because it fills in the popups and hud pointers that the other helpers use. The islands may
// go on earning while the clock runs, so balances are taken right before a claim and the gain is
// checked against a lower bound, not an exact sum. An OfflineCase says how the earnings are
// claimed and how many times over they must be paid.
struct OfflineCase {
    const char* name;
    bool watchAdvert;
    int multiplier;
};

// Joins the returning-player fixture with a parameter, so the test below runs once for each
// OfflineCase.
class OfflineEarnings : public ReturningPlayer, public testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineEarnings, TheOfflinePickupOpensThePageAndCollectingPaysTheHourAway) {
    const OfflineCase& c = GetParam();
    StartAfter(3600);
    const plyfold::OfflineRewardDataCollection& record = plyfold::OfflineRewardManager::offlineRewardData();
    // Seconds, kept as a value because the record is a reference to live data whose time the claim
    // sets back to zero. Start-up takes some time itself, so up to a minute beyond the hour is
    // accepted.
    const int64_t away = record.offlineTime.Value();
    ASSERT_GE(away, 3600) << "the hour away was reported at start";
    ASSERT_LT(away, 3660);
    // Copied before the claim empties the record. Zero amounts are left out because the page gives
    // them no cell, so the size of this map is also the number of cells to expect.
    std::map<std::string, engine::BigInteger> pending;
    for (const auto& [key, amount] : record.rewards)
        if (amount != engine::BigInteger(0)) pending[key] = amount;
    ASSERT_TRUE(pending.count("COIN")) << "the habitats earned coins meanwhile";

    // The tap is tried again until the marker exists, and the first one that lands ends the wait.
    ASSERT_TRUE(RunUntil([&] { return TapOfflineMarker(); }, 10)) << "the offline pickup has its marker";
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::OFFLINE_REWARD; }, 5));
    plyfold::OfflineRewardPopupPanel& page = *OfflinePage();
    RunFor(1);
    EXPECT_TRUE(page.IsShowing());
    EXPECT_EQ(Shown(page, 0), "You were away for " + plyfold::OfflineRewardPopupPanel::MinutesText(static_cast<double>(away)) + " minutes.");
    EXPECT_EQ(Shown(page, 1), "120") << "the shipped cap is two hours";
    EXPECT_EQ(Shown(page, 2), "Your islands save up earnings for 120 minutes at most.");
    ASSERT_NE(page.timeValueImage.get(), nullptr);
    // The bar shows the time away as a share of the cap: 120 minutes are 7200 seconds, so 3600
    // fills it to 0.5.
    EXPECT_NEAR(page.timeValueImage->fillAmount(), static_cast<double>(away) / 7200, 1e-4);
    for (int i = 0; i < static_cast<int>(pending.size()); ++i) {
        plyfold::UIElementCell* cell = page.GetRewardCell(i);
        ASSERT_NE(cell, nullptr) << "one cell per earned currency";
        EXPECT_FALSE(cell->GetText(0)->text().empty());
    }
    // The first index past the earned currencies has no cell, so the page shows exactly as many as
    // were earned.
    EXPECT_EQ(page.GetRewardCell(static_cast<int>(pending.size())), nullptr);

    const auto before = Balances();
    if (c.watchAdvert) {
        // The advert needs half a second to load by the settings StartAfter writes, so the button
        // is pressed only once it is ready.
        ASSERT_TRUE(RunUntil([] { return plyfold::RewardedAdManager::Instance()->IsPlacementAdReady("offline"); }, 10));
        popups->ClickButton(PopupView::OFFLINE_REWARD, static_cast<int>(plyfold::OfflineRewardPopupPanel::ButtonIndex::Ad));
        ASSERT_TRUE(RunUntil([] { return engine::World::Current().FindObjectOfType<plyfold::DesktopAdvertPage>() != nullptr; }, 5))
            << "the stand-in advert stands over the game";
        EXPECT_EQ(Balances(), before) << "nothing is paid before the advert is watched";
        // The loading page stands over the offline page while the advert runs.
        EXPECT_EQ(popups->CurrentPage(), PopupView::LOADING);
        EXPECT_TRUE(page.IsShowing());
    } else {
        popups->ClickButton(PopupView::OFFLINE_REWARD, static_cast<int>(plyfold::OfflineRewardPopupPanel::ButtonIndex::Claim));
    }
    // Reads the wallet anew on each call and holds only when every pending currency has risen by
    // the full multiple. With 12000 coins pending and a multiplier of 2, the gain must reach
    // 24000.
    const auto paid = [&] {
        const auto now = Balances();
        for (const auto& [key, amount] : pending)
            if (now.at(key) - before.at(key) < amount * engine::BigInteger(c.multiplier)) return false;
        return true;
    };
    // Leaves room for the two seconds of watching and the half second until the advert closes.
    ASSERT_TRUE(RunUntil(paid, 15));
    RunFor(1);
    const auto after = Balances();
    for (const auto& [key, amount] : pending) {
        SCOPED_TRACE(key);
        // The islands go on earning coins while the test runs: at most a few seconds' worth more.
        EXPECT_GE(after.at(key) - before.at(key), amount * engine::BigInteger(c.multiplier));
        // One percent of the pending amount is allowed on top: 12000 coins at double pay must
        // bring at least 24000 and less than 24120. A payment made twice would go far over that.
        EXPECT_LT(after.at(key) - before.at(key), amount * engine::BigInteger(c.multiplier) + amount / engine::BigInteger(100));
    }
    EXPECT_EQ(plyfold::OfflineRewardManager::offlineRewardData().offlineTime.Value(), 0);
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() != PopupView::OFFLINE_REWARD && !page.IsShowing(); }, 5))
        << "the page closes after the claim";
    EXPECT_FALSE(TapOfflineMarker()) << "the pickup is gone with its earnings";
}

// A plain claim pays the earnings once, a watched advert twice. The case name ends the test's
// name, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Claims, OfflineEarnings,
                         testing::Values(OfflineCase{"Claimed", false, 1}, OfflineCase{"WatchedAdvert", true, 2}),
                         [](const testing::TestParamInfo<OfflineCase>& param) { return std::string(param.param.name); });

TEST_F(ReturningPlayer, TheOfflinePageShowsTheSavedRecordAndOnlyTheCurrenciesEarned) {
    // Ninety minutes already earned, only in coins; the game was closed a moment ago, too short
    // to earn more.
    StartAfter(0, false, [](plyfold::GameSave& save) {
        // Seconds again: 5400 are ninety minutes, and against the cap of 7200 they fill the bar to
        // 0.75. StartAfter runs this edit last, after its own changes to the save.
        save.offlineRewardData.offlineTime.SetValue(5400);
        save.offlineRewardData.rewards.Set("COIN", engine::BigInteger(12000));
        // Entered as zero and not left out, to show that an entry without an amount gets no cell
        // either.
        save.offlineRewardData.rewards.Set("HEART", engine::BigInteger(0));
    });
    ASSERT_TRUE(RunUntil([&] { return TapOfflineMarker(); }, 10)) << "saved earnings bring the pickup";
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::OFFLINE_REWARD; }, 5));
    plyfold::OfflineRewardPopupPanel& page = *OfflinePage();
    EXPECT_EQ(Shown(page, 0), "You were away for 90.00 minutes.");
    EXPECT_EQ(Shown(page, 1), "120");
    EXPECT_FLOAT_EQ(page.timeValueImage->fillAmount(), 0.75f);
    ASSERT_NE(page.GetRewardCell(0), nullptr);
    // The expected text comes from the same formatter, so the test pins the amount and not the
    // style of the number.
    EXPECT_EQ(page.GetRewardCell(0)->GetText(0)->text(), plyfold::NumberUtil::ToFriendlyString(engine::BigInteger(12000)));
    EXPECT_EQ(page.GetRewardCell(1), nullptr) << "no heart cell for no hearts";
}

TEST_F(ReturningPlayer, TheDailyButtonShowsTheSevenDaysAndANewDaysClaimPaysAndMarksIt) {
    StartAfter(0);
    RunFor(2);
    // A current page of -1 means that no popup is open.
    EXPECT_EQ(popups->CurrentPage(), -1) << "today's reward is taken: nothing opens by itself";
    PressDailyButton();
    ASSERT_EQ(popups->CurrentPage(), PopupView::DAILY_REWARD);
    plyfold::DailyRewardPopupPanel& page = *DailyPage();
    RunFor(1);
    EXPECT_EQ(popups->CurrentPage(), PopupView::DAILY_REWARD) << "no claim is offered on a day already claimed";
    EXPECT_EQ(Shown(page, plyfold::RewardPopupPanel::kNameText), "Daily rewards");
    ASSERT_EQ(page.dailyRewardConfigs.size(), 7u);
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // Days count from 1 in the configuration, while cells and list entries count from 0.
        EXPECT_EQ(page.dailyRewardConfigs[static_cast<size_t>(day)]->day, day + 1);
        plyfold::UIElementCell* cell = page.GetRewardCell(day);
        ASSERT_NE(cell, nullptr);
        // Index 1 of the cell's switch is the claimed look, 0 the unclaimed one.
        EXPECT_EQ(cell->GetSwitch(0)->CurrentIndex(), day == 0 ? 1 : 0) << "only the first day is claimed";
    }
    EXPECT_EQ(page.GetRewardCell(0)->GetText(0)->text(), plyfold::NumberUtil::ToFriendlyString(engine::BigInteger(1000)));
    EXPECT_EQ(page.GetRewardCell(2)->GetText(0)->text(), "") << "a single coupon shows no number";
    EXPECT_EQ(page.GetRewardCell(4)->GetText(0)->text(), "10") << "gems in plain digits";
    popups->ClickCloseButton(PopupView::DAILY_REWARD);
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == -1 && !page.IsShowing(); }, 5));

    // The next day comes while the game runs.
    auto& data = *plyfold::DailyRewardManager::dailyRewardData().dailyRewardData.at(plyfold::DailyRewardManager::DEFAULT_DAILY);
    // Moves the last claim two full days back in the live record, so it falls on an earlier day
    // whatever the time of day. The first day stays claimed, so the next claim is for day 2.
    data.refreshTime = plyfold::DeviceTimeManager::CurrentDeviceTimeInSecond() - 2 * 86400;
    ASSERT_TRUE(plyfold::DailyRewardManager::Instance()->CanClaimDailyReward());
    PressDailyButton();
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::REWRAD_ITEM; }, 5)) << "the day's reward is offered";
    EXPECT_EQ(Shown(*popups->GetRewardPopup(), plyfold::RewardPopupPanel::kNameText), "Daily reward");
    RunFor(1);
    const auto before = Balances();
    // Closing the reward page is what takes the reward. The answerer set in SetUp leaves this page
    // open, so nothing is paid before this press.
    popups->ClickCloseButton(PopupView::REWRAD_ITEM);
    ASSERT_TRUE(RunUntil([&] { return Balances().at("HEART") - before.at("HEART") >= engine::BigInteger(200); }, 10))
        << "day 2 pays its 200 hearts";
    EXPECT_FALSE(plyfold::DailyRewardManager::Instance()->CanClaimDailyReward());
    // The reference was taken when the calendar first opened, so this relies on the same panel
    // being shown again.
    EXPECT_EQ(page.GetRewardCell(1)->GetSwitch(0)->CurrentIndex(), 1) << "day 2 now shows claimed";
    EXPECT_EQ(page.GetRewardCell(2)->GetSwitch(0)->CurrentIndex(), 0);
}

TEST_F(ReturningPlayer, ANewDayOpensTheCalendarWithTheClaimAsTheHudShows) {
    // The second argument replaces the daily record with a fresh one, so the claim is for day 1.
    // No button is pressed: the calendar must open by itself.
    StartAfter(0, true);
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::REWRAD_ITEM; }, 10))
        << "the pending-popup check opens the calendar and its claim";
    ASSERT_NE(DailyPage(), nullptr);
    EXPECT_TRUE(DailyPage()->IsShowing()) << "the calendar stands below the claim";
    RunFor(1);
    const auto before = Balances();
    popups->ClickCloseButton(PopupView::REWRAD_ITEM);
    ASSERT_TRUE(RunUntil([&] { return Balances().at("COIN") - before.at("COIN") >= engine::BigInteger(1000); }, 10))
        << "day 1 pays its 1000 coins";
    EXPECT_EQ(DailyPage()->GetRewardCell(0)->GetSwitch(0)->CurrentIndex(), 1);
}

}  // namespace
