#include "ui/TappableButtonTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycaster.h"
#include "ui/CanvasLift.h"
#include "ui/SetCanvasOverrideSorting.h"

namespace {

// A button under a full-screen blocking layer drawn above it (the tutorial overlay, order 50).
class CanvasLiftTest : public ui_testing::TappableButtonTest {
protected:
    void SetUp() override {
        TappableButtonTest::SetUp();
        auto* overlay = engine::GameObject::Create("overlay");
        overlay->AddComponent<engine::RectTransform>();
        overlay->AddComponent<engine::Canvas>()->set_sortingOrder(50);
        overlay->AddComponent<engine::UiRaycaster>();
        auto* blocker = MakeRect("blocker", {500, 1000}, {1000, 2000}, overlay);
        blocker->gameObject()->AddComponent<engine::Image>();
        engine::Canvas::ForceUpdateCanvases();
    }
};

// Lifted, the button alone takes the tap through the overlay; given back, the overlay blocks it
// again and nothing the lift added stays on the button.
TEST_F(CanvasLiftTest, ALiftedElementTakesTapsThroughTheOverlayUntilGivenBack) {
    EXPECT_EQ(Tap(), 0) << "the overlay blocks the button";
    plyfold::CanvasLift lift;
    lift.Lift(button->gameObject());
    ASSERT_TRUE(lift.lifted());
    EXPECT_EQ(lift.canvas()->sortingOrder(), plyfold::CanvasLift::kSortingOrder);
    EXPECT_TRUE(lift.canvas()->overrideSorting());
    EXPECT_EQ(Tap(), 1);

    lift.SetRaycast(false);
    EXPECT_EQ(Tap(), 0) << "a lifted element that must not catch the tap";
    lift.SetRaycast(true);

    lift.Restore();
    Frame();
    EXPECT_EQ(button->gameObject()->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(button->gameObject()->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(button->gameObject()->GetComponent<engine::UiRaycaster>(), nullptr);
    EXPECT_EQ(button->gameObject()->GetComponent<plyfold::SetCanvasOverrideSorting>(), nullptr);
    EXPECT_EQ(Tap(), 0);
}

// What the element had before the lift stays: its own canvas and group are not taken away, and
// a second lift of another element gives the first one back.
TEST_F(CanvasLiftTest, AnElementsOwnCanvasStaysAndANewLiftGivesTheOldOneBack) {
    auto* own = button->gameObject()->AddComponent<engine::Canvas>();
    auto* group = button->gameObject()->AddComponent<engine::CanvasGroup>();
    plyfold::CanvasLift lift;
    lift.Lift(button->gameObject());
    EXPECT_EQ(lift.canvas(), own);
    EXPECT_EQ(Tap(), 1);

    auto* other = MakeRect("other", {200, 200}, {100, 100})->gameObject();
    lift.Lift(other);
    Frame();
    EXPECT_EQ(button->gameObject()->GetComponent<engine::Canvas>(), own);
    EXPECT_EQ(button->gameObject()->GetComponent<engine::CanvasGroup>(), group);
    EXPECT_EQ(button->gameObject()->GetComponent<engine::UiRaycaster>(), nullptr);
    EXPECT_NE(other->GetComponent<engine::Canvas>(), nullptr);
}

}  // namespace
