/*
 * Builds small trees of rectangles under layout components, forces a layout pass and checks the
 * resulting sizes and edges. The group tests share one parent rectangle from the fixture and fill
 * it with children whose size wishes come from LayoutElement; the fitter tests put the component
 * on the rectangle being sized. Changing a setting is followed by a forced rebuild or canvas
 * update before positions are read, since the results are those of the pass. World y grows
 * upwards, so a child's distance from the top is taken from yMax.
 */
#include "UiFixture.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

class LayoutTest : public UiTest {
protected:
    RectTransform* group = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        group = MakeRect("group", {500, 500}, {300, 100});
    }
    // The rectangle starts at 10 x 10, unlike any of the sizes wished for, so a test can tell a
    // child that was laid out from one that kept its own size.
    LayoutElement* Child(const std::string& name, float minW, float prefW, float flexW) {
        auto* rt = MakeRect(name, {0, 0}, {10, 10}, group->gameObject());
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->minWidthValue = minW;
        e->preferredWidthValue = prefW;
        e->flexibleWidthValue = flexW;
        e->preferredHeightValue = 40;
        return e;
    }
    // Left edge (from the group's left edge) and width of each child.
    std::vector<glm::vec2> Placed() {
        std::vector<glm::vec2> out;
        // Subtracting the group's left edge makes the result independent of where the group
        // stands, which matters because its width changes from case to case.
        Rect g = group->worldRect();
        // Children come in sibling order, which is the order of the expected lists.
        for (Transform* t : group->gameObject()->transform().children()) {
            Rect r = t->gameObject()->GetComponent<RectTransform>()->worldRect();
            out.push_back({r.x - g.x, r.width});
        }
        return out;
    }
};

struct RowCase {
    const char* name;
    float width;
    // The control flag is applied to both width and height, the expand flag to width only.
    bool control, expand;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    std::vector<glm::vec2> expected;  // per child: left edge, width
};

TEST_F(LayoutTest, HorizontalGroupsShareTheRowByMinimumPreferredAndFlexibleSizes) {
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    Child("a", 20, 50, 0);
    Child("b", 20, 50, 1);
    Child("c", 20, 100, 0);
    // The preferred widths add up to 200 and the minimums to 60. At 300 the spare 100 goes to b,
    // the only flexible child. With padding and two gaps 270 is left, so b gets 50 + 70 = 120. At
    // 130 the row is halfway from 60 to 200, so each child is halfway too: 20 + 0.5 * 30 = 35 for
    // a and b, 20 + 0.5 * 80 = 60 for c.
    const RowCase cases[] = {
        {"room for preferred, the flexible takes the rest", 300, true, false, {}, 0, TextAnchor::UpperLeft,
         {{0, 50}, {50, 150}, {200, 100}}},
        {"spacing and padding", 300, true, false, {10, 10, 0, 0}, 5, TextAnchor::UpperLeft,
         {{10, 50}, {65, 120}, {190, 100}}},
        {"between minimum and preferred", 130, true, false, {}, 0, TextAnchor::UpperLeft,
         {{0, 35}, {35, 35}, {70, 60}}},
        {"below the minimum", 30, true, false, {}, 0, TextAnchor::UpperLeft, {{0, 20}, {20, 20}, {40, 20}}},
        {"forced expansion shares the surplus", 400, true, true, {}, 0, TextAnchor::UpperLeft,
         {{0, 50 + 200 / 3.0f}, {50 + 200 / 3.0f, 50 + 200 / 3.0f}, {100 + 400 / 3.0f, 100 + 200 / 3.0f}}},
        {"children keep their sizes, the row is centred", 300, false, false, {}, 0, TextAnchor::MiddleCenter,
         {{135, 10}, {145, 10}, {155, 10}}},
    };
    // Below the minimum the children keep 20 each and run past the group's edge. Forced expansion
    // at 400 splits the spare 200 into three equal parts, although only b is flexible. Without
    // width control the three 10-wide children make 30, and (300 - 30) / 2 = 135 is the left edge
    // of the first.
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases that control sizes overwrite the children's own, and the last case relies on them
        // being 10 wide, so they are put back before each case.
        for (Transform* t : group->gameObject()->transform().children())
            t->gameObject()->GetComponent<RectTransform>()->set_sizeDelta({10, 10});
        group->set_sizeDelta({c.width, 100});
        h->childControlWidth = c.control;
        h->childControlHeight = c.control;
        h->childForceExpandWidth = c.expand;
        h->childForceExpandHeight = false;
        h->set_padding(c.padding);
        h->set_spacing(c.spacing);
        h->set_childAlignment(c.alignment);
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        auto placed = Placed();
        // Stops the test on a wrong count, since the loop indexes both lists.
        ASSERT_EQ(placed.size(), c.expected.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i].x, c.expected[i].x, 0.01f) << "child " << i;
            EXPECT_NEAR(placed[i].y, c.expected[i].y, 0.01f) << "child " << i;
        }
    }
}

TEST_F(LayoutTest, VerticalGroupsStackFromTheTopAndSkipIgnoredAndInactiveChildren) {
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    v->set_spacing(10);
    // Only a and b take part: 40 + 10 + 40 = 90. Had the other two counted, the preferred height
    // would be 4 * 40 + 3 * 10 = 190 and b would stand lower.
    group->set_sizeDelta({100, 300});
    auto* a = Child("a", 0, 0, 0);
    auto* ignored = Child("ignored", 0, 0, 0);
    ignored->ignoreLayout = true;
    auto* hidden = Child("hidden", 0, 0, 0);
    hidden->gameObject()->SetActive(false);
    auto* b = Child("b", 0, 0, 0);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    Rect g = group->worldRect();
    Rect ra = a->GetComponent<RectTransform>()->worldRect(), rb = b->GetComponent<RectTransform>()->worldRect();
    EXPECT_NEAR(g.yMax() - ra.yMax(), 0, 0.01f);
    EXPECT_NEAR(ra.height, 40, 0.01f);
    // The bottom edge of a less the top edge of b is the gap, and it equals one spacing, so the
    // two children skipped between them leave no extra gap.
    EXPECT_NEAR(ra.y - rb.yMax(), 10, 0.01f);
    EXPECT_NEAR(ra.width, 100, 0.01f);  // across: filled by the child control
    EXPECT_FLOAT_EQ(v->preferredHeight(), 90);
}

TEST_F(LayoutTest, GridsFillRowsByFixedColumnsAndSurviveAZeroCount) {
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->set_cellSize({50, 20});
    grid->set_spacing({10, 5});
    grid->set_constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->set_constraintCount(2);
    // Five cells in two columns make rows of 2, 2 and 1. They start at 1 x 1, so the size checked
    // below can only come from the grid.
    for (int i = 0; i < 5; ++i) MakeRect("cell" + std::to_string(i), {0, 0}, {1, 1}, group->gameObject());
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    Rect g = group->worldRect();
    auto cell = [&](int i) {
        return group->gameObject()->transform().GetChild(size_t(i))->gameObject()->GetComponent<RectTransform>()->worldRect();
    };
    // One column step is 50 + 10 = 60 and one row step 20 + 5 = 25. Cell 4 opens the third row and
    // is back at the left edge.
    EXPECT_NEAR(cell(1).x - g.x, 60, 0.01f);
    EXPECT_NEAR(g.yMax() - cell(2).yMax(), 25, 0.01f);
    EXPECT_NEAR(cell(4).x - g.x, 0, 0.01f);
    EXPECT_EQ(cell(0).size(), glm::vec2(50, 20));
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 3 * 20 + 2 * 5);
    // A count of 0 is raised to 1 by the setter, so a fixed grid has at least one column.
    grid->set_constraintCount(0);
    EXPECT_EQ(grid->constraintCount(), 1);
    grid->set_constraint(GridLayoutGroup::Constraint::Flexible);
    grid->set_cellSize({0, 0});
    grid->set_spacing({0, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);  // no division by a zero cell
    EXPECT_GE(grid->CellCounts().x, 1);
}

TEST_F(LayoutTest, AContentSizeFitterSizesATextToItsText) {
    auto* rt = MakeRect("label", {500, 500}, {10, 10});
    auto* text = rt->gameObject()->AddComponent<Text>();
    auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    text->set_fontSize(20);
    text->set_text("short");
    Canvas::ForceUpdateCanvases();
    float shortWidth = rt->rect().width;
    // The limits are loose because exact widths depend on the font; what matters is that the
    // rectangle has outgrown its initial 10 x 10.
    EXPECT_GT(shortWidth, 20);
    EXPECT_GT(rt->rect().height, 15);
    text->set_text("a much longer label");
    Canvas::ForceUpdateCanvases();  // pending layout runs before drawing
    EXPECT_GT(rt->rect().width, shortWidth * 2);
}

struct AspectCase {
    AspectRatioFitter::AspectMode mode;
    float ratio;
    glm::vec2 expected;
};

TEST_F(LayoutTest, AspectRatioFittersKeepTheRatio) {
    auto* rt = MakeRect("pic", {150, 50}, {100, 100}, group->gameObject());  // group is 300 x 100
    auto* f = rt->gameObject()->AddComponent<AspectRatioFitter>();
    // The cases run in sequence on one rectangle, and the second depends on the first: it starts
    // from the height of 50 left there, so 50 * 2 gives a width of 100. In the 300 x 100 group a
    // ratio of 2 fits inside as 200 x 100 and covers it as 300 x 150.
    const AspectCase cases[] = {
        {AspectRatioFitter::AspectMode::WidthControlsHeight, 2, {100, 50}},
        {AspectRatioFitter::AspectMode::HeightControlsWidth, 2, {100, 50}},
        {AspectRatioFitter::AspectMode::FitInParent, 2, {200, 100}},
        {AspectRatioFitter::AspectMode::EnvelopeParent, 2, {300, 150}},
        {AspectRatioFitter::AspectMode::FitInParent, -3, {100, 100}},  // a broken ratio is 1
    };
    for (const AspectCase& c : cases) {
        f->set_aspectRatio(c.ratio);
        f->set_aspectMode(c.mode);
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        EXPECT_NEAR(rt->rect().width, c.expected.x, 0.01f) << Enum::GetName(c.mode);
        EXPECT_NEAR(rt->rect().height, c.expected.y, 0.01f) << Enum::GetName(c.mode);
    }
}

}  // namespace
