/*
 * Scrolls a tall content inside a shorter view, by normalised position and by scripted drags, and
 * reads the result from the content's anchored position. The content hangs from the view's top
 * edge, so its y is the distance scrolled: 0 at the top and 1200 - 400 = 800 at the bottom. The
 * normalised position runs the other way, from 1 at the top to 0 at the bottom. The drag tests
 * choose a movement type first, then run a pointer script and further frames to see what happens
 * after the release.
 */
#include "UiFixture.h"

#include "support/PointerScript.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiEventSystem.h"

using namespace engine;
using testing_support::PointerScript;
using ui_testing::UiTest;

namespace {

// A 400 x 400 view at (500, 1000) over a 1200-high content that starts at its top.
class ScrollViewTest : public UiTest {
protected:
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> told;

    void SetUp() override {
        UiTest::SetUp();
        GameObject::Create("events")->AddComponent<UiEventSystem>();
        auto* view = MakeRect("view", {500, 1000}, {400, 400});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask>();
        // With the anchors set below, a width of 0 means as wide as the view, while the height
        // stays 1200 whatever the view's height.
        content = MakeRect("content", {0, 0}, {0, 1200}, view->gameObject());
        content->set_anchorMin({0, 1});
        content->set_anchorMax({1, 1});
        content->set_pivot({0.5f, 1});
        content->set_anchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollView>();
        scroll->set_content(content);
        scroll->horizontal = false;
        scroll->onValueChanged.Add([this](glm::vec2 v) { told.push_back(v); });
    }
    float y() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollViewTest, NormalisedPositionReadsAndSetsTheScrollAndIsZeroWithNothingToScroll) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    scroll->set_verticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 800, 0.01f);
    // 800 * (1 - 0.25) = 600.
    scroll->set_verticalNormalizedPosition(0.25f);
    EXPECT_NEAR(y(), 600, 0.01f);
    ASSERT_FALSE(told.empty());
    EXPECT_NEAR(told.back().y, 0.25f, 1e-4f);
    content->set_sizeDelta({0, 400});  // as tall as the view: no division by the zero range
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // With no range to scroll, the setter must still leave a finite position.
    scroll->set_verticalNormalizedPosition(0.5f);
    EXPECT_TRUE(std::isfinite(y()));
}

TEST_F(ScrollViewTest, ClampedStopsAtTheEdgesWhileDragging) {
    scroll->movementType = ScrollView::MovementType::Clamped;
    // Without inertia the content stays where the drag left it, so the position after the release
    // can be checked.
    scroll->inertia = false;
    PointerScript(engine()).Press(0, 1, {500, 900}).Drag(0.05, 0.2, 1, {500, 900}, {500, 1200}, 6).Release(0.3, 1, {500, 1200}).Run(2);
    // The drag counts from where it passed the threshold (the first 50-pixel step).
    EXPECT_GT(y(), 240);
    EXPECT_LE(y(), 300);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - y() / 800, 1e-4f);
    // This drag goes 400 down, more than the first one scrolled up, so only the clamp can leave it
    // at 0.
    PointerScript(engine()).Press(0, 1, {500, 1100}).Drag(0.05, 0.2, 1, {500, 1100}, {500, 700}, 6).Release(0.3, 1, {500, 700}).Run(2);
    EXPECT_NEAR(y(), 0, 0.01f);  // pulled down past the top: held at the top
}

TEST_F(ScrollViewTest, ElasticStretchesPastTheEdgeAndEasesBack) {
    scroll->movementType = ScrollView::MovementType::Elastic;
    PointerScript script(engine());
    script.Press(0, 1, {500, 1100}).Drag(0.05, 0.2, 1, {500, 1100}, {500, 800}, 6);
    // Stops before the release, because the stretch can be measured only while the pointer still
    // holds the content.
    script.RunUntil(0.3);
    // Pulled 300 past the top, it shows less than that.
    EXPECT_LT(y(), -10);
    EXPECT_GT(y(), -290);
    script.Release(0.3, 1, {500, 800}).Run(1);
    Frames(60);
    EXPECT_NEAR(y(), 0, 1.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 0.01f);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndSlowsToAStop) {
    scroll->movementType = ScrollView::MovementType::Clamped;
    PointerScript(engine()).Press(0, 1, {500, 900}).Drag(0.02, 0.1, 1, {500, 900}, {500, 1100}, 6).Release(0.12, 1, {500, 1100}).Run(1);
    // No pointer touches the view from here on, so any further movement comes from the remaining
    // velocity.
    float atRelease = y();
    EXPECT_GT(scroll->velocity().y, 100);
    Frames(10);
    float later = y();
    EXPECT_GT(later, atRelease);
    float v1 = scroll->velocity().y;
    Frames(10);
    EXPECT_LT(scroll->velocity().y, v1);
    Frames(600);
    // The speed has to become exactly 0, not merely very small.
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(y(), 800.01f);  // never past the bottom
}

}  // namespace
