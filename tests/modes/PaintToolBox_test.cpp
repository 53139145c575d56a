// The tool box's size and hardness curves, both ways, and the one saved setting it owns.
#include "ui/ToolkitFixture.h"

#include "modes/PaintToolBox.h"
#include "ui/SceneObjectSwitch.h"
#include "painting/CollectablePaintToolData.h"
#include "services/SorrelUtils.h"

#include <cmath>

using namespace plyfold;

namespace {

// One row of a curve table: a message for a failing check, the input and the result wanted. The
// second table feeds the inverse curve, so there position holds a radius and expected holds a
// slider position.
struct CurveCase {
    const char* what;
    float position;
    float expected;
};

// The box is built bare, without a game object or Initialize, so these numbers pin the fields'
// default values. Changing a default range or exponent breaks them.
TEST(PaintToolBoxCurves, SliderPositionsGiveTheCurveValuesWithTheDefaultSettings) {
    PaintToolBox box;
    // The values follow min + (max - min) * position squared. At 0.5 that is 0.01 + 0.19 * 0.25 =
    // 0.0575, and a position of 1.5 is held at 1, giving 0.2.
    const CurveCase sizes[] = {
        {"size at 0 is the minimum", 0.0f, 0.01f},
        {"size at 0.5 follows the square", 0.5f, 0.0575f},
        {"size at 1 is the maximum", 1.0f, 0.2f},
        {"size past the end stays at the maximum", 1.5f, 0.2f},
    };
    for (const auto& c : sizes) EXPECT_NEAR(box.SizeAt(c.position), c.expected, 1e-6f) << c.what;
    // The same square over 0.1 to 20: 0.1 + 19.9 * 0.25 = 5.075.
    EXPECT_NEAR(box.HardnessAt(0.5f), 5.075f, 1e-5f);
    EXPECT_NEAR(box.HardnessAt(0.0f), 0.1f, 1e-6f);
    EXPECT_NEAR(box.HardnessAt(1.0f), 20.0f, 1e-5f);
    // The sticker slider is linear.
    EXPECT_NEAR(box.StickerSizeAt(0.5f), 0.11f, 1e-6f);
}

// The inverse curve takes the root of the value's share of the range: (0.0575 - 0.01) / 0.19 =
// 0.25, whose root is 0.5. Values outside the range land on the nearer end, so a tool with an
// extreme radius still gives a valid slider position.
TEST(PaintToolBoxCurves, AToolsValueLoadsTheSliderPositionThatGivesItBack) {
    PaintToolBox box;
    const CurveCase positions[] = {
        {"the maximum radius puts the slider at the end", 0.2f, 1.0f},
        {"the minimum radius puts it at the start", 0.01f, 0.0f},
        {"below the minimum is the start too", 0.001f, 0.0f},
        {"a radius past the maximum stays at the end", 0.5f, 1.0f},
        {"0.0575 is the middle", 0.0575f, 0.5f},
    };
    for (const auto& c : positions) EXPECT_NEAR(box.SizePosition(c.position), c.expected, 1e-5f) << c.what;
    // The forward curve of the loaded position gives the painter the tool's own value.
    for (float hardness : {0.5f, 3.0f, 12.5f}) EXPECT_NEAR(box.HardnessAt(box.HardnessPosition(hardness)), hardness, 1e-4f);
    // The radii stay inside 0.01 to 0.2, because a clamped one would not survive the round trip.
    for (float radius : {0.02f, 0.1f, 0.15f}) EXPECT_NEAR(box.SizeAt(box.SizePosition(radius)), radius, 1e-6f);
}

TEST(PaintToolBoxCurves, OtherExponentsAndDegenerateRangesStayFinite) {
    // With exponent 3 over 0 to 1, 0.5 gives 0.125, and the cube root leads back to 0.5.
    EXPECT_NEAR(PaintToolBox::CurveValue(0.5f, 0.0f, 1.0f, 3.0f), 0.125f, 1e-6f);
    EXPECT_NEAR(PaintToolBox::CurvePosition(0.125f, 0.0f, 1.0f, 3.0f), 0.5f, 1e-5f);
    // A range of no width (content mistake) loads the slider at its start rather than dividing by 0.
    EXPECT_EQ(PaintToolBox::CurvePosition(1.0f, 1.0f, 1.0f, 2.0f), 0.0f);
}

class PaintToolBoxTest : public toolkit_testing::ToolkitTest {
protected:
    // A switch with `options` states.
    static SceneObjectSwitch* MakeSwitch(const std::string& name, int options) {
        auto* sw = engine::GameObject::Create(name)->AddComponent<SceneObjectSwitch>();
        // The number of contents is the number of states, which decides where stepping through the
        // switch wraps.
        for (int i = 0; i < options; ++i) sw->contents.emplace_back(engine::GameObject::Create(name + std::to_string(i)));
        return sw;
    }
    PaintToolBox* MakeBox() {
        auto* go = engine::GameObject::Create("ToolBox");
        return go->AddComponent<PaintToolBox>();
    }
};

// The saved choice, the switch and the button are in place before Initialize, which must bring the
// layout to the saved index 1.
TEST_F(PaintToolBoxTest, TheColourLayoutChoiceIsKeptInTheSaveRecord) {
    save().customizationData.colorToolsTypeSelected = 1;
    auto* box = MakeBox();
    auto* layouts = MakeSwitch("Layouts", 3);
    auto* button = engine::GameObject::Create("LayoutButton")->AddComponent<engine::Button>();
    box->colorToolsSwitch = layouts;
    box->colorToolsButton = button;
    box->Initialize();
    EXPECT_EQ(layouts->CurrentIndex(), 1);

    // Each click steps to the next layout and saves it at once: 1 to 2, then from 2 back to 0, as
    // the switch has three states.
    button->onClick.Raise();
    EXPECT_EQ(layouts->CurrentIndex(), 2);
    EXPECT_EQ(save().customizationData.colorToolsTypeSelected, 2);
    button->onClick.Raise();
    EXPECT_EQ(save().customizationData.colorToolsTypeSelected, 0);
}

TEST_F(PaintToolBoxTest, ChoosingARealEquipmentItemReportsItsIdAndPosition) {
    AnalyticsRecorder analytics;
    auto* box = MakeBox();
    auto hat = std::make_shared<CollectablePaintToolData>();
    hat->id = "no_such_equipment";
    box->equipments = {nullptr, hat};

    // Cell 0 holds null, the cell for wearing nothing, so choosing it reports no event.
    box->OnEquipmentCellClicked(0);
    EXPECT_EQ(analytics.Count("customization_equip"), 0u);
    box->OnEquipmentCellClicked(1);
    // Index 7 lies past the two entries and must be ignored, which leaves the count below at one.
    box->OnEquipmentCellClicked(7);

    ASSERT_EQ(analytics.Count("customization_equip"), 1u);
    const auto events = analytics.Events();
    const auto& params = *events.back().parameters;
    EXPECT_EQ(*params.find("id"), "no_such_equipment");
    // No equipment record of that id: the position is sent empty.
    EXPECT_EQ(*params.find("position"), "");
}

// Index 0 is the fallback for an empty id, for an id missing from the list and for a list with
// just the null entry.
TEST(PaintToolBoxEquipment, TheWornItemsCellIsSelectedAndNothingWornIsTheEmptyCell) {
    auto hat = std::make_shared<CollectablePaintToolData>();
    hat->id = "hat";
    auto scarf = std::make_shared<CollectablePaintToolData>();
    scarf->id = "scarf";
    const std::vector<std::shared_ptr<CollectablePaintToolData>> list{nullptr, hat, scarf};
    EXPECT_EQ(PaintToolBox::EquippedCellIndex(list, "scarf"), 2);
    EXPECT_EQ(PaintToolBox::EquippedCellIndex(list, ""), 0);
    EXPECT_EQ(PaintToolBox::EquippedCellIndex(list, "crown"), 0);
    EXPECT_EQ(PaintToolBox::EquippedCellIndex({nullptr}, "hat"), 0);
}

// Index 1 of the collapse switch is the unfolded box and index 0 the folded one. The collapse
// event carries the tab and true when it folds.
TEST_F(PaintToolBoxTest, TappingTheOpenTabFoldsTheBoxAndAnotherTabOpensIt) {
    auto* box = MakeBox();
    auto* collapse = MakeSwitch("Collapse", 2);
    box->collapseSwitch = collapse;
    box->Initialize();
    std::vector<PaintToolData::ToolTab> pages;
    std::vector<std::pair<PaintToolData::ToolTab, bool>> collapses;
    auto pageSub = box->OnChangePage.Subscribe([&](PaintToolData::ToolTab t) { pages.push_back(t); });
    auto collapseSub = box->OnPageCollapse.Subscribe([&](const std::pair<PaintToolData::ToolTab, bool>& c) { collapses.push_back(c); });

    collapse->Switch(1);
    box->SelectPage(0);  // the fill tab is open: it folds
    EXPECT_EQ(collapse->CurrentIndex(), 0);
    ASSERT_FALSE(collapses.empty());
    EXPECT_EQ(collapses.back(), std::make_pair(PaintToolData::ToolTab::tab_fill, true));
    box->SelectPage(0);  // and unfolds
    EXPECT_EQ(collapse->CurrentIndex(), 1);
    // Folding and unfolding keep the same tab, so no page change has been raised up to here.
    EXPECT_TRUE(pages.empty());

    box->SelectPage(1);
    EXPECT_EQ(pages, (std::vector<PaintToolData::ToolTab>{PaintToolData::ToolTab::tab_draw}));
    EXPECT_EQ(box->selectedPage, PaintToolData::ToolTab::tab_draw);
    EXPECT_EQ(collapse->CurrentIndex(), 1);
    // The handlers write to local vectors by reference, so they are detached before those go out
    // of scope.
    pageSub.Dispose();
    collapseSub.Dispose();
}

TEST_F(PaintToolBoxTest, EachTabRemembersTheToolChosenThereLast) {
    auto* box = MakeBox();
    box->Initialize();
    auto brush = std::make_shared<PaintToolData>();
    brush->page = PaintToolData::ToolTab::tab_draw;
    auto pencil = std::make_shared<PaintToolData>();
    pencil->page = PaintToolData::ToolTab::tab_draw;
    // Before a choice is made on the tab the index is -1, and the selected tool stays null even
    // after the list is loaded.
    EXPECT_EQ(box->SelectedPaintToolIndex(PaintToolData::ToolTab::tab_draw), -1);
    box->SelectPage(1);
    box->UpdataToolData({brush, pencil});
    EXPECT_EQ(box->GetSelectedPaintTool(), nullptr);
    box->SelectPaintTool(pencil);
    EXPECT_EQ(box->SelectedPaintToolIndex(PaintToolData::ToolTab::tab_draw), 1);
    EXPECT_EQ(box->GetSelectedPaintTool(), pencil);
    // A tool that is not in the list changes nothing.
    box->SelectPaintTool(std::make_shared<PaintToolData>());
    // The unlisted tool has the same default contents as other new ones but is a separate object,
    // and the earlier choice of pencil survives it.
    EXPECT_EQ(box->GetSelectedPaintTool(), pencil);
}

}  // namespace
