// The feature pages bound to the managers by the popup layer, headless on the manual clock: buying
// an animal from the catalogue and from its detail page, the refusals that are toasts and the ones
// that show nothing, a refused habitat upgrade giving its page back, and achievement rewards whose
// amounts are too big for a machine integer.
#include "ScreensFixture.h"
#include "animals/AnimalTestSupport.h"

#include "animals/PlyfoldAnimalManager.h"
#include "economy/AchievementManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "screens/AchievementPopupPanel.h"
#include "screens/AnimalSpawnedPopupPanel.h"
#include "screens/CreatureDetailPopupPanel.h"
#include "screens/CreaturePanel.h"
#include "screens/FeaturePageBindings.h"
#include "screens/HabitatPanel.h"
#include "services/SorrelUtils.h"
#include "ui/UIElementTableCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace plyfold;

namespace {

// The fixture adds three pages to the popup layer that the base fixture provides and keeps plain
// pointers to them. Tests open pages through popup, tap through TapRow or the click calls, and
// read the outcome from the roster, the balances, the page history and the toast. Roster and
// currencies are reached through static calls, so a test with several cases has to reset them
// itself.
class FeaturePages : public screens_testing::ScreensTest {
protected:
    // The base SetUp comes first because content and popup, used in all the steps after it, belong
    // to the base.
    void SetUp() override {
        ScreensTest::SetUp();
        content.WriteTable("PlyfoldAnimalConfig", animal_test::kAnimals);
        content.WriteTable("PlyfoldAnimalVisualConfig", animal_test::kVisuals);
        content.WriteTable("GameFormulaConfig", animal_test::kFormula);
        content.WriteTable("AttributeEffectConfig", animal_test::kEffects);
        content.WriteTable("GachaAnimalEffectLevelTableConfig", animal_test::kLevelTables);
        // The roster's own condition table: "never" holds for no one.
        content.WriteTable("UnlockConditionConfig", animal_test::kConditions);
        // Emptying the loaded conditions keeps rows from an earlier table from standing in for the
        // ones just written.
        GameConfigManager::Instance().unlockConditionConfig.Clear();
        WriteMoreTexts();

        engine::GameObject* layer = popup->genericView()->gameObject();
        catalogue = MakePanel<CreaturePanel>("CreaturePanel", layer);
        detail = MakePanel<CreatureDetailPopupPanel>("CreatureDetailPopupPanel", layer);
        habitats = MakePanel<HabitatPanel>("HabitatPanel", layer);
        // This is a reference, so the assignments change the layer's own pages. They have to come
        // before the hide and show below: a page added after that would have no bindings until the
        // layer was shown again.
        auto& pages = popup->genericView()->ViewPanels;
        pages[PopupView::CREATURE_PAGE] = catalogue;
        pages[PopupView::CREATURE_DETAIL_PAGE] = detail;
        pages[PopupView::HABITAT] = habitats;
        // The bindings are made each time the layer shows.
        popup->Show(false, true);
        popup->Show(true, true);
        Frames(2);
    }

    // The texts of the not-enough messages, beside the fixture's.
    void WriteMoreTexts() {
        // The stream is a temporary that ends with this statement, which closes the file before
        // the texts are reset. The {0} takes a name, so the crane_gold case expects "Not enough
        // crane cards!".
        std::ofstream(content.path() / "Localization" / "en" / "pages.json", std::ios::binary)
            << R"({"keys":["not_enough_plyfold_gacha_msg","crane"],"values":["Not enough {0} cards!","crane"]})";
        LocalizationManager::ResetInstanceForTests();
    }

    static PlyfoldAnimalManager& roster() { return *PlyfoldAnimalManager::Instance(); }
    // Puts in a new record holding just the id and the count, so nothing from an older record of
    // the same animal carries over.
    static void Own(const std::string& id, int count) {
        auto data = std::make_shared<PlyfoldAnimalData>(id);
        data->count.SetValue(count);
        PlyfoldAnimalManager::animals().Set(id, data);
    }
    // Sets the balance outright instead of adding to it, so a test can expect an exact remainder.
    static void SetCoins(long amount) {
        CurrencyManager::Instance()->GetCurrency("COIN")->SetValue(engine::BigInteger(amount));
    }
    bool ToastUp() const { return toastPage->IsShowing(); }
    std::string ToastText() const { return toastPage->GetText(0)->text(); }
    // Closes every page and lets a toast run out, so the next case starts on a quiet screen.
    void Quiet() {
        while (!popup->history().empty()) popup->GoBack();
        // These 360 frames matter between cases: a toast still up from one would make ToastUp true
        // in a following case that expects silence.
        Frames(6 * 60);
    }
    // A tap on a row's button in the catalogue: the kind's tab is chosen first, as a player would.
    void TapRow(const std::string& id, int button) {
        // The fatal assertions here need a function returning void and leave just this function,
        // so a caller has to ask HasFatalFailure before relying on the tap.
        const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[id];
        ASSERT_NE(config, nullptr) << id;
        // The tab has to change before the rows are read, because a row number is a place in the
        // list of the chosen tab.
        catalogue->ChangeType(config->type);
        const auto& rows = catalogue->shownConfigs();
        // The search compares pointers, not ids, so it relies on the catalogue listing the same
        // config objects that the table hands out.
        const auto row = std::find(rows.begin(), rows.end(), config);
        ASSERT_NE(row, rows.end()) << id << " is listed under its own tab";
        catalogue->OnCellButtonClicked(static_cast<int>(row - rows.begin()), button);
    }

    CreaturePanel* catalogue = nullptr;
    CreatureDetailPopupPanel* detail = nullptr;
    HabitatPanel* habitats = nullptr;
};

TEST_F(FeaturePages, BuyingFromTheCatalogueFollowsTheRulesOfEachKind) {
    struct Case {
        std::string name;
        std::string id;
        long coins;
        int owned;         // of the kind bought
        bool bought;       // one more is owned
        std::string toast;  // empty: nothing is shown
    };
    // The figures single out the rule under test: a billion coins with 20 owned rules out the
    // price as the cause, and 50 coins with none owned rules out the maximum.
    const std::vector<Case> cases = {
        {"affordable", "paper_cat", 1000, 0, true, ""},
        {"at its maximum count", "paper_cat", 1000000000, 20, false, ""},
        {"its unlock condition fails", "owl_locked", 1000, 0, false, ""},
        {"a Special kind owned once is at its maximum", "koi_special", 1000, 1, false, ""},
        {"not enough coins", "paper_cat", 50, 0, false, "Not enough coins!"},
        {"priced in its cards", "crane_gold", 1000, 0, false, "Not enough crane cards!"},
        {"priced in animals of another kind", "fox_merge", 1000, 0, false, "Not enough paper_cat cards!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // paper_cat is bought in the first case, set to 20 in the second and expected at 0 in the
        // fifth, so its record must be dropped in between. The fifth case's removal and refusal
        // also leave none owned for the last case, whose price is in paper_cat.
        PlyfoldAnimalManager::animals().Remove(c.id);
        if (c.owned > 0) Own(c.id, c.owned);
        SetCoins(c.coins);
        popup->GoTo(PopupView::CREATURE_PAGE, true);
        Frames(2);
        TapRow(c.id, CreaturePanel::kCreateButton);
        // Without this, the checks below would run against a tap that did not take place.
        if (HasFatalFailure()) return;
        Frames(2);
        EXPECT_EQ(roster().GetAnimalCountById(c.id), c.owned + (c.bought ? 1 : 0));
        if (c.bought) {
            EXPECT_TRUE(popup->history().empty()) << "the catalogue makes way for the new animal";
            // A first paper_cat costs 100 coins, so 1000 becomes 900.
            EXPECT_EQ(Balance("COIN"), engine::BigInteger(c.coins - 100));
        } else {
            EXPECT_EQ(popup->CurrentPage(), PopupView::CREATURE_PAGE) << "a refusal leaves the catalogue open";
            EXPECT_EQ(Balance("COIN"), engine::BigInteger(c.coins));
        }
        // Compared both ways: an unexpected toast fails just as a missing one does.
        EXPECT_EQ(ToastUp(), !c.toast.empty());
        if (!c.toast.empty()) {
            EXPECT_EQ(ToastText(), c.toast);
        }
        Quiet();
    }
}

TEST_F(FeaturePages, BuyingFromTheDetailPageClosesItAndTheCatalogue) {
    // Made before the tap so that the click event counted below falls within its life.
    AnalyticsRecorder analytics;
    SetCoins(1000);
    popup->GoTo(PopupView::CREATURE_PAGE, true);
    Frames(2);
    TapRow("paper_cat", CreaturePanel::kDetailButton);
    Frames(2);
    ASSERT_EQ(popup->CurrentPage(), PopupView::CREATURE_DETAIL_PAGE);
    EXPECT_EQ(popup->history(), (std::vector<int>{PopupView::CREATURE_PAGE, PopupView::CREATURE_DETAIL_PAGE}));
    EXPECT_EQ(detail->configId(), "paper_cat");
    EXPECT_EQ(ViewManager::Instance()->UITapFlow, "Detail");
    ASSERT_EQ(analytics.Count("creaturepanel_button_click"), 1u);

    popup->ClickButton(PopupView::CREATURE_DETAIL_PAGE, static_cast<int>(CreatureDetailPopupPanel::ButtonIndex::Main));
    Frames(2);
    EXPECT_EQ(roster().GetAnimalCountById("paper_cat"), 1);
    EXPECT_TRUE(popup->history().empty());
    // The purchase adds its own step after "Detail" and leaves both in place, unlike the close
    // button in the next test, which takes the step off.
    EXPECT_EQ(ViewManager::Instance()->UITapFlow, "Detail/PurchaseAnimal");
}

TEST_F(FeaturePages, TheDetailPagesCloseButtonTakesItsStepOffTheTapFlow) {
    popup->GoTo(PopupView::CREATURE_PAGE, true);
    Frames(2);
    TapRow("paper_cat", CreaturePanel::kDetailButton);
    ASSERT_EQ(ViewManager::Instance()->UITapFlow, "Detail");
    // No frames run between this click and the check, so the step has to come off during the click
    // itself.
    popup->ClickCloseButton(PopupView::CREATURE_DETAIL_PAGE);
    EXPECT_EQ(ViewManager::Instance()->UITapFlow, "");
}

TEST_F(FeaturePages, ALockedDetailButtonSaysWhatIsMissing) {
    popup->GoTo(PopupView::CREATURE_PAGE, true);
    Frames(2);
    TapRow("paper_cat", CreaturePanel::kDetailButton);
    popup->ClickButton(PopupView::CREATURE_DETAIL_PAGE, static_cast<int>(CreatureDetailPopupPanel::ButtonIndex::Locked));
    ASSERT_TRUE(ToastUp());
    // The expected text is the message's key, as WriteMoreTexts supplies no words for it.
    EXPECT_EQ(ToastText(), "not_enough_frag_create_msg") << "a kind not owned yet is short of cards to be made";
    EXPECT_EQ(popup->CurrentPage(), PopupView::CREATURE_DETAIL_PAGE);
}

TEST_F(FeaturePages, ARefusedHabitatUpgradeGivesThePageBackAfterItsMessage) {
    OwnHabitat("habitat_meadow", 1);
    SetCoins(0);
    popup->GoTo(PopupView::HABITAT, true);
    // The page needs time to come in. Checking afterwards that it takes input gives the same check
    // after the refusal its meaning.
    Frames(40);
    ASSERT_TRUE(habitats->CanvasInteractable());
    // Made once the page is open, so the count of 1 covers the upgrade click alone.
    AnalyticsRecorder analytics;
    habitats->ClickCellButton("habitat_meadow", HabitatPanel::HabitatButtonAction::Upgrade, nullptr);
    Frames(2);
    EXPECT_TRUE(ToastUp());
    EXPECT_EQ(ToastText(), "Not enough coins!");
    EXPECT_TRUE(habitats->CanvasInteractable());
    EXPECT_EQ(PlyfoldHabitatManager::Instance()->GetHabitatLevel("habitat_meadow"), 1);
    EXPECT_EQ(analytics.Count("habitatpanel_button_click"), 1u);
}

// The reward of a claimed achievement takes off where the player tapped: the cell's claim button,
// not the cell's corner.
TEST_F(FeaturePages, AClaimedAchievementsRewardFliesFromTheCellsClaimButton) {
    // Writing the table replaces all of it, so "never" is repeated beside "welcome", the condition
    // that the achievement names in its unlockId.
    content.WriteTable("UnlockConditionConfig", R"({"data":[
      {"name":"never","id":"never","type":14,"targetId":"","target":0},
      {"name":"welcome","id":"welcome","type":"HabitatLevel","targetId":"habitat_meadow","free":true,"target":10,
       "targetIncrement":10}]})");
    content.WriteTable("AchievementConfig", R"({"data":[
      {"name":"achievement_welcome","id":"achievement_welcome","rewardCurrencyValue":3,"unlockId":"welcome","maxLevel":2}]})");
    GameConfigManager::Instance().unlockConditionConfig.Clear();
    AchievementManager::Instance()->Initialize();

    engine::GameObject* layer = popup->genericView()->gameObject();
    auto* page = MakePanel<AchievementPopupPanel>("AchievementPopupPanel", layer);
    popup->genericView()->ViewPanels[PopupView::ACHIEVEMENT_PAGE] = page;
    engine::GameObject* cellObject = MakeObject("AchievementCell", page->gameObject());
    cellObject->AddComponent<engine::RectTransform>();
    auto* cell = cellObject->AddComponent<UIElementTableCell>();
    // Cell and button stand at different places, (100, 800) and (460, 760), so the burst's final
    // position tells which of them the flight started from.
    cellObject->transform().set_position({100, 800, 0});
    engine::GameObject* claim = MakeObject("Claim", cellObject);
    claim->transform().set_position({460, 760, 0});
    cell->buttons.emplace_back(claim->AddComponent<engine::Button>());
    engine::GameObject* burst = engine::GameObject::Create("Confetti");
    flightPage->confettiParticle = burst->AddComponent<engine::ParticleSystem>();
    popup->Show(false, true);
    popup->Show(true, true);
    popup->GoTo(PopupView::ACHIEVEMENT_PAGE, true);
    Frames(2);
    SyncHud();

    // Taken before the claim, so the reward is measured as a difference of 3 whatever the starting
    // balance.
    const engine::BigInteger gems = Balance("GEM");
    const glm::vec3 button = claim->transform().position();
    ASSERT_NE(button, cellObject->transform().position());
    // An authored burst waits unplayed; this bare one played on waking, and a playing burst is
    // left to finish while another copy takes the next reward.
    flightPage->confettiParticle->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    page->ClickCellButton(cell, "achievement_welcome");
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(3));
    EXPECT_EQ(burst->transform().position(), button) << "the flight starts at the claim button";
    EXPECT_GT(flightPage->flyingIcons(), 0);
}

TEST(RewardIcons, AQuantityIsCappedBeforeItBecomesAMachineInteger) {
    struct Case {
        engine::BigInteger quantity;
        int icons;
    };
    // Zero and negative amounts give no icons, amounts up to ten give one icon each, and 11 is
    // held at 10. The last amount is 2 to the power 70, whose low 64 bits are all zero: cut to 64
    // bits before the cap, it would give 0 icons instead of 10.
    const std::vector<Case> cases = {
        {engine::BigInteger(0), 0},
        {engine::BigInteger(-3), 0},
        {engine::BigInteger(3), 3},
        {engine::BigInteger(10), 10},
        {engine::BigInteger(11), 10},
        // Past every machine integer: converted first, it would wrap to nonsense.
        {engine::BigInteger::Parse("1180591620717411303424"), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity.ToString());
        EXPECT_EQ(FeaturePageBindings::RewardIconCount(c.quantity), c.icons);
    }
}

}  // namespace
