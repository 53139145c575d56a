// The reward presentation: held balances, icon counts and their timing, shares that add up to the
// change, two currencies in one presentation, a flight that closes a presentation left open, and
// the reward page whose closing flies its rewards.
#include "ScreensFixture.h"

#include "engine/core/Log.h"
#include "foundation/NumberUtil.h"

using namespace plyfold;
using screens_testing::ScreensTest;

namespace {

VirtualItem Item(const std::string& key, const engine::BigInteger& amount,
                 VirtualItemType type = VirtualItemType::Currency) {
    return VirtualItem(type, key, amount);
}

// Starts each test with 1000 coins and 50 hearts both owned and displayed; the expected totals
// below build on these two numbers.
class Presentation : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Grant("COIN", 1000);
        Grant("HEART", 50);
        // Brings the display level with the grants above. Without it the held value would not be
        // the 1000 and 50 that the tests compare against.
        SyncHud();
    }
    // Landings seen by the HUD stand-in: the displayed coin value after every frame that changed it.
    std::vector<engine::BigInteger> WatchCoins(double seconds) {
        // Steps the scene at 60 frames a second and notes each new displayed value. Two landings
        // inside one frame would give one entry, and a landing that adds nothing gives none, so
        // the number of entries equals the number of icons as long as they land in separate frames
        // with a share above zero.
        std::vector<engine::BigInteger> seen;
        engine::BigInteger last = hud.Shown("COIN");
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frame();
            // The assignment inside push_back also moves last forward, so the next frame is
            // compared with the value just recorded.
            if (hud.Shown("COIN") != last) seen.push_back(last = hud.Shown("COIN"));
        }
        return seen;
    }
};

TEST_F(Presentation, TheDisplayHoldsDuringTheGrantAndTheFlightEndsOnTheBalance) {
    // The order matters: the presentation opens before the grant, so the display is held at the
    // old value and the change can be measured from there. Play then launches the icons and
    // cleanup ends the presentation.
    effects->PreAddCurrencyAnimation();
    EXPECT_FALSE(hud.coupled);
    EXPECT_TRUE(effects->displayValueDecoupled());
    Grant("COIN", 700);
    effects->PlayAddCurrencyAnimation(glm::vec3(100, 100, 0), "COIN", 7);
    // Cleanup recouples the HUD while the seven icons are still in the air, so the coin display
    // has to stay at 1000 until the first of them lands.
    effects->CleanupAddCurrencyAnimation(true);
    EXPECT_TRUE(hud.coupled);
    EXPECT_EQ(hud.Shown("COIN"), engine::BigInteger(1000)) << "nothing has landed yet";
    EXPECT_EQ(flightPage->flyingIcons(), 7);
    auto landings = WatchCoins(3);
    ASSERT_EQ(landings.size(), 7u);
    // Each share is the change scaled by 1/7 (truncated); the last icon adds what is left.
    EXPECT_EQ(landings.front(), engine::BigInteger(1000) + NumberUtil::Scale(engine::BigInteger(700), 1.0 / 7));
    EXPECT_EQ(landings.back().ToString(), Balance("COIN").ToString());
    EXPECT_EQ(flightPage->flyingIcons(), 0);
}

// One row for the icon count test. The name becomes part of the generated test name, so it must be
// unique and hold nothing but letters, digits or underscores.
struct CountCase {
    const char* name;
    long quantity;
    int icons;
};

class GotItemIcons : public Presentation, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GotItemIcons, OnePerUnitUpToFive) {
    const CountCase& c = GetParam();
    effects->PreAddCurrencyAnimation();
    // The grant equals the item's amount, so the recorded change and the reward agree and the
    // flight can end on the balance.
    Grant("COIN", c.quantity);
    effects->PlayGotVirtualItemAnimation(glm::vec3(0.0f), Item("COIN", engine::BigInteger(c.quantity)));
    effects->CleanupAddCurrencyAnimation(true);
    EXPECT_EQ(flightPage->flyingIcons(), c.icons) << c.name;
    Run(3);
    EXPECT_EQ(hud.Shown("COIN"), Balance("COIN"));
}

// Five and six sit on either side of the cap: 5 units still fly as 5 icons, 6 units fly as 5, and
// 1000 shows that the count does not grow further.
INSTANTIATE_TEST_SUITE_P(Quantities, GotItemIcons,
                         ::testing::Values(CountCase{"three", 3, 3}, CountCase{"five", 5, 5}, CountCase{"six", 6, 5},
                                           CountCase{"thousand", 1000, 5}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(IconCount, IsCappedBeforeItBecomesAMachineInteger) {
    // Four factors of 10^9 make 10^36, far beyond a 64-bit integer, so the cap has to be applied
    // while the amount is still a BigInteger.
    const engine::BigInteger huge = engine::BigInteger(1000000000L) * engine::BigInteger(1000000000L) *
                                    engine::BigInteger(1000000000L) * engine::BigInteger(1000000000L);
    EXPECT_EQ(VisualEffectViewController::IconCount(huge, 5), 5);
    // 2^32 + 3 would become 3 if it were cut to 32 bits first.
    EXPECT_EQ(VisualEffectViewController::IconCount(engine::BigInteger(4294967299L), 10), 10);
    // Below the cap the amount itself is the count. A negative amount or a cap of zero gives 0,
    // never a negative count that a loop or an allocation would have to cope with.
    EXPECT_EQ(VisualEffectViewController::IconCount(engine::BigInteger(4), 10), 4);
    EXPECT_EQ(VisualEffectViewController::IconCount(engine::BigInteger(-4), 10), 0);
    EXPECT_EQ(VisualEffectViewController::IconCount(engine::BigInteger(4), 0), 0);
}

TEST_F(Presentation, AHugeRewardFliesFiveIconsAndEndsExactlyOnTheBalance) {
    // About 7 * 10^24, which neither a 64-bit integer nor the 53-bit mantissa of a double holds
    // exactly. Scaled shares may therefore be off, and the remainder carried by the last icon is
    // what makes the end value exact.
    const engine::BigInteger huge =
        engine::BigInteger(999999999999L) * engine::BigInteger(999999999999L) * engine::BigInteger(7);
    effects->PreAddCurrencyAnimation();
    auto coin = CurrencyManager::Instance()->GetCurrency("COIN");
    // The currency is written directly in BigInteger arithmetic, so the amount is never narrowed
    // on its way into the balance.
    coin->SetValue(coin->Value() + huge);
    effects->PlayGotVirtualItemAnimation(glm::vec3(0.0f), Item("COIN", huge));
    effects->CleanupAddCurrencyAnimation(true);
    EXPECT_EQ(flightPage->flyingIcons(), 5);
    Run(2);
    EXPECT_EQ(hud.Shown("COIN"), Balance("COIN"));
}

TEST_F(Presentation, AnExplicitCountOfTwentyFiveFliesTenAndTheTenthAddsTheRemainder) {
    effects->PreAddCurrencyAnimation();
    Grant("COIN", 1001);  // 1001 / 10 loses a unit to each share
    effects->PlayAddCurrencyAnimation(glm::vec3(0.0f), "COIN", 25);
    effects->CleanupAddCurrencyAnimation(true);
    EXPECT_EQ(flightPage->flyingIcons(), 10);
    // With a stagger of 0.2 s and an appear time of 0.4 s the tenth icon lands near 9 * 0.2 + 0.4
    // = 2.2 s, so three seconds see all of them.
    auto landings = WatchCoins(3);
    ASSERT_EQ(landings.size(), 10u);
    // Index 8 is the ninth landing: nine truncated shares of 100 on top of 1000 give 1900. The
    // tenth icon then brings 1001 - 900 = 101, which ends on 2001.
    EXPECT_EQ(landings[8], engine::BigInteger(1000 + 9 * 100));
    EXPECT_EQ(landings[9], engine::BigInteger(2001));
}

TEST_F(Presentation, IconJLandsJTimesTheStaggerAfterTheAppearTime) {
    effects->PreAddCurrencyAnimation();
    Grant("COIN", 500);
    effects->PlayAddCurrencyAnimation(glm::vec3(0.0f), "COIN", 5);
    effects->CleanupAddCurrencyAnimation(true);
    std::vector<double> times;
    engine::BigInteger last = hud.Shown("COIN");
    // Counting starts at 1 because the value is read after the frame has run, so frame / 60 is the
    // time elapsed. 120 frames are two seconds, well past the last landing at about 1.2 s.
    for (int frame = 1; frame <= 120; ++frame) {
        Frame();
        if (hud.Shown("COIN") != last) {
            last = hud.Shown("COIN");
            times.push_back(frame / 60.0);
        }
    }
    ASSERT_EQ(times.size(), 5u);
    // Expected landings are 0.4, 0.6, 0.8, 1.0 and 1.2 s. The tolerance of two and a half frames,
    // about 0.04 s, absorbs frame rounding yet stays far below the 0.2 s stagger, so a swapped or
    // skipped step still fails.
    for (size_t j = 0; j < times.size(); ++j) EXPECT_NEAR(times[j], j * 0.2 + 0.4, 2.5 / 60.0) << "icon " << j;
}

TEST_F(Presentation, TwoCurrenciesFlyEachTheirOwnChangeFromTheirOwnStart) {
    effects->PreAddCurrencyAnimation();
    Grant("COIN", 300);
    Grant("HEART", 20);
    effects->PlayAddCurrencyAnimation(glm::vec3(10, 10, 0), "COIN", 5);
    effects->PlayAddCurrencyAnimation(glm::vec3(20, 20, 0), "HEART", 5);
    // GEM was not flown: the full sync sets it at once, the flown ones lag.
    Grant("GEM", 9);
    effects->CleanupAddCurrencyAnimation(true);
    EXPECT_EQ(hud.Shown("GEM"), Balance("GEM"));
    EXPECT_EQ(hud.Shown("COIN"), engine::BigInteger(1000));
    EXPECT_EQ(hud.Shown("HEART"), engine::BigInteger(50));
    Run(2);
    EXPECT_EQ(hud.Shown("COIN"), engine::BigInteger(1300));
    EXPECT_EQ(hud.Shown("HEART"), engine::BigInteger(70));
}

// A reward list with two coin rewards flies each grant once: the recording runs from the
// presentation's start, and each flight used to carry the whole change again.
TEST_F(Presentation, TwoGrantsOfOneCurrencyInOnePresentationEndOnTheBalance) {
    effects->PreAddCurrencyAnimation();
    Grant("COIN", 300);
    effects->PlayAddCurrencyAnimation(glm::vec3(10, 10, 0), "COIN", 3);
    Grant("COIN", 200);
    // By now the change since the start is 500, of which 300 is already flying, so this flight
    // must carry 200. If it carried the whole 500, the display would end on 1800 instead of 1500.
    effects->PlayAddCurrencyAnimation(glm::vec3(20, 20, 0), "COIN", 2);
    effects->CleanupAddCurrencyAnimation(true);
    Run(3);
    EXPECT_EQ(hud.Shown("COIN"), engine::BigInteger(1500));
    EXPECT_EQ(hud.Shown("COIN"), Balance("COIN"));

    // Both granted before the first flight: it carries both, the second has nothing left to fly.
    effects->PreAddCurrencyAnimation();
    Grant("COIN", 40);
    Grant("COIN", 60);
    effects->PlayAddCurrencyAnimation(glm::vec3(10, 10, 0), "COIN", 1);
    effects->PlayAddCurrencyAnimation(glm::vec3(20, 20, 0), "COIN", 1);
    effects->CleanupAddCurrencyAnimation(true);
    Run(3);
    EXPECT_EQ(hud.Shown("COIN"), engine::BigInteger(1600));
    // A second flight that finds its currency already fully flown is a normal case and stays
    // quiet, unlike a play call for a currency that has not changed at all, which logs this error.
    EXPECT_FALSE(log.Contains("Add currency anim error", engine::LogLevel::Error));
}

TEST_F(Presentation, PlayWithoutAChangeLogsAndSyncsEverythingAndFliesNothing) {
    effects->PreAddCurrencyAnimation();
    effects->PlayAddCurrencyAnimation(glm::vec3(0.0f), "COIN", 5);
    EXPECT_TRUE(log.Contains("Add currency anim error", engine::LogLevel::Error));
    // Read before the cleanup below, because the cleanup does a full sync of its own and would
    // blur which call caused this one.
    EXPECT_EQ(hud.syncAllCount, 1);
    EXPECT_EQ(flightPage->flyingIcons(), 0);
    effects->CleanupAddCurrencyAnimation(true);
}

TEST_F(Presentation, ACountOfZeroFliesNothingAndChangesNothingUntilTheNextSync) {
    effects->PreAddCurrencyAnimation();
    Grant("COIN", 40);
    effects->PlayAddCurrencyAnimation(glm::vec3(0.0f), "COIN", 0);
    EXPECT_EQ(flightPage->flyingIcons(), 0);
    // With no icon in the air there is no flight whose end could close the presentation, so a
    // second later the display still holds 1000 while the balance is 1040.
    Run(1);
    EXPECT_EQ(hud.Shown("COIN"), engine::BigInteger(1000));
}

TEST_F(Presentation, AnItemThatIsNoNormalCurrencyGetsConfettiAndARecouplingWithoutSync) {
    effects->PreAddCurrencyAnimation();
    Grant("GEM", 5);
    // Item() gives the card the default type Currency, so the type alone cannot be what sends it
    // down the confetti path.
    effects->PlayGotVirtualItemAnimation(glm::vec3(0.0f), Item("PLYFOLD_CARD", engine::BigInteger(3)));
    EXPECT_TRUE(hud.coupled);
    EXPECT_EQ(flightPage->flyingIcons(), 0);
    EXPECT_NE(hud.Shown("GEM"), Balance("GEM")) << "no sync";
    effects->CleanupAddCurrencyAnimation(true);
}

TEST_F(Presentation, APresentationLeftOpenIsClosedWhenItsFlightEnds) {
    effects->PreAddCurrencyAnimation();
    Grant("COIN", 100);
    Grant("GEM", 2);
    effects->PlayAddCurrencyAnimation(glm::vec3(0.0f), "COIN", 2);
    EXPECT_TRUE(effects->presenting());
    // Nobody calls cleanup here. Two icons are down after about 0.6 s, and the end of their flight
    // has to close the presentation by itself.
    Run(1.5);
    EXPECT_FALSE(effects->presenting());
    EXPECT_TRUE(effects->playingAnimCurrency().empty());
    EXPECT_EQ(hud.Shown("GEM"), Balance("GEM")) << "the close synced the currencies that did not fly";
}

TEST_F(Presentation, AnOldFlightDoesNotCloseANewerPresentation) {
    effects->PreAddCurrencyAnimation();
    Grant("COIN", 100);
    effects->PlayAddCurrencyAnimation(glm::vec3(0.0f), "COIN", 2);
    effects->CleanupAddCurrencyAnimation(true);
    effects->PreAddCurrencyAnimation();  // e.g. a purchase waiting for the store
    // The first presentation's icons land during this run, inside the second presentation. If
    // their end closed whatever is open, the HUD would recouple and show the purchase too early.
    Run(1.5);
    EXPECT_TRUE(effects->presenting());
    EXPECT_FALSE(hud.coupled);
    effects->CleanupAddCurrencyAnimation(true);
}

TEST_F(Presentation, TheRewardPageFliesFromItsOwnCellsWhenClosed) {
    // Coins come first so that reward cell 0 below is the coin cell.
    std::vector<VirtualItem> rewards = {Item("COIN", engine::BigInteger(200)), Item("HEART", engine::BigInteger(3))};
    int callbacks = 0;
    effects->PreAddCurrencyAnimation();
    Grant("COIN", 200);
    Grant("HEART", 3);
    // The callback closes the presentation, as a caller of the popup would, and the counter proves
    // that one close runs it once.
    popup->ShowVirtualItemPopupWithCurrencyEffect(rewards, "t", "m", "b", true, [&] {
        ++callbacks;
        effects->CleanupAddCurrencyAnimation(true);
    }, true);
    Run(0.6);
    ASSERT_EQ(popup->CurrentPage(), PopupView::REWRAD_ITEM);
    UIElementCell* coinCell = rewardPage->GetRewardCell(0);
    ASSERT_NE(coinCell, nullptr);
    // Moves the cell to a spot picked for this test, so an icon found near it must have taken its
    // start from the cell's position at the moment of closing.
    coinCell->transform().set_position({321, 654, 0});
    popup->ClickCloseButton(PopupView::REWRAD_ITEM);
    EXPECT_EQ(callbacks, 1);
    // 200 coins are capped at five icons, while three hearts fly one icon each.
    EXPECT_EQ(flightPage->flyingIcons(), 5 + 3);
    // Looked at before another frame runs, while the icons are still at their start. One icon
    // within 60 units is enough, which leaves room for a spread around the cell.
    bool anyIconAtCell = false;
    for (engine::Transform* child : flightPage->transform().children())
        if (glm::distance(child->position(), glm::vec3(321, 654, 0)) < 60.0f) anyIconAtCell = true;
    EXPECT_TRUE(anyIconAtCell) << "icons start at the reward cell of the page shown";
    Run(2);
    EXPECT_EQ(hud.Shown("COIN"), Balance("COIN"));
    EXPECT_EQ(hud.Shown("HEART"), Balance("HEART"));
}

}  // namespace
