/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle, and how that
 * rectangle behaves when its parent or its Transform changes. The fixture holds a 200 x 100 parent
 * around the origin and one child, so expected numbers can be worked out by hand from the parent's
 * edges at -100, 100, -50 and 50. The later tests move the child through its Transform, and then
 * check that the anchored position takes up the move and that further layout starts from the new
 * place.
 */
#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <functional>

using namespace engine;

namespace {

class RectTransformTest : public testing_support::EngineTest {
protected:
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        auto* p = GameObject::Create("parent");
        parent = p->AddComponent<RectTransform>();
        parent->set_sizeDelta({200, 100});  // pivot in the middle: spans -100..100, -50..50
        auto* c = GameObject::Create("child");
        c->transform().SetParent(&p->transform(), false);
        child = c->AddComponent<RectTransform>();
    }
};

// Size is the anchor span plus the size delta, and the pivot stands at the anchored position
// measured from the anchors. The expected values follow from these two rules.
struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expectedRect;        // local, relative to the pivot
    glm::vec2 lowerLeftWorld;  // world corner 0
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangleAndItsWorldCorners) {
    // Second case: the anchor is the corner (-100, -50), so an offset of (10, 5) puts the pivot,
    // and with it the lower left corner, at (-90, -45). Last case: the span is 200 x 0, the size
    // 200 x 30, and the pivot on the top edge is at 50 - 5 = 45, so the lower edge is at 15.
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}, {-20, -10}},
        {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {0, 0, 40, 20}, {-90, -45}},
        {"upper right, pivot there", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {-40, -20, 40, 20}, {60, 30}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}, {-90, -45}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {-100, -30, 200, 30}, {-100, 15}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All five values are set in each case, so nothing carries over from the one before.
        child->set_anchorMin(c.anchorMin);
        child->set_anchorMax(c.anchorMax);
        child->set_pivot(c.pivot);
        child->set_sizeDelta(c.sizeDelta);
        child->set_anchoredPosition(c.anchored);
        EXPECT_EQ(child->rect(), c.expectedRect);
        std::array<glm::vec3, 4> corners;
        child->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.lowerLeftWorld.x, 1e-4f);
        EXPECT_NEAR(corners[0].y, c.lowerLeftWorld.y, 1e-4f);
        // Corner 2 is on the right side; with no scaling in the tree, the world width equals the
        // local one.
        EXPECT_NEAR(corners[2].x - corners[0].x, c.expectedRect.width, 1e-4f);
    }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsCountsTheStretch) {
    child->set_anchorMin({0, 0});
    child->set_anchorMax({0.5f, 1});
    // The anchors already span 100 x 100 of the parent, and the size delta holds just the
    // difference to the wanted size. It turns negative when that size is smaller than the span.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_FLOAT_EQ(child->rect().width, 150);
    EXPECT_FLOAT_EQ(child->rect().height, 40);
    EXPECT_FLOAT_EQ(child->sizeDelta().x, 50);   // 150 - 0.5 * 200
    EXPECT_FLOAT_EQ(child->sizeDelta().y, -60);  // 40 - 100
}

TEST_F(RectTransformTest, AParentsResizeMovesAndResizesOnlyTheChildrenThatFollowIt) {
    child->set_anchorMin({0, 0});
    child->set_anchorMax({1, 1});
    child->set_sizeDelta({0, 0});
    auto* fixedObject = GameObject::Create("fixed");
    fixedObject->transform().SetParent(&parent->gameObject()->transform(), false);
    auto* fixed = fixedObject->AddComponent<RectTransform>();
    // Both anchors on one corner give a span of zero, so this rectangle's size does not depend on
    // the parent's.
    fixed->set_anchorMin({1, 1});
    fixed->set_anchorMax({1, 1});
    int stretchedTold = 0, fixedTold = 0;
    // The listeners are added after the anchors are set up, so only the parent's resize is
    // counted.
    child->onDimensionsChanged.Add([&] { ++stretchedTold; });
    fixed->onDimensionsChanged.Add([&] { ++fixedTold; });
    // The stretched child grows from 200 to 300 and is told once. The corner child moves but keeps
    // its size, so the dimensions event stays silent for it.
    parent->set_sizeDelta({300, 100});
    EXPECT_EQ(stretchedTold, 1);
    EXPECT_EQ(fixedTold, 0);
    EXPECT_FLOAT_EQ(child->rect().width, 300);
    // The corner-anchored child moved with the corner.
    EXPECT_FLOAT_EQ(fixedObject->transform().localPosition().x, 150);
}

TEST_F(RectTransformTest, MovingTheTransformIsReadBackAsTheAnchoredPosition) {
    child->set_anchorMin({0, 0});
    child->set_anchorMax({0, 0});
    child->set_anchoredPosition({10, 10});
    EXPECT_FLOAT_EQ(child->transform().position().x, -90);
    child->transform().set_position({0, 0, 0});
    // The anchor is the parent's lower left corner at (-100, -50), so the world origin lies (100,
    // 50) away from it.
    EXPECT_FLOAT_EQ(child->anchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(child->anchoredPosition().y, 50);
    // And later changes keep that place.
    child->set_sizeDelta({10, 10});
    EXPECT_FLOAT_EQ(child->transform().position().x, 0);
    // The rectangle is now 10 x 10 around the origin and reaches 5 to each side: 4 is inside, 6 is
    // not.
    EXPECT_TRUE(child->ContainsWorldPoint({4, 4}));
    EXPECT_FALSE(child->ContainsWorldPoint({6, 4}));
}

}  // namespace

namespace {

struct LayoutPassCase {
    const char* name;
    std::function<void(RectTransform& parent, RectTransform& child)> pass;
    glm::vec2 expectedWorld;  // where the moved child stands afterwards
};

// A handle dragged through its Transform keeps the place the drag gave it, whatever lays the
// rectangles out again; a parent's resize still moves it along with its anchor.
TEST_F(RectTransformTest, ARectangleMovedFromCodeKeepsItsPlaceAcrossLayoutPasses) {
    // The anchors are in the parent's middle, which stays at the origin when the parent grows, so
    // a resize must not shift the child. In the last case the two steps add up, 30 + 5 + 5 = 40; a
    // pass that restored an older place would lose one of them.
    const LayoutPassCase cases[] = {
        {"parent resized around the middle", [](RectTransform& p, RectTransform&) { p.set_sizeDelta({400, 200}); }, {30, 40}},
        {"re-enabled", [](RectTransform&, RectTransform& c) {
             c.gameObject()->SetActive(false);
             c.gameObject()->SetActive(true);
         }, {30, 40}},
        {"laid out again", [](RectTransform&, RectTransform& c) { c.Refresh(); }, {30, 40}},
        {"its own size changed", [](RectTransform&, RectTransform& c) { c.set_sizeDelta({12, 12}); }, {30, 40}},
        {"translated twice", [](RectTransform& p, RectTransform& c) {
             c.transform().Translate({5, 0, 0}, true);
             p.set_sizeDelta({200, 100});
             c.transform().Translate({5, 0, 0}, true);
             c.Refresh();
         }, {40, 40}},
    };
    for (const LayoutPassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case enlarges the parent, so its size is reset for the others.
        parent->set_sizeDelta({200, 100});
        child->set_anchorMin({0.5f, 0.5f});
        child->set_anchorMax({0.5f, 0.5f});
        // This place differs from the one given through the Transform below, so a layout pass that
        // went back to it would show up in the result.
        child->set_anchoredPosition({-20, -20});
        child->transform().set_position({30, 40, 0});
        c.pass(*parent, *child);
        EXPECT_NEAR(child->transform().position().x, c.expectedWorld.x, 1e-4f);
        EXPECT_NEAR(child->transform().position().y, c.expectedWorld.y, 1e-4f);
    }
}

TEST_F(RectTransformTest, AMovedRectangleAnchoredToACornerFollowsTheCornerFromItsNewPlace) {
    child->set_anchorMin({1, 1});
    child->set_anchorMax({1, 1});
    child->set_anchoredPosition({0, 0});  // at (100, 50)
    // The move leaves the child at (90, 45), an offset of (-10, -5) from the corner. When the
    // corner goes from x = 100 to 150, the same offset gives 140.
    child->transform().Translate({-10, -5, 0}, true);
    parent->set_sizeDelta({300, 100});  // the corner moves 50 to the right
    EXPECT_FLOAT_EQ(child->transform().position().x, 140);
    EXPECT_FLOAT_EQ(child->transform().position().y, 45);
    EXPECT_FLOAT_EQ(child->anchoredPosition().x, -10);
}

}  // namespace
