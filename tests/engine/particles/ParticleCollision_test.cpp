/*
 * Drops three particles at a time onto a box floor and checks which strikes are reported and what
 * they do to the particles. The fixture builds the floor, and Falling builds an emitter above it
 * whose listener gathers the events in a list shared with the test. The tests then step the engine
 * and compare that list with the particles still alive.
 */
#include "ParticleTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

using engine::ParticleCollisionEvent;
using engine::ParticleSettings;
using engine::ParticleSimulationSpace;
using engine::ParticleSystem;
using particle_test::kFrame;

namespace {

// Particles falling from the origin onto a floor whose top is at y = -1.
class ParticleCollisionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* floorObject = engine::GameObject::Create("Floor");
        // The centre at -1.5 plus half the height of 1 gives the top at -1; the underside is at
        // -2, which the mask test relies on.
        floorObject->transform().set_position({0, -1.5f, 0});
        floorObject->set_layer(4);
        floor = floorObject->AddComponent<engine::BoxCollider>();
        floor->set_size({20, 1, 20});
    }
    ParticleSystem* Falling(float bounce, float loss, int mask = -1, ParticleSimulationSpace space = ParticleSimulationSpace::World) {
        ParticleSettings s = particle_test::Still();
        s.main.gravityModifier = 1;
        s.main.simulationSpace = space;
        s.emission.bursts = {{0, 3, 1, 0.01f}};
        s.collision.enabled = true;
        s.collision.bounce = bounce;
        s.collision.lifetimeLoss = loss;
        s.collision.collidesWith = mask;
        ParticleSystem* ps = particle_test::MakeSystem(s);
        ps->AddCollisionListener([this](const ParticleCollisionEvent& e) { events.push_back(e); });
        return ps;
    }
    engine::BoxCollider* floor = nullptr;
    std::vector<ParticleCollisionEvent> events;
};

TEST_F(ParticleCollisionTest, FallingParticlesStrikeTheFloorAndAreTold) {
    ParticleSystem* ps = Falling(0, 0);
    engine().StepFor(1.0, kFrame);
    // Three strikes at speed; then, without bounce, they rest on the floor, pressed into it by
    // gravity each frame (and told so), never inside or below it.
    ASSERT_GE(events.size(), 3u);
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        EXPECT_NEAR(e.intersection.y, -1.0f, 1e-3);
        EXPECT_NEAR(e.normal.y, 1.0f, 1e-4);
        // After a fall of 1 the speed is sqrt(2 * 9.81), about 4.4, well past the 3 asked for
        // here.
        if (i < 3) {
            EXPECT_LT(e.velocity.y, -3.0f);
        }
        EXPECT_EQ(e.collider, floor);
    }
    ASSERT_EQ(ps->particleCount(), 3);
    for (const auto& p : ps->particles()) EXPECT_GT(p.position.y, -1.01f);
}

TEST_F(ParticleCollisionTest, BounceAndLifetimeLossShapeWhatFollowsAStrike) {
    struct Case {
        float bounce, loss;
        int left;
        bool rising;
    };
    // Bounce 0.5 sends particles back up, a loss of 1 ends them at the strike, and a loss of 0.25
    // leaves them alive but not rising.
    const Case cases[] = {{0.5f, 0, 3, true}, {0, 1, 0, false}, {0, 0.25f, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounce + c.loss * 10);
        events.clear();
        // A drop of 1 under gravity takes about 0.45 s, so the 64 frames allowed below run out
        // only if no strike is reported.
        ParticleSystem* ps = Falling(c.bounce, c.loss);
        // Until the first strike, then one frame more.
        for (int i = 0; i < 64 && events.empty(); ++i) Frame(kFrame);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(ps->particleCount(), c.left);
        if (c.left > 0) {
            EXPECT_EQ(ps->particles()[0].velocity.y > 0, c.rising);
        }
        engine::World::Current().DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleCollisionTest, LayersLeftOutOfTheMaskAreFallenThrough) {
    ParticleSystem* ps = Falling(0, 0, ~(1 << 4));
    engine().StepFor(1.0, kFrame);
    EXPECT_TRUE(events.empty());
    // Below -2 means past the underside of the floor, not just sunk into it.
    EXPECT_LT(ps->particles()[0].position.y, -2.0f);
}

TEST_F(ParticleCollisionTest, LocalParticlesStrikeInTheWorldToo) {
    ParticleSystem* ps = Falling(0, 1, -1, ParticleSimulationSpace::Local);
    ps->transform().set_position({2, 0, 0});
    engine().StepFor(1.0, kFrame);
    // A loss of 1 ends a particle at its first strike, so three particles give exactly three
    // events.
    ASSERT_EQ(events.size(), 3u);
    // The emitter stands at x = 2, so an intersection given in its local space would read 0 here.
    EXPECT_NEAR(events[0].intersection.x, 2.0f, 1e-4);
    EXPECT_NEAR(events[0].intersection.y, -1.0f, 1e-3);
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
