// The habitat pages in the real main scene, headless on the manual clock: the HUD's habitat
// button opens the list of every shipped habitat in unlock order, each row showing what the
// player can do with it; an upgrade bought from a row pays its price and the row shows the higher
// income; the detail page lists what unlocking a habitat brings and tells of an evolution.
#include "app/startup/StartupTestSupport.h"

#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/localization/LocalizationManager.h"
#include "economy/CurrencyManager.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/NumberUtil.h"
#include "screens/GameUIUtils.h"
#include "screens/HabitatDetailPopupPanel.h"
#include "screens/HabitatPanel.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PlyfoldUIUtils.h"
#include "screens/PopupView.h"
#include "support/PointerScript.h"
#include "ui/GraphicSwitch.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/config/HabitatConfig.h"
#include "world/config/HabitatMultiplierConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace startup_tests;
using plyfold::HabitatDetailPopupPanel;
using plyfold::HabitatPanel;
using plyfold::PopupView;

namespace {

// Fixture that starts the real game from a prepared save and reaches the pages as a player would.
// StartWithTwoHabitats must run first, because it fills the two controller pointers that the other
// helpers use. The expected texts are computed from the shipped config and the running managers,
// so a change of balance values does not by itself break the tests.
class HabitatPages : public StartupTest {
protected:
    // Meadow fully evolved, pond owned and not yet evolved, the rest to unlock; the tutorials
    // done and the rating request answered.
    void StartWithTwoHabitats() {
        // The save has to be written before StartGame, which loads it. Finished tutorials and an
        // answered rating request keep other pages from coming up over the ones under test.
        WriteSave([](plyfold::GameSave& save) {
            FinishTutorials(save);
            save.playerData.rated = true;
            auto own = [&](const std::string& id, int evolution) {
                auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
                record->configId = id;
                record->incomeLevel.SetValue(1);
                record->incomeMultiplierLevel.SetValue(evolution);
                save.habitatData.habitats.Set(id, record);
            };
            // The last evolution is looked up instead of written as a number, so the meadow stays
            // fully evolved if the shipped table gains or loses levels.
            own("habitat_meadow", LastEvolution("habitat_meadow"));
            own("habitat_pond", 0);
        });
        StartGame();
        // A failed ASSERT leaves this helper but not the test that called it, and the pointers
        // then stay null. That is why each test checks HasFatalFailure straight after the call.
        ASSERT_TRUE(RunUntil(Playable));
        popups = plyfold::ViewManager::Instance()->GetPopupViewController();
        hud = plyfold::ViewManager::Instance()->GetMainViewController();
        ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
        RunFor(2);  // the HUD's menu slides in
    }
    // Levels count from 0, so the last one is the table's size less one: three multipliers give 2.
    // A habitat without a config or a multiplier table gives 0, meaning no evolution.
    static int LastEvolution(const std::string& id) {
        const plyfold::HabitatConfig* config = plyfold::GameConfigManager::Instance().habitatConfig[id];
        return config && config->multipliers() ? static_cast<int>(config->multipliers()->multiplier.size()) - 1 : 0;
    }
    // Press and release happen at the same point, 0.05 seconds apart, so the input reads as a tap
    // and not as a drag. It goes through the pointer rather than calling the button, so something
    // lying over the button would make the test fail.
    void Tap(const engine::GameObject& object) {
        const glm::vec2 at = Centre(object);
        testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
    }
    // The HUD's habitat button, tapped where it stands.
    HabitatPanel& OpenTheList() {
        // The checks here are EXPECTs because an ASSERT returns without a value, which does not
        // compile in a function that returns a reference.
        auto& buttons = hud->GetMainPagePanel()->panelButtons;
        const auto index = static_cast<size_t>(plyfold::MainPagePanel::ButtonIndex::Habitat);
        EXPECT_LT(index, buttons.size());
        Tap(*buttons[index]->gameObject());
        // Waits for both conditions: the controller naming the list as its current page, and the
        // panel itself reporting that it shows.
        EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::HABITAT && list()->IsShowing(); }, 5))
            << "the habitat button opens the list";
        RunFor(0.5);
        return *list();
    }
    HabitatPanel* list() const { return dynamic_cast<HabitatPanel*>(popups->genericView()->GetPanel(PopupView::HABITAT)); }
    HabitatDetailPopupPanel* detail() const {
        return dynamic_cast<HabitatDetailPopupPanel*>(popups->genericView()->GetPanel(PopupView::HABITAT_DETAIL));
    }
    // The row of a habitat, brought into view.
    plyfold::UIElementTableCell* Row(HabitatPanel& page, int row) {
        // Highlighting a habitat scrolls the table to it, and the frames that follow give the
        // table time to lay out the row before its cell is fetched. The row number must lie within
        // the page's list, as it is used as an index unchecked.
        page.HighlightHabitat(page.HabitatConfigList()[static_cast<size_t>(row)]->id);
        Frames(3);
        return page.habitatTableViewController->GetCellAt(row);
    }
    static std::string Shown(engine::Text* text) { return text ? text->text() : "<no text>"; }
    // A missing switch gives −1, which no expected state uses, so it fails the comparison instead
    // of crashing the test.
    static int SwitchOf(plyfold::IUIElement& cell, int slot) {
        plyfold::GraphicSwitch* s = cell.GetSwitch(slot);
        return s ? s->CurrentIndex() : -1;
    }
    // Builds the expected text in the same two steps a page needs, looking up the key and then
    // filling the placeholders, so the comparisons hold in whatever language the game starts.
    static std::string Text(const std::string& key, std::vector<engine::FormatArg> parameters = {}) {
        return engine::FormatArgs(nullptr, plyfold::LocalizationManager::Localize(key), parameters);
    }

    plyfold::PopupViewController* popups = nullptr;
    plyfold::MainViewController* hud = nullptr;
};

TEST_F(HabitatPages, TheHabitatButtonListsEveryShippedHabitatInUnlockOrderWithWhatEachOffers) {
    StartWithTwoHabitats();
    if (HasFatalFailure()) return;
    HabitatPanel& page = OpenTheList();
    if (HasFatalFailure()) return;

    // The expected list is built straight from the config table and not from the page, so the
    // check compares two separate results.
    std::vector<const plyfold::HabitatConfig*> shipped;
    for (const plyfold::HabitatConfig& habitat : plyfold::GameConfigManager::Instance().habitatConfig)
        if (habitat.available) shipped.push_back(&habitat);
    // A stable sort keeps habitats with equal indexes in table order, which makes the expected
    // order definite.
    std::stable_sort(shipped.begin(), shipped.end(), [](auto* a, auto* b) { return a->index < b->index; });
    // Four is the least that covers each kind of row: two owned habitats, the one on offer, and
    // one still behind it.
    ASSERT_GE(shipped.size(), 4u);
    ASSERT_EQ(page.HabitatConfigList(), shipped);
    ASSERT_EQ(page.shortCuts->numberOfCell, static_cast<int>(shipped.size())) << "one shortcut per habitat";

    auto* habitats = plyfold::PlyfoldHabitatManager::Instance();
    for (size_t i = 0; i < shipped.size(); ++i) {
        const plyfold::HabitatConfig& habitat = *shipped[i];
        SCOPED_TRACE(habitat.id);
        plyfold::UIElementCell* shortcut = page.shortCuts->GetCell<plyfold::UIElementCell>(static_cast<int>(i));
        ASSERT_NE(shortcut, nullptr);
        EXPECT_EQ(shortcut->gameObject()->name(), habitat.id);
        EXPECT_NE(shortcut->GetImage(0)->spriteAsset(), nullptr) << "the shortcut shows the habitat's icon";

        plyfold::UIElementTableCell* cell = Row(page, static_cast<int>(i));
        ASSERT_NE(cell, nullptr) << "every row can be scrolled into view";
        EXPECT_EQ(cell->gameObject()->name(), habitat.id);
        auto generator = habitats->GetHabitatCurrencyGenerator(habitat.id);
        // Meadow and pond are expected to come first in unlock order, so a row number below 2
        // means owned. Row 2 is then the next habitat on offer.
        const bool owned = i < 2;
        EXPECT_EQ(SwitchOf(*cell, 0), owned ? 1 : 0);
        if (owned) {
            ASSERT_NE(generator, nullptr);
            const plyfold::HabitatCurrencyGeneratorData& data = *generator->data;
            plyfold::Currency upgrade;
            // The second argument is the current income level, and the call fills in the price of
            // going up from it. Whether it can be paid does not matter here, so the result is
            // ignored.
            habitats->CheckUpgradeHabitatIncomeCost(habitat.id, 1, upgrade);
            EXPECT_EQ(Shown(cell->GetText(2)), Text(habitat.displayName()));
            EXPECT_EQ(Shown(cell->GetText(3)), plyfold::PlyfoldUIUtils::HabitatEffectValue(generator->finalIncome(), generator->interval()));
            EXPECT_EQ(Shown(cell->GetText(5)),
                      Text(habitat.upgradeDesc(),
                           {plyfold::NumberUtil::ToFriendlyString(plyfold::GameUIUtils::Habitat::CalculateUpgradeEffectValue(data, 1))}));
            EXPECT_EQ(Shown(cell->GetText(6)), Text("lv_x", {"1"}));
            EXPECT_EQ(Shown(cell->GetText(7)), plyfold::NumberUtil::ToFriendlyString(upgrade.value));
            EXPECT_EQ(Shown(cell->GetText(10)), Text("lv_x", {std::to_string(data.incomeMultiplierLevel.Value())}));
            for (int icon : {1, 2, 3}) EXPECT_NE(cell->GetImage(icon)->spriteAsset(), nullptr) << "icon " << icon;
            if (habitat.id == "habitat_meadow") {
                // Switch 4 has three states: 2 when no evolution is left, 1 when the next one can
                // be paid for, and 0 when it cannot.
                EXPECT_EQ(SwitchOf(*cell, 4), 2) << "the last evolution is reached";
                // At the last level there is no further step to take a value from, so the general
                // text is filled with 0.
                EXPECT_EQ(Shown(cell->GetText(9)), Text(plyfold::GameUIUtils::Habitat::GetHabitatEvolveDesc(data), {0}));
            } else {
                plyfold::Currency evolve;
                // The pond was saved at evolution level 0, which is the level passed in. The
                // result decides the expected switch state, so the test holds whatever the
                // starting balance is.
                const bool canPay = habitats->CheckUpgradeHabitatIncomeMultiplierCost(habitat.id, 0, evolve);
                EXPECT_EQ(SwitchOf(*cell, 4), canPay ? 1 : 0);
                EXPECT_EQ(Shown(cell->GetText(11)), plyfold::NumberUtil::ToFriendlyString(evolve.value));
                EXPECT_EQ(Shown(cell->GetText(9)),
                          Text("habitat_evolution_level_0_desc", {plyfold::GameUIUtils::Habitat::CalculateEvolutionEffectValue(data, 1)}));
            }
        } else {
            EXPECT_EQ(generator, nullptr);
            EXPECT_EQ(Shown(cell->GetText(0)), Text(habitat.displayName()));
            const bool next = i == 2;
            EXPECT_EQ(SwitchOf(*cell, 1), next ? 1 : 0) << "only the habitat after the owned ones is offered";
            if (next) {
                EXPECT_EQ(Shown(cell->GetText(1)), plyfold::NumberUtil::ToFriendlyString(habitat.unlockCost.Value()));
                // The comparison includes equality: a balance exactly as large as the unlock cost
                // is enough.
                EXPECT_EQ(SwitchOf(*cell, 2), plyfold::CurrencyManager::Instance()->coin()->Value() >= habitat.unlockCost.Value() ? 1 : 0);
            }
        }
    }
}

TEST_F(HabitatPages, AnUpgradeBoughtFromTheListPaysItsPriceAndTheRowShowsTheHigherIncome) {
    StartWithTwoHabitats();
    if (HasFatalFailure()) return;
    auto coins = plyfold::CurrencyManager::Instance()->coin();
    // The balance is raised before the list opens, so the row is first drawn with the upgrade
    // already affordable.
    coins->SetValue(engine::BigInteger(1000000));
    HabitatPanel& page = OpenTheList();
    if (HasFatalFailure()) return;
    plyfold::UIElementTableCell* cell = Row(page, 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->gameObject()->name(), "habitat_pond");
    auto* habitats = plyfold::PlyfoldHabitatManager::Instance();
    auto generator = habitats->GetHabitatCurrencyGenerator("habitat_pond");
    plyfold::Currency price;
    // Price, income text and balance are all taken before the tap, because the purchase changes
    // each of them.
    ASSERT_TRUE(habitats->CheckUpgradeHabitatIncomeCost("habitat_pond", 1, price));
    EXPECT_EQ(SwitchOf(*cell, 3), 1) << "the price can be paid";
    const std::string before = Shown(cell->GetText(3));
    const engine::BigInteger balance = coins->Value();

    // Button 1 of a row buys the income upgrade. The same cell is read again afterwards without
    // calling Row, so the row has to refresh in place.
    Tap(*cell->GetButton(1)->gameObject());
    Frames(2);
    EXPECT_EQ(coins->Value(), balance - price.value) << "the upgrade's price is paid once";
    EXPECT_EQ(habitats->GetHabitatLevel("habitat_pond"), 2);
    EXPECT_EQ(Shown(cell->GetText(6)), Text("lv_x", {"2"}));
    const std::string after = Shown(cell->GetText(3));
    EXPECT_EQ(after, plyfold::PlyfoldUIUtils::HabitatEffectValue(generator->finalIncome(), generator->interval()));
    EXPECT_NE(after, before) << "the row shows the higher income";
    plyfold::Currency next;
    // The pond is now at level 2, so the price of the next step is asked for with 2, where 1 was
    // passed before the purchase.
    habitats->CheckUpgradeHabitatIncomeCost("habitat_pond", 2, next);
    EXPECT_EQ(Shown(cell->GetText(7)), plyfold::NumberUtil::ToFriendlyString(next.value)) << "the next level's price";
    EXPECT_EQ(SwitchOf(*cell, 5), 1) << "the row marks the upgrade";
    EXPECT_EQ(popups->CurrentPage(), PopupView::HABITAT) << "the list stays open for the next upgrade";
    EXPECT_TRUE(page.CanvasInteractable());
}

TEST_F(HabitatPages, TheDetailPageListsTheUnlockRewardAndTheOpenedAnimalsAndTellsOfAnEvolution) {
    StartWithTwoHabitats();
    if (HasFatalFailure()) return;
    auto& config = plyfold::GameConfigManager::Instance();
    const plyfold::HabitatConfig* orchard = config.habitatConfig["habitat_orchard"];
    ASSERT_NE(orchard, nullptr);
    ASSERT_FALSE(orchard->unlockRewardId.empty()) << "the shipped orchard gives a reward";
    popups->ShowHabitatDetailPopup(*orchard, HabitatDetailPopupPanel::PopupType::UnlockHabitat);
    RunFor(0.5);
    HabitatDetailPopupPanel& page = *detail();
    ASSERT_EQ(popups->CurrentPage(), PopupView::HABITAT_DETAIL);
    EXPECT_EQ(Shown(page.GetText(HabitatDetailPopupPanel::kCostValueText)),
              plyfold::NumberUtil::ToFriendlyString(orchard->unlockCost.Value()));
    // An unowned habitat has no generator to ask for its income, so the page shows the base income
    // from the config, with no level or evolution applied.
    EXPECT_EQ(Shown(page.GetText(HabitatDetailPopupPanel::kIncomeText)),
              plyfold::PlyfoldUIUtils::HabitatEffectValue(orchard->baseIncome.Value(), orchard->interval));
    EXPECT_EQ(Shown(page.GetText(HabitatDetailPopupPanel::kCostButtonText)), Text("create"));
    EXPECT_EQ(SwitchOf(page, HabitatDetailPopupPanel::kAffordableSwitch), 0) << "a new player cannot pay it yet";
    EXPECT_FALSE(page.rewards.empty());
    const size_t animals = page.unlockedPlyfoldList().size();
    for (const plyfold::PlyfoldAnimalConfig* animal : page.unlockedPlyfoldList()) EXPECT_EQ(animal->habitatId, orchard->id);
    // Rewards come first and the animals the habitat opens follow them in the same container. With
    // two rewards and three animals, cells 0 and 1 would show amounts and cells 2 to 4 the word
    // for "unlock".
    ASSERT_EQ(page.rewardCellContainer->numberOfCell, static_cast<int>(page.rewards.size() + animals));
    for (size_t i = 0; i < page.rewards.size() + animals; ++i) {
        plyfold::UIElementCell* cell = page.GetRewardCell(static_cast<int>(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->GetImage(0)->spriteAsset(), nullptr) << "cell " << i;
        const std::string expected = i < page.rewards.size()
                                         ? plyfold::NumberUtil::ToFriendlyString(page.rewards[i].quantity)
                                         : Text("unlock");
        EXPECT_EQ(Shown(cell->GetText(0)), expected) << "cell " << i;
    }
    // The page must be closed before the evolution. Otherwise the wait below would find the detail
    // page already current and end at once, without the news having opened it.
    popups->GoBack();
    RunFor(0.5);

    // The news of the pond's first evolution: its new level and the step it added, no cells.
    auto* habitats = plyfold::PlyfoldHabitatManager::Instance();
    auto pond = habitats->GetHabitatCurrencyGenerator("habitat_pond");
    // Raises the level directly in the record, with no payment. The test does not open the page
    // itself; it has to appear in response to this change.
    pond->data->incomeMultiplierLevel.SetValue(1);
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::HABITAT_DETAIL; }, 60))
        << "the end of the evolution's sequence opens the page";
    RunFor(0.5);
    ASSERT_EQ(page.type(), HabitatDetailPopupPanel::PopupType::EvolveComplete);
    EXPECT_EQ(page.rewardCellContainer->numberOfCell, 0);
    EXPECT_EQ(Shown(page.GetText(HabitatDetailPopupPanel::kMessageText)), Text("lv_x", {1}));
    // The level has already moved to 1, so offset 0 picks the step just made, from 0 to 1. Offset
    // 1 would describe the next one.
    EXPECT_EQ(Shown(page.GetText(HabitatDetailPopupPanel::kEvolutionText)),
              Text("habitat_evolution_level_0_complete_desc", {plyfold::GameUIUtils::Habitat::CalculateEvolutionEffectValue(*pond->data, 0)}));
    EXPECT_EQ(Shown(page.GetText(HabitatDetailPopupPanel::kCostButtonText)), Text("ok"));
    EXPECT_TRUE(page.panelButtons[1]->gameObject()->activeInHierarchy()) << "its OK button";
    EXPECT_FALSE(page.panelButtons[0]->gameObject()->activeInHierarchy()) << "no unlock button on the news";
}

}  // namespace

namespace {

// A bundle among the rewards stands for the items it holds, in its place and order, one level
// deep: a bundle inside it stays a bundle.
TEST_F(HabitatPages, ABundleRewardIsShownAsTheItemsItHolds) {
    auto& items = plyfold::GameConfigManager::Instance().virtualItemConfig;
    // Turns each item into its record name and quantity, so that one comparison covers which items
    // are there, how many of each, and their order.
    auto ids = [](const std::vector<plyfold::VirtualItem>& list) {
        std::vector<std::string> out;
        for (const plyfold::VirtualItem& item : list) out.push_back(item.metadataString + " x" + item.quantity.ToString());
        return out;
    };
    struct Case {
        const char* name;
        std::vector<std::string> rewards;
        std::vector<std::string> shown;  // the records shown, in order
    };
    const std::vector<Case> cases{
        {"a plain reward", {"gem_10"}, {"gem_10"}},
        {"a bundle", {"bundle_starter"}, {"coin_1000", "gem_10", "adcoupon_1"}},
        {"a bundle in a bundle", {"bundle_weekend"}, {"bundle_starter", "timetoken_1h", "gem_120"}},
        {"a bundle between rewards", {"gem_10", "bundle_daily_gift", "coin_1000"}, {"gem_10", "heart_200", "ticket_goldChest_1", "coin_1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<plyfold::VirtualItem> rewards;
        for (const std::string& id : c.rewards) {
            const plyfold::VirtualItemConfig* config = items[id];
            ASSERT_NE(config, nullptr) << id;
            rewards.emplace_back(*config);
        }
        std::vector<std::string> expected;
        for (const std::string& id : c.shown) {
            const plyfold::VirtualItemConfig* config = items[id];
            ASSERT_NE(config, nullptr) << id;
            // Expected items are built from the same config records and pass through the same
            // conversion, so the quantities come from the table. The cases depend on what a bundle
            // holds, not on the amounts behind each id.
            expected.push_back(ids({plyfold::VirtualItem(*config)}).front());
        }
        EXPECT_EQ(ids(HabitatDetailPopupPanel::SpinOffBundle(rewards)), expected);
    }
}

}  // namespace
