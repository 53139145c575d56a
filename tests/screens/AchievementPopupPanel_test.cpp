// The achievements page from its shipped template, headless on the manual clock, over tables of the
// test's own: what each row shows for its achievement's state, the row order, and a claim from a
// row's button paying once.
#include "ScreensFixture.h"

#include "data/config/GameConfigManager.h"
#include "economy/AchievementManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "screens/AchievementPopupPanel.h"
#include "screens/PageTemplates.h"
#include "services/SorrelUtils.h"
#include "support/BuildPaths.h"
#include "ui/FillImageSwitch.h"
#include "ui/UIElementTableCell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace plyfold;

namespace {

using Type = UnlockConditionType;
using Panel = AchievementPopupPanel;

// Gives each test the same six achievements in distinct states: one maxed, one claimable, three
// part way and one untouched. Tables, texts and the page template all go into the test's own
// content folder, so changes to the shipped tables cannot shift the expected values.
class AchievementsPage : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Table order; the page sorts it.
        content.WriteTable("UnlockConditionConfig", R"({"data":[
          {"name":"c_boxes","id":"c_boxes","type":3,"target":60,"targetIncrement":60},
          {"name":"c_chests","id":"c_chests","type":8,"target":1000,"targetIncrement":1000},
          {"name":"c_photos","id":"c_photos","type":6,"targetId":"photo_spot","target":4,"targetIncrement":4},
          {"name":"c_meadow","id":"c_meadow","type":0,"targetId":"habitat_meadow","target":5,"targetIncrement":5},
          {"name":"c_ships","id":"c_ships","type":4,"target":1000,"targetIncrement":1000},
          {"name":"c_hearts","id":"c_hearts","type":9,"target":1000,"targetIncrement":1000}]})");
        // Each row points at its goal through unlockId. A goal grows by targetIncrement per level
        // already claimed: c_meadow asks for 5 at level 0 and 5 + 1 * 5 = 10 at level 1.
        content.WriteTable("AchievementConfig", R"({"data":[
          {"name":"a_boxes","id":"a_boxes","rewardCurrencyValue":5,"unlockId":"c_boxes","maxLevel":3},
          {"name":"a_chests","id":"a_chests","rewardCurrencyValue":5,"unlockId":"c_chests","maxLevel":3},
          {"name":"a_photos","id":"a_photos","rewardCurrencyValue":5,"unlockId":"c_photos","maxLevel":3},
          {"name":"a_meadow","id":"a_meadow","rewardCurrencyValue":7,"unlockId":"c_meadow","maxLevel":2},
          {"name":"a_ships","id":"a_ships","rewardCurrencyValue":5,"unlockId":"c_ships","maxLevel":3},
          {"name":"a_hearts","id":"a_hearts","rewardCurrencyValue":5,"unlockId":"c_hearts","maxLevel":1}]})");
        // Counted goals wake the reward-box manager, which reads its table.
        content.WriteTable("PowerupRewardConfig", R"({"data":[]})");
        // The config manager is a singleton, so conditions from an earlier test could still be in
        // it; they are dropped once the new table is written.
        GameConfigManager::Instance().unlockConditionConfig.Clear();
        WriteAchievementTexts();
        namespace fs = std::filesystem;
        fs::create_directories(content.path() / "UI" / "Pages");
        // The page is looked up by a path inside the content folder, so the template has to be
        // there before Open. With no copy options, copy_file throws if the target already exists,
        // so the folder must start without it.
        fs::copy_file(fs::path(testing_support::BuildPaths::ContentDir()) / "UI" / "Pages" / "AchievementPopupPanel.template",
                      content.path() / "UI" / "Pages" / "AchievementPopupPanel.template");

        SetCounter("Default", Type::RewardBoxCount, 45);      // 75 %
        SetCounter("Default", Type::TreasureChestCount, 492);  // 49.2 %
        SetCounter("Default", Type::TreasureShipCount, 499);   // 49.9 %
        OwnHabitat("habitat_meadow", 5);                       // done, claimable
        // Level 1 equals this row's maxLevel of 1. Its counter stays at 0, so what the row shows
        // as finished comes from the level and not from progress.
        save().achievementData.level.Set("a_hearts", engine::BigInteger(1));  // maxed
        // Runs last, when the tables, counters and saved level it works from are all in place.
        AchievementManager::Instance()->Initialize();
    }

    void WriteAchievementTexts() {
        // Several keys are left out on purpose of the expectations, such as a_photos_name and
        // a_hearts_desc: a text without an entry shows its key. The stream is a temporary, so the
        // file is closed at the end of this statement, before the localization instance is reset.
        std::ofstream(content.path() / "Localization" / "en" / "achievements.json", std::ios::binary) << R"({
          "keys": ["a_boxes_name", "a_boxes_desc", "a_photos_desc", "a_meadow_name", "a_meadow_desc", "a_hearts_name",
                   "visual_meadow_name", "achievement_progress", "achievement_reward_amount",
                   "achievement_not_complete_msg"],
          "values": ["Boxes {0}", "Open {0} boxes", "Take {1} photos at {0}", "Meadow {0}", "Raise the {0} to level {1}",
                     "Hearts {0}", "Meadow", "{0} / {1}", "+{0}", "Not yet!"]})";
        LocalizationManager::ResetInstanceForTests();
    }

    // The page placed by the popup layer from its template, then opened.
    Panel* Open() {
        // The list is indexed by page id, so it needs ACHIEVEMENT_PAGE + 1 entries for the last
        // index to exist.
        std::vector<std::string> paths(PopupView::ACHIEVEMENT_PAGE + 1);
        paths[PopupView::ACHIEVEMENT_PAGE] = "UI/Pages/AchievementPopupPanel";
        PageTemplates::Fill(*popup->genericView(), paths);
        auto* page = dynamic_cast<Panel*>(ScreensTest::Page(PopupView::ACHIEVEMENT_PAGE));
        // A page that is absent or of another type gives null here, and each test asserts on that
        // before going on.
        if (!page) return nullptr;
        if (!page->Initialized()) page->Initialize();
        // Hiding first makes the opening start from a closed layer, whatever state the fixture
        // left it in.
        popup->Show(false, true);
        popup->Show(true, true);
        popup->GoTo(PopupView::ACHIEVEMENT_PAGE, true);
        Frames(30);
        return page;
    }
    // The index in the page's sorted list is also the row number in its table view, which Row
    // relies on. An unknown id gives -1.
    int RowOf(const Panel& page, const std::string& id) const {
        for (size_t i = 0; i < page.achievementConfigList.size(); ++i)
            if (page.achievementConfigList[i]->id == id) return static_cast<int>(i);
        return -1;
    }
    UIElementTableCell* Row(Panel& page, const std::string& id) {
        const int row = RowOf(page, id);
        if (row < 0) return nullptr;
        // The row is scrolled into view and given two frames before its cell is asked for. Callers
        // fetch the cell again through here after a change that may redraw the table.
        page.achievementTableViewController->ScrollTo(row);
        Frames(2);
        return page.achievementTableViewController->GetCellAt(row);
    }
    static std::string Text(UIElementTableCell& cell, int slot) {
        engine::Text* text = cell.GetText(slot);
        // The placeholder turns a missing text into a readable mismatch instead of a null access.
        return text ? text->text() : "<no text>";
    }
    static int SwitchIndex(UIElementTableCell& cell, int slot) {
        GraphicSwitch* sw = cell.GetSwitch(slot);
        // -100 lies outside the indices the tests expect, so a missing switch cannot pass for a
        // real state.
        return sw ? sw->CurrentIndex() : -100;
    }
    std::string ToastText() const { return toastPage->GetText(0)->text(); }

    // Records from the fixture's construction on, so a test that looks for its own events clears
    // it first.
    AnalyticsRecorder analytics;
};

TEST_F(AchievementsPage, EachRowShowsItsLevelGoalProgressAndClaimState) {
    Panel* page = Open();
    ASSERT_NE(page, nullptr) << "placed from its template";
    ASSERT_TRUE(page->IsShowing());

    struct Case {
        const char* id;
        const char* name;
        const char* desc;
        const char* progress;
        int claim;  // 0 not yet, 1 claimable, 2 done
        // 1 when the progress group is visible, 0 when it is hidden.
        int progressShown;
        int bar;  // tenths of a percent
    };
    // The level in a name is the claimed level plus one, so an untouched row reads "Boxes 1". The
    // maxed row still has its progress text filled in behind the hidden group: its goal at level 1
    // is 1000 + 1 * 1000 = 2000, written "2a".
    const std::vector<Case> cases = {
        {"a_boxes", "Boxes 1", "Open 60 boxes", "45 / 60", 0, 1, 750},
        {"a_meadow", "Meadow 1", "Raise the Meadow to level 5", "5 / 5", 1, 1, 1000},
        // A goal on something other than a habitat names its target as the content wrote it.
        {"a_photos", "a_photos_name", "Take 4 photos at photo_spot", "0 / 4", 0, 1, 0},
        // Maxed: "max" for its level, no progress, done.
        {"a_hearts", "Hearts max", "a_hearts_desc", "0 / 2a", Panel::kClaimDone, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UIElementTableCell* cell = Row(*page, c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Text(*cell, Panel::NameText), c.name);
        EXPECT_EQ(Text(*cell, Panel::DescText), c.desc);
        EXPECT_EQ(Text(*cell, Panel::ProgressText), c.progress);
        // The std::string makes this compare characters; two const char pointers would compare
        // addresses.
        EXPECT_EQ(Text(*cell, Panel::RewardText), c.id == std::string("a_meadow") ? "+7" : "+5");
        EXPECT_EQ(SwitchIndex(*cell, Panel::ClaimSwitch), c.claim);
        EXPECT_EQ(SwitchIndex(*cell, Panel::ProgressGroupSwitch), c.progressShown);
        // GetSwitch hands back the base type, and the fill image exists just on the derived one,
        // so a switch of another kind fails the assertion below.
        auto* bar = dynamic_cast<FillImageSwitch*>(cell->GetSwitch(Panel::ProgressBarSwitch));
        ASSERT_TRUE(bar && bar->fillImage);
        // 45 of 60 is 750 tenths of a percent, a fill of 0.75.
        EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), c.bar / 1000.0f) << "the bar is filled as far as the goal is reached";
    }
}

TEST_F(AchievementsPage, RowsAreOrderedMaxedFirstThenByWholePercentKeepingTableOrderOnTies) {
    Panel* page = Open();
    ASSERT_NE(page, nullptr);
    // The maxed row leads although its own progress is 0. The rest fall by percent: meadow 100,
    // boxes 75, chests and ships 49, photos 0.
    std::vector<std::string> order;
    for (const AchievementConfig* config : page->achievementConfigList) order.push_back(config->id);
    // 49.2 % and 49.9 % are both 49 %: the chests stay before the ships, as in the table.
    EXPECT_EQ(order, (std::vector<std::string>{"a_hearts", "a_meadow", "a_boxes", "a_chests", "a_ships", "a_photos"}));
    EXPECT_EQ(AchievementManager::Instance()->AchievementConfigList().size(), order.size());

    // The order is fixed once: progress while the page lives changes rows, not their places.
    SetCounter("Default", Type::TreasureShipCount, 990);
    Frames(2);
    EXPECT_EQ(page->achievementConfigList[static_cast<size_t>(RowOf(*page, "a_ships"))]->id, "a_ships");
    // At 990 of 1000 the ships stand at 99 %, which in a fresh sort would put them at index 2,
    // ahead of the boxes; index 4 shows that no new sort took place.
    EXPECT_EQ(RowOf(*page, "a_ships"), 4);
}

TEST_F(AchievementsPage, AClaimFromTheRowsButtonPaysOnceAndTheRowMovesToTheNextLevel) {
    Panel* page = Open();
    ASSERT_NE(page, nullptr);
    int progressReports = 0;
    auto counting = page->onAchievementProgressUpdate.Subscribe([&](const engine::rx::Unit&) { ++progressReports; });
    // The starting balance is kept so that the checks below measure the gain, whatever the save
    // began with.
    const engine::BigInteger gems = Balance("GEM");
    UIElementTableCell* cell = Row(*page, "a_meadow");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(SwitchIndex(*cell, Panel::ClaimSwitch), 1);

    // Drops what opening the page logged, leaving the events of the press.
    analytics.Clear();
    cell->OnCellButtonClicked(0);
    // No frame runs between the press and this check, so the payment has to be made within the
    // click itself. The 7 is the row's rewardCurrencyValue.
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(7));
    EXPECT_EQ(AchievementManager::Instance()->GetAchievementLevel("a_meadow"), engine::BigInteger(1));
    bool loggedClaim = false;
    for (const AnalyticsEvent& e : analytics.Events())
        if (e.name == "achievementpopuppanel_button_click" && e.parameters && e.parameters->at("button") == "claim_a_meadow")
            loggedClaim = true;
    EXPECT_TRUE(loggedClaim);
    EXPECT_GT(progressReports, 0) << "the page tells when it has shown the new state";

    // The row now asks for the next level, which the meadow has not reached.
    cell = Row(*page, "a_meadow");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Text(*cell, Panel::NameText), "Meadow 2");
    // The meadow itself is still at 5; only the goal moved, from 5 to 10.
    EXPECT_EQ(Text(*cell, Panel::ProgressText), "5 / 10");
    EXPECT_EQ(SwitchIndex(*cell, Panel::ClaimSwitch), 0);
    // A fill switch reports its index in tenths of a percent, so half way is 500.
    EXPECT_EQ(SwitchIndex(*cell, Panel::ProgressBarSwitch), 500);

    // Waiting this long also keeps the first claim's toast from being mistaken for the one the
    // second press raises.
    Frames(6 * 60);  // the flight and its toast run out
    cell->OnCellButtonClicked(0);
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(7)) << "a second press pays nothing";
    EXPECT_EQ(AchievementManager::Instance()->GetAchievementLevel("a_meadow"), engine::BigInteger(1));
    EXPECT_EQ(ToastText(), "Not yet!");
}

// CompletedPercent is static and works from its two arguments, so this needs no page or fixture.
TEST(AchievementOrder, WholePercentOnBigIntegersAndAGoalOfNothingIsDone) {
    struct Case {
        long progress;
        long target;
        long percent;
    };
    // Fractions are cut, not rounded: 499 of 1000 is 49.9 % and gives 49. A target of 0 counts as
    // 100 % whatever the progress, which keeps the division from ever seeing a zero.
    const std::vector<Case> cases = {
        {45, 60, 75}, {499, 1000, 49}, {492, 1000, 49}, {0, 10, 0}, {10, 10, 100}, {5, 0, 100}, {0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.progress) + " of " + std::to_string(c.target));
        EXPECT_EQ(Panel::CompletedPercent(engine::BigInteger(c.progress), engine::BigInteger(c.target)),
                  engine::BigInteger(c.percent));
    }
    // This is 2 to the power 70, past the range of a 64-bit integer, so the sum must stay in
    // BigInteger throughout. Against four times itself it is 25 %.
    const engine::BigInteger huge = engine::BigInteger::Parse("1180591620717411303424");
    EXPECT_EQ(Panel::CompletedPercent(huge, huge * engine::BigInteger(4)), engine::BigInteger(25));
}

}  // namespace
