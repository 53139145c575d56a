// The selection sheet of decoration mode, placed from its shipped page template: the category tabs
// ("all" and the decoration kinds, matched exactly), the rows each owned copy gets, and the toggle
// that leaves out copies standing in the world.
#include "DecoModeFixture.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "modes/DecoType.h"
#include "modes/SelectDecoPanel.h"
#include "support/BuildPaths.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableViewController.h"

#include <filesystem>

using namespace deco_test;
using plyfold::ActiveDecoData;
using plyfold::DecoManager;
using plyfold::SelectDecoPanel;

namespace {

// The fixture's kinds plus one whose kind is spelled unlike every category.
constexpr const char* kSheetDecos = R"({"data":[
  {"name":"tulip","id":"tulip","type":"flower","maxCount":3,"assetId":"tulip","templatePath":"Deco/tulip","iconRenderId":"deco_default","groundType":"Default"},
  {"name":"fence","id":"fence","type":"fence","maxCount":0,"assetId":"fence","templatePath":"Deco/fence","iconRenderId":"deco_default","groundType":"Default"},
  {"name":"buoy","id":"buoy","type":"gadgets","maxCount":5,"assetId":"buoy","templatePath":"Deco/buoy","iconRenderId":"deco_default","groundType":"Sea"},
  {"name":"rose","id":"rose","type":"Flower","maxCount":2,"assetId":"rose","templatePath":"Deco/rose","iconRenderId":"deco_default","groundType":"Default"}]})";

class SelectDecoPanelTest : public DecoModeTest {
protected:
    void SetUp() override {
        DecoModeTest::SetUp();
        content.WriteTable("DecoConfig", kSheetDecos);
        plyfold::GameConfigManager::ResetInstanceForTests();
        namespace fs = std::filesystem;
        fs::create_directories(content.path() / "UI" / "Decoration");
        fs::copy_file(fs::path(testing_support::BuildPaths::ContentDir()) / "UI" / "Decoration" / "SelectDecoPanel.template",
                      content.path() / "UI" / "Decoration" / "SelectDecoPanel.template");
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto page = engine::Resources::Load<engine::ObjectTemplate>("UI/Decoration/SelectDecoPanel");
        ASSERT_TRUE(page) << "the page template reads";
        engine::GameObject* copy = engine::Instantiate(*page, &canvas->transform());
        ASSERT_TRUE(copy);
        sheet = copy->GetComponent<SelectDecoPanel>();
        ASSERT_TRUE(sheet);
        sheet->playPanelTweening = false;
        StartController();
        sheet->Initialize();
    }

    static DecoManager& decos() { return *DecoManager::Instance(); }
    // Places copy `index` of the decoration (a placement record of its own render id) or puts it away.
    static std::shared_ptr<ActiveDecoData> Place(const std::string& id, bool active, std::string renderId = {}) {
        auto record = std::make_shared<ActiveDecoData>();
        record->id = id;
        record->renderId = renderId.empty() ? decos().GetNewDecoRenderId(id) : renderId;
        decos().SetDecoActiveState(record, active);
        return record;
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> rows;
        for (const auto& record : sheet->displayDecoList) rows.push_back(record->id + (record->renderId.empty() ? "" : "*"));
        return rows;
    }
    int TableRows() const {
        plyfold::UIElementTableViewController* table = sheet->GetCurrentDecoTableViewController();
        return table ? table->GetNumberOfCellsForTableView(nullptr) : -1;
    }

    SelectDecoPanel* sheet = nullptr;
};

TEST_F(SelectDecoPanelTest, TheTemplateWiresEveryPartOfTheSheet) {
    EXPECT_TRUE(sheet->tabs);
    EXPECT_TRUE(sheet->decoTypeTabs);
    EXPECT_TRUE(sheet->decoGridTableViewController);
    EXPECT_TRUE(sheet->decoHorizontalTableViewContainer);
    EXPECT_TRUE(sheet->paintableFilterTabs);
    EXPECT_TRUE(sheet->paintableCellContainer);
    EXPECT_TRUE(sheet->paintableScrollRect) << "found in the animal list";
    EXPECT_TRUE(sheet->paintableGridLayoutGroup);
    EXPECT_TRUE(sheet->GetText(0));
    for (int i : {0, 2, 3}) EXPECT_TRUE(sheet->GetSwitch(i)) << "switch " << i;
    EXPECT_EQ(sheet->panelButtons.size(), 6u);
    EXPECT_TRUE(sheet->closeButton);
}

TEST_F(SelectDecoPanelTest, CategoryTabsAreAllThenTheDecorationKindsInOrder) {
    std::vector<std::string> expected{"all"};
    for (const auto& name : engine::Enum::Names<plyfold::DecoType>()) expected.emplace_back(name);
    EXPECT_EQ(sheet->decoTabs, expected);
    ASSERT_EQ(sheet->decoTabs.size(), 8u);
    auto* categories = dynamic_cast<plyfold::UIElementCellContainer*>(sheet->decoTypeTabs.get());
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->numberOfCell, 8);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(categories->GetCell(i)) << "cell " << i;

    // Choosing a tab cell changes the category the list shows.
    categories->Select(1);
    EXPECT_EQ(sheet->currentDecoTab, "flower");
    categories->Select(7);
    EXPECT_EQ(sheet->currentDecoTab, "gadgets");
}

TEST_F(SelectDecoPanelTest, EveryOwnedCopyGetsARowUnderItsOwnKindAndUnderAll) {
    for (int i = 0; i < 3; ++i) decos().AddNewDecoToInventory("tulip");
    decos().AddNewDecoToInventory("buoy");
    decos().AddNewDecoToInventory("rose");
    // One tulip placed and put away again: its record stays, the other two were never placed.
    Place("tulip", true, "tulip_4b1c2a7e-0000-4000-8000-000000000001");
    Place("tulip", false, "tulip_4b1c2a7e-0000-4000-8000-000000000001");
    sheet->ChangeTab(1);

    struct Case {
        const char* tab;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"all", {"tulip*", "tulip", "tulip", "buoy", "rose"}},
        {"flower", {"tulip*", "tulip", "tulip"}},
        // The rose's kind "Flower" is no category: it is listed under "all" only, never under "flower".
        {"gadgets", {"buoy"}},
        {"fence", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        sheet->ChangeDecoTab(c.tab);
        EXPECT_EQ(Listed(), c.rows);
        EXPECT_EQ(TableRows(), static_cast<int>(c.rows.size()));
    }
}

TEST_F(SelectDecoPanelTest, TheHidePlacedToggleLeavesOutCopiesStandingInTheWorldAtOnce) {
    decos().AddNewDecoToInventory("tulip");
    decos().AddNewDecoToInventory("tulip");
    sheet->ChangeTab(1);
    sheet->ChangeDecoTab("all");
    const auto placed = Place("tulip", true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"tulip*", "tulip"})) << "the list follows the owned copies";

    // The toggle's second cell drives switch 2 to "hide".
    ASSERT_TRUE(sheet->GetSwitch(2));
    sheet->GetSwitch(2)->Switch(1);
    EXPECT_TRUE(sheet->filterActivedDeco);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"tulip"}));

    // Putting the copy away brings its row back while the toggle is on.
    decos().SetDecoActiveState(placed, false);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"tulip*", "tulip"}));
    sheet->GetSwitch(2)->Switch(0);
    EXPECT_FALSE(sheet->filterActivedDeco);
}

}  // namespace
