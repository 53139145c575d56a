// The quest and research page in the real main scene, headless on the manual clock: the HUD's
// quest button opens it on the active quest of the main chain; a met quest is claimed from the
// page and pays, an open one leads away to its goal; the research tab lists the tier's research
// with levels and prices, a level bought pays in research points, and a completed tier is
// upgraded. The bars never divide by a zero target.
#include "app/startup/StartupTestSupport.h"

#include "data/localization/LocalizationManager.h"
#include "economy/CurrencyManager.h"
#include "economy/QuestManager.h"
#include "economy/ResearchManager.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/ResearchConfig.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/NumberUtil.h"
#include "screens/GameUIUtils.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/QuestPopupPanel.h"
#include "support/PointerScript.h"
#include "ui/GraphicSwitch.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGeneratorData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace startup_tests;
using plyfold::PopupView;
using plyfold::QuestPopupPanel;

namespace {

// Positions in the shipped "default" chain.
constexpr int kCollectBoxes = 0;
// Claiming this quest moves the chain on to position 2, quest_meadow_level5. The tests compare the
// active quest's id before anything else, so a reordered chain fails there and not in some later
// number.
constexpr int kSaveCoins = 1;
constexpr int kMeadowAndCoins = 3;

// What a test may vary in its save. Left alone it means the first quest, tier 0, a meadow at level
// 1 and no balance or research level written.
struct Start {
    int questIdx = 0;
    std::map<std::string, int> balances;
    int tier = 0;
    std::map<std::string, int> researchLevels;
    int meadowLevel = 1;
};

// Each test writes a save through StartWith, opens the page with OpenThePage and, for research,
// goes on with OpenResearch. The order is fixed, because the later helpers use the controllers
// that StartWith looks up.
class QuestPages : public StartupTest {
protected:
    // The test's function adjusts a default Start, which is then turned into a save file before
    // the game starts and loads it. A failed ASSERT in here returns from this helper only, so the
    // caller has to check HasFatalFailure before going on.
    void StartWith(const std::function<void(Start&)>& tune) {
        Start start;
        tune(start);
        WriteSave([&](plyfold::GameSave& save) {
            // With the tutorials finished and the app marked as rated, neither a tutorial nor the
            // rating dialog gets in the way of the quest page.
            FinishTutorials(save);
            save.playerData.rated = true;
            auto quest = std::make_shared<plyfold::QuestData>();
            quest->questIdx.SetValue(start.questIdx);
            save.questData.questData.Set("default", quest);
            // Writes just the currencies a test names; for the others the save has no entry.
            for (const auto& [key, amount] : start.balances) {
                auto balance = std::make_shared<plyfold::GameSave::CurrencyBalance>();
                balance->SetValue(engine::BigInteger(amount));
                save.currency.Set(key, balance);
            }
            save.researchData.currentTier.SetValue(start.tier);
            for (const auto& [id, level] : start.researchLevels) save.researchData.researchLevel.Set(id, level);
            auto meadow = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
            meadow->configId = "habitat_meadow";
            // The meadow quests measure this level: level 1 against a target of 5 reads as 1/5 on
            // the page.
            meadow->incomeLevel.SetValue(start.meadowLevel);
            save.habitatData.habitats.Set("habitat_meadow", meadow);
        });
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        popups = plyfold::ViewManager::Instance()->GetPopupViewController();
        hud = plyfold::ViewManager::Instance()->GetMainViewController();
        ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
        RunFor(2);  // the HUD's menu slides in
    }
    void Tap(const engine::GameObject& object) {
        // Presses at the object's centre for 0.05 seconds through the real pointer input, so
        // whatever lies on top there gets the tap, as it would for a player.
        const glm::vec2 at = Centre(object);
        testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
        RunFor(0.3);  // past the page's click gate
    }
    // The HUD's quest button, tapped where it stands.
    QuestPopupPanel& OpenThePage() {
        auto& buttons = hud->GetMainPagePanel()->panelButtons;
        const auto index = static_cast<size_t>(plyfold::MainPagePanel::ButtonIndex::Quest);
        EXPECT_LT(index, buttons.size());
        Tap(*buttons[index]->gameObject());
        // Waits for the panel as well as the page number, since the number alone does not prove
        // that the panel is showing.
        EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::QUEST_PAGE && page() && page()->IsShowing(); }, 5))
            << "the quest button opens the quest page";
        RunFor(0.5);
        return *page();
    }
    void OpenResearch(QuestPopupPanel& shown) {
        // Cell 0 is the quest tab and cell 1 the research tab.
        plyfold::UIElementCell* tab = shown.panelTabs->GetCell<plyfold::UIElementCell>(1);
        ASSERT_NE(tab, nullptr);
        Tap(*tab->gameObject());
        ASSERT_TRUE(shown.showingResearchTab) << "the second tab shows the research";
        // Gives the table a few frames to build its rows before a test asks for them.
        Frames(3);
    }
    QuestPopupPanel* page() const { return dynamic_cast<QuestPopupPanel*>(popups->genericView()->GetPanel(PopupView::QUEST_PAGE)); }
    // Asks the table afresh at each call. The tests call it again after a purchase and do not rely
    // on the row they held before.
    plyfold::UIElementTableCell* Row(QuestPopupPanel& shown, int row) { return shown.researchTableViewController->GetCellAt(row); }
    // A missing text yields a string that matches no expected label, so the check fails with a
    // readable value instead of crashing on null.
    static std::string Shown(engine::Text* text) { return text ? text->text() : "<no text>"; }
    static int SwitchOf(plyfold::IUIElement& element, int slot) {
        plyfold::GraphicSwitch* s = element.GetSwitch(slot);
        // -1 is no valid position, so a missing switch fails its comparison too.
        return s ? s->CurrentIndex() : -1;
    }
    // Builds the expected text from the same key and the same formatting the game uses, so the
    // checks do not depend on the wording or the language.
    static std::string Text(const std::string& key, std::vector<engine::FormatArg> parameters = {}) {
        return engine::FormatArgs(nullptr, plyfold::LocalizationManager::Localize(key), parameters);
    }
    static engine::BigInteger Balance(const std::string& key) {
        return plyfold::CurrencyManager::Instance()->GetCurrency(key)->Value();
    }
    // Null when the chain has no active quest, which is why some tests check the pointer before
    // they read the id.
    static const plyfold::QuestConfig* Active() { return plyfold::QuestManager::Instance()->GetActiveQuest("default"); }

    plyfold::PopupViewController* popups = nullptr;
    plyfold::MainViewController* hud = nullptr;
};

TEST(QuestPageBars, FillWithoutEverDividingByAZeroTarget) {
    // Quest progress is cut to whole percents: 7 of 9 is 77.7 percent and fills 0.77. 25 of 10
    // stops at 1. With a target of 0 or below there is nothing to divide by, so the completed flag
    // decides: 0 of 0 is empty while open and full once met.
    struct Case {
        long progress, target;
        bool completed;
        float fill;
    };
    // Whole percent steps, capped at full; a zero target is full once met and empty before.
    for (const Case& c : {Case{7, 9, false, 0.77f}, Case{0, 10, false, 0.0f}, Case{25, 10, true, 1.0f}, Case{0, 0, false, 0.0f},
                          Case{0, 0, true, 1.0f}, Case{3, -1, false, 0.0f}}) {
        const float fill = QuestPopupPanel::QuestBarFill(engine::BigInteger(c.progress), engine::BigInteger(c.target), c.completed);
        EXPECT_FLOAT_EQ(fill, c.fill) << c.progress << "/" << c.target;
    }
    struct Levels {
        int done, need;
        float fill;
    };
    // Levels are not cut to percents: 1 of 4 gives 0.25 and 6 of 4 stops at 1. With nothing
    // needed, 0 done is full but -1 done is empty, and -2 of 3 is held at 0.
    for (const Levels& c : {Levels{1, 4, 0.25f}, Levels{6, 4, 1.0f}, Levels{0, 0, 1.0f}, Levels{-1, 0, 0.0f}, Levels{-2, 3, 0.0f}}) {
        const float fill = QuestPopupPanel::LevelBarFill(c.done, c.need);
        // Zero divided by zero in floating point gives NaN, which this names directly.
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_FLOAT_EQ(fill, c.fill) << c.done << "/" << c.need;
    }
}

TEST_F(QuestPages, AMetQuestIsClaimedFromThePageAndThePageShowsTheNextQuest) {
    StartWith([](Start& s) {
        s.questIdx = kSaveCoins;
        // 5000 coins are five times the target of 1000, so the quest is met from the start. The
        // gems begin at 0 so that the claim can be read straight from the balance.
        s.balances = {{"COIN", 5000}, {"GEM", 0}};
    });
    // A fatal failure inside a helper ends the helper, not the test. Without this check the next
    // step would use controllers that may be null.
    if (HasFatalFailure()) return;
    QuestPopupPanel& shown = OpenThePage();
    if (HasFatalFailure()) return;
    const plyfold::QuestConfig* quest = Active();
    ASSERT_TRUE(quest && quest->id == "quest_save_coins");

    EXPECT_FALSE(shown.showingResearchTab) << "the page opens on the quest";
    // The expected description comes from the game's own helper, so this checks that the page
    // shows the active quest rather than how the sentence is worded.
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::QuestDescText)), plyfold::GameUIUtils::Quest::GetQuestDesc(*quest));
    // The text keeps the full balance over the target, although the bar beside it stops at full.
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::QuestProgressText)),
              plyfold::NumberUtil::ToFriendlyString(Balance("COIN")) + "/" + plyfold::NumberUtil::ToFriendlyString(engine::BigInteger(1000)));
    EXPECT_FLOAT_EQ(shown.barImage->fillAmount(), 1.0f) << "progress past the target fills the bar, no further";
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::RewardText)), Text("quest_reward_amount", {"10"}));
    EXPECT_NE(shown.GetImage(0)->spriteAsset(), nullptr) << "the reward's icon";
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::QuestButtonSwitch), QuestPopupPanel::Completed);
    // The badge is on while there is something to claim and goes back to 0 with the next, unmet
    // quest.
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::QuestBadgeSwitch), 1);

    // Button 0 has two jobs, chosen by the state of the quest: it claims a met quest and otherwise
    // leads to the goal. Both are tried in this test, with the same button.
    Tap(*shown.panelButtons[0]->gameObject());
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(10)) << "the claim pays the quest's gems";
    EXPECT_EQ(popups->CurrentPage(), PopupView::QUEST_PAGE) << "the page stays";
    const plyfold::QuestConfig* next = Active();
    ASSERT_TRUE(next && next->id == "quest_meadow_level5");
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::QuestDescText)), plyfold::GameUIUtils::Quest::GetQuestDesc(*next));
    // The page redraws in place for the new quest: the meadow is at level 1 of 5, which is 20
    // percent and so a fill of 0.2.
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::QuestProgressText)), "1/5");
    EXPECT_FLOAT_EQ(shown.barImage->fillAmount(), 0.2f);
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::QuestButtonSwitch), QuestPopupPanel::TargetAvailable);
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::QuestBadgeSwitch), 0);

    // Again, once the gems have flown (the screen takes no taps meanwhile): the open quest is
    // not paid; the page gives way to the habitat it asks for.
    RunFor(2.0);
    Tap(*shown.panelButtons[0]->gameObject());
    // The balance still stands at the 10 gems from the first claim, so the second tap paid
    // nothing.
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(10));
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::HABITAT; }, 5)) << "the quest link opens the habitats";
}

TEST_F(QuestPages, AQuestCountingRewardBoxesWaitsForABoxAndItsButtonLeadsAway) {
    StartWith([](Start& s) { s.questIdx = kCollectBoxes; });
    if (HasFatalFailure()) return;
    QuestPopupPanel& shown = OpenThePage();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Active()->id, "quest_collect_boxes");
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::QuestProgressText)), "0/10");
    EXPECT_FLOAT_EQ(shown.barImage->fillAmount(), 0.0f);
    // GoToTarget differs from the TargetAvailable of the meadow quests: the button closes the page
    // and returns to the world, where those open the habitats.
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::QuestButtonSwitch), QuestPopupPanel::GoToTarget) << "no box is ready yet";
    Tap(*shown.panelButtons[0]->gameObject());
    EXPECT_TRUE(RunUntil([&] { return !shown.IsShowing(); }, 5)) << "the page goes back to the world";
}

// The chain's composite quest (a habitat level and a balance) has no target of its own.
class QuestPagesZeroTarget : public QuestPages, public ::testing::WithParamInterface<int> {};

TEST_P(QuestPagesZeroTarget, AQuestWhoseGoalHasNoTargetShowsAnEmptyBarUntilMetAndAFullOneOnceMet) {
    const int meadowLevel = GetParam();
    StartWith([meadowLevel](Start& s) {
        s.questIdx = kMeadowAndCoins;
        // The coins are the same in both runs, so the meadow's level alone decides whether the
        // quest is met: level 1 leaves it open and level 5 completes it.
        s.balances = {{"COIN", 2000}};
        s.meadowLevel = meadowLevel;
    });
    if (HasFatalFailure()) return;
    QuestPopupPanel& shown = OpenThePage();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Active()->id, "quest_meadow_and_coins");
    const bool met = meadowLevel == 5;
    // This is the zero-target case of QuestBarFill seen on the real page: no fraction can be
    // shown, so the bar is either empty or full.
    EXPECT_FLOAT_EQ(shown.barImage->fillAmount(), met ? 1.0f : 0.0f);
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::QuestButtonSwitch), met ? QuestPopupPanel::Completed : QuestPopupPanel::TargetAvailable);
}

INSTANTIATE_TEST_SUITE_P(MeadowLevel, QuestPagesZeroTarget, ::testing::Values(1, 5),
                         [](const auto& level) { return level.param == 5 ? std::string("Met") : std::string("NotMet"); });

TEST_F(QuestPages, TheResearchTabBuysLevelsWithResearchPointsAndUpgradesACompletedTier) {
    // Created before the game starts, so that it is already listening when the taps are reported.
    TimedEvents events;
    StartWith([](Start& s) {
        // The amounts are chosen to run out in view: at 8 points a level, 20 points go to 12 and
        // then 4, and the 150 gems cover the tier's price of 100 once.
        s.balances = {{"RESEARCHPOINT", 20}, {"GEM", 150}};
        s.researchLevels = {{"research_offline_time", 3}};
    });
    if (HasFatalFailure()) return;
    QuestPopupPanel& shown = OpenThePage();
    if (HasFatalFailure()) return;
    OpenResearch(shown);
    if (HasFatalFailure()) return;
    auto* research = plyfold::ResearchManager::Instance();

    // Tier 0 lists two research; the first is at the tier's cap, the second can be bought.
    ASSERT_EQ(shown.researchConfigList.size(), 2u);
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::TierText)), Text("research_tier_current", {0}));
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::NextTierText)), Text("research_tier_next", {1}));
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::TierCostText)), "100");
    // The tier asks for 5 levels in all, 3 of the first research and 2 of the second. With the
    // first at 3 and the second at 0 that is 3 of 5.
    EXPECT_FLOAT_EQ(shown.researchBarImage->fillAmount(), 3.0f / 5.0f) << "tier 0 counts every level";
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::TierUpgradeSwitch), 0) << "the tier is not complete";
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::ResearchBadgeSwitch), 1) << "one research can be bought";
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::MaxTierSwitch), 0);
    plyfold::UIElementTableCell* capped = Row(shown, 0);
    plyfold::UIElementTableCell* heart = Row(shown, 1);
    ASSERT_TRUE(capped && heart);
    EXPECT_EQ(capped->gameObject()->name(), "research_offline_time");
    EXPECT_EQ(Shown(capped->GetText(0)), Text("research_offline_time_name"));
    // The description carries the value at the current level, so it is rebuilt here with the value
    // for level 3.
    EXPECT_EQ(Shown(capped->GetText(1)), Text("research_offline_time_desc", {research->GetResearchValueAtLevel("research_offline_time", 3)}));
    EXPECT_EQ(SwitchOf(*capped, 0), QuestPopupPanel::kResearchAtMax);
    EXPECT_FLOAT_EQ(capped->GetImage(1)->fillAmount(), 1.0f);
    EXPECT_EQ(Shown(heart->GetText(2)), Text("lv_x", {0}));
    EXPECT_EQ(Shown(heart->GetText(3)), "8");
    EXPECT_EQ(SwitchOf(*heart, 0), 1) << "8 of 20 points can be paid";

    // The tier button before the tier is complete changes nothing.
    Tap(*shown.panelButtons[1]->gameObject());
    // The 150 gems would cover the price of 100, so it is the unfinished tier that holds the
    // upgrade back.
    EXPECT_EQ(plyfold::ResearchManager::currentTier().Value(), 0);

    Tap(*heart->GetButton(0)->gameObject());
    EXPECT_EQ(research->GetResearchLevel("research_double_heart"), 1);
    EXPECT_EQ(Balance("RESEARCHPOINT"), engine::BigInteger(12));
    // The row is fetched again after the purchase before its new level and bar are read.
    heart = Row(shown, 1);
    EXPECT_EQ(Shown(heart->GetText(2)), Text("lv_x", {1}));
    // One of the two levels this tier allows, hence half. The button stays on because the 12
    // points left still cover another 8.
    EXPECT_FLOAT_EQ(heart->GetImage(1)->fillAmount(), 0.5f);
    EXPECT_EQ(SwitchOf(*heart, 0), 1);
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::ResearchBadgeSwitch), 1);

    Tap(*heart->GetButton(0)->gameObject());
    EXPECT_EQ(Balance("RESEARCHPOINT"), engine::BigInteger(4));
    heart = Row(shown, 1);
    EXPECT_EQ(SwitchOf(*heart, 0), QuestPopupPanel::kResearchAtMax) << "the tier's cap is reached";
    // A capped row no longer follows the balance.
    plyfold::CurrencyManager::Instance()->GetCurrency("RESEARCHPOINT")->SetValue(engine::BigInteger(1));
    // The position for a full row has to survive a balance change. The balance of 1 set here also
    // matters further down, where it is too little for any research of tier 1.
    EXPECT_EQ(SwitchOf(*heart, 0), QuestPopupPanel::kResearchAtMax);
    EXPECT_FLOAT_EQ(shown.researchBarImage->fillAmount(), 1.0f);
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::TierUpgradeSwitch), 1) << "complete, and 150 gems pay for it";
    // No research is left to buy, yet the badge stays on, because the finished tier and enough
    // gems are a reason of their own to light it.
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::ResearchBadgeSwitch), 1) << "the badge points at the tier upgrade";

    Tap(*shown.panelButtons[1]->gameObject());
    EXPECT_EQ(plyfold::ResearchManager::currentTier().Value(), 1);
    // 150 gems less the price of 100.
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(50));
    // Every tap of the page is told to analytics under the page's name.
    std::vector<std::string> taps;
    // Collects the button names in a list and looks for three of them, so further taps of the page
    // may be reported without failing the test.
    for (auto event : events.Named("questpopuppanel_button_click"))
        if (event.parameters && event.parameters->find("button")) taps.push_back(*event.parameters->find("button"));
    for (const char* tap : {"tab_research", "upgradetier", "upgrade_research_research_double_heart"})
        EXPECT_NE(std::find(taps.begin(), taps.end(), tap), taps.end()) << tap;
    // Every research text was formatted with its value: none failed on a missing parameter.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_FALSE(entry.level >= engine::LogLevel::Error && entry.message.starts_with("Format Exception")) << entry.message;
    // The list is rebuilt for the new tier over the next frames, so its size is read after them.
    Frames(3);
    ASSERT_EQ(shown.researchConfigList.size(), 3u) << "tier 1 lists three research";
    EXPECT_EQ(Shown(shown.GetText(QuestPopupPanel::TierText)), Text("research_tier_current", {1}));
    // The 5 levels bought for tier 0 are not counted again, or the bar would start partly filled.
    EXPECT_FLOAT_EQ(shown.researchBarImage->fillAmount(), 0.0f) << "tier 1 counts only the levels it adds";
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::TierUpgradeSwitch), 0);
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::ResearchBadgeSwitch), 0) << "1 point buys none of tier 1's research";
    plyfold::UIElementTableCell* offline = Row(shown, 0);
    ASSERT_NE(offline, nullptr);
    // The row's bar starts at the cap of the tier before: at level 3, with 3 already reached in
    // tier 0, it shows 0 of the 3 levels tier 1 adds.
    EXPECT_FLOAT_EQ(offline->GetImage(1)->fillAmount(), 0.0f) << "level 3 of tier 1's 3 more";
    // Level 3 was the cap in tier 0, and the same level has room again now that the tier has gone
    // up.
    EXPECT_NE(SwitchOf(*offline, 0), QuestPopupPanel::kResearchAtMax);
}

TEST_F(QuestPages, TheLastTierShowsItsTagInPlaceOfTheUpgrade) {
    // The tier is set in the save, so the last tier is reached without buying the ones before it.
    StartWith([](Start& s) { s.tier = 3; });
    if (HasFatalFailure()) return;
    QuestPopupPanel& shown = OpenThePage();
    if (HasFatalFailure()) return;
    OpenResearch(shown);
    if (HasFatalFailure()) return;
    // The same switch stands at 0 in tier 0, where an upgrade is still to come.
    EXPECT_EQ(SwitchOf(shown, QuestPopupPanel::MaxTierSwitch), 1);
    // The last tier still lists its research; the tag takes the place of the upgrade, not of the
    // rows.
    EXPECT_EQ(shown.researchConfigList.size(), 2u);
}

}  // namespace
