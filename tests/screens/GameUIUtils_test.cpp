// What the feature pages show of habitats, quests and rewards: the next upgrade's gain on the
// habitat's final income, the evolution steps and texts, a habitat quest naming its habitat, the
// standard reward cell, and advert-button refreshes that stop when their page hides.
#include "world/HabitatTestSupport.h"

#include "app/GameTypeRegistry.h"
#include "data/localization/LocalizationAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizationSettings.h"
#include "economy/config/QuestConfig.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/NumberUtil.h"
#include "screens/GameUIUtils.h"
#include "screens/PlyfoldUIUtils.h"
#include "services/RewardedAdManager.h"
#include "support/FakeAdvertNetwork.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/PlyfoldHabitatManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using engine::BigInteger;
using plyfold::GameUIUtils;

namespace {

// Meadow grows its income by half per level and doubles it with its first evolution; its
// evolution table has three levels.
constexpr const char* kGrowingHabitat = R"({"name":"habitat_meadow","id":"habitat_meadow","available":true,"index":1,
  "interval":2.5,"incomeType":"COIN","baseIncome":"100","incomeExponent":1.5,"unlockCost":"0","incomeUpgradeType":"COIN",
  "baseIncomeUpgradeCost":"100","incomeUpgradeExponent":1.5,"multiplierConfigId":"multiplier_meadow",
  "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"10","multiplierUpgradeExponent":2.0,
  "unlockRewardId":"","visualId":"habitat_visual_meadow"})";

// Fixture whose helpers feed the three things the utilities read: config tables, text files in the
// content folder and UI objects built by hand. The habitat tables are in place before each test
// body; texts and the reward list are made by the tests that need them.
class PanelUtilities : public habitat_test::HabitatTest {
protected:
    void SetUp() override {
        HabitatTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        Table("HabitatConfig", kGrowingHabitat);
        // Evolution levels index the multiplier array from 0, so three entries allow levels 0 to
        // 2. Each increment is the step between two neighbours: 1.0 + 1.0 gives 2.0, and 2.0 + 0.5
        // gives 2.5. The expected effect values further down rest on these numbers.
        Table("HabitatMultiplierConfig",
              R"({"name":"multiplier_meadow","id":"multiplier_meadow","increment":[1.0,0.5],"multiplier":[1.0,2.0,2.5]})");
    }

    // English texts in the test's content folder.
    void Texts(const std::vector<std::pair<std::string, std::string>>& texts) {
        // Creates the parent folders first, because an ofstream does not create missing
        // directories and would write nothing. Binary mode keeps the bytes as serialized on every
        // platform.
        auto write = [this](const std::string& relative, const std::string& text) {
            auto file = content.path() / relative;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << text;
        };
        plyfold::LocalizationSettings settings;
        plyfold::LanguageSettings english;
        english.languageCode = "en";
        english.fontStyleFontLookup.Set(engine::FontStyle::Normal, "en-Regular");
        settings.languages = {english};
        settings.defaultLanguage = "en";
        write("Localization/LocalizationSettings.json", engine::json::Serialize(settings));
        plyfold::LocalizationAsset asset;
        // Both lists have to exist before the loop appends through them. Creating them up front
        // also means that an empty set of texts is written as two empty lists.
        asset.keys.emplace();
        asset.values.emplace();
        // Keys and values are parallel lists: the text at one position belongs to the key at the
        // same position, so both must grow together.
        for (const auto& [key, value] : texts) {
            asset.keys->push_back(key);
            asset.values->push_back(value);
        }
        write("Localization/en/texts.json", engine::json::Serialize(asset));
        // Comes after both files are written, so that a manager created from here on finds the new
        // texts. A test therefore calls Texts before it asks for a description.
        plyfold::LocalizationManager::ResetInstanceForTests();
    }

    // A container of reward cells (an icon and an amount each), under a canvas-less root.
    plyfold::UIElementCellContainer* RewardList() {
        // Builds by hand what a page would normally bring along: a container, and one template
        // cell with its icon in image slot 0 and its amount in text slot 0. The tests read the
        // amounts back through GetText(0), so the order in which the parts are added matters.
        auto* list = engine::GameObject::Create("Rewards");
        auto* rect = list->AddComponent<engine::RectTransform>();
        auto* container = list->AddComponent<plyfold::UIElementCellContainer>();
        container->containerTransform = rect;
        auto* cellObject = engine::GameObject::Create("RewardCell");
        cellObject->AddComponent<engine::RectTransform>();
        auto* cell = cellObject->AddComponent<plyfold::UIElementCell>();
        auto* icon = engine::GameObject::Create("Icon");
        icon->transform().SetParent(&cellObject->transform(), false);
        icon->AddComponent<engine::RectTransform>();
        cell->iconImages.emplace_back(icon->AddComponent<engine::Image>());
        auto* amount = engine::GameObject::Create("Amount");
        amount->transform().SetParent(&cellObject->transform(), false);
        amount->AddComponent<engine::RectTransform>();
        cell->valueTexts.emplace_back(amount->AddComponent<engine::Text>());
        // The template is a pattern and not a reward, so it is switched off and does not count as
        // a visible cell.
        cellObject->SetActive(false);
        container->cellTemplate = cell;
        Frame();
        return container;
    }

    static plyfold::VirtualItem Reward(const std::string& key, long long quantity) {
        return plyfold::VirtualItem(plyfold::VirtualItemType::Currency, key, BigInteger(quantity));
    }
};

// The record must be owned before the manager is initialized, since the generator looked up next
// comes from that record. The check on 300 pins the starting income, so that a wrong gain below
// points at the gain's calculation and not at the set-up.
TEST_F(PanelUtilities, TheUpgradeGainIsMeasuredOnTheFinalIncomeEveryEffectIncluded) {
    auto record = Own("habitat_meadow", 1, 1);  // level 1 pays 150, evolved once: twice that
    plyfold::PlyfoldHabitatManager::Instance()->Initialize();
    auto generator = plyfold::PlyfoldHabitatManager::Instance()->GetHabitatCurrencyGenerator("habitat_meadow");
    ASSERT_NE(generator, nullptr);
    ASSERT_EQ(generator->finalIncome().ToString(), "300");

    EXPECT_EQ(GameUIUtils::Habitat::CalculateUpgradeEffectValue(*record, 1), BigInteger(150))
        << "a level more is half as much again of what the habitat pays, its evolution included";
    // Levels compound instead of adding 150 each. Level 3 pays 100 × 1.5 × 1.5 × 1.5 = 337.5,
    // doubled by the evolution to 675, and 675 − 300 = 375. Cutting 337.5 down to 337 before
    // doubling would give 374, so the fraction has to survive until then.
    EXPECT_EQ(GameUIUtils::Habitat::CalculateUpgradeEffectValue(*record, 2), BigInteger(375));
    EXPECT_EQ(GameUIUtils::Habitat::CalculateUpgradeEffectValue(*record, 0), BigInteger(0));
    // A habitat the player does not own has no generator and shows no gain.
    EXPECT_EQ(GameUIUtils::Habitat::CalculateUpgradeEffectValue(*Record("habitat_pond"), 1), BigInteger(0));
}

// Uses bare records and the config tables, without initializing the habitat manager: these helpers
// need the evolution level in the record and no running generator.
TEST_F(PanelUtilities, EvolutionStepsAndTextsFollowTheEvolutionLevel) {
    struct Case {
        int level;
        bool canEvolve;
        const char* evolveDesc;
        const char* completeDesc;
    };
    // The offer text belongs to the step ahead and the completion text to the step behind. The
    // step from level 0 has texts of its own, so they appear at level 0 for the offer and at level
    // 1 for the completion. The other combinations get the general text, including level 2, where
    // nothing is left to evolve.
    for (const Case& c : {Case{0, true, "habitat_evolution_level_0_desc", "habitat_evolution_desc"},
                          Case{1, true, "habitat_evolution_desc", "habitat_evolution_level_0_complete_desc"},
                          Case{2, false, "habitat_evolution_desc", "habitat_evolution_desc"}}) {
        auto record = Record("habitat_meadow", 1, c.level);
        EXPECT_EQ(GameUIUtils::Habitat::CanEvolve(*record, 1), c.canEvolve) << c.level;
        EXPECT_EQ(GameUIUtils::Habitat::GetHabitatEvolveDesc(*record), c.evolveDesc) << c.level;
        EXPECT_EQ(GameUIUtils::Habitat::GetHabitatEvolveCompleteDesc(*record), c.completeDesc) << c.level;
    }
    // The next step (the list page) and the step just made (the detail page after an evolution).
    EXPECT_FLOAT_EQ(GameUIUtils::Habitat::CalculateEvolutionEffectValue(*Record("habitat_meadow", 1, 0), 1), 1.0f);
    // The second argument is an offset from the current level, and the increment read is the one
    // at level + offset − 1. Here 1 + 1 − 1 = 1, which is the 0.5 entry.
    EXPECT_FLOAT_EQ(GameUIUtils::Habitat::CalculateEvolutionEffectValue(*Record("habitat_meadow", 1, 1), 1), 0.5f);
    // Offset 0 looks back at the step that led to the present level: 2 + 0 − 1 = 1, again the 0.5
    // entry. This works at the last level too, where there is no next step to describe.
    EXPECT_FLOAT_EQ(GameUIUtils::Habitat::CalculateEvolutionEffectValue(*Record("habitat_meadow", 1, 2), 0), 0.5f);
    // Two steps from level 0 land exactly on level 2, the last entry of the multiplier table;
    // three steps would land past its end.
    EXPECT_TRUE(GameUIUtils::Habitat::CanEvolve(*Record("habitat_meadow", 1, 0), 2));
    EXPECT_FALSE(GameUIUtils::Habitat::CanEvolve(*Record("habitat_meadow", 1, 0), 3));
}

TEST_F(PanelUtilities, AHabitatQuestNamesItsHabitatAndTargetOthersShowTheirName) {
    // A quest's text is found under its id plus "_name". The habitat's name is found under its
    // visualId plus "_name", not under its id, which is why the third key carries "visual".
    Texts({{"quest_meadow_name", "Raise {0} to level {1}"},
           {"quest_plain_name", "Make friends"},
           {"habitat_visual_meadow_name", "Meadow"}});
    Table("UnlockConditionConfig",
          R"({"name":"to_level_12","id":"to_level_12","type":"HabitatLevel","targetId":"habitat_meadow","target":"12"},
             {"name":"any_level","id":"any_level","type":"HabitatLevel","targetId":"","target":"12"},
             {"name":"unknown_habitat","id":"unknown_habitat","type":"HabitatUpgradeCount","targetId":"habitat_nowhere","target":"3"},
             {"name":"animals","id":"animals","type":"NormalPlyfoldCount","targetId":"habitat_meadow","target":"3"})");
    struct Case {
        const char* id;
        const char* condition;
        const char* shown;
    };
    // The placeholders are filled when the condition is about a habitat and that habitat can be
    // found. An empty target, an id missing from the habitat table and a condition of another kind
    // each leave the text as written, with {0} and {1} still visible. The last case has no
    // condition at all.
    for (const Case& c : {Case{"quest_meadow", "to_level_12", "Raise Meadow to level 12"},
                          Case{"quest_meadow", "any_level", "Raise {0} to level {1}"},
                          Case{"quest_meadow", "unknown_habitat", "Raise {0} to level {1}"},
                          Case{"quest_meadow", "animals", "Raise {0} to level {1}"},
                          Case{"quest_plain", "", "Make friends"}}) {
        plyfold::QuestConfig quest;
        quest.id = c.id;
        quest.unlockId = c.condition;
        EXPECT_EQ(GameUIUtils::Quest::GetQuestDesc(quest), c.shown) << c.condition;
    }
}

TEST_F(PanelUtilities, RewardCellsShowTheAmountsInTheStandardLook) {
    plyfold::UIElementCellContainer* list = RewardList();
    // The three rewards cover the three forms of an amount: a single item shows no number, 1500
    // gems are written out in full, and 1500 coins are shortened to "1.5a".
    GameUIUtils::UIElement::SetItems(*list, {Reward("COIN", 1), Reward("GEM", 1500), Reward("COIN", 1500)});
    ASSERT_EQ(list->numberOfCell, 3);
    std::vector<std::string> shown;
    list->ForeachCell([&](int, plyfold::UIElementCell* cell) { shown.push_back(cell->GetText(0)->text()); });
    EXPECT_EQ(shown, (std::vector<std::string>{"", "1500", plyfold::NumberUtil::ToFriendlyString(BigInteger(1500))}));
    EXPECT_EQ(shown[2], "1.5a");
    EXPECT_FALSE(list->GetCell<plyfold::UIElementCell>(0)->GetText(0)->enabled()) << "no amount, no empty text box";

    // The last argument forces the amount to be shown, so a quantity of 1, left blank above, now
    // appears.
    GameUIUtils::UIElement::SetRewardItemCell(Reward("COIN", 1), list->GetCell<plyfold::UIElementCell>(0), true);
    EXPECT_EQ(list->GetCell<plyfold::UIElementCell>(0)->GetText(0)->text(), "1");

    // The generic forms hand each item (and its number) to the page's own set-up.
    std::vector<std::string> seen;
    // The set-up receives one tuple per item: the pair's two values first, then the cell that was
    // prepared for it. The cell is therefore at position 2 for a pair.
    GameUIUtils::UIElement::SetItems(*list, std::vector<std::pair<std::string, int>>{{"a", 2}, {"b", 5}},
                                     [&](const auto& entry) {
                                         seen.push_back(std::get<0>(entry) + std::to_string(std::get<1>(entry)));
                                         std::get<2>(entry)->SetText(std::get<0>(entry), 0);
                                     });
    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "b5"}));
    EXPECT_EQ(list->GetCell<plyfold::UIElementCell>(1)->GetText(0)->text(), "b");
    // The list shrank from three items to two, so the cell left over from the first call must no
    // longer be reachable.
    EXPECT_EQ(list->GetCell(2), nullptr);

    GameUIUtils::UIElement::SetItems(*list, std::vector<plyfold::VirtualItem>{});
    EXPECT_EQ(list->numberOfCell, 0);
    EXPECT_EQ(list->GetCell(0), nullptr);
}

TEST_F(PanelUtilities, AnIncomeRateShowsItsIntervalInPlainNumberForm) {
    // The income goes through the shortened number form, while the interval is printed without
    // trailing zeros: 2.5 stays "2.5" and 5.0 becomes "5".
    EXPECT_EQ(plyfold::PlyfoldUIUtils::HabitatEffectValue(BigInteger(1500), 2.5), "1.5a / 2.5 Sec");
    EXPECT_EQ(plyfold::PlyfoldUIUtils::HabitatEffectValue(BigInteger(40), 5.0), "40 / 5 Sec");
    EXPECT_EQ(plyfold::PlyfoldUIUtils::HabitatEffectValue(BigInteger(40), 0.2), "40 / 0.2 Sec");

    auto* root = engine::GameObject::Create("Popups");
    auto* page = engine::GameObject::Create("ShopPanel");
    page->transform().SetParent(&root->transform(), false);
    auto* button = engine::GameObject::Create("Buy");
    button->transform().SetParent(&page->transform(), false);
    // The path runs from the topmost parent down to the object itself, joined by slashes. A root
    // has no parent, so its path is just its name.
    EXPECT_EQ(plyfold::PlyfoldUIUtils::GetSceneObjectPath(button->transform()), "Popups/ShopPanel/Buy");
    EXPECT_EQ(plyfold::PlyfoldUIUtils::GetSceneObjectPath(root->transform()), "Popups");
}

TEST_F(PanelUtilities, AnAdvertButtonRefreshesForItsPlacementOnlyAndOnlyWhileItsPageShows) {
    testing_support::FakeAdvertNetwork network;
    network.Manager();
    auto* object = engine::GameObject::Create("GachaOfferPanel");
    object->AddComponent<engine::RectTransform>();
    auto* page = object->AddComponent<plyfold::ViewPanel>();
    // Without the panel's animation the page is shown or hidden directly, so the test need not
    // wait for a transition.
    page->playPanelTweening = false;
    page->Show(true, false);
    Frame();
    int refreshes = 0;
    GameUIUtils::UIElement::SetupRewardedAdButtonSubscription(*page, "freeGacha", [&] { ++refreshes; });

    network.Loaded("offline");
    EXPECT_EQ(refreshes, 0) << "another placement's advert";
    network.Loaded("freeGacha");
    network.Opened("freeGacha");
    EXPECT_EQ(refreshes, 2) << "loaded, then opened";

    // No frame is run between hiding the page and the next advert event, so the refreshes have to
    // stop as part of the hiding itself.
    page->Show(false, false);
    network.Loaded("freeGacha");
    EXPECT_EQ(refreshes, 2) << "a hidden page's button is not refreshed";
}

}  // namespace
