// The animal pages' own rules, headless: the level table's strip and rows by the current level,
// the after-creation page's counts by kind and its presentation toggle (saved, logged once per
// change, the hint once per showing), and the catalogue's rows of a category in catalogue order.
#include "ScreensFixture.h"
#include "animals/AnimalTestSupport.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/GameSaveManager.h"
#include "screens/AnimalLevelBonusPopupPanel.h"
#include "screens/AnimalSpawnedPopupPanel.h"
#include "screens/CreaturePanel.h"
#include "services/SorrelUtils.h"
#include "ui/SceneObjectOnOffSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plyfold;

namespace {

// Tables are written before each test body, so the ids, limits and counts expected below follow
// from the animal_test tables and the crane table in SetUp. Owned animals are records in
// PlyfoldAnimalManager. A test changes what the after-creation page sees by replacing a record
// there and calling Setup again.
class AnimalPages : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        content.WriteTable("PlyfoldAnimalConfig", animal_test::kAnimals);
        content.WriteTable("PlyfoldAnimalVisualConfig", animal_test::kVisuals);
        content.WriteTable("GameFormulaConfig", animal_test::kFormula);
        content.WriteTable("AttributeEffectConfig", animal_test::kEffects);
        // Levels 1 to 6 bring 1, 1, 2, 2, 2 and 3 cranes.
        content.WriteTable("GachaAnimalEffectLevelTableConfig", R"({"data":[
          {"name":"crane_table","id":"crane_table","effects":[1,2,3,4,5,6],"animalCount":[1,1,2,2,2,3]}]})");
        content.WriteTable("UnlockConditionConfig", animal_test::kConditions);
        GameConfigManager::Instance().unlockConditionConfig.Clear();
    }
    // The id must be one of the table's, because the entry found is dereferenced straight away.
    static const PlyfoldAnimalConfig& Animal(const std::string& id) { return *GameConfigManager::Instance().plyfoldAnimalConfig[id]; }
    // Puts a fresh record under the id, taking the place of an earlier one, so a table of cases
    // can call it again for the same animal. The returned pointer is the registered record itself,
    // not a copy.
    static std::shared_ptr<PlyfoldAnimalData> Own(const std::string& id, int count, int level = 1) {
        auto data = std::make_shared<PlyfoldAnimalData>(id);
        data->count.SetValue(count);
        data->level.SetValue(level);
        PlyfoldAnimalManager::animals().Set(id, data);
        return data;
    }
    // A page with `texts` texts and `switches` on/off switches in its slots.
    template <class T>
    T* PageWithSlots(const std::string& name, int texts, int switches) {
        // Slot numbers are the order of insertion: GetText(5) is the sixth text made here. A test
        // must ask for at least as many slots as its page uses, such as 6 texts and 5 switches for
        // the after-creation page.
        T* page = MakePanel<T>(name, popup->genericView()->gameObject());
        for (int i = 0; i < texts; ++i) page->panelTexts.emplace_back(AddText(page->gameObject(), "Text" + std::to_string(i)));
        for (int i = 0; i < switches; ++i)
            page->panelSwitches.emplace_back(MakeObject("Switch" + std::to_string(i), page->gameObject())->template AddComponent<SceneObjectOnOffSwitch>());
        return page;
    }
    // Index 1 is the "on" side throughout these tests and 0 the "off" side.
    static int SwitchOf(ViewPanel& page, int slot) { return page.GetSwitch(slot)->CurrentIndex(); }
};

TEST_F(AnimalPages, TheLevelStripRunsToTheNextLevelThatAddsAnimalsAndTheRowsTellWhatEachLevelBrings) {
    // The range is half open, from start up to but not including end. With level 2 owned, levels 1
    // and 2 both bring one crane and level 3 brings two, so start is 1, end is 3 and animals is 2.
    // At the top there is no next level: end is 0 and the strip stays empty.
    struct Case {
        const char* name;
        int current;
        int start, end, animals;
        std::vector<int> strip;  // the indices of the strip's levels start, start + 1, ...
        std::vector<int> rows;   // the row index of levels 1 to 6
    };
    // Strip indices: 0 is a level still ahead, 1 the current one, 2 one already passed, 3 the last
    // before the increase, 4 the current level when it is also that last one. Row indices: 0 and 1
    // are levels that add nothing, ahead and reached; 2 and 3 are levels that add a crane, ahead
    // and reached; 4 is an adding level while the animal is not owned.
    const std::vector<Case> cases = {
        {"level 2 of 6", 2, 1, 3, 2, {2, 4}, {3, 1, 2, 0, 0, 2}},
        {"not owned", 0, 0, 1, 1, {4}, {4, 0, 4, 0, 0, 4}},
        {"level 3, two levels before the next crane", 3, 3, 6, 3, {1, 0, 3}, {3, 1, 3, 0, 0, 2}},
        {"at the top", 6, 6, 0, 1, {}, {3, 1, 3, 1, 1, 3}},
    };
    auto* page = PageWithSlots<AnimalLevelBonusPopupPanel>("AnimalLevelBonusPopupPanel", 2, 1);
    const std::vector<int> counts{1, 1, 2, 2, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null record stands for "not owned" and must read as level 0. The config is passed
        // beside it because the level table still has to be shown then.
        page->SetupData(c.current > 0 ? Own("crane_gold", 1, c.current) : nullptr, Animal("crane_gold"));
        EXPECT_EQ(page->currentLevel(), c.current);
        const AnimalLevelBonusPopupPanel::NextIncrease next = page->FindNextIncreaseAnimalLevel(c.current);
        EXPECT_EQ(next.start, c.start);
        EXPECT_EQ(next.end, c.end);
        EXPECT_EQ(next.animals, c.animals);
        EXPECT_EQ(page->GetText(0)->text(), std::to_string(c.end)) << "the next level that adds animals (0 at the top)";
        EXPECT_EQ(page->GetText(1)->text(), std::to_string(c.animals));
        EXPECT_EQ(SwitchOf(*page, 0), c.current > 0 ? 1 : 0);
        std::vector<int> strip;
        // For level 3 this visits 3, 4 and 5 and gives 1, 0, 3. At the top it would run from 6 to
        // 0, so nothing is visited.
        for (int level = next.start; level < next.end; ++level)
            strip.push_back(AnimalLevelBonusPopupPanel::StripIndex(level, c.current, next.end));
        EXPECT_EQ(strip, c.strip);
        std::vector<int> rows;
        for (int level = 1; level <= 6; ++level) {
            // Level 1 is compared with zero, so its first crane counts as an addition. Level 3
            // gives 2 - 1 = 1, level 4 gives 2 - 2 = 0.
            const int added = counts[level - 1] - (level > 1 ? counts[level - 2] : 0);
            rows.push_back(AnimalLevelBonusPopupPanel::RowIndex(level, c.current, added > 0));
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(AnimalPages, TheAfterCreationPageOffersOneMoreOnlyBelowTheMaximumOfNormalAndSpecialKinds) {
    // The three flags are separate switches, not one state: an Event animal shows the no-limit
    // switch alone, with neither the offer nor the maximum.
    struct Case {
        const char* name;
        std::string id;
        int owned;
        std::string quantity;
        bool noLimit, offered, atMax;
    };
    const std::vector<Case> cases = {
        {"a first Normal animal", "paper_cat", 1, "1/20", false, true, false},
        {"a Normal animal at its maximum", "paper_cat", 20, "20/20", false, false, true},
        {"a Special animal, one at most", "koi_special", 1, "1/1", false, false, true},
        {"an Event animal has no limit", "lantern_event", 3, "3/2147483647", true, false, false},
    };
    // One page serves all the cases, so Setup also has to undo the previous animal's switches:
    // going from 1 to 20 paper cats must turn slot 2 off and slot 3 on.
    auto* page = PageWithSlots<AnimalSpawnedPopupPanel>("AnimalSpawnedPopupPanel", 6, 5);
    page->Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record has to be in place before Setup, which receives only the config and so takes
        // the owned count from the manager.
        Own(c.id, c.owned);
        page->Setup(Animal(c.id), "creation_complete");
        EXPECT_EQ(page->GetText(2)->text(), "creation_complete");
        EXPECT_EQ(page->GetText(5)->text(), c.quantity);
        EXPECT_EQ(SwitchOf(*page, 4), c.noLimit ? 1 : 0);
        EXPECT_EQ(SwitchOf(*page, 2), c.offered ? 1 : 0);
        EXPECT_EQ(SwitchOf(*page, 3), c.atMax ? 1 : 0);
    }
}

TEST_F(AnimalPages, ThePresentationToggleIsSavedAndLoggedPerChangeAndItsHintShownOncePerShowing) {
    AnalyticsRecorder analytics;
    // Bound by reference, so the later checks on it read what the toggle has just written to the
    // save data.
    auto& saved = GameSaveManager::Instance().gameSave->commonSettingData.playAddAnimalAnimation;
    // Set explicitly so that the first click is known to turn the presentation off.
    saved = true;
    auto* page = PageWithSlots<AnimalSpawnedPopupPanel>("AnimalSpawnedPopupPanel", 6, 5);
    page->Initialize();
    Own("paper_cat", 1);
    page->Setup(Animal("paper_cat"), "creation_complete");
    EXPECT_EQ(SwitchOf(*page, 0), 1) << "the toggle starts on the saved setting";
    EXPECT_EQ(analytics.Count("animalspawnedpopuppanel_button_click"), 0u) << "opening the page changes nothing";

    // Raising the page's event by hand stands in for a tap on the button.
    page->onClickButton.Raise(AnimalSpawnedPopupPanel::kToggleButton);  // off
    EXPECT_FALSE(saved);
    EXPECT_EQ(popup->CurrentPage(), PopupView::MSG_POPUP) << "turning the presentation off says what that does";
    while (!popup->history().empty()) popup->GoBack();
    // The history was emptied just before this, so a message found there later could only come
    // from a later click.
    page->onClickButton.Raise(AnimalSpawnedPopupPanel::kToggleButton);  // on
    EXPECT_TRUE(saved);
    page->onClickButton.Raise(AnimalSpawnedPopupPanel::kToggleButton);  // off again
    EXPECT_FALSE(saved);
    // This was the second switch-off since Setup, and the first one had already used up the hint.
    EXPECT_TRUE(popup->history().empty()) << "the hint is not shown twice in one showing";
    EXPECT_EQ(analytics.Count("animalspawnedpopuppanel_button_click"), 3u) << "one event per change";

    // Setup begins a new showing: it re-reads the setting, now off, and allows the hint again, but
    // must not log an event for placing the switch.
    page->Setup(Animal("paper_cat"), "creation_complete");
    EXPECT_EQ(SwitchOf(*page, 0), 0) << "the next animal's page shows the saved setting";
    EXPECT_EQ(analytics.Count("animalspawnedpopuppanel_button_click"), 3u);
    // Two clicks are needed because the setting is off here: the first turns it on, which explains
    // nothing, and the second turns it off and brings the hint.
    page->onClickButton.Raise(AnimalSpawnedPopupPanel::kToggleButton);
    page->onClickButton.Raise(AnimalSpawnedPopupPanel::kToggleButton);
    EXPECT_FALSE(popup->history().empty()) << "a new showing may explain again";
}

TEST_F(AnimalPages, EachTabListsItsCategoryInCatalogueOrderAndReselectingItChangesNothing) {
    auto* catalogue = MakePanel<CreaturePanel>("CreaturePanel", popup->genericView()->gameObject());
    catalogue->Initialize();
    struct Case {
        PlyfoldAnimalType type;
        std::vector<std::string> ids;
    };
    // The order inside each list matters, as whole vectors are compared. A locked animal such as
    // owl_locked is still listed.
    const std::vector<Case> cases = {
        {PlyfoldAnimalType::Normal, {"paper_cat", "paper_dog", "owl_locked"}},
        {PlyfoldAnimalType::Special, {"koi_special"}},
        {PlyfoldAnimalType::Event, {"lantern_event", "fox_merge"}},
        {PlyfoldAnimalType::Gacha, {"crane_gold"}},
    };
    for (const Case& c : cases) {
        catalogue->ChangeType(c.type);
        std::vector<std::string> ids;
        for (const PlyfoldAnimalConfig* config : catalogue->shownConfigs()) ids.push_back(config->id);
        EXPECT_EQ(ids, c.ids);
    }
    // Gacha was the last case of the loop, so choosing it again is a reselection. The list is kept
    // by value, so it is not compared with itself.
    const auto before = catalogue->shownConfigs();
    catalogue->ChangeType(PlyfoldAnimalType::Gacha);
    EXPECT_EQ(catalogue->shownConfigs(), before);

    // The rows' buttons report the row's animal.
    std::vector<std::string> created, detailed;
    // Both handlers write into local vectors by reference, which is why the subscriptions are
    // disposed before the test ends.
    auto a = catalogue->CellCreateButtonAsObservable().Subscribe([&](const PlyfoldAnimalConfig* config) { created.push_back(config->id); });
    auto b = catalogue->CellDetailButtonAsObservable().Subscribe([&](const PlyfoldAnimalConfig* config) { detailed.push_back(config->id); });
    catalogue->ChangeType(PlyfoldAnimalType::Normal);
    // Row numbers count from zero within the shown category: in Normal, row 1 is paper_dog and row
    // 2 is owl_locked. Row 3 is one past the end and must report nothing.
    catalogue->OnCellButtonClicked(1, CreaturePanel::kCreateButton);
    catalogue->OnCellButtonClicked(2, CreaturePanel::kDetailButton);
    catalogue->OnCellButtonClicked(3, CreaturePanel::kCreateButton);  // no such row
    EXPECT_EQ(created, (std::vector<std::string>{"paper_dog"}));
    EXPECT_EQ(detailed, (std::vector<std::string>{"owl_locked"}));
    a.Dispose();
    b.Dispose();
}

}  // namespace
