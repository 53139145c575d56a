// The achievements page through the real start-up on the manual clock: the HUD's Awards button opens
// it from the main scene's popup layer, it lists every shipped achievement with its progress, and a
// reached goal is claimed from its row's button once. Holds for any valid achievement rows.
#include "StartupTestSupport.h"

#include "economy/AchievementManager.h"
#include "economy/CurrencyManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/AchievementConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "foundation/NumberUtil.h"
#include "screens/AchievementPopupPanel.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/ToastViewController.h"
#include "support/PointerScript.h"
#include "ui/UIElementTableCell.h"
#include "ui/ViewManager.h"

#include <algorithm>
#include <set>

using namespace startup_tests;
using plyfold::AchievementPopupPanel;

namespace {

// Drives the page with a scripted pointer and reads the outcome both from the managers and from
// the text on screen, so a value that is right in the save but wrong in the row still fails. The
// text helpers hand back a fallback when a text is missing.
class AchievementsPage : public StartupTest {
protected:
    // The centre is worked out once, before the press, so the control must already be laid out and
    // at rest. Press and release are 0.05 apart at steps of 1/30, and the RunFor afterwards gives
    // whatever the tap set going time to play out before the caller checks it.
    void Tap(const engine::GameObject& control) {
        const glm::vec2 at = Centre(control);
        testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
        RunFor(1.0);
    }
    static engine::BigInteger Gems() { return plyfold::CurrencyManager::Instance()->GetCurrency("GEM")->Value(); }
    // A slot without a Text gives a marker rather than an empty string, so a failed comparison
    // shows whether the text was missing or merely blank.
    static std::string Shown(plyfold::UIElementTableCell& cell, int slot) {
        engine::Text* text = cell.GetText(slot);
        return text ? text->text() : "<no text>";
    }
    // Reads text 0 of panel 0 in the toast view. No controller, panel or text gives an empty
    // string, so a toast that was never made ends in a failed comparison instead of a null
    // dereference.
    static std::string ToastText() {
        auto* toasts = plyfold::ViewManager::Instance()->GetToastViewController();
        plyfold::ViewPanel* page = toasts ? toasts->genericView()->GetPanel(0) : nullptr;
        return page && page->GetText(0) ? page->GetText(0)->text() : "";
    }
};

TEST_F(AchievementsPage, TheAwardsButtonListsEveryShippedAchievementAndAReachedGoalPaysOnce) {
    // A played game that has claimed one level of a counted achievement and has since reached its next
    // goal: its saved counter stands at the next level's target.
    auto& tables = plyfold::GameConfigManager::Instance();
    const plyfold::AchievementConfig* chosen = nullptr;
    engine::BigInteger nextTarget;
    for (const auto& config : tables.achievementConfig.GetValues()) {
        const plyfold::UnlockConditionConfig* condition = config ? config->unlockConditionConfig() : nullptr;
        // The row is picked by its properties, not by id, so the test survives changes to the
        // tables. It needs two levels because the save holds the first and the tap claims the
        // second, a positive increment so the second goal lies above the first, and a counted type
        // so that a saved counter can stand for progress.
        if (!condition || config->maxLevel < 2 || engine::BigInteger(condition->targetIncrement).Sign() <= 0 || !plyfold::UnlockConditionManager::IsCountedType(condition->type)) continue;
        chosen = config;
        // The goal after one claimed level is the base target plus one increment: with a target of
        // 10 and an increment of 5 this gives 15.
        nextTarget = engine::BigInteger(condition->target) + engine::BigInteger(condition->targetIncrement);
        break;
    }
    ASSERT_NE(chosen, nullptr) << "the shipped tables hold a counted achievement with two levels";
    // The id and type are copied out here, and the table row behind the pointer is not used again
    // once the game starts.
    const std::string id = chosen->id;
    const auto type = chosen->unlockConditionConfig()->type;
    // The save has to be on disk before StartGame, which reads it. Level 1 marks the first goal as
    // already claimed.
    WriteSave([&](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.achievementData.level.Set(id, engine::BigInteger(1));
        auto& records = save.unlockConditionRecord.records;
        // The inner dictionary is made only when absent, so counters already stored under this key
        // are kept.
        if (!records.find("Default"))
            records.Set("Default", std::make_shared<engine::rx::ReactiveDictionary<std::string, engine::BigInteger>>());
        // The counter stands exactly on the goal, which tests that equality counts as reached. It
        // also leaves no surplus: at 15 of 15, the goal after the claim is 20 and stays out of
        // reach.
        records.at("Default")->Set(plyfold::UnlockConditionManager::GetRecordKey("Default", type), nextTarget);
    });

    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    auto* achievements = plyfold::AchievementManager::Instance();
    // Proves that the level and counter were read back from the save, so a later failure points at
    // the page and not at the set-up.
    ASSERT_TRUE(achievements->IsAchievementCompleted(id));

    plyfold::MainPagePanel* hud = plyfold::ViewManager::Instance()->GetMainViewController()->GetMainPagePanel();
    ASSERT_NE(hud, nullptr);
    // The enum value is the index into panelButtons, so the order of the HUD's buttons has to
    // agree with the enum.
    const auto& awards = hud->panelButtons[static_cast<int>(plyfold::MainPagePanel::ButtonIndex::Achievement)];
    ASSERT_TRUE(awards && awards->gameObject()->activeInHierarchy()) << "a saved level shows the Awards button";
    Tap(*awards->gameObject());
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    ASSERT_EQ(popups->CurrentPage(), plyfold::PopupView::ACHIEVEMENT_PAGE) << "the tap opens the achievements page";
    auto* page = dynamic_cast<AchievementPopupPanel*>(popups->genericView()->GetPanel(plyfold::PopupView::ACHIEVEMENT_PAGE));
    ASSERT_NE(page, nullptr) << "placed from its template by the main scene's popup layer";
    ASSERT_TRUE(page->IsShowing());

    // Every shipped achievement has its row, with its name in English and its own progress.
    std::set<std::string> shipped, listed;
    for (const auto& config : tables.achievementConfig.GetValues())
        if (config) shipped.insert(config->id);
    for (const auto* config : page->achievementConfigList) listed.insert(config->id);
    EXPECT_EQ(listed, shipped);
    // Comparing sets hides duplicates: a list of A, B, B equals the shipped set A, B, and only the
    // sizes, 3 against 2, give it away.
    EXPECT_EQ(page->achievementConfigList.size(), shipped.size()) << "each once";
    auto* table = page->achievementTableViewController.get();
    ASSERT_NE(table, nullptr);
    int chosenRow = -1;
    for (size_t row = 0; row < page->achievementConfigList.size(); ++row) {
        const std::string rowId = page->achievementConfigList[row]->id;
        SCOPED_TRACE(rowId);
        // The row number comes from the page's own list, whose order need not be that of the
        // config table. It stays -1 if the achievement is not listed, which the assertion after
        // the loop catches.
        if (rowId == id) chosenRow = static_cast<int>(row);
        // A cell can be asked for only when its row is on screen, so each row is scrolled to and
        // given a moment before GetCellAt.
        table->ScrollTo(static_cast<int>(row));
        RunFor(0.2);
        plyfold::UIElementTableCell* cell = table->GetCellAt(static_cast<int>(row));
        ASSERT_NE(cell, nullptr) << "the row is on screen once scrolled to";
        const std::string name = Shown(*cell, AchievementPopupPanel::NameText);
        const std::string desc = Shown(*cell, AchievementPopupPanel::DescText);
        EXPECT_FALSE(name.empty());
        EXPECT_FALSE(desc.empty());
        EXPECT_EQ(name.find(rowId), std::string::npos) << "no key on screen: " << name;
        EXPECT_EQ(desc.find(rowId), std::string::npos) << "no key on screen: " << desc;
        EXPECT_EQ(desc.find('{'), std::string::npos) << "the goal is filled in: " << desc;
        // The expected text is built from the manager's values with the game's own number
        // formatter, so the check does not depend on how large numbers are written.
        const std::string progress = plyfold::NumberUtil::ToFriendlyString(achievements->GetAchievementProgress(rowId));
        const std::string target = plyfold::NumberUtil::ToFriendlyString(achievements->GetAchievementTarget(rowId));
        EXPECT_EQ(Shown(*cell, AchievementPopupPanel::ProgressText), progress + " / " + target);
    }
    ASSERT_GE(chosenRow, 0);

    // The reached goal pays its gems once, from the row's own button.
    table->ScrollTo(chosenRow);
    RunFor(0.5);
    // The loop left the table at its last row, so the cell is fetched again after scrolling back.
    plyfold::UIElementTableCell* cell = table->GetCellAt(chosenRow);
    ASSERT_TRUE(cell && !cell->buttons.empty());
    EXPECT_EQ(cell->GetSwitch(AchievementPopupPanel::ClaimSwitch)->CurrentIndex(), 1) << "shown as claimable";
    const engine::BigInteger before = Gems();
    // Balance and reward are both read before the tap. The reward is looked up by id alone, so
    // after the claim raises the level the answer could belong to the next one.
    const engine::BigInteger reward = achievements->GetAchievementReward(id).quantity;
    // Drops the events so far, so the count of one below belongs to this tap alone.
    analytics.Clear();
    Tap(*cell->GetButton(0)->gameObject());
    EXPECT_EQ(achievements->GetAchievementLevel(id), engine::BigInteger(2));
    EXPECT_EQ(Gems(), before + reward);
    EXPECT_EQ(analytics.Count("achievementpopuppanel_button_click"), 1u);
    EXPECT_NE(cell->GetSwitch(AchievementPopupPanel::ClaimSwitch)->CurrentIndex(), 1) << "no longer claimable";

    RunFor(6.0);  // the flight lands and the toast, if any, runs out
    // The counter has not moved since the claim, so this tap meets an unreached goal. The balance
    // is still compared with the total after the first payment.
    Tap(*cell->GetButton(0)->gameObject());
    EXPECT_EQ(Gems(), before + reward) << "a second tap pays nothing";
    EXPECT_EQ(achievements->GetAchievementLevel(id), engine::BigInteger(2));
    EXPECT_EQ(ToastText(), plyfold::LocalizationManager::Localize("achievement_not_complete_msg"))
        << "the next goal lies one increment further";
}

}  // namespace
