/*
 * Runs the simple movers for a known stretch of time and compares the resulting angle or position
 * with speed multiplied by time. Frame count and frame length are passed explicitly, so each
 * expected value can be worked out by hand. The walking movers turn first and step afterwards,
 * which the tests check by looking once during the turn and again after the walk.
 */
#include "animals/movers/CircleMovement.h"
#include "animals/movers/DestinationMover.h"
#include "animals/movers/ObjMover.h"
#include "animals/movers/PlyfoldKeyboardMover.h"
#include "animals/movers/RootMotion.h"
#include "animals/movers/RootMotionTarget.h"
#include "engine/Engine.h"
#include "engine/input/InputManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <limits>

namespace {

class MoversTest : public testing_support::EngineTest {};

TEST_F(MoversTest, ObjMoverTurnsByTimeWhateverTheFrameRate) {
    struct Case {
        int fps;
    };
    // Each case lasts one second, such as 30 frames of 1/30, so the angle must be a quarter turn
    // each time. One frame at 30 per second turns about 0.052, just above the tolerance, so a lost
    // or doubled frame shows there.
    for (const Case c : {Case{30}, Case{60}, Case{144}}) {
        auto* target = engine::GameObject::Create("Boat");
        target->transform().set_position({5, 0, 5});
        auto* mover = engine::GameObject::Create("Mover")->AddComponent<plyfold::ObjMover>();
        mover->m_obj = target;
        mover->m_radius = 2;
        mover->m_speed = glm::half_pi<float>();  // a quarter turn per second
        Frames(c.fps, 1.0 / c.fps);
        EXPECT_NEAR(mover->m_angle, glm::half_pi<float>(), 0.05f) << c.fps << " frames per second";
        // Removed at once, so that the mover of one case does not run on during the frames of the
        // next.
        engine::DestroyImmediate(mover->gameObject());
        engine::DestroyImmediate(target);
    }
}

// Walks to a destination the test hands it.
class GoTo : public plyfold::DestinationMover {
protected:
    // Picks nothing, so the goal stays what the test wrote until the mover itself clears it.
    void GetDestination() override {}
};

TEST_F(MoversTest, DestinationMoverTurnsThenWalksAndForgetsItsGoal) {
    auto* go = engine::GameObject::Create("Walker");
    auto* mover = go->AddComponent<GoTo>();
    mover->speed = 2;
    mover->rotationSpeed = 90;
    mover->destination = {3, 0, 0};  // east: a quarter turn from facing +z
    // That makes 54 of the 90 degrees, so the walk may not have begun.
    Frames(30, 0.02);                 // 0.6 s of turning at 90 degrees per second
    EXPECT_EQ(go->transform().position(), glm::vec3(0.0f)) << "no step while turning";
    // Four seconds: the remaining 36 degrees take 0.4 and the 3 units at speed 2 take 1.5, which
    // leaves time to spare.
    Frames(200, 0.02);
    EXPECT_TRUE(std::isinf(mover->destination.x)) << "arrived and forgot it";
    EXPECT_NEAR(go->transform().position().x, 3.0f, 0.1f);
    const glm::vec3 at = go->transform().position();
    Frames(20, 0.02);
    EXPECT_EQ(go->transform().position(), at);
}

TEST_F(MoversTest, WithoutRotationMoversMoveAtOnce) {
    auto* go = engine::GameObject::Create("Walker");
    auto* mover = go->AddComponent<GoTo>();
    mover->rotation = false;
    // Straight behind the walker, where a turning mover would stand longest. The speed is not set,
    // so one second giving one unit also fixes the default speed at 1.
    mover->destination = {0, 0, -5};
    Frames(10, 0.1);
    EXPECT_NEAR(go->transform().position().z, -1.0f, 0.05f);
}

TEST_F(MoversTest, KeyboardMoverFacesItsWayFirst) {
    auto* go = engine::GameObject::Create("Walker");
    // Faces the walker along -x, a quarter turn away from the +z that W walks towards.
    go->transform().set_rotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
    auto* mover = go->AddComponent<plyfold::PlyfoldKeyboardMover>();
    mover->rotationSpeed = 180;
    engine().input().KeyDown(engine::Key::W);
    Frames(5, 0.1);  // half of the 90 degree turn
    EXPECT_EQ(go->transform().position(), glm::vec3(0.0f));
    Frames(20, 0.1);
    EXPECT_GT(go->transform().position().z, 0.5f);
    // A step taken during the turn would have left a sideways offset in x.
    EXPECT_NEAR(go->transform().position().x, 0.0f, 1e-4f);
    engine().input().KeyUp(engine::Key::W);
}

TEST_F(MoversTest, CircleTakesTwoPiRadiusOverSpeedPerTurn) {
    auto* go = engine::GameObject::Create("Bird");
    go->transform().set_position({1, 0, 1});
    auto* circle = go->AddComponent<plyfold::CircleMovement>();
    circle->radius = 2;
    circle->speed = 1;
    // The step is tiny because the bird already moves in it; a normal frame would shift the start
    // of the measured turn.
    Frame(1e-6);  // Start: the circle passes through where the bird stands
    const double turn = 4 * glm::pi<double>();
    // The last step is cut to what remains: 4 pi is about 12.566, so 1256 steps of 0.01 and one of
    // roughly 0.006. The 1e-9 margin keeps rounding from adding an empty extra step.
    for (double t = 0; t < turn - 1e-9; t += 0.01) Frame(std::min(0.01, turn - t));
    EXPECT_NEAR(go->transform().position().x, 1.0f, 0.02f);
    EXPECT_NEAR(go->transform().position().z, 1.0f, 0.02f);
}

TEST_F(MoversTest, RootMotionTargetTakesTheClipsMotion) {
    auto* root = engine::GameObject::Create("Animal");
    auto* model = engine::GameObject::Create("Model");
    model->transform().SetParent(&root->transform(), false);
    auto* relay = model->AddComponent<plyfold::RootMotion>();
    root->AddComponent<plyfold::RootMotionTarget>();
    Frame();
    // The test never sets the target; within one frame the relay on the child must have been given
    // the root's transform.
    EXPECT_EQ(relay->target, &root->transform());
    EXPECT_TRUE(log.Contains("Animator avatar is null Model") || !relay->animator);
}

}  // namespace
