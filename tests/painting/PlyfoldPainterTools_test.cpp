/*
 * Checks how the painter chooses its current tool and passes size, hardness and color on to that
 * tool's brushes. The tools are built by hand and appended to the painter's list, and no paint
 * target is needed. Selecting a tool shows its two objects, hides those of the tool before and
 * announces the change. Pushed values then go to the brush components on the current tool object
 * itself.
 */
#include "engine/scene/GameObject.h"
#include "painting/PaintToolData.h"
#include "painting/PlyfoldPaintDecal.h"
#include "painting/PlyfoldPaintSphere.h"
#include "painting/PlyfoldPainter.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using plyfold::PaintToolData;
using plyfold::PlyfoldPainter;

namespace {

class PainterToolsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        painter = engine::GameObject::Create("Painter")->AddComponent<PlyfoldPainter>();
        brush = AddTool("tool_brush", PaintToolData::ToolTab::tab_draw);
        sticker = AddTool("tool_sticker", PaintToolData::ToolTab::tab_stickers);
        // The dropper belongs to no tab. ToggleReadColor() finds it by isReadColor, which is set
        // on the next line.
        dropper = AddTool("tool_dropper", PaintToolData::ToolTab::none);
        dropper->isReadColor = true;
        fill = AddTool("tool_fill", PaintToolData::ToolTab::tab_fill);
        // A sphere and a decal sit on the same object, so one push has to reach two kinds of
        // brush.
        brushSphere = brush->toolObject->AddComponent<plyfold::PlyfoldPaintSphere>();
        brushDecal = brush->toolObject->AddComponent<plyfold::PlyfoldPaintDecal>();
        // A brush on a child of the tool object is not the tool's own and gets nothing.
        auto* child = engine::GameObject::Create("child");
        child->transform().SetParent(&brush->toolObject->transform(), false);
        childSphere = child->AddComponent<plyfold::PlyfoldPaintSphere>();
    }

    // Both objects of a tool start inactive, so finding them active later shows that the painter
    // switched them on. Tools are appended in call order, and that is the order in which
    // GetToolDataForPage() returns them.
    std::shared_ptr<PaintToolData> AddTool(const std::string& name, PaintToolData::ToolTab tab) {
        auto tool = std::make_shared<PaintToolData>();
        tool->name = name;
        tool->page = tab;
        tool->toolObject = engine::GameObject::Create(name);
        tool->toolObject->SetActive(false);
        tool->relatedObject = engine::GameObject::Create(name + "_related");
        tool->relatedObject->SetActive(false);
        painter->paintToolData.push_back(tool);
        return tool;
    }

    PlyfoldPainter* painter = nullptr;
    std::shared_ptr<PaintToolData> brush, sticker, dropper, fill;
    plyfold::PlyfoldPaintSphere* brushSphere = nullptr;
    plyfold::PlyfoldPaintDecal* brushDecal = nullptr;
    plyfold::PlyfoldPaintSphere* childSphere = nullptr;
};

TEST_F(PainterToolsTest, PushesReachEveryMatchingBrushOfTheCurrentToolObjectOnly) {
    painter->SetToolEnable("tool_brush", true);
    EXPECT_EQ(painter->CurrentPaintTool(), brush);
    EXPECT_TRUE(brush->toolObject->activeSelf());
    EXPECT_TRUE(brush->relatedObject->activeSelf());

    // Read before the pushes, because the test is that the child's radius does not change,
    // whatever its default is.
    const float childRadius = childSphere->radius;
    painter->SetPaintToolSize(0.3f);
    painter->SetPaintToolHardness(9.0f);
    painter->SetPaintToolColor({1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(brushSphere->radius, 0.3f);
    EXPECT_FLOAT_EQ(brushDecal->radius, 0.3f);
    EXPECT_FLOAT_EQ(brushSphere->hardness, 9.0f);
    // The decal shares the object with the sphere and took the same size, so this tells a value
    // left out by kind of brush from a push that did not arrive.
    EXPECT_NE(brushDecal->hardness, 9.0f);  // decals take no hardness
    EXPECT_EQ(brushSphere->color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(brushDecal->color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(childSphere->radius, childRadius);

    // The equipment tab leaves no current tool, and pushes then do nothing.
    painter->SelectEquipTab();
    EXPECT_EQ(painter->currentToolTab, PaintToolData::ToolTab::tab_accessory);
    EXPECT_EQ(painter->CurrentPaintTool(), nullptr);
    EXPECT_FALSE(brush->toolObject->activeSelf());
    painter->SetPaintToolSize(0.9f);
    // The radius is still 0.3 from the earlier push: 0.9 went nowhere because there is no current
    // tool.
    EXPECT_FLOAT_EQ(brushSphere->radius, 0.3f);
}

TEST_F(PainterToolsTest, SwitchingToolsHidesThePreviousOneAndToggleReadColorReturns) {
    std::vector<std::string> announced;
    // Subscribed before any tool is chosen, so the list holds the whole sequence from the first
    // selection on.
    auto subscription = painter->UpdatePaintToolAsObservable().Subscribe(
        [&](const PlyfoldPainter::PaintToolPtr& tool) { announced.push_back(tool ? tool->name : "none"); });
    painter->SetToolEnable(brush, true);
    painter->SetToolEnable(sticker, true);
    EXPECT_FALSE(brush->toolObject->activeSelf());
    EXPECT_FALSE(brush->relatedObject->activeSelf());
    EXPECT_TRUE(sticker->toolObject->activeSelf());
    // The tab follows the page of the chosen tool; nothing here sets it directly.
    EXPECT_EQ(painter->currentToolTab, PaintToolData::ToolTab::tab_stickers);

    painter->ToggleReadColor();
    EXPECT_EQ(painter->CurrentPaintTool(), dropper);
    EXPECT_FALSE(sticker->toolObject->activeSelf());
    // The second toggle goes back to the tool that was current before the dropper, here the
    // sticker, and not to the first tool in the list.
    painter->ToggleReadColor();
    EXPECT_EQ(painter->CurrentPaintTool(), sticker);
    EXPECT_TRUE(sticker->toolObject->activeSelf());
    // Four switches give four entries. Hiding the previous tool is not announced separately, or a
    // "none" would stand between the names.
    EXPECT_EQ(announced, (std::vector<std::string>{"tool_brush", "tool_sticker", "tool_dropper", "tool_sticker"}));
    subscription.Dispose();

    // Unknown names change nothing.
    painter->SetToolEnable("no_such_tool", true);
    // A name that is not found must not clear the current tool, as SelectEquipTab() does.
    EXPECT_EQ(painter->CurrentPaintTool(), sticker);
    EXPECT_EQ(painter->GetPaintTool("no_such_tool"), nullptr);
}

TEST_F(PainterToolsTest, ToolsArePickedByTabInContentOrder) {
    // Added last, after tools of other tabs, yet it is second in the draw list: the filter keeps
    // the order and closes the gaps.
    auto second = AddTool("tool_erase", PaintToolData::ToolTab::tab_draw);
    const auto draw = painter->GetToolDataForPage(PaintToolData::ToolTab::tab_draw);
    ASSERT_EQ(draw.size(), 2u);
    EXPECT_EQ(draw[0], brush);
    EXPECT_EQ(draw[1], second);
    // A tab without tools gives an empty list.
    EXPECT_TRUE(painter->GetToolDataForPage(PaintToolData::ToolTab::tab_accessory).empty());
}

}  // namespace
