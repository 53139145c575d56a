// A new player's first minutes in the real main scene, headless: the first habitat bought from
// its page and the page that tells of it, the HUD's quick-upgrade cell from the empty start to
// upgrades that raise the income the HUD shows, a menu page the scene does not have, and an animal
// located from its detail page.
#include "app/startup/StartupTestSupport.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalManager.h"
#include "camera/SelectionControl.h"
#include "economy/CurrencyManager.h"
#include "economy/StatisticsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/DecorationController.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "modes/SelectDecoPanel.h"
#include "screens/CreatureDetailPopupPanel.h"
#include "screens/CreaturePanel.h"
#include "economy/GameFormula.h"
#include "engine/core/EnumInfo.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "economy/VirtualItemCost.h"
#include "engine/ui/Image.h"
#include "foundation/NumberUtil.h"
#include "ui/GraphicSwitch.h"
#include "screens/HabitatDetailPopupPanel.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "ui/UIElementCell.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/PlyfoldHabitatManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace startup_tests;
using plyfold::HabitatDetailPopupPanel;
using plyfold::PopupView;

namespace {

// Runs the started game through the same controllers that its buttons call, then compares what the
// pages and the HUD show with what the managers hold. A test calls StartNewGame first, because it
// fills the two cached controller pointers that the other helpers dereference; until then they are
// null. Unlocking a habitat ends with its news page open, so a test closes that page before it
// works with the HUD. Helpers that assert return from themselves alone on failure, which is why a
// test asks HasFatalFailure after calling one.
class NewPlayerScreens : public StartupTest {
protected:
    // A new game with its tutorials behind it, playable; the rating request, which a second
    // habitat brings, is answered already.
    void StartNewGame() {
        // The save has to be written before StartGame, so that the run begins with the tutorials
        // finished and the rating answered; otherwise either could put its own page in the way of
        // the pages under test.
        WriteSave([](plyfold::GameSave& save) {
            FinishTutorials(save);
            save.playerData.rated = true;
        });
        StartGame();
        // The controllers are fetched after the game is playable, when the scene with its views is
        // up.
        ASSERT_TRUE(RunUntil(Playable));
        popups = plyfold::ViewManager::Instance()->GetPopupViewController();
        hud = plyfold::ViewManager::Instance()->GetMainViewController();
        ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
    }
    plyfold::MainPagePanel& page() const { return *hud->GetMainPagePanel(); }
    plyfold::UIElementCell& upgradeCell() const { return *page().upgradeHabitatElementCell; }
    HabitatDetailPopupPanel* habitatPage() const {
        // Gives null when the slot is empty or holds another kind of panel, so a caller has to
        // know that the habitat page is there.
        return dynamic_cast<HabitatDetailPopupPanel*>(popups->genericView()->GetPanel(PopupView::HABITAT_DETAIL));
    }
    // Adds to the present balance instead of replacing it: with 50 coins in hand, Grant(100)
    // leaves 150.
    static void Grant(long coins) {
        auto balance = plyfold::CurrencyManager::Instance()->coin();
        balance->SetValue(balance->Value() + engine::BigInteger(coins));
    }
    static std::shared_ptr<plyfold::HabitatCurrencyGenerator> Generator(const std::string& id) {
        return plyfold::PlyfoldHabitatManager::Instance()->GetHabitatCurrencyGenerator(id);
    }
    // Buys a habitat from its page, as a tap on its world marker opens it, and waits for the page
    // that tells of the new habitat at the end of its unlock sequence.
    void UnlockFromItsPage(const std::string& id) {
        // The lookup gives a pointer, null for an id the table does not have, and it is
        // dereferenced just below.
        const plyfold::HabitatConfig* config = plyfold::GameConfigManager::Instance().habitatConfig[id];
        ASSERT_NE(config, nullptr);
        popups->ShowHabitatDetailPopup(*config, HabitatDetailPopupPanel::PopupType::UnlockHabitat);
        ASSERT_EQ(popups->CurrentPage(), PopupView::HABITAT_DETAIL);
        popups->ClickButton(PopupView::HABITAT_DETAIL, 0);
        // Ownership is checked before another frame runs: the click itself must complete the
        // purchase, while the news page comes later and needs the wait that follows.
        ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->habitats().Find(id)) << "the page's button buys it";
        // The page number is not enough here. The offer and the news share HABITAT_DETAIL, so
        // without the type check the wait could end at once on the offer that was just clicked.
        ASSERT_TRUE(RunUntil([&] {
            return popups->CurrentPage() == PopupView::HABITAT_DETAIL &&
                   habitatPage()->type() == HabitatDetailPopupPanel::PopupType::UnlockComplete;
        }, 30));
    }
    void CloseTheNews() {
        // Button 1 is the news page's OK button; button 0 is the unlock button. Both an empty
        // history and a showing HUD are awaited, since the tests go on to read the HUD's cells.
        popups->ClickButton(PopupView::HABITAT_DETAIL, 1);
        ASSERT_TRUE(RunUntil([&] { return popups->history().empty() && hud->IsShowing(); }, 5));
        RunFor(0.5);
    }
    // One tap on the quick-upgrade cell.
    void TapUpgrade() {
        // Holding the cell repeats the upgrade, so the repeat is cancelled before a frame can run.
        // One call therefore buys one level, which the upgrade test relies on when it counts
        // levels. The two frames afterwards let the cell's texts catch up.
        page().RepeateTriggerUpgrade();
        page().CancelRepeateTriggerUpgrade();
        Frames(2);
    }
    static std::string Shown(engine::Text* text) { return text ? text->text() : "<no text>"; }

    plyfold::PopupViewController* popups = nullptr;
    plyfold::MainViewController* hud = nullptr;
};

TEST_F(NewPlayerScreens, TheFirstHabitatsPageTellsOfTheUnlockInsteadOfOfferingItAgain) {
    StartNewGame();
    if (HasFatalFailure()) return;
    UnlockFromItsPage("habitat_meadow");
    if (HasFatalFailure()) return;
    HabitatDetailPopupPanel& news = *habitatPage();
    EXPECT_FALSE(news.panelButtons[0]->gameObject()->activeInHierarchy()) << "no unlock button for an owned habitat";
    EXPECT_TRUE(news.panelButtons[1]->gameObject()->activeInHierarchy()) << "its OK button";
    EXPECT_EQ(Shown(news.GetText(HabitatDetailPopupPanel::kMessageText)),
              plyfold::LocalizationManager::Localize("unlockcomplete_msg"));
    // An unlock click on the news buys nothing a second time.
    const engine::BigInteger coins = plyfold::CurrencyManager::Instance()->coin()->Value();
    // ClickButton addresses the button by index, so the click reaches the page's handler although
    // the button was just found inactive. The balance was read after the purchase, so a second
    // charge would show as a difference.
    popups->ClickButton(PopupView::HABITAT_DETAIL, 0);
    EXPECT_EQ(plyfold::CurrencyManager::Instance()->coin()->Value(), coins);
    CloseTheNews();
}

TEST_F(NewPlayerScreens, TheUpgradeCellWaitsForAHabitatAndEachUpgradeRaisesTheIncomeTheHudShows) {
    StartNewGame();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(upgradeCell().gameObject()->activeInHierarchy()) << "no empty bar before the first habitat";
    UnlockFromItsPage("habitat_meadow");
    if (HasFatalFailure()) return;
    CloseTheNews();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(upgradeCell().gameObject()->activeInHierarchy());
    EXPECT_EQ(Shown(upgradeCell().GetText(0)), plyfold::LocalizationManager::Localize("habitat_visual_meadow_name"));

    // The upgrades and the pond bought further down must not fail for lack of coins, or the level
    // count below would be off.
    Grant(100000);
    auto meadow = Generator("habitat_meadow");
    ASSERT_TRUE(meadow);
    // Both readings are taken before the first upgrade: the shown text and the number behind it
    // are compared separately at the end, so a HUD that stops refreshing is told apart from an
    // income that does not grow.
    const std::string rateBefore = Shown(page().GetText(1));
    const engine::BigInteger perSecondBefore = plyfold::StatisticsManager::Instance()->coinPerSecond();
    // The cell's description as it would read for a gain of zero, built through the same
    // localization so that the comparison holds in whichever language is active.
    const std::string noGain = plyfold::LocalizationManager::Localize("habitat_upgrade_desc", {"0"});
    for (int upgrade = 1; upgrade <= 6; ++upgrade) {
        SCOPED_TRACE(upgrade);
        // Read before the tap, so the text belongs to the upgrade about to be bought.
        EXPECT_NE(Shown(upgradeCell().GetText(1)), noGain) << "every offered upgrade adds income";
        const engine::BigInteger income = meadow->finalIncome();
        TapUpgrade();
        // A bought habitat starts at level 1, so the third tap must give 1 + 3 = 4 and the sixth
        // 7. A tap that bought two levels or none fails here.
        EXPECT_EQ(plyfold::PlyfoldHabitatManager::Instance()->GetHabitatLevel("habitat_meadow"), 1 + upgrade);
        EXPECT_GT(meadow->finalIncome(), income);
    }
    EXPECT_GT(plyfold::StatisticsManager::Instance()->coinPerSecond(), perSecondBefore);
    EXPECT_NE(Shown(page().GetText(1)), rateBefore) << "the HUD's income line follows";

    // The cell offers whichever owned habitat is the cheapest to upgrade next.
    UnlockFromItsPage("habitat_pond");
    if (HasFatalFailure()) return;
    CloseTheNews();
    if (HasFatalFailure()) return;
    auto* manager = plyfold::PlyfoldHabitatManager::Instance();
    plyfold::Currency meadowPrice, pondPrice;
    // The meadow may still be the cheaper one after six upgrades, so it is upgraded until the
    // offer moves on. The target is read afresh on each pass because a tap can change it, and the
    // limit of 40 makes an offer that never moves fail the checks below instead of looping
    // forever.
    for (int taps = 0; taps < 40 && hud->targetIncomeUpgrade() && hud->targetIncomeUpgrade()->configId == "habitat_meadow"; ++taps)
        TapUpgrade();
    ASSERT_TRUE(hud->targetIncomeUpgrade());
    EXPECT_EQ(hud->targetIncomeUpgrade()->configId, "habitat_pond");
    // The call writes the price of the next upgrade from the given level into its last argument.
    // Its return value is not needed, as the prices are compared with each other and not with the
    // balance.
    manager->CheckUpgradeHabitatIncomeCost("habitat_meadow", manager->GetHabitatLevel("habitat_meadow"), meadowPrice);
    manager->CheckUpgradeHabitatIncomeCost("habitat_pond", manager->GetHabitatLevel("habitat_pond"), pondPrice);
    EXPECT_LT(pondPrice.value, meadowPrice.value);
    EXPECT_EQ(Shown(upgradeCell().GetText(0)), plyfold::LocalizationManager::Localize("habitat_visual_pond_name"));
}

// The HUD's animal button opens the catalogue; its tabs together list every shipped animal once,
// each row under its own category with its price in the currency it is paid in (the animals it
// takes, or the cards toward its next level) and whether it can be paid now.
TEST_F(NewPlayerScreens, TheCatalogueListsEveryShippedAnimalWithItsPriceUnderItsTab) {
    StartNewGame();
    if (HasFatalFailure()) return;
    hud->OnClickMainPanelButton(static_cast<int>(plyfold::MainPagePanel::ButtonIndex::PlyfoldAnimal));
    RunFor(1);
    ASSERT_EQ(popups->CurrentPage(), PopupView::CREATURE_PAGE);
    auto* catalogue = dynamic_cast<plyfold::CreaturePanel*>(popups->genericView()->GetPanel(PopupView::CREATURE_PAGE));
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(catalogue->creatureTypes.get(), nullptr) << "the page has its tab bar";
    auto* animals = plyfold::PlyfoldAnimalManager::Instance();
    std::set<std::string> listed;
    int affordable = 0, priced = 0;
    for (int tab = 0; tab < 4; ++tab) {
        // Tabs count from 0 and the types they show from 1, so tab 2 must show the type with value
        // 3. Reordering either the tab bar or the enum breaks this pairing.
        const auto type = static_cast<plyfold::PlyfoldAnimalType>(tab + 1);
        SCOPED_TRACE(std::string(engine::Enum::GetName(type)));
        catalogue->creatureTypes->Select(tab);
        RunFor(0.5);
        ASSERT_EQ(catalogue->selectType(), type);
        // Asked for again after the tab change, since the active table depends on the selected
        // category.
        plyfold::UIElementTableViewController* table = catalogue->ActiveTable();
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->gameObject()->activeInHierarchy()) << "the category's table shows";
        const auto& rows = catalogue->shownConfigs();
        for (size_t row = 0; row < rows.size(); ++row) {
            const plyfold::PlyfoldAnimalConfig& kind = *rows[row];
            SCOPED_TRACE(kind.id);
            EXPECT_EQ(kind.type, type);
            // The set spans the four tabs, so an animal repeated within one tab or shown under two
            // of them fails at its second insertion.
            EXPECT_TRUE(listed.insert(kind.id).second) << "listed once";
            if (row > 0) {
                // Equal indices are allowed; a row fails when its index is lower than the one
                // above it.
                EXPECT_LE(rows[row - 1]->index, kind.index) << "in catalogue order";
            }
            plyfold::UIElementTableCell* cell = table->GetCellAt(static_cast<int>(row));
            ASSERT_NE(cell, nullptr) << "the row is on screen";
            EXPECT_EQ(cell->gameObject()->name(), kind.id);
            EXPECT_EQ(Shown(cell->GetText(0)), plyfold::LocalizationManager::Localize(kind.displayName()));
            plyfold::VirtualItemCost cost;
            // One call gives both answers: whether the player can pay, and the cost itself, whose
            // kind chooses the branch below.
            const bool canPay = animals->CheckCost(kind.id, cost);
            // Being able to pay is not enough: the animal's condition must be met and its count
            // must be below the maximum. One with a maximum of 3 and 3 owned is closed, however
            // many coins there are.
            const bool open = animals->CheckUnlockCondition(kind.id, false) &&
                              animals->GetAnimalCountById(kind.id) < animals->GetAnimalMaxCount(kind.id);
            // The order of the branches matters. Gacha and event animals are recognised by type
            // before their cost is looked at, and a cost in animals is taken before one in
            // currency.
            if (type == plyfold::PlyfoldAnimalType::Gacha) {
                const int level = animals->GetAnimalLeveltById(kind.id);
                EXPECT_EQ(Shown(cell->GetText(2)),
                          "0/" + std::to_string(plyfold::GameFormula::PlyfoldAnimal::CalculateGachaAnimalUpgradeCost(level)))
                    << "a new player holds none of its cards";
            } else if (type == plyfold::PlyfoldAnimalType::Event) {
                EXPECT_EQ(Shown(cell->GetText(3)), plyfold::LocalizationManager::Localize(kind.desc()));
            } else if (cost.Has(plyfold::VirtualItemCostType::Animal)) {
                EXPECT_EQ(Shown(cell->GetText(3)), "x" + std::to_string(cost.animalMergeCost.count));
                ++priced;
            } else if (cost.Has(plyfold::VirtualItemCostType::Currency)) {
                EXPECT_EQ(Shown(cell->GetText(3)), plyfold::NumberUtil::ToFriendlyString(cost.currencyCost.value));
                ASSERT_NE(cell->GetImage(1), nullptr);
                EXPECT_TRUE(cell->GetImage(1)->enabled()) << "the price's currency is shown";
                ASSERT_NE(cell->GetSwitch(0), nullptr);
                // Index 1 stands for a row that can be bought now. Enough coins for a closed
                // animal still give 0, as does an open animal that is too dear.
                EXPECT_EQ(cell->GetSwitch(0)->CurrentIndex(), canPay && open ? 1 : 0);
                affordable += canPay && open ? 1 : 0;
                ++priced;
            }
        }
    }
    std::set<std::string> shipped;
    for (const plyfold::PlyfoldAnimalConfig& kind : plyfold::GameConfigManager::Instance().plyfoldAnimalConfig) shipped.insert(kind.id);
    // Comparing whole sets catches an animal missing from the tabs as well as a listed one that is
    // not in the shipped table.
    EXPECT_EQ(listed, shipped) << "every shipped animal is in the catalogue";
    EXPECT_GT(affordable, 0) << "a new player can fold a first animal";
    EXPECT_GT(priced, 1) << "more than one animal is offered for a price";
}

TEST_F(NewPlayerScreens, AMenuPageTheSceneLacksLeavesThePopupLayerIdle) {
    StartNewGame();
    if (HasFatalFailure()) return;
    // A scene made before the collections page was: its slot in the layer is empty.
    popups->genericView()->ViewPanels[PopupView::COLLECTIONS] = nullptr;
    ASSERT_EQ(popups->genericView()->GetPanel(PopupView::COLLECTIONS), nullptr);
    hud->OnClickMainPanelButton(static_cast<int>(plyfold::MainPagePanel::ButtonIndex::Collections));
    EXPECT_TRUE(popups->history().empty());
    EXPECT_FALSE(popups->CanGoBack()) << "nothing invisible holds the back key or the pending popups";
    // The number is the page's value written out, so this text has to change if COLLECTIONS is
    // renumbered.
    EXPECT_TRUE(log.Contains("has no page 21", engine::LogLevel::Error));
}

TEST_F(NewPlayerScreens, LocatingAnAnimalOpensDecorationOnTheAnimalsTabWithItSelected) {
    StartNewGame();
    if (HasFatalFailure()) return;
    UnlockFromItsPage("habitat_meadow");
    if (HasFatalFailure()) return;
    CloseTheNews();
    if (HasFatalFailure()) return;
    Grant(100000);
    const plyfold::PlyfoldAnimalConfig* animal = nullptr;
    for (const plyfold::PlyfoldAnimalConfig& kind : plyfold::GameConfigManager::Instance().plyfoldAnimalConfig)
        if (kind.habitatId == "habitat_meadow" && kind.type == plyfold::PlyfoldAnimalType::Normal) {
            // The pointer is used long after the loop, so it has to point at the table's own
            // entry; looping by value would leave it dangling.
            animal = &kind;
            break;
        }
    ASSERT_NE(animal, nullptr);
    popups->PurchaseAnimal(*animal);
    ASSERT_TRUE(RunUntil([&] { return plyfold::PlyfoldAnimalController::Instance()->FindPlyfoldAnimalEntity(animal->id); }, 30));
    // The result is deliberately not asserted: the wait gives the spawned page time to open, and
    // the loop after it closes whatever is in the history either way.
    RunUntil([&] { return popups->CurrentPage() == PopupView::ANIMAL_SPAWNED_PAGE; }, 30);
    while (!popups->history().empty()) popups->GoBack();
    RunFor(1);

    // Decoration mode was last left on the decorations' tab.
    auto* decoration = plyfold::DecorationController::Instance();
    auto* views = plyfold::ViewManager::Instance()->GetViewController<plyfold::DecorationView, plyfold::DecorationViewController>();
    ASSERT_NE(views, nullptr);
    plyfold::SelectDecoPanel* sheet = views->GetView()->GetSelectDecoPanel();
    ASSERT_NE(sheet, nullptr);
    decoration->StartDecoration();
    Frames(3);
    // Leaving the sheet on tab 1 makes the later check for tab 0 meaningful: the change must then
    // come from locating the animal and not from where the sheet already stood.
    sheet->ChangeTab(1);
    Frames(3);
    ASSERT_EQ(sheet->CurrentMainTab(), 1);
    decoration->EndDecoration();
    RunFor(1);

    auto* detail = dynamic_cast<plyfold::CreatureDetailPopupPanel*>(popups->genericView()->GetPanel(PopupView::CREATURE_DETAIL_PAGE));
    ASSERT_NE(detail, nullptr);
    popups->GoTo(PopupView::CREATURE_PAGE, true);
    // The page is given its animal before it opens, and Locate acts on that animal. The catalogue
    // is opened first so that there are two pages to clear away.
    detail->Setup(*animal);
    popups->GoTo(PopupView::CREATURE_DETAIL_PAGE, false);
    popups->ClickButton(PopupView::CREATURE_DETAIL_PAGE, static_cast<int>(plyfold::CreatureDetailPopupPanel::ButtonIndex::Locate));
    Frames(5);

    EXPECT_TRUE(popups->history().empty()) << "the detail page and the catalogue make way";
    EXPECT_EQ(decoration->State(), plyfold::DecorationController::DecoState::SelectAnimal);
    EXPECT_EQ(sheet->CurrentMainTab(), 0) << "the animals' tab";
    plyfold::PlyfoldAnimalEntity* entity = plyfold::PlyfoldAnimalController::Instance()->FindPlyfoldAnimalEntity(animal->id);
    ASSERT_NE(entity, nullptr);
    // Compares the object itself, so selecting a different animal in the same state and on the
    // same tab would still fail.
    EXPECT_EQ(decoration->SelectedAnimal(), entity->gameObject());
    decoration->EndDecoration();
    Frames(3);
}

}  // namespace
