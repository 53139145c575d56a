// The animal pages in the shipped main scene through the real start-up, drawn on GL, on the
// manual clock: the HUD's animal button opens the catalogue, a row's create button buys the
// animal and the after-creation page follows its presentation; a card animal's detail page shows
// its live portrait and level, its Info button opens the level table, and hiding the detail page
// stops the portrait. Upright and on its side; with PLYFOLD_SHOT_DIR set each page is kept as a
// picture there.
#include "app/startup/OnScreenStartupTest.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/config/GachaAnimalEffectLevelTableConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "modes/PhotoStudioManager.h"
#include "modes/StudioPortrait.h"
#include "screens/AnimalLevelBonusPopupPanel.h"
#include "screens/AnimalPageUtils.h"
#include "screens/AnimalSpawnedPopupPanel.h"
#include "screens/CreatureDetailPopupPanel.h"
#include "screens/CreaturePanel.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace plyfold;

namespace {

// One screen to run the tests on. The name ends up in both the test's name and the picture's file
// name, so it must be unique and hold just letters, digits or underscores.
struct Screen {
    const char* name;
    int width, height;
};

class AnimalPagesOnScreen : public startup_tests::OnScreenStartupTest, public testing::WithParamInterface<Screen> {
protected:
    std::pair<int, int> ScreenSize() const override { return {GetParam().width, GetParam().height}; }

    // Starts the game on a save that has been played, with the caller's edit applied on top before
    // start-up reads it. An ASSERT in here leaves only this helper, so callers check
    // HasFatalFailure before they use popups.
    void StartPlayedGame(const std::function<void(GameSave&)>& edit = {}) {
        WritePlayedSave(1);
        if (edit) WriteSave(edit);
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        RunFor(1);
        popups = ViewManager::Instance()->GetPopupViewController();
        ASSERT_NE(popups, nullptr);
    }
    template <class T>
    T* Page(int id) const {
        // Null when the panel under this id is missing or of another type, so callers assert on
        // the result.
        return dynamic_cast<T*>(popups->genericView()->GetPanel(id));
    }
    // The catalogue on the upright screen, for example, is kept as
    // "animal_pages_catalogue_portrait".
    void Keep(const std::string& page) { KeepScreen(std::string("animal_pages_") + page + "_" + GetParam().name); }
    static std::string Shown(engine::Text* text) { return text ? text->text() : "<no text>"; }

    PopupViewController* popups = nullptr;
};

// Follows a purchase from the HUD button to the after-creation page, going through the same
// controllers and button events a player's tap would reach, without simulating touches.
TEST_P(AnimalPagesOnScreen, TheAnimalButtonOpensTheCatalogueAndBuyingFromItOpensTheAfterCreationPage) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    // Set once the game is running and far above need, so the price cannot be what stops the
    // purchase.
    CurrencyManager::Instance()->coin()->SetValue(engine::BigInteger(1000000000));
    ViewManager::Instance()->GetMainViewController()->OnClickMainPanelButton(
        static_cast<int>(MainPagePanel::ButtonIndex::PlyfoldAnimal));
    RunFor(1);
    ASSERT_EQ(popups->CurrentPage(), PopupView::CREATURE_PAGE);
    auto* catalogue = Page<CreaturePanel>(PopupView::CREATURE_PAGE);
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(catalogue->selectType(), PlyfoldAnimalType::Normal) << "the catalogue opens on its first tab";
    Keep("catalogue");

    UIElementTableViewController* table = catalogue->ActiveTable();
    ASSERT_NE(table, nullptr);
    UIElementTableCell* row = table->GetCellAt(0);
    ASSERT_NE(row, nullptr);
    // Row 0 of the table shows the first entry of this list, so the two together tell which animal
    // the press will buy. The config is kept because the catalogue is gone by the time the new
    // page is checked.
    const PlyfoldAnimalConfig* first = catalogue->shownConfigs().front();
    PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance();
    // The save may already own some of this animal, so the checks count from here.
    const int before = roster->GetAnimalCountById(first->id);
    row->GetButton(CreaturePanel::kCreateButton)->onClick.Raise();
    // Checked without running a frame: the purchase is complete when the click returns.
    EXPECT_EQ(roster->GetAnimalCountById(first->id), before + 1);
    EXPECT_TRUE(popups->history().empty()) << "the catalogue makes way for the new animal's presentation";

    // 30 is an upper limit, not a fixed wait; the run ends as soon as the page is current.
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::ANIMAL_SPAWNED_PAGE; }, 30))
        << "the after-creation page follows the presentation";
    auto* spawned = Page<AnimalSpawnedPopupPanel>(PopupView::ANIMAL_SPAWNED_PAGE);
    ASSERT_NE(spawned, nullptr);
    RunFor(1);
    EXPECT_EQ(spawned->configId(), first->id);
    EXPECT_EQ(Shown(spawned->GetText(2)), LocalizationManager::Localize("creation_complete"));
    EXPECT_EQ(Shown(spawned->GetText(0)), LocalizationManager::Localize(first->displayName()));
    // The page has to count the animal just made: with none owned before, the fraction starts at
    // 1.
    EXPECT_EQ(Shown(spawned->GetText(5)),
              AnimalPageUtils::Fraction(before + 1, roster->GetAnimalMaxCount(first->id)));
    ASSERT_NE(spawned->GetSwitch(2), nullptr);
    EXPECT_EQ(spawned->GetSwitch(2)->CurrentIndex(), 1) << "one more can be made";
    Keep("after_creation");
}

// Follows a card animal from the catalogue to its detail page, on to its level table and back,
// checking at both ends that the studio camera runs only while the portrait is on show.
TEST_P(AnimalPagesOnScreen, ACardAnimalsDetailPageShowsItsPortraitAndLevelAndOpensItsLevelTable) {
    // The first card animal, owned at level 2 with a few cards toward level 3.
    std::string id;
    // The animal is picked by its properties, so the test names no id from the shipped tables.
    // More than two levels are required so that level 2, set below, is not the last.
    for (const PlyfoldAnimalConfig& kind : GameConfigManager::Instance().plyfoldAnimalConfig)
        if (kind.type == PlyfoldAnimalType::Gacha && AnimalPageUtils::LevelCount(kind) > 2) {
            id = kind.id;
            break;
        }
    ASSERT_FALSE(id.empty()) << "the shipped tables have a card animal with a level table";
    StartPlayedGame([&](GameSave& save) {
        auto* found = save.plyfoldAnimalData.plyfoldAnimals.Find(id);
        // An entry already in the save is changed in place and keeps its other fields; a new one
        // is made only when there is none. Set stores the pointer under the id in both cases.
        std::shared_ptr<PlyfoldAnimalData> data = found ? *found : std::make_shared<PlyfoldAnimalData>(id);
        data->level.SetValue(2);
        save.plyfoldAnimalData.plyfoldAnimals.Set(id, data);
    });
    if (HasFatalFailure()) return;
    // Looked up again by id after start-up, so the reference is to the entry the running game
    // uses. The search by address further down depends on that.
    const PlyfoldAnimalConfig& config = *GameConfigManager::Instance().plyfoldAnimalConfig[id];
    ASSERT_TRUE(PhotoStudioManager::Exists());
    PhotoStudioManager* studio = PhotoStudioManager::Instance();
    EXPECT_FALSE(studio->camera()->enabled()) << "no portrait shows yet";

    ViewManager::Instance()->GetMainViewController()->OnClickMainPanelButton(
        static_cast<int>(MainPagePanel::ButtonIndex::PlyfoldAnimal));
    RunFor(1);
    auto* catalogue = Page<CreaturePanel>(PopupView::CREATURE_PAGE);
    ASSERT_NE(catalogue, nullptr);
    // Tabs count from 0 and sit one below the type's value: a type of value 2 is on tab 1.
    catalogue->creatureTypes->Select(static_cast<int>(PlyfoldAnimalType::Gacha) - 1);
    RunFor(1);
    Keep("catalogue_cards");
    const auto& rows = catalogue->shownConfigs();
    // The list holds pointers to the config manager's own entries, so comparing addresses finds
    // the animal, and its position is its row number.
    const auto found = std::find(rows.begin(), rows.end(), &config);
    ASSERT_NE(found, rows.end());
    UIElementTableCell* row = catalogue->ActiveTable()->GetCellAt(static_cast<int>(found - rows.begin()));
    ASSERT_NE(row, nullptr);
    row->GetButton(CreaturePanel::kDetailButton)->onClick.Raise();
    RunFor(1);
    ASSERT_EQ(popups->CurrentPage(), PopupView::CREATURE_DETAIL_PAGE);
    auto* detail = Page<CreatureDetailPopupPanel>(PopupView::CREATURE_DETAIL_PAGE);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->portrait.get(), nullptr);
    EXPECT_NE(detail->portrait->model(), nullptr) << "the animal's model stands in the studio";
    EXPECT_TRUE(studio->camera()->enabled());
    ASSERT_NE(detail->creatureImage.get(), nullptr);
    // Compares the texture objects themselves, not their pixels; the cast brings both sides to the
    // same base pointer type.
    EXPECT_EQ(detail->creatureImage->texture().get(), static_cast<engine::Texture*>(studio->renderTexture().get())) << "the page shows the studio's picture";
    engine::Text* level = detail->GetText(5);
    ASSERT_NE(level, nullptr);
    // activeInHierarchy also takes in the parents, so a label inside a hidden group would fail
    // here.
    EXPECT_TRUE(level->gameObject()->activeInHierarchy());
    EXPECT_EQ(Shown(level), "Level 2");
    EXPECT_EQ(Shown(detail->GetText(0)), LocalizationManager::Localize("level_up"));
    Keep("detail");

    detail->onClickButton.Raise(static_cast<int>(CreatureDetailPopupPanel::ButtonIndex::Info));
    RunFor(1);
    ASSERT_EQ(popups->CurrentPage(), PopupView::LEVEL_BONUS) << "Info opens the level table";
    auto* bonus = Page<AnimalLevelBonusPopupPanel>(PopupView::LEVEL_BONUS);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->configId(), id);
    EXPECT_EQ(bonus->currentLevel(), 2);
    const GachaAnimalEffectLevelTableConfig* levels = AnimalPageUtils::LevelTable(config);
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(bonus->levelBonusTableViewController.get(), nullptr);
    UIElementTableCell* first = bonus->levelBonusTableViewController->GetCellAt(0);
    ASSERT_NE(first, nullptr) << "the level rows are on screen";
    // The look of a reached level depends on whether it adds animals, so the expected index is
    // worked out from the table: 3 when level 1 adds some, 1 when it does not.
    EXPECT_EQ(first->GetSwitch(0)->CurrentIndex(), levels->animalCount[0] > 0 ? 3 : 1) << "level 1 is reached";
    const AnimalLevelBonusPopupPanel::NextIncrease next = bonus->FindNextIncreaseAnimalLevel(2);
    ASSERT_NE(bonus->levelProgress.get(), nullptr);
    // One cell for each step from start to end: a range from 2 to 5 needs 3. When there is no
    // further increase the difference may not be positive, and max makes that 0 cells.
    EXPECT_EQ(static_cast<int>(bonus->levelProgress->cells.size()), std::max(0, next.end - next.start));
    Keep("level_bonus");

    // The first step back leaves the level table for the detail page, the second leaves the detail
    // page, which is what should stop the portrait.
    popups->GoBack();
    popups->GoBack();
    RunFor(1);
    EXPECT_FALSE(studio->camera()->enabled()) << "leaving the detail page stops the portrait";
    // The hidden page object still exists, so its portrait can be asked whether it let go of the
    // model.
    EXPECT_EQ(detail->portrait->model(), nullptr);
}

// Each test above runs once per screen, and the lambda names the runs after the screen instead of
// by number.
INSTANTIATE_TEST_SUITE_P(Screens, AnimalPagesOnScreen,
                         testing::Values(Screen{"portrait", 540, 960}, Screen{"landscape", 1280, 720}),
                         [](const testing::TestParamInfo<Screen>& screen) { return std::string(screen.param.name); });

}  // namespace
