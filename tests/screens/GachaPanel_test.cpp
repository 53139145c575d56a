// The gacha reveal page, headless on the manual clock: the reveal's timetable with the looks of
// each reward, a skip that shows everything at once without the end event, and the buy-again
// caption by the package's price.
#include "GachaPageParts.h"
#include "ScreensFixture.h"

#include "economy/config/ShopPackageConfig.h"
#include "screens/GachaPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plyfold;

namespace {

// Builds a reveal page by hand, with a phase switch, a reward list and one cell template, and
// drives it by calling its methods directly. SetupReward fills the cells, ShowRewards starts the
// timed reveal, and SkipRewardsAnim cuts it short. The tests advance the clock and read the result
// back from the switches and texts of the cells, while a subscription counts how often the end
// event comes. SetupReward has to run before ShowRewards.
class GachaPanelTest : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        page = MakePanel<GachaPanel>("GachaPanel", popup->genericView()->gameObject());
        page->panelSwitches.emplace_back(gacha_testing::MakeSwitch(page->gameObject(), "Phase", 3));
        engine::GameObject* list = MakeObject("Rewards", page->gameObject());
        auto* container = list->AddComponent<UIElementCellContainer>();
        container->containerTransform = list->AddComponent<engine::RectTransform>();
        engine::GameObject* cellObject = MakeObject("RewardCell", page->gameObject());
        cellObject->AddComponent<engine::RectTransform>();
        auto* cell = cellObject->AddComponent<UIElementCell>();
        cell->iconImages.emplace_back(MakeObject("Icon", cellObject)->AddComponent<engine::Image>());
        cell->valueTexts.emplace_back(AddText(cellObject, "Amount"));
        // The order of these two lines fixes the slots: State becomes switch 0 and Effect switch
        // 1, which is what Looks(0) and Looks(1) read.
        cell->graphicSwitchs.emplace_back(gacha_testing::MakeSwitch(cellObject, "State", 3));
        cell->graphicSwitchs.emplace_back(gacha_testing::MakeSwitch(cellObject, "Effect", 2));
        // The template is kept inactive because it only serves as the pattern for the reward cells
        // and is no reward itself.
        cellObject->SetActive(false);
        container->cellTemplate = cell;
        page->rewardCellContainer = container;
        finished = 0;
        subscription = page->OnShowRewardFinished.Subscribe([this](engine::rx::Unit) { ++finished; });
        Frames(2);
    }
    void TearDown() override {
        // The callback writes to this fixture, so it is detached before the base class takes the
        // scene down.
        subscription.Dispose();
        ScreensTest::TearDown();
    }

    // The quantities are multiples of 1500, so each cell has its own amount: three items hold
    // 1500, 3000 and 4500, shown as "1.5a", "3a" and "4.5a".
    static std::vector<VirtualItem> Coins(int count) {
        std::vector<VirtualItem> items(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            items[static_cast<size_t>(i)].type = VirtualItemType::Currency;
            items[static_cast<size_t>(i)].metadataString = "COIN";
            items[static_cast<size_t>(i)].quantity = engine::BigInteger(1500 * (i + 1));
        }
        return items;
    }
    // Switch `slot` of every reward cell, as shown.
    std::vector<int> Looks(int slot) {
        std::vector<int> looks;
        page->rewardCellContainer->ForeachCell(
            [&](int, UIElementCell* cell) { looks.push_back(cell->GetSwitch(slot)->CurrentIndex()); });
        return looks;
    }
    std::vector<std::string> Amounts() {
        std::vector<std::string> amounts;
        page->rewardCellContainer->ForeachCell([&](int, UIElementCell* cell) { amounts.push_back(cell->GetText(0)->text()); });
        return amounts;
    }

    GachaPanel* page = nullptr;
    int finished = 0;
    engine::rx::Disposable subscription;
};

TEST_F(GachaPanelTest, ThreeRewardsTurnOneAfterAnotherAndTheRevealEndsAtFourAndAHalfSeconds) {
    page->SetupReward(Coins(3));
    EXPECT_EQ(Looks(0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"1.5a", "3a", "4.5a"}));
    page->ShowRewards();
    struct Moment {
        double at;  // seconds since the reveal started
        std::vector<int> looks;
        int finished;
    };
    // Look 0 is hidden, 1 turning and 2 shown. The samples lie 0.1 s around the expected changes,
    // with a turn starting every 1.5 s and lasting 1 s: the second reward is still hidden at 1.1,
    // turning at 1.6 and shown at 2.6. The last pair, 4.4 and 4.6, brackets the end event.
    const Moment moments[] = {
        {0.1, {1, 0, 0}, 0}, {1.1, {2, 0, 0}, 0}, {1.6, {2, 1, 0}, 0}, {2.6, {2, 2, 0}, 0},
        {3.1, {2, 2, 1}, 0}, {4.1, {2, 2, 2}, 0}, {4.4, {2, 2, 2}, 0}, {4.6, {2, 2, 2}, 1},
    };
    double now = 0;
    for (const Moment& moment : moments) {
        // The table holds times since the start but Run takes a duration, so only the difference
        // is run: from 0.1 to 1.1 that is 1.0 s.
        Run(moment.at - now);
        now = moment.at;
        EXPECT_EQ(Looks(0), moment.looks) << "at " << moment.at << " s";
        EXPECT_EQ(finished, moment.finished) << "at " << moment.at << " s";
    }
    EXPECT_EQ(Looks(1), (std::vector<int>{1, 1, 1})) << "each reward played its reveal effect";
    Run(3);
    EXPECT_EQ(finished, 1) << "the end comes once";
}

TEST_F(GachaPanelTest, ASkipMidwayShowsEveryRewardAtOnceAndNoEndFollows) {
    page->SetupReward(Coins(3));
    page->ShowRewards();
    // By the timetable above, the looks at 1.6 s are 2, 1 and 0, so the skip meets a shown, a
    // turning and a hidden reward together.
    Run(1.6);
    page->SkipRewardsAnim();
    EXPECT_EQ(Looks(0), (std::vector<int>{2, 2, 2}));
    // This carries the clock to 6.6 s, well past the 4.5 s at which an unskipped reveal would have
    // raised its end event.
    Run(5);
    EXPECT_EQ(Looks(0), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(finished, 0);
}

TEST_F(GachaPanelTest, NoRewardsEndTheRevealAtOnce) {
    page->SetupReward({});
    page->ShowRewards();
    // No time has been run since ShowRewards, so with an empty list the event must come from
    // within that call.
    EXPECT_EQ(finished, 1);
    // A skip after the end must not raise the event a second time.
    page->SkipRewardsAnim();
    Run(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(GachaPanelTest, TheBuyAgainCaptionIsFreeOnlyForAFreePackage) {
    const std::pair<VirtualItemCostType, const char*> cases[] = {{VirtualItemCostType::Free, "free"},
                                                                 {VirtualItemCostType::Currency, "gacha_again"},
                                                                 {VirtualItemCostType::Video, "gacha_again"}};
    for (const auto& [costType, caption] : cases) {
        ShopPackageConfig package;
        package.id = "chest";
        package.costType = costType;
        // The packages differ in nothing but their cost type, so the caption can only follow from
        // that. A video package costs no currency and still counts as not free.
        page->SetPackage(package);
        EXPECT_EQ(page->purchaseCaption(), caption);
    }
}

}  // namespace
