#include "InputFixture.h"

#include "engine/input/InputLayer.h"

#include <functional>

using namespace engine;
using input_testing::GestureRecorder;
using input_testing::InputTest;

namespace {

using Events = std::vector<std::string>;

// A UI-like layer: claims pointers inside its rectangle for its own object, and notes what it saw.
class RectLayer : public InputLayer {
public:
    glm::vec2 min{0}, max{0};
    std::vector<PointerPhase> seen;

    Hit HitTest(const Pointer& p) override {
        bool inside = p.position.x >= min.x && p.position.x <= max.x && p.position.y >= min.y && p.position.y <= max.y;
        return {inside, inside ? gameObject() : nullptr};
    }

protected:
    void OnPointerChanged(const Pointer& p) override { seen.push_back(p.phase); }
};

std::vector<int> Ids(const InputManager& input) {
    std::vector<int> ids;
    for (const auto& p : input.pointers()) ids.push_back(p.id);
    return ids;
}

}  // namespace

TEST_F(InputTest, SimultaneousTouchesKeepTheirOwnIdsAndFreedIdsAreReused) {
    // Platform finger numbers are arbitrary; pointer ids are small and stable while a finger is down.
    input().TouchDown(9001, {10, 10});
    input().TouchDown(-5, {20, 20});
    input().TouchDown(77, {30, 30});
    Frame();
    EXPECT_EQ(Ids(input()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(input().pointerCount(), 3);

    input().TouchMove(-5, {25, 20});
    input().TouchUp(9001, {10, 10});
    Frame();
    ASSERT_NE(input().FindPointer(1), nullptr);
    EXPECT_EQ(input().FindPointer(1)->phase, PointerPhase::Moved);
    EXPECT_EQ(input().FindPointer(1)->delta, glm::vec2(5, 0));
    EXPECT_EQ(input().FindPointer(2)->phase, PointerPhase::Stationary);
    EXPECT_EQ(input().FindPointer(0)->phase, PointerPhase::Ended);
    EXPECT_EQ(input().pointerCount(), 2);

    // The lifted finger's id is free from the next frame on; the mouse always has its own.
    input().TouchDown(123, {40, 40});
    input().MouseDown(MouseButton::Left, {50, 50});
    Frame();
    EXPECT_EQ(Ids(input()), (std::vector<int>{1, 2, 0, Pointer::MouseId}));
    const Pointer* mouse = input().FindPointer(Pointer::MouseId);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->kind, PointerKind::Mouse);
    EXPECT_EQ(mouse->phase, PointerPhase::Began);
    EXPECT_EQ(input().pointerCount(), 4);
    Frame();
    EXPECT_EQ(input().FindPointer(1)->phase, PointerPhase::Stationary);
    EXPECT_EQ(input().FindPointer(1)->pressPosition, glm::vec2(20, 20));
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameLastsOneFrame) {
    GestureRecorder world;
    int pressedRaises = 0;
    input().onPointersPressed.Add([&](const std::vector<Pointer>& pressed) {
        ++pressedRaises;
        EXPECT_EQ(pressed.size(), 2u);
    });
    // Everything between two frames: two fingers down and up, a key down and up.
    input().TouchDown(1, {100, 100});
    input().TouchUp(1, {100, 100});
    input().TouchDown(2, {300, 100});
    input().TouchUp(2, {300, 100});
    input().KeyDown(Key::W);
    input().KeyUp(Key::W);
    Frame();
    EXPECT_EQ(input().pointerCount(), 2);
    EXPECT_EQ(input().FindPointer(0)->phase, PointerPhase::Began);
    EXPECT_TRUE(input().KeyPressed(Key::W));
    EXPECT_TRUE(input().KeyHeld(Key::W));
    EXPECT_EQ(world.events, (Events{"press 2"}));
    Frame();
    EXPECT_EQ(input().pointerCount(), 0);
    EXPECT_EQ(input().FindPointer(0)->phase, PointerPhase::Ended);
    EXPECT_TRUE(input().KeyReleased(Key::W));
    EXPECT_FALSE(input().KeyHeld(Key::W));
    EXPECT_EQ(world.events, (Events{"press 2", "release 2"}));
    Frame();
    EXPECT_TRUE(input().pointers().empty());
    EXPECT_EQ(pressedRaises, 1);
}

TEST_F(InputTest, TheBackKeyIsAnEventAndAQueryOfItsFrame) {
    int raised = 0;
    input().onBackKeyPressed.Add([&] { ++raised; });
    struct Step {
        std::function<void()> feed;
        bool backThisFrame;
    };
    const Step steps[] = {
        {[&] { input().KeyDown(Key::Escape); }, true},
        {[&] { input().KeyDown(Key::Escape); }, false},  // the platform's key repeat
        {[&] { input().KeyUp(Key::Escape); }, false},
        {[&] { input().KeyDown(Key::Back); }, true},    // a phone's back button
        {[&] { input().KeyUp(Key::Back); }, false},
        {[&] { input().KeyDown(Key::Space); }, false},
    };
    int expectedRaises = 0;
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].feed();
        Frame();
        EXPECT_EQ(input().backKeyPressed(), steps[i].backThisFrame);
        expectedRaises += steps[i].backThisFrame;
        EXPECT_EQ(raised, expectedRaises);
    }
    // Off, the back key is not reported.
    InputManager::SetEnabled(false);
    input().KeyDown(Key::Escape);
    Frame();
    EXPECT_FALSE(input().backKeyPressed());
    EXPECT_EQ(raised, expectedRaises);
}

TEST_F(InputTest, AHigherLayerClaimsItsPointersBeforeTheWorldSeesThem) {
    GestureRecorder world("world", 0);
    auto* ui = GameObject::Create("button");
    auto* layer = ui->AddComponent<RectLayer>();
    layer->priority = 10;
    layer->min = {0, 0};
    layer->max = {200, 100};
    auto* uiTap = ui->AddComponent<TapGesture>();
    int uiTaps = 0;
    uiTap->Tapped.Add([&](TapGesture&) { ++uiTaps; });

    auto script = Script();
    script.Press(0, 1, {50, 50}).Move(0.1, 1, {52, 50}).Release(0.2, 1, {52, 50});
    script.Press(0.3, 2, {500, 500}).Release(0.4, 2, {500, 500});
    // The wheel over the button does not zoom the world either.
    script.MouseMove(0.5, {50, 50}).Wheel(0.5, 1).Run();
    EXPECT_EQ(uiTaps, 1);
    EXPECT_EQ(layer->seen, (std::vector<PointerPhase>{PointerPhase::Began, PointerPhase::Moved, PointerPhase::Ended}));
    EXPECT_EQ(world.events, (Events{"press 1", "tap", "release 1"}));
    EXPECT_TRUE(world.steps.empty());

    // With the button's layer below the world's, the world takes everything.
    layer->priority = -1;
    world.events.clear();
    script.Press(0.6, 3, {50, 50}).Release(0.7, 3, {50, 50}).Run();
    EXPECT_EQ(uiTaps, 1);
    EXPECT_EQ(world.events, (Events{"press 1", "tap", "release 1"}));
}

TEST_F(InputTest, SwitchingOffMidGestureCancelsAndNothingFires) {
    struct Case {
        const char* name;
        std::function<void(GestureRecorder&, bool on)> switchTo;
        bool pointersHidden;  // the input switch hides pointers from the frame queries too
    };
    const Case cases[] = {
        {"the input switch", [](GestureRecorder&, bool on) { InputManager::SetEnabled(on); }, true},
        {"the world's layer", [](GestureRecorder& w, bool on) { w.layer->set_enabled(on); }, false},
        {"the layer's object", [](GestureRecorder& w, bool on) { w.object->SetActive(on); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GestureRecorder world;
        auto script = Script();
        // Two fingers pan and pinch when the switch goes off.
        script.Press(0, 1, {100, 100}).Drag(0.05, 0.2, 1, {100, 100}, {300, 100}, 5);
        script.Press(0.1, 2, {800, 800});
        GestureState atSwitch = GestureState::Idle;
        script.At(0.3, [&] {
            c.switchTo(world, false);
            atSwitch = world.transform->state();
        });
        script.RunUntil(0.3);
        EXPECT_EQ(atSwitch, GestureState::Cancelled);
        if (c.pointersHidden) {
            // Reported once as cancelled, then gone.
            EXPECT_EQ(input().pointerCount(), 0);
            ASSERT_NE(input().FindPointer(0), nullptr);
            EXPECT_EQ(input().FindPointer(0)->phase, PointerPhase::Cancelled);
            Frame();
            EXPECT_TRUE(input().pointers().empty());
        } else {
            EXPECT_EQ(input().pointerCount(), 2);
        }
        const size_t stepsBefore = world.steps.size();
        const Events before = world.events;
        EXPECT_EQ(before, (Events{"press 1", "transform"}));

        // Still off: the held fingers move and lift, new ones come and go; nothing fires.
        script.Drag(0.4, 0.2, 1, {300, 100}, {500, 100}, 5).Release(0.9, 1, {500, 100});
        script.Press(0.6, 3, {400, 400}).Release(0.7, 3, {400, 400});
        script.RunUntil(1.0);
        EXPECT_EQ(world.events, before);
        EXPECT_EQ(world.steps.size(), stepsBefore);

        // On again: finger 2, held throughout, stays ignored until it lifts; a new touch works.
        script.At(1.0, [&] { c.switchTo(world, true); });
        script.Move(1.1, 2, {850, 800}).Release(1.9, 2, {850, 800});
        script.Press(2.0, 4, {10, 10}).Release(2.1, 4, {10, 10});
        // A long press cut off before its time never fires, nor does its release.
        script.Press(2.3, 5, {10, 10});
        script.At(2.5, [&] { c.switchTo(world, false); });
        script.At(3.2, [&] { c.switchTo(world, true); });
        script.Release(3.3, 5, {10, 10}).Run();
        Events expected = before;
        expected.insert(expected.end(), {"press 1", "tap", "release 1", "press 1"});
        EXPECT_EQ(world.events, expected);
        EXPECT_EQ(world.steps.size(), stepsBefore);
        DestroyImmediate(world.object);
    }
}

TEST_F(InputTest, ARecogniserSwitchedOffMidDragNeedsANewTouch) {
    GestureRecorder world;
    auto script = Script();
    script.Press(0, 1, {100, 100}).Drag(0.05, 0.2, 1, {100, 100}, {300, 100}, 5);
    script.At(0.3, [&] { world.transform->set_enabled(false); });
    script.At(0.4, [&] { world.transform->set_enabled(true); });
    script.Drag(0.5, 0.2, 1, {300, 100}, {500, 100}, 5).Release(0.8, 1, {500, 100}).Run();
    size_t afterFirst = world.steps.size();
    EXPECT_GT(afterFirst, 0u);
    EXPECT_NEAR(world.TotalDelta().x, 200, 1e-3);
    // The other recognisers were not switched off: the release still comes.
    EXPECT_EQ(world.events, (Events{"press 1", "transform", "release 1"}));

    script.Press(1.0, 2, {0, 0}).Drag(1.05, 0.1, 2, {0, 0}, {0, 50}, 2).Release(1.2, 2, {0, 50}).Run();
    EXPECT_GT(world.steps.size(), afterFirst);
}

TEST_F(InputTest, OffTheQueriesReportNothing) {
    input().KeyDown(Key::W);
    input().MouseDown(MouseButton::Right, {5, 5});
    input().TouchDown(1, {10, 10});
    Frame();
    ASSERT_TRUE(input().KeyHeld(Key::W));
    InputManager::SetEnabled(false);
    int pressed = 0;
    input().onPointersPressed.Add([&](const std::vector<Pointer>&) { ++pressed; });
    input().TouchDown(2, {20, 20});
    Frame();
    EXPECT_FALSE(input().KeyHeld(Key::W));
    EXPECT_FALSE(input().MouseButtonHeld(MouseButton::Right));
    EXPECT_EQ(input().pointerCount(), 0);
    // Only the end of the finger that was down when the switch went off.
    ASSERT_EQ(input().pointers().size(), 1u);
    EXPECT_EQ(input().pointers()[0].phase, PointerPhase::Cancelled);
    Frame();
    EXPECT_TRUE(input().pointers().empty());
    EXPECT_EQ(pressed, 0);
}
