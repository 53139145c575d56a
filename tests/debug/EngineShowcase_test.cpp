/*
 * Runs the showcase scene on a headless engine and checks it from outside, frame by frame. The
 * fixture instantiates the scene, finds its single walker and reaches the fox's agent and animator
 * through it, so both tests start from the same checked pointers. One test steps many frames and
 * records extremes of position, scale and particle count, judging them after the loop. The other
 * stops the fox, asks physics what a ray through it hits, then plays a tap at that point and
 * compares the log with the answer.
 */
#include "app/GameTypeRegistry.h"
#include "debug/ShowcaseBob.h"
#include "debug/ShowcaseGround.h"
#include "debug/ShowcaseWalker.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/model/ModelInstance.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The engine showcase scene on the null device at 640 x 480.
class EngineShowcaseTest : public testing_support::EngineTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests use the four pointers
    // without checking them again. TearDown still runs in that case.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(640, 480);
        auto device = std::make_unique<engine::NullGraphicsDevice>();
        device->set_drawableSize({640, 480});
        engine::GraphicsDevice::Install(std::move(device));
        plyfold::GameTypeRegistry::RegisterAll();
        auto scene = engine::Resources::Load<engine::ObjectTemplate>("Scenes/Testing/EngineShowcase");
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(engine::Instantiate(*scene), nullptr);
        auto walkers = engine::World::Current().FindObjectsOfType<plyfold::ShowcaseWalker>();
        ASSERT_EQ(walkers.size(), 1u);
        walker = walkers[0];
        fox = walker->gameObject();
        agent = fox->GetComponent<engine::NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        auto* model = fox->GetComponent<engine::ModelInstance>();
        ASSERT_TRUE(model && model->instance()) << "the scene places the fox model";
        // The animator sits on the instance that the model component holds, not on the fox object
        // itself.
        animator = model->instance()->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
    }
    // The engine ends first, while the device is still installed; the texture pool is emptied
    // next, and only then is the device taken away.
    void TearDown() override {
        EngineTest::TearDown();
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::Reset();
    }

    // Borrowed from the instantiated scene and not owned. They are good only until TearDown; gtest
    // builds a new fixture for each test, so SetUp finds them anew.
    plyfold::ShowcaseWalker* walker = nullptr;
    engine::GameObject* fox = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(EngineShowcaseTest, TheFoxWalksBetweenReachablePointsOfTheGroundsNavmesh) {
    Frames(5);
    auto grounds = engine::World::Current().FindObjectsOfType<plyfold::ShowcaseGround>();
    ASSERT_EQ(grounds.size(), 1u);
    ASSERT_GE(grounds[0]->graphId(), 0) << "the navmesh is built from the island's tile";
    ASSERT_TRUE(agent->isOnNavMesh());

    // A copy, so it keeps the place from before the 60 frames while the transform moves on.
    glm::vec3 start = fox->transform().position();
    Frames(60);
    EXPECT_TRUE(walker->walking());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("walk"));
    EXPECT_GT(glm::distance(fox->transform().position(), start), 0.5f) << "it moved";

    // Every point it passes lies on the mesh, and it arrives (bursting particles, its model's
    // scale punched) again and again while the lantern bobs.
    auto& nav = engine().navigation();
    auto bobbing = engine::World::Current().FindObjectsOfType<plyfold::ShowcaseBob>();
    ASSERT_EQ(bobbing.size(), 1u);
    engine::GameObject* lantern = bobbing[0]->gameObject();
    engine::Transform& model = fox->GetComponent<engine::ModelInstance>()->instance()->transform();
    size_t bursts = 0;
    // The bounds start the wrong way round so that the first frame replaces both; the scale starts
    // at its resting value of 1.
    float lowest = 100.0f, highest = -100.0f, largestScale = 1.0f;
    bool settledAfterAPunch = false;
    // Twelve seconds, longer while the second arrival has not come (its targets are random, and a
    // far one takes the fox most of that time).
    for (int frame = 0; frame < 60 * 12 || (walker->arrivals() < 2 && frame < 60 * 40); ++frame) {
        Frame();
        glm::vec3 p = fox->transform().position();
        engine::NavPoint onMesh;
        // ASSERT ends the test at the first bad frame instead of repeating the failure for
        // hundreds. The distance check is the tighter of the two: a nearest point 0.3 away fails
        // it.
        ASSERT_TRUE(nav.FindNearest(p, 0.5f, onMesh)) << "frame " << frame;
        ASSERT_LT(glm::distance(onMesh.position, p), 0.2f) << "frame " << frame;
        // The peak number of systems alive in one frame, not a count of bursts over time.
        bursts = std::max(bursts, engine::World::Current().FindObjectsOfType<engine::ParticleSystem>().size());
        lowest = std::min(lowest, lantern->transform().position().y);
        highest = std::max(highest, lantern->transform().position().y);
        largestScale = std::max(largestScale, model.localScale().y);
        // The peak must pass 1.05 first; otherwise the resting scale of 1 would count as settled
        // on the first frame. A peak of 1.3 followed by 1.01 sets the flag.
        if (largestScale > 1.05f && std::abs(model.localScale().y - 1.0f) < 0.02f) settledAfterAPunch = true;
    }
    EXPECT_NEAR(highest - lowest, 0.4f, 0.05f) << "the lantern bobs by its height";
    EXPECT_GT(largestScale, 1.05f) << "arrivals punch the model's scale";
    // The last frame may fall inside a punch (arrivals come at random points): what matters is
    // that a punch stays a punch and the model comes back to its size between them.
    EXPECT_LT(largestScale, 1.6f);
    EXPECT_TRUE(settledAfterAPunch) << "the model returns to its size after a punch";
    // The loop gives up after 2400 frames, so a fox that arrives too seldom fails here rather than
    // running on.
    EXPECT_GE(walker->arrivals(), 2);
    EXPECT_GT(bursts, 2u) << "arrivals set off the burst beside the lantern's sparkles";
}

TEST_F(EngineShowcaseTest, ATapOnTheFoxLogsTheHitWithItsTextureCoordinates) {
    Frames(30);
    // The fox must stand still, since the screen point is worked out once and tapped later.
    agent->set_isStopped(true);
    Frames(2);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    glm::vec3 body = fox->transform().position() + glm::vec3(0.0f, 0.55f, 0.0f);
    glm::vec2 screen(camera->WorldToScreenPoint(body));

    // What the physics world answers for that ray is what the log must report.
    engine::RaycastHit expected;
    ASSERT_TRUE(engine().physics().Raycast(camera->ScreenPointToRay({screen, 0.0f}), expected));
    ASSERT_NE(expected.gameObject(), nullptr);
    char uv[64];
    // Three decimals must match the log's own format: (0.25, 0.5) is looked for as "uv (0.250,
    // 0.500)".
    std::snprintf(uv, sizeof uv, "uv (%.3f, %.3f)", expected.textureCoord.x, expected.textureCoord.y);

    testing_support::PointerScript script(engine());
    script.Press(0.0, 1, screen).Release(0.05, 1, screen);
    script.Press(0.3, 1, {5.0f, 470.0f}).Release(0.35, 1, {5.0f, 470.0f});  // the sky
    script.Run(2);

    EXPECT_TRUE(log.Contains("[Showcase] Tap hit FoxMesh of Fox at")) << testing::PrintToString(log.Messages());
    EXPECT_TRUE(log.Contains(uv)) << uv;
    EXPECT_TRUE(log.Contains("[Showcase] Tap hit nothing"));
}

}  // namespace
