// The page generator: a page described by name becomes the engine's template form with every
// reference an index, slots in their owners' lists, templates switched off; faults in a
// description name the page and what is wrong; and the committed pages are what it makes.
#include "pagegen/PageBuilder.h"
#include "pagegen/PageCatalogue.h"
#include "support/BuildPaths.h"

#include "app/GameTypeRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneData.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/TableViewBase.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using plyfold::pagegen::PageBuilder;
using plyfold::pagegen::PageCatalogue;
using plyfold::pagegen::PageNode;
using plyfold::pagegen::PageValue;

namespace {

const PageValue kInk = PageValue::Colour(0.2f, 0.2f, 0.2f);

// The text of one field of a written object's component; "<none>" when it has no such field.
std::string Field(const engine::SceneData& data, size_t object, size_t component, const char* field) {
    // The at() calls throw on a wrong index, so a tree that came out too short fails the test
    // instead of reading past the end. The text is the JSON form: a string keeps its quotes, a
    // number or flag stands bare.
    const auto* value = data.objects.at(object).components.at(component).fields.Find(field);
    return value ? value->ToText() : "<none>";
}

// Builds a page whose links are given by name, writes it, parses the result and compares
// positions. Objects are numbered depth first, parent before child, and a reference is an object
// index plus a component index.
TEST(PageBuilderTest, NamesBecomeIndicesAndSlotsJoinThePageOrCellAbove) {
    PageBuilder page("ShopPanel", "plyfold.ViewPanel");
    PageNode& frame = page.root().Panel("Frame", kInk).At(0, 0, 800, 900).Column(10, 20);
    frame.Text("Title", "shop_title", 48, kInk).Size(700, 80).TextSlot(1);
    // Button adds a child of its own, BuyLabel, which takes index 4 and pushes Items to 5.
    frame.Button("Buy", kInk, "btn_buy").Size(300, 100).ButtonSlot(0);
    // The list names its cell before that cell exists, so the name can be resolved only after the
    // cell has been described.
    PageNode& items = frame.CellList("Items", "ItemCell").Size(700, 200).Row(8);
    // This slot belongs to the cell above the icon, not to the page: it comes back in ItemCell's
    // iconImages.
    items.Cell("ItemCell", "plyfold.UIElementCell").Size(100, 100).Image("ItemIcon", "ui/common/COIN").At(0, 0, 80, 80).IconSlot(0);
    page.Set("closeButton", PageValue::Ref("Buy", "engine.Button")).Set("shouldDimBG", true);

    const engine::SceneData data = engine::SceneData::Parse(page.Write());
    // Seven objects are described and the button's label makes eight. Fatal, because the checks
    // below index up to object 7.
    ASSERT_EQ(data.objects.size(), 8u);
    const std::vector<std::pair<std::string, int>> tree{{"ShopPanel", -1}, {"Frame", 0}, {"Title", 1}, {"Buy", 1},
                                                         {"BuyLabel", 3},   {"Items", 1},  {"ItemCell", 5}, {"ItemIcon", 6}};
    for (size_t i = 0; i < tree.size(); ++i) {
        EXPECT_EQ(data.objects[i].name, tree[i].first);
        EXPECT_EQ(data.objects[i].parent, tree[i].second) << tree[i].first;
        EXPECT_EQ(data.objects[i].components.front().type, "engine.RectTransform") << tree[i].first;
    }
    // The page: its canvas, hidden until shown, and its slots by index, a gap left empty.
    const auto& root = data.objects[0].components;
    ASSERT_EQ(root.size(), 5u);
    EXPECT_EQ(root[4].type, "plyfold.ViewPanel");
    EXPECT_EQ(Field(data, 0, 3, "alpha"), "0");
    // Title asked for slot 1 and nothing took slot 0, so a null holds the place and slot numbers
    // stay valid as list indices.
    EXPECT_EQ(Field(data, 0, 4, "panelTexts"), R"([null,{"object":2,"component":1}])");
    EXPECT_EQ(Field(data, 0, 4, "panelButtons"), R"([{"object":3,"component":2}])");
    EXPECT_EQ(Field(data, 0, 4, "closeButton"), R"({"object":3,"component":2})");
    EXPECT_EQ(Field(data, 0, 4, "shouldDimBG"), "true");
    // The list makes its cells from the template, which waits switched off and fills its own slots.
    EXPECT_EQ(Field(data, 5, 1, "containerTransform"), R"({"object":5,"component":0})");
    EXPECT_EQ(Field(data, 5, 1, "cellTemplate"), R"({"object":6,"component":1})");
    // Only the template's root is off. The icon below it keeps its own flag on, so a copy shows
    // whole once its root is switched on.
    EXPECT_FALSE(data.objects[6].active);
    EXPECT_TRUE(data.objects[7].active);
    EXPECT_EQ(Field(data, 6, 1, "iconImages"), R"([{"object":7,"component":1}])");
    EXPECT_EQ(Field(data, 7, 1, "sprite"), R"("ui/common/COIN")");
    EXPECT_EQ(Field(data, 2, 1, "key"), R"("shop_title")");
    EXPECT_EQ(Field(data, 1, 2, "childAlignment"), R"("UpperCenter")");
}

// Describing and writing share one try block, so a fault may be thrown at either stage. The whole
// message is compared, and an exception that is not a runtime_error leaves the loop and fails the
// test.
TEST(PageBuilderTest, FaultsNameThePageAndWhatIsWrong) {
    struct Case {
        const char* fault;
        std::function<void(PageBuilder&)> describe;
        const char* message;
    };
    const std::vector<Case> cases{
        {"unknown object", [](PageBuilder& p) { p.Set("closeButton", PageValue::Ref("Nowhere", "engine.Button")); },
         "page Broken: no object named Nowhere"},
        {"missing component", [](PageBuilder& p) {
             p.root().Panel("Frame", kInk);
             p.Set("closeButton", PageValue::Ref("Frame", "engine.Button"));
         },
         "page Broken: Frame has no engine.Button"},
        {"two of a name", [](PageBuilder& p) {
             p.root().Panel("Frame", kInk);
             p.root().Panel("Frame", kInk);
         },
         "page Broken: two objects named Frame"},
        {"slot without its widget", [](PageBuilder& p) { p.root().Child("Empty").TextSlot(0); },
         "page Broken: Empty has no text for its slot"},
        {"one slot twice", [](PageBuilder& p) {
             // Both labels sit directly under the root, which bears the page's name, so the
             // message says Broken twice: first for the page, then for the slot's owner.
             p.root().Label("A", 30, kInk).TextSlot(0);
             p.root().Label("B", 30, kInk).TextSlot(0);
         },
         "page Broken: Broken has two objects in its text slot 0"},
        {"list without its cell", [](PageBuilder& p) { p.root().CellList("Items", "ItemCell"); },
         "page Broken: no cell template named ItemCell"},
    };
    for (const Case& c : cases) {
        PageBuilder page("Broken", "plyfold.ViewPanel");
        try {
            c.describe(page);
            page.Write();
            ADD_FAILURE() << c.fault << ": no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.fault;
        }
    }
}

// A written page placed by the engine: the table's controller makes rows from the cell template,
// stacked from the top of its view, each filling its own text slot.
class GeneratedPageTest : public testing_support::EngineTest {
protected:
    // Types are registered before a page is placed, because a written page names its components by
    // text such as plyfold.ViewPanel.
    void SetUp() override {
        EngineTest::SetUp();
        plyfold::GameTypeRegistry::RegisterAll();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Screen::Reset();
    }
};

TEST_F(GeneratedPageTest, ATablePageLoadsAndLaysOutItsRows) {
    PageBuilder page("ListPanel", "plyfold.ViewPanel");
    PageNode& rows = page.root().Table("Rows", "Row").At(0, 0, 600, 450);
    rows.Cell("Row", "plyfold.UIElementTableCell").Size(600, 100).Label("RowName", 30, kInk).Fill().TextSlot(0);

    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::ObjectTemplate original("ListPanel", engine::SceneData::Parse(page.Write()));
    engine::GameObject* placed = engine::Instantiate(original, &canvas->transform());
    ASSERT_NE(placed, nullptr);
    auto* controller = placed->GetComponentInChildren<plyfold::UIElementTableViewController>(true);
    ASSERT_NE(controller, nullptr);
    // The handler is added before the controller starts and gets its row count, so no cell is set
    // up without its text.
    controller->onCellSetup.Add([](int row, plyfold::UIElementTableCell* cell) { cell->SetText("row " + std::to_string(row), 0); });
    controller->Initialize();
    controller->SetNumOfCell(20);
    Frames(2);

    const plyfold::RowRange visible = controller->m_tableView->VisibleRange();
    EXPECT_EQ(visible.first, 0);
    // 450 / 100 is 4.5, so five rows show at least in part; a sixth is allowed as a spare.
    EXPECT_GE(visible.count, 5) << "450 high in rows of 100";
    EXPECT_LE(visible.count, 6);
    float above = 0;
    for (int row = 0; row < visible.count; ++row) {
        plyfold::UIElementTableCell* cell = controller->GetCellAt(row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->GetText(0)->text(), "row " + std::to_string(row));
        const float y = cell->transform().position().y;
        // Positions grow upwards, so the row above minus this one gives +100. Row 0 has nothing
        // above it and only sets the start value.
        if (row > 0) {
            EXPECT_NEAR(above - y, 100.0f, 0.5f) << "row " << row << " one row below the last";
        }
        above = y;
    }
    // With 5 rows visible, rows 0 to 4 are in range and row 6 is asked for; row 5, just past the
    // range, is left unchecked.
    EXPECT_EQ(controller->GetCellAt(visible.count + 1), nullptr) << "rows below the view have no cell";
}

// Compares byte for byte, hence the binary mode. A page file that can't be opened reads as empty
// and is reported as stale too, and the loop goes on, so one run lists each stale page.
TEST(PageCatalogueTest, CommittedPagesMatchTheGenerator) {
    for (const auto& entry : PageCatalogue::Catalogue()) {
        std::ifstream in(fs::path(testing_support::BuildPaths::ContentDir()) / entry.path, std::ios::binary);
        std::vector<uint8_t> committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(committed, entry.build()) << entry.path << " is stale: run plyfold_pagegen";
    }
}

}  // namespace
