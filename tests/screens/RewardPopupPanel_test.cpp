// The reward page and the reward popups of the popup layer: what a cell shows, the icon area, the
// close callback, merged purchase results.
#include "ScreensFixture.h"

#include "economy/Currency.h"
#include "foundation/NumberUtil.h"
#include "ui/GraphicSwitch.h"

using namespace plyfold;
using screens_testing::ScreensTest;

namespace {

// The item is a currency whatever key is passed, so a test reaches the gem form by passing "GEM"
// and leaves the key out where plain coins will do.
VirtualItem Coins(long amount, const std::string& key = "COIN") {
    return VirtualItem(VirtualItemType::Currency, key, engine::BigInteger(amount));
}

struct AmountCase {
    const char* name;
    const char* key;
    long quantity;
    const char* shown;
};

// Carries both the parameterised table and a plain TEST_F. The plain test has no parameter, so it
// must not call GetParam().
class RewardCellAmount : public ScreensTest, public ::testing::WithParamInterface<AmountCase> {};

// Calls the static text function without showing a page. The currency key picks the form, and zero
// or negative amounts give an empty text even for gems: -3 gems show nothing, not "-3".
TEST_P(RewardCellAmount, GemsInPlainDigitsOthersFriendlyAndNothingForZero) {
    const AmountCase& c = GetParam();
    EXPECT_EQ(RewardPopupPanel::RewardAmountText(Coins(c.quantity, c.key)), c.shown) << c.name;
}

// The name of a case becomes part of its test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Amounts, RewardCellAmount,
                         ::testing::Values(AmountCase{"gems", "GEM", 1500, "1500"},
                                           AmountCase{"coins", "COIN", 1500, "1.5a"},
                                           AmountCase{"zero", "COIN", 0, ""},
                                           AmountCase{"negative", "GEM", -3, ""}),
                         [](const auto& param) { return std::string(param.param.name); });

// Compares with NumberUtil itself, so a change of the friendly format breaks the "1.5a" literal in
// the table above but not this test.
TEST_F(RewardCellAmount, TheFriendlyFormIsTheNumberUtilOne) {
    EXPECT_EQ(RewardPopupPanel::RewardAmountText(Coins(1500)), NumberUtil::ToFriendlyString(engine::BigInteger(1500)));
}

using RewardPopups = ScreensTest;

TEST_F(RewardPopups, OneCellPerRewardAndNoneBeyond) {
    // The zero amount in the middle still takes a cell, with an empty text, so three rewards fill
    // the indices 0 to 2. An index outside that range, negative ones included, gives null.
    popup->ShowVirtualItemPopup({Coins(1500, "GEM"), Coins(0), Coins(7)}, "title", "msg", "btn_ok", true, nullptr, true, false);
    ASSERT_NE(rewardPage->GetRewardCell(2), nullptr);
    EXPECT_EQ(rewardPage->GetRewardCell(3), nullptr);
    EXPECT_EQ(rewardPage->GetRewardCell(-1), nullptr);
    EXPECT_EQ(rewardPage->GetRewardCell(0)->GetText(0)->text(), "1500");
    EXPECT_EQ(rewardPage->GetRewardCell(1)->GetText(0)->text(), "");
    EXPECT_EQ(PageText(PopupView::REWRAD_ITEM, RewardPopupPanel::kNameText), "title");
    EXPECT_EQ(PageText(PopupView::REWRAD_ITEM, RewardPopupPanel::kTextButtonText), "btn_ok");
    EXPECT_EQ(popup->CurrentPage(), PopupView::REWRAD_ITEM);

    // A second showing with fewer rewards keeps only as many cells.
    popup->ClickCloseButton(PopupView::REWRAD_ITEM);
    // Time runs between the close click and the next showing, so that the two showings do not
    // overlap.
    Run(1);
    popup->ShowVirtualItemPopup({Coins(1)}, "t", "m", "b", true, nullptr, true, false);
    EXPECT_NE(rewardPage->GetRewardCell(0), nullptr);
    EXPECT_EQ(rewardPage->GetRewardCell(1), nullptr);
}

TEST_F(RewardPopups, WithoutAnIconTheIconAreaIsHidden) {
    // Starts at -1 so that the 0 expected below proves the switch has fired.
    int shown = -1;
    auto* iconSwitch = rewardPage->gameObject()->AddComponent<GraphicSwitch>();
    // The vector must reach past kIconSwitch before that entry is written; the other entries stay
    // empty.
    rewardPage->panelSwitches.resize(3);
    rewardPage->panelSwitches[RewardPopupPanel::kIconSwitch] = iconSwitch;
    // The handler writes to a local by reference, so the subscription is disposed of before the
    // test returns.
    auto sub = iconSwitch->onSwitch.Subscribe([&](int i) { shown = i; });
    rewardPage->Setup("t", "m", nullptr, {Coins(1)});
    EXPECT_EQ(shown, 0);
    sub.Dispose();
}

TEST_F(RewardPopups, TheCloseCallbackRunsOnceAtTheFirstCloseClick) {
    int calls = 0;
    // Three close clicks follow, two before any time has run and one after it; the callback must
    // count the first alone.
    popup->ShowCurrencyRewardPopup(Currency("COIN", engine::BigInteger(5)), "t", "m", "b", [&] { ++calls; });
    popup->ClickCloseButton(PopupView::REWRAD_ITEM);
    popup->ClickCloseButton(PopupView::REWRAD_ITEM);
    Run(1);
    popup->ClickCloseButton(PopupView::REWRAD_ITEM);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popup->history().empty());
}

TEST_F(RewardPopups, HeadlessTheRewardPageIsTakenAsShown) {
    // With an empty answerer nobody answers the prompt, and the test clicks nothing. The single
    // callback therefore comes from the popup layer closing the page by itself, which the log line
    // records.
    PopupViewController::SetPromptAnswerer({});
    int calls = 0;
    popup->ShowVirtualItemPopup({Coins(1)}, "t", "m", "b", true, [&] { ++calls; }, true, false);
    Run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popup->history().empty());
    EXPECT_TRUE(log.Contains("pressing the close button of the reward page"));
}

}  // namespace

#include "screens/AdRewardPopupPanel.h"

namespace {

struct ProgressCase {
    const char* name;
    engine::BigInteger progress;
    engine::BigInteger target;
    const char* text;
    float fill;
};

class AdQuestProgress : public ::testing::TestWithParam<ProgressCase> {};

// Capping comes first: 10^24 against a target of 5 becomes 5, which converts without overflow and
// fills the bar. A negative progress counts as 0, and a target of 0 gives "0/0" with an empty bar
// instead of a division by zero.
TEST_P(AdQuestProgress, IsCappedAtTheTargetBeforeItBecomesAMachineNumber) {
    const ProgressCase& c = GetParam();
    const auto shown = AdRewardPopupPanel::ProgressOf(c.progress, c.target);
    EXPECT_EQ(shown.text, c.text) << c.name;
    EXPECT_FLOAT_EQ(shown.fill, c.fill) << c.name;
}

// This is 10^24, beyond the roughly 9.2 * 10^18 a signed 64-bit integer holds. The factors are
// wrapped before they are multiplied, since the product of two plain longs would overflow.
const engine::BigInteger kHuge = engine::BigInteger(1000000000000L) * engine::BigInteger(1000000000000L);

INSTANTIATE_TEST_SUITE_P(
    Progress, AdQuestProgress,
    ::testing::Values(ProgressCase{"beyond", 7, 5, "5/5", 1.0f}, ProgressCase{"partway", 2, 5, "2/5", 0.4f},
                      ProgressCase{"huge", kHuge, 5, "5/5", 1.0f},
                      ProgressCase{"emptyTarget", 4, 0, "0/0", 0.0f}, ProgressCase{"negative", -2, 5, "0/5", 0.0f}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace

#include "world/PowerupRewardVisualData.h"

namespace {

class AdRewardPopup : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        content.WriteTable("PowerupRewardConfig", R"({"data": [
            {"name": "paperCraneBonus", "id": "paperCraneBonus", "costType": "Video", "interval": -1}]})");
        // Drops rows read earlier, so that the next lookup takes the table just written.
        GameConfigManager::Instance().powerupRewardConfig.Clear();
    }
};

TEST_F(AdRewardPopup, ClaimingAnAdvertQuestThatIsNotCompleteGivesTheToastAndKeepsThePageOpen) {
    PowerupRewardVisualData data;
    data.rewardId = "paperCraneBonus";
    int granted = 0;
    AdRewardPopupPanel* page = popup->ShowAdRewardPopup(nullptr, data, [&] { ++granted; }, "paperCraneBonus");
    ASSERT_EQ(page, adRewardPage);
    EXPECT_EQ(PageText(PopupView::AD_REWARD, 0), "paperCraneBonus_name");
    EXPECT_EQ(adRewardPage->placementID, "paperCraneBonus");
    // Nothing has advanced the quest, so this claim is refused: the reward callback stays uncalled
    // and the page stays current.
    popup->ClickButton(PopupView::AD_REWARD, 1);
    EXPECT_EQ(toastPage->GetText(0)->text(), "quest_not_complete_msg");
    EXPECT_EQ(popup->CurrentPage(), PopupView::AD_REWARD);
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(effects->presenting()) << "the presentation of the claim is closed";
}

// An id without a config row gives a null page and leaves the history empty, so callers must check
// the returned pointer.
TEST_F(AdRewardPopup, AnUnknownPowerUpOpensNothing) {
    PowerupRewardVisualData data;
    data.rewardId = "no_such_power_up";
    EXPECT_EQ(popup->ShowAdRewardPopup(nullptr, data, nullptr, "x"), nullptr);
    EXPECT_TRUE(popup->history().empty());
}

}  // namespace
