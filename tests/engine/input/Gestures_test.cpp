#include "InputFixture.h"

#include "engine/core/Exception.h"

#include <glm/geometric.hpp>

#include <cmath>

using namespace engine;
using input_testing::GestureRecorder;
using input_testing::InputTest;

namespace {

using Events = std::vector<std::string>;

// One finger: down at 0, one move (at `moveAt`, half the hold when negative), up after the hold.
struct TouchCase {
    const char* name;
    float dpi;
    double hold;
    glm::vec2 move;
    double moveAt;
    Events expected;
};

}  // namespace

TEST_F(InputTest, OneFingerIsATapALongPressOrADragByTimeAndSlop) {
    const glm::vec2 at{500, 800};
    const TouchCase cases[] = {
        {"quick still touch", 0, 0.1, {0, 0}, -1, {"press 1", "tap", "release 1"}},
        {"just under the tap time", 0, 0.45, {0, 0}, -1, {"press 1", "tap", "release 1"}},
        {"wobble within the slop", 0, 0.2, {6, 7}, -1, {"press 1", "tap", "release 1"}},
        {"past the slop", 0, 0.2, {12, 0}, -1, {"press 1", "transform", "release 1"}},
        {"the slop scales with density", 320, 0.2, {15, 0}, -1, {"press 1", "tap", "release 1"}},
        {"past the scaled slop", 320, 0.2, {25, 0}, -1, {"press 1", "transform", "release 1"}},
        {"held still", 0, 0.8, {0, 0}, -1, {"press 1", "long", "release 1"}},
        {"held with a wobble", 0, 0.8, {5, -5}, -1, {"press 1", "long", "release 1"}},
        {"dragged before the long press", 0, 0.8, {0, 60}, 0.3, {"press 1", "transform", "release 1"}},
        // The press is heard first even when the drag begins in the frame of the touch.
        {"dragged in its first frame", 0, 0.2, {0, 60}, 0, {"press 1", "transform", "release 1"}},
        {"held then dragged", 0, 0.8, {0, 60}, 0.6, {"press 1", "long", "transform", "release 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetDpi(c.dpi);
        GestureRecorder world;
        auto script = Script();
        script.Press(0, 1, at);
        if (c.move != glm::vec2{0}) script.Move(c.moveAt < 0 ? c.hold / 2 : c.moveAt, 1, at + c.move);
        script.Release(c.hold, 1, at + c.move).Run();
        EXPECT_EQ(world.events, c.expected);
        DestroyImmediate(world.object);
    }
}

TEST_F(InputTest, TapAndLongPressFireAtTheirMomentsAndReportWhere) {
    GestureRecorder world;
    auto script = Script();
    script.Press(0, 1, {100, 200}).Release(0.1, 1, {104, 203});
    script.Press(0.3, 2, {700, 900});
    script.RunUntil(0.9);
    // The long press fires while the finger is still down, once.
    EXPECT_EQ(world.events, (Events{"press 1", "tap", "release 1", "press 1", "long"}));
    ASSERT_EQ(world.taps.size(), 1u);
    EXPECT_EQ(world.taps[0], glm::vec2(104, 203));
    EXPECT_EQ(world.longPress->ScreenPosition(), glm::vec2(700, 900));
    EXPECT_EQ(world.longPress->state(), GestureState::Recognized);
    script.Release(1.5, 2, {700, 900}).Run();
    EXPECT_EQ(world.events.back(), "release 1");
    EXPECT_EQ(std::count(world.events.begin(), world.events.end(), "long"), 1);
}

TEST_F(InputTest, PressAndReleaseCountTheFingersOfTheirFrame) {
    GestureRecorder world;
    auto script = Script();
    // Two fingers landing together press once with both; a third later does not press again.
    script.Press(0, 1, {100, 100}).Press(0, 2, {300, 100}).Press(0.2, 3, {500, 100});
    // The first lifts alone: no release while others hold on; the last two lift together.
    script.Release(0.3, 1, {100, 100}).Release(0.5, 2, {300, 100}).Release(0.5, 3, {500, 100});
    script.Run();
    EXPECT_EQ(world.events, (Events{"press 2", "release 2"}));
    EXPECT_EQ(world.press->ScreenPosition(), glm::vec2(200, 100));
    EXPECT_EQ(world.release->ScreenPosition(), glm::vec2(500, 100));
}

TEST_F(InputTest, OneFingerPanDeltasAddUpToTheWholeMovement) {
    GestureRecorder world;
    const glm::vec2 from{100, 100}, to{300, 160};
    auto script = Script();
    script.Press(0, 1, from).Drag(0.05, 0.3, 1, from, to, 10).Release(0.4, 1, to).Run();

    ASSERT_GE(world.steps.size(), 2u);
    EXPECT_EQ(world.transform->state(), GestureState::Idle);
    // The first step carries the movement the slop held back, so the finger's start is where the
    // pan starts from and the ground under it stays under it.
    EXPECT_EQ(world.steps.front().previous, from);
    EXPECT_EQ(world.steps.back().position, to);
    glm::vec2 total = world.TotalDelta();
    EXPECT_NEAR(total.x, 200, 1e-3);
    EXPECT_NEAR(total.y, 60, 1e-3);
    for (size_t i = 0; i < world.steps.size(); ++i) {
        const auto& s = world.steps[i];
        EXPECT_EQ(s.count, 1);
        EXPECT_EQ(s.scale, 1.0f);
        EXPECT_EQ(s.position - s.delta, s.previous);
        if (i > 0) {
            EXPECT_EQ(s.previous, world.steps[i - 1].position);
        }
    }
    EXPECT_EQ(world.events, (Events{"press 1", "transform", "release 1"}));
}

TEST_F(InputTest, MovementArrivingWithTheLiftIsReportedBeforeTheRelease) {
    GestureRecorder world;
    std::vector<std::string> order;
    world.transform->Transformed.Add([&](TransformGesture& t) { order.push_back("move to " + std::to_string(int(t.ScreenPosition().x))); });
    world.release->Released.Add([&](ReleaseGesture&) { order.push_back("release"); });
    auto script = Script();
    script.Press(0, 1, {0, 0}).Move(0.1, 1, {50, 0}).Move(0.2, 1, {80, 0}).Release(0.2, 1, {90, 0}).Run();
    EXPECT_EQ(order, (std::vector<std::string>{"move to 50", "move to 90", "release"}));
}

TEST_F(InputTest, TwoFingerPinchScalesAboutTheirCentre) {
    struct Case {
        const char* name;
        glm::vec2 shift;  // how far both fingers travel besides spreading
        float spreadTo;   // half distance at the end (starts at 50)
    };
    const Case cases[] = {
        {"spread in place", {0, 0}, 100},
        {"pinch in place", {0, 0}, 25},
        {"spread while travelling", {30, -20}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GestureRecorder world;
        const glm::vec2 centre{400, 500};
        auto script = Script();
        script.Press(0, 1, centre - glm::vec2{50, 0}).Press(0, 2, centre + glm::vec2{50, 0});
        script.Drag(0.05, 0.3, 1, centre - glm::vec2{50, 0}, centre + c.shift - glm::vec2{c.spreadTo, 0}, 8);
        script.Drag(0.05, 0.3, 2, centre + glm::vec2{50, 0}, centre + c.shift + glm::vec2{c.spreadTo, 0}, 8);
        script.Release(0.5, 1, centre + c.shift - glm::vec2{c.spreadTo, 0});
        script.Release(0.5, 2, centre + c.shift + glm::vec2{c.spreadTo, 0});
        script.Run();

        ASSERT_FALSE(world.steps.empty());
        EXPECT_NEAR(world.TotalScale(), c.spreadTo / 50.0f, 1e-4);
        glm::vec2 total = world.TotalDelta();
        EXPECT_NEAR(total.x, c.shift.x, 1e-3);
        EXPECT_NEAR(total.y, c.shift.y, 1e-3);
        for (const auto& s : world.steps) EXPECT_EQ(s.count, 2);
        EXPECT_NEAR(world.steps.back().position.x, centre.x + c.shift.x, 1e-3);
        EXPECT_NEAR(world.steps.back().position.y, centre.y + c.shift.y, 1e-3);
        // No tap or long press from a pinch.
        EXPECT_EQ(world.events, (Events{"press 2", "transform", "release 2"}));
        DestroyImmediate(world.object);
    }
}

TEST_F(InputTest, FingersJoiningOrLeavingADragNeverMakeTheCentreJump) {
    GestureRecorder world;
    auto script = Script();
    // A drags right; B lands far away and holds still; A goes on; B lifts; A goes on.
    script.Press(0, 1, {100, 100}).Drag(0.02, 0.2, 1, {100, 100}, {200, 100}, 10);
    script.Press(0.25, 2, {700, 1500});
    script.Drag(0.3, 0.2, 1, {200, 100}, {300, 100}, 10);
    script.Release(0.55, 2, {700, 1500});
    script.Drag(0.6, 0.2, 1, {300, 100}, {400, 100}, 10);
    script.Release(0.85, 1, {400, 100}).Run();

    bool sawTwo = false;
    ASSERT_FALSE(world.steps.empty());
    // The first step carries the slop the drag had to cross.
    EXPECT_NEAR(world.steps[0].delta.x, 20, 1e-3);
    for (size_t i = 1; i < world.steps.size(); ++i) {
        const auto& s = world.steps[i];
        // Each later step is at most one 10-pixel move of A (halved while two fingers share the centre).
        EXPECT_LE(glm::length(s.delta), 10.001f) << "step " << i << ", count " << s.count;
        sawTwo |= s.count == 2;
    }
    EXPECT_TRUE(sawTwo);
    EXPECT_EQ(world.events, (Events{"press 1", "transform", "release 1"}));
}

TEST_F(InputTest, MouseActsAsOneFingerAndItsWheelAsAPinchAboutTheCursor) {
    GestureRecorder world;
    auto script = Script();
    script.MouseMove(0, {300, 400});
    script.MouseDown(0.1, MouseButton::Left, {300, 400}).MouseUp(0.2, MouseButton::Left, {300, 400});
    // The right button is no finger.
    script.MouseDown(0.3, MouseButton::Right, {300, 400}).MouseUp(0.4, MouseButton::Right, {300, 400});
    script.Run();
    EXPECT_EQ(world.events, (Events{"press 1", "tap", "release 1"}));

    world.events.clear();
    script.Wheel(0.5, 2).Run();
    script.MouseMove(0.6, {10, 20}).Wheel(0.6, -1).Wheel(0.6, -0.5f).Run();
    // A wheel turn is a pinch step on its own: no press, tap or release, and no movement.
    EXPECT_EQ(world.events, (Events{"transform"}));
    ASSERT_EQ(world.steps.size(), 2u);
    EXPECT_EQ(world.steps[0].count, 2);
    EXPECT_NEAR(world.steps[0].scale, 1.1f * 1.1f, 1e-5);
    EXPECT_EQ(world.steps[0].position, glm::vec2(300, 400));
    EXPECT_EQ(world.steps[0].delta, glm::vec2(0));
    // Several notches in one frame are one step at the cursor's latest place.
    EXPECT_NEAR(world.steps[1].scale, std::pow(1.1f, -1.5f), 1e-5);
    EXPECT_EQ(world.steps[1].position, glm::vec2(10, 20));

    world.steps.clear();
    script.MouseDown(0.7, MouseButton::Left, {10, 20});
    script.MouseMove(0.8, {60, 20}).MouseUp(0.9, MouseButton::Left, {60, 20}).Run();
    ASSERT_FALSE(world.steps.empty());
    EXPECT_EQ(world.steps.back().count, 1);
    EXPECT_NEAR(world.TotalDelta().x, 50, 1e-3);
}

TEST_F(InputTest, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    GestureRecorder world;
    world.tap->Tapped.Add([](TapGesture&) { throw InvalidOperationException("tap handler broke"); });
    auto script = Script();
    script.Press(0, 1, {10, 10}).Release(0.1, 1, {10, 10}).Run();
    EXPECT_EQ(world.events, (Events{"press 1", "tap", "release 1"}));
    EXPECT_TRUE(log.Contains("tap handler broke"));
}
