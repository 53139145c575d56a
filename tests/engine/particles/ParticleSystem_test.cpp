/*
 * Checks the life of a particle system: emission, motion, shapes, simulation spaces, play and stop
 * control, and random seeds. The tests start from a plain set of settings, change what they need,
 * build a system and step the engine in fixed frames, then read the particles or the state flags.
 * Much of the arithmetic rests on one order of work: a burst at time 0 fires in the first frame,
 * and its particles begin to age in the next. A second fixture adds a small tree of systems to
 * show which calls and states reach from a parent to its children.
 */
#include "ParticleTestSupport.h"

#include "engine/scene/World.h"
#include "support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

using engine::ParticleBurst;
using engine::ParticleSettings;
using engine::ParticleShapeType;
using engine::ParticleSimulationSpace;
using engine::ParticleStopBehavior;
using engine::ParticleSystem;
using particle_test::kFrame;
using particle_test::MakeSystem;
using particle_test::Still;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // A frame is 1/64 s, which binary holds exactly, so 0.25 s is 16 whole frames and the counts
    // below do not depend on rounding.
    void Seconds(double s) { engine().StepFor(s, kFrame); }
};

TEST_F(ParticleSystemTest, EmitsTheRateAndTheBurstsOfItsCycles) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        float duration;
        bool looping;
        int maxParticles;
        bool emissionOn;
        double seconds;
        int expected;
    };
    // Worked examples: the repeated burst fires at 0.25, 0.5 and 0.75, giving 3 * 4 = 12. Looping
    // for 1.25 s with a cycle of 0.5 s starts cycles at 0, 0.5 and 1, giving 3 * 2 = 6. The single
    // run gives 10 * 0.5 = 5, and rate with burst gives 8 + 3 = 11. At a rate of 3 a frame earns
    // only 3/64 of a particle, so dropping the fraction would emit none.
    const Case cases[] = {
        {"rate alone", 10, {}, 2, true, 1000, true, 1.0, 10},
        {"rate, a fraction carried over frames", 3, {}, 2, true, 1000, true, 1.0, 3},
        {"one burst at the start", 0, {{0, 5, 1, 0.01f}}, 2, true, 1000, true, 1.0, 5},
        {"a burst repeated three times", 0, {{0.25f, 4, 3, 0.25f}}, 2, true, 1000, true, 1.0, 12},
        {"a burst after the elapsed time has not fired", 0, {{1.5f, 4, 1, 0.01f}}, 2, true, 1000, true, 1.0, 0},
        {"looping repeats the bursts each cycle", 0, {{0, 2, 1, 0.01f}}, 0.5f, true, 1000, true, 1.25, 6},
        {"a single run emits for its duration only", 10, {}, 0.5f, false, 1000, true, 1.0, 5},
        {"rate and burst together", 8, {{0.5f, 3, 1, 0.01f}}, 2, true, 1000, true, 1.0, 11},
        {"the particle limit holds", 0, {{0, 10, 1, 0.01f}}, 2, true, 3, true, 1.0, 3},
        {"emission switched off", 10, {{0, 5, 1, 0.01f}}, 2, true, 1000, false, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSettings s = Still();
        s.emission.rateOverTime = c.rate;
        s.emission.bursts = c.bursts;
        s.emission.enabled = c.emissionOn;
        s.main.duration = c.duration;
        s.main.looping = c.looping;
        s.main.maxParticles = c.maxParticles;
        ParticleSystem* ps = MakeSystem(s);
        Seconds(c.seconds);
        // This counts the living, so it equals the number emitted only while the lifetime in the
        // base settings is longer than the case runs.
        EXPECT_EQ(ps->particleCount(), c.expected);
        engine::World::Current().DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, ABurstAtTheStartIsThereAfterTheFirstFrame) {
    ParticleSettings s = Still();
    s.emission.bursts = {{0, 5, 1, 0.01f}};
    ParticleSystem* ps = MakeSystem(s);
    // Making the system emits nothing by itself, even with a burst at time 0.
    EXPECT_EQ(ps->particleCount(), 0);
    Frame(kFrame);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSettings s = Still();
    s.main.startLifetime = 0.5f;
    s.main.duration = 0.25f;
    s.main.looping = false;
    s.emission.bursts = {{0, 5, 1, 0.01f}};
    ParticleSystem* ps = MakeSystem(s);
    Seconds(0.25);
    // The run of 0.25 s is over and nothing more is emitted, but the system counts as alive while
    // its particles last.
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->IsAlive());
    // Born in the first frame, so aged a frame less than the clock.
    Seconds(0.25);
    EXPECT_EQ(ps->particleCount(), 5);
    // The particles are now 31/64 s old, just short of 0.5. This frame brings them to 32/64, and a
    // particle whose age reaches its lifetime is removed.
    Frame(kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, RandomLifetimesStayWithinTheirRange) {
    ParticleSettings s = Still();
    s.main.startLifetime = engine::ParticleRange(0.25f, 0.75f);
    s.emission.bursts = {{0, 200, 1, 0.01f}};
    ParticleSystem* ps = MakeSystem(s);
    Frame(kFrame);
    // Both start outside the range on the far side, so the first particle replaces them.
    float lo = 1, hi = 0;
    for (const auto& p : ps->particles()) {
        lo = std::min(lo, p.lifetime);
        hi = std::max(hi, p.lifetime);
    }
    EXPECT_GE(lo, 0.25f);
    EXPECT_LE(hi, 0.75f);
    EXPECT_LT(lo, 0.3f);  // the range is used, not one end of it
    EXPECT_GT(hi, 0.7f);
    // The particles are now 0.5 s old, the middle of the range, so some must have died and some
    // must remain.
    Seconds(0.5);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), 200);
    // This brings the age to about 0.8 s, past the longest lifetime of 0.75.
    Seconds(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveAtTheirSpeedAndFallWithGravity) {
    ParticleSettings s = Still();
    s.main.startSpeed = 2.0f;
    s.main.gravityModifier = 1;
    s.main.simulationSpace = ParticleSimulationSpace::World;
    s.emission.bursts = {{0, 1, 1, 0.01f}};
    ParticleSystem* ps = MakeSystem(s);
    Seconds(1.0);
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->particles()[0];
    // The age is used instead of the clock because it is one frame behind, 63/64 s after a full
    // second.
    float t = p.age;
    EXPECT_NEAR(t, 63.0 / 64.0, 1e-5);
    EXPECT_NEAR(p.position.z, 2.0f * t, 1e-4);
    // The match with the closed formula is tight enough to tell integration methods apart. Adding
    // the new velocity times the frame at each step would be off by about 0.5 * 9.81 * t / 64, or
    // 0.075, far beyond the 0.0001 allowed.
    EXPECT_NEAR(p.position.y, -0.5f * 9.81f * t * t, 1e-4);
    EXPECT_NEAR(p.velocity.y, -9.81f * t, 1e-4);
    EXPECT_NEAR(p.position.x, 0.0f, 1e-6);
}

TEST_F(ParticleSystemTest, ShapesEmitFromWithinTheirBoundsAndOutwards) {
    struct Case {
        const char* what;
        ParticleShapeType type;
        float radius, thickness, angle;
        glm::vec3 box;
    };
    // A thickness of 1 fills the radius and 0 keeps the particles on its surface or rim. The box
    // does not use the radius, and the round shapes do not use the box.
    const Case cases[] = {{"solid sphere", ParticleShapeType::Sphere, 2, 1, 0, {}},
                          {"sphere shell", ParticleShapeType::Sphere, 2, 0, 0, {}},
                          {"cone", ParticleShapeType::Cone, 1, 1, 30, {}},
                          {"cone rim", ParticleShapeType::Cone, 1, 0, 45, {}},
                          {"box", ParticleShapeType::Box, 0, 1, 0, {2, 4, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSettings s = Still();
        s.shape.enabled = true;
        s.shape.type = c.type;
        s.shape.radius = c.radius;
        s.shape.radiusThickness = c.thickness;
        s.shape.angle = c.angle;
        s.shape.boxSize = {c.box.x, c.box.y, c.box.z};
        s.main.startSpeed = 1.0f;
        s.emission.bursts = {{0, 300, 1, 0.01f}};
        ParticleSystem* ps = MakeSystem(s);
        Frame(kFrame);
        ASSERT_EQ(ps->particleCount(), 300);
        // The extremes start reversed, so the first particle sets both of them.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& p : ps->particles()) {
            lo = glm::min(lo, p.position);
            hi = glm::max(hi, p.position);
            EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4);
            switch (c.type) {
                case ParticleShapeType::Sphere: {
                    float r = glm::length(p.position);
                    EXPECT_LE(r, c.radius + 1e-4f);
                    if (c.thickness == 0) {
                        EXPECT_NEAR(r, c.radius, 1e-4);
                    }
                    // The dot product of two unit vectors is 1 only when they agree, so this says
                    // that the velocity points straight away from the centre.
                    EXPECT_NEAR(glm::dot(glm::normalize(p.position), p.velocity), 1.0f, 1e-3);
                    break;
                }
                case ParticleShapeType::Cone: {
                    // A cone emits from the disc at its base, so the depth is exactly 0 and only
                    // the direction spreads.
                    EXPECT_EQ(p.position.z, 0.0f);
                    float r = glm::length(glm::vec2(p.position));
                    EXPECT_LE(r, c.radius + 1e-4f);
                    if (c.thickness == 0) {
                        EXPECT_NEAR(r, c.radius, 1e-4);
                    }
                    // The velocity has length 1, so its z is the cosine of the angle to the axis.
                    // Rounding can push it slightly past 1, where acos gives NaN, hence the clamp.
                    float angle = glm::degrees(std::acos(std::clamp(p.velocity.z, -1.0f, 1.0f)));
                    EXPECT_LE(angle, c.angle + 1e-2f);
                    break;
                }
                case ParticleShapeType::Box:
                    EXPECT_LE(std::abs(p.position.x), c.box.x / 2);
                    EXPECT_LE(std::abs(p.position.y), c.box.y / 2);
                    EXPECT_LE(std::abs(p.position.z), c.box.z / 2);
                    EXPECT_EQ(p.velocity, glm::vec3(0, 0, 1));
                    break;
            }
        }
        // The shape is filled, not one corner of it.
        glm::vec3 span = hi - lo;
        // The spread must reach 80 % of the full size: 0.8 of a box side, or 1.6 radii, since the
        // diameter is 2 radii.
        if (c.type == ParticleShapeType::Box) {
            EXPECT_GT(span.x, c.box.x * 0.8f);
            EXPECT_GT(span.z, c.box.z * 0.8f);
        } else {
            EXPECT_GT(span.x, c.radius * 1.6f);
        }
        engine::World::Current().DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterAndWorldParticlesStayBehind) {
    for (auto space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        SCOPED_TRACE(static_cast<int>(space));
        ParticleSettings s = Still();
        s.main.simulationSpace = space;
        s.emission.bursts = {{0, 1, 1, 0.01f}};
        s.shape.enabled = true;
        s.shape.type = ParticleShapeType::Box;
        // A box without size emits from a single point along the forward axis, which makes the
        // expected positions exact.
        s.shape.boxSize = {0, 0, 0};
        s.main.startSpeed = 1.0f;
        ParticleSystem* ps = MakeSystem(s);
        // Moved before the first frame, so the burst is born at x = 1.
        ps->transform().set_position({1, 0, 0});
        Frame(kFrame);
        ASSERT_EQ(ps->particleCount(), 1);
        // Emitted at the emitter either way, moving along its forward axis.
        EXPECT_NEAR(glm::distance(ps->WorldPosition(ps->particles()[0]), glm::vec3(1, 0, 0)), 0.0f, 1e-5);
        ps->transform().set_position({5, 0, 0});
        // A quarter turn about y carries +z to +x. The particle is already in flight, so only a
        // local one may follow.
        ps->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        Seconds(0.5);
        glm::vec3 world = ps->WorldPosition(ps->particles()[0]);
        // At a speed of 1 the age in seconds is also the distance flown.
        float travelled = ps->particles()[0].age;
        if (space == ParticleSimulationSpace::Local) {
            // Moved and turned with the emitter: forward is now +x.
            EXPECT_NEAR(world.x, 5.0f + travelled, 1e-4);
            EXPECT_NEAR(world.z, 0.0f, 1e-4);
        } else {
            // A world particle keeps the place and direction of its birth: x stays at 1 and the
            // flight goes on along the old +z.
            EXPECT_NEAR(world.x, 1.0f, 1e-4);
            EXPECT_NEAR(world.z, travelled, 1e-4);
        }
        // The bounds are where the particle is.
        EXPECT_TRUE(ps->worldBounds().Contains(world));
        engine::World::Current().DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, WorldParticlesFromARotatedEmitterLeaveAlongItsForwardAxis) {
    ParticleSettings s = Still();
    s.main.simulationSpace = ParticleSimulationSpace::World;
    s.main.startSpeed = 3.0f;
    s.emission.bursts = {{0, 1, 1, 0.01f}};
    // Playing is put off until the emitter is turned, so the burst is certain to use the new
    // rotation.
    s.main.playOnAwake = false;
    ParticleSystem* ps = MakeSystem(s);
    ps->transform().set_rotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));  // +z turns to +y
    ps->Play();
    Frame(kFrame);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_NEAR(ps->particles()[0].velocity.y, 3.0f, 1e-4);
}

// Builds root, child and grandchild, where the grandchild hangs under a plain object without a
// system. The root's particles live 0.25 s and those of the others 1 s, so there is a stretch in
// which the root has none left while its children do. Nothing plays until a test asks for it.
class ParticleGroupTest : public ParticleSystemTest {
protected:
    void SetUp() override {
        ParticleSystemTest::SetUp();
        ParticleSettings r = Still();
        r.main.playOnAwake = false;
        r.main.looping = false;
        r.main.duration = 0.25f;
        r.main.startLifetime = 0.25f;
        r.emission.bursts = {{0, 3, 1, 0.01f}};
        root = MakeSystem(r, nullptr, "Root");
        // Copied after the root's values are set, so the children share its short single run and
        // differ in lifetime and burst count.
        ParticleSettings c = r;
        c.main.startLifetime = 1.0f;
        c.emission.bursts = {{0, 2, 1, 0.01f}};
        child = MakeSystem(c, &root->transform(), "Child");
        auto* holder = engine::GameObject::Create("Holder");
        holder->transform().SetParent(&child->transform(), false);
        grandChild = MakeSystem(c, &holder->transform(), "GrandChild");
        // Only the root reports to the counter, so a count of 1 means one report for the whole
        // group.
        root->SetStopCallback([this] { ++stops; });
    }
    ParticleSystem* root = nullptr;
    ParticleSystem* child = nullptr;
    ParticleSystem* grandChild = nullptr;
    int stops = 0;
};

TEST_F(ParticleGroupTest, PlayingTheRootPlaysItsChildSystems) {
    // The list leaves out the root itself, looks through the plain holder object and gives the
    // parent before its descendant.
    EXPECT_EQ(root->ChildSystems(), (std::vector<ParticleSystem*>{child, grandChild}));
    root->Play();
    Frame(kFrame);
    EXPECT_EQ(root->particleCount(), 3);
    EXPECT_EQ(child->particleCount(), 2);
    EXPECT_EQ(grandChild->particleCount(), 2);
}

TEST_F(ParticleGroupTest, PlayingOneSystemAloneLeavesItsChildren) {
    root->Play(false);
    Frame(kFrame);
    EXPECT_EQ(root->particleCount(), 3);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleGroupTest, TheRootStopsOnlyWhenTheParticlesOfItsChildrenHaveDied) {
    root->Play();
    // After 0.5 s the root's own particles are gone and the children's have about half their life
    // left. IsAlive counts the children unless false is passed, so the two calls differ here.
    Seconds(0.5);
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_TRUE(root->IsAlive());
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(root->isStopped());
    // The children's particles die shortly after 1 s; 0.5 + 0.6 passes that point.
    Seconds(0.6);
    EXPECT_FALSE(root->IsAlive());
    EXPECT_TRUE(root->isStopped());
    EXPECT_EQ(stops, 1);
    // A further second shows that a finished group does not report again.
    Seconds(1.0);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleGroupTest, StopAndClearReachesTheChildrenAndReportsOnce) {
    root->Play();
    Frame(kFrame);
    root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // Read without a frame in between: the clearing takes effect within the call.
    EXPECT_EQ(root->particleCount() + child->particleCount() + grandChild->particleCount(), 0);
    EXPECT_FALSE(root->isEmitting());
    EXPECT_FALSE(child->isEmitting());
    // The report is counted after one more frame, and the second that follows must not add
    // another.
    Frame(kFrame);
    EXPECT_EQ(stops, 1);
    Seconds(1.0);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleGroupTest, StopEmittingAndClearReachOnlyTheSystemWhenAskedTo) {
    root->Play();
    Frame(kFrame);
    // Without the argument Clear reaches the children, as the second call shows; false keeps it to
    // this system.
    root->Clear(false);
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 2);
    root->Clear();
    EXPECT_EQ(child->particleCount() + grandChild->particleCount(), 0);
    root->Play();
    root->Stop(false);
    EXPECT_FALSE(root->isEmitting());
    EXPECT_TRUE(child->isEmitting());
    // The root has already stopped emitting, yet the call must still pass on to the children.
    root->Stop();
    EXPECT_FALSE(child->isEmitting());
    EXPECT_FALSE(grandChild->isEmitting());
}

TEST_F(ParticleSystemTest, StopEmittingLetsTheLiveParticlesFinishAndClearRemovesThem) {
    ParticleSettings s = Still();
    s.main.startLifetime = 0.5f;
    s.emission.rateOverTime = 32;
    ParticleSystem* ps = MakeSystem(s);
    Seconds(0.25);
    // 32 a second for 0.25 s gives 8.
    EXPECT_EQ(ps->particleCount(), 8);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Seconds(0.25);
    EXPECT_EQ(ps->particleCount(), 8);  // none new, none dead yet
    // The last particle was born no later than 0.25 s, so by 0.75 s it has lived its full 0.5 s.
    Seconds(0.25);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    // Clear empties a playing system, which goes on emitting.
    ps->Play();
    Seconds(0.25);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting());
    Seconds(0.25);
    // Eight again, and not sixteen, because those from before the Clear are gone.
    EXPECT_EQ(ps->particleCount(), 8);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    Frame(kFrame);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ThePlayRateScalesTheSimulatedTime) {
    struct Case {
        float rate;
        int expected;
        float z;
    };
    // 32 a second for half a second of the game's time; particles move at 1 along z.
    const Case cases[] = {{1, 16, 0.5f}, {2, 32, 1.0f}, {0.5f, 8, 0.25f}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        ParticleSettings s = Still();
        s.emission.rateOverTime = 32;
        s.emission.bursts = {{0, 1, 1, 0.01f}};
        s.main.startSpeed = 1.0f;
        s.main.simulationSpeed = c.rate;
        ParticleSystem* ps = MakeSystem(s);
        Seconds(0.5);
        // The burst adds one particle, so a rate of 2 gives 32 + 1 = 33. At a rate of 0 no
        // simulated time passes and not even the burst at time 0 fires.
        ASSERT_EQ(ps->particleCount(), c.expected + (c.rate > 0 ? 1 : 0));
        if (c.rate > 0) {
            // The first, from the burst, has flown all but the first frame's share.
            EXPECT_NEAR(ps->particles()[0].position.z, c.z - c.rate * kFrame, 1e-4);
        }
        // The system's own clock runs on scaled time, so it stands still at a rate of 0.
        EXPECT_NEAR(ps->time(), 0.5f * c.rate, 1e-5);
        engine::World::Current().DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, TheStopCallbackIsHeardOncePerRun) {
    ParticleSettings s = Still();
    s.main.startLifetime = 0.25f;
    s.emission.rateOverTime = 16;
    ParticleSystem* ps = MakeSystem(s);
    int stops = 0;
    ps->SetStopCallback([&] { ++stops; });
    Seconds(0.5);
    EXPECT_EQ(stops, 0);  // looping: runs until stopped
    ps->Stop();
    // The second call falls in the same run and must not lead to a second report.
    ps->Stop();
    Seconds(0.5);
    EXPECT_EQ(stops, 1);
    // Stopping a system that has already stopped is not a new run, so the count stays at 1.
    ps->Stop();
    Seconds(0.5);
    EXPECT_EQ(stops, 1);
    // A new run, a new report.
    ps->Play();
    Seconds(0.25);
    ps->Stop();
    Seconds(0.5);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, TheStopCallbackMayDestroyTheObject) {
    ParticleSettings s = Still();
    s.main.looping = false;
    s.main.duration = 0.25f;
    s.main.startLifetime = 0.25f;
    s.emission.bursts = {{0, 4, 1, 0.01f}};
    ParticleSystem* ps = MakeSystem(s);
    // The reference can be asked whether the object is still alive after its destruction; the raw
    // system pointer must not be used once the callback has run.
    engine::Ref<engine::GameObject> go(ps->gameObject());
    int stops = 0;
    ps->SetStopCallback([&] {
        ++stops;
        engine::Destroy(go.get());
    });
    // The run ends after roughly half a second, so the remaining frames show that the engine goes
    // on without the object.
    Seconds(1.0);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(go.alive());
}

TEST_F(ParticleSystemTest, DisablingClearsAndStopsWithoutACallback) {
    ParticleSettings s = Still();
    s.emission.rateOverTime = 32;
    ParticleSystem* ps = MakeSystem(s);
    int stops = 0;
    ps->SetStopCallback([&] { ++stops; });
    Seconds(0.25);
    ps->gameObject()->SetActive(false);
    // Checked before another frame: disabling clears the particles at once instead of letting them
    // finish.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    Seconds(0.25);
    EXPECT_EQ(stops, 0);
    // Playing on awake starts again when it comes back.
    ps->gameObject()->SetActive(true);
    Seconds(0.25);
    // 32 * 0.25 = 8, so the system starts afresh and nothing from before the pause returns.
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsARunAndAnotherSeedDoesNot) {
    ParticleSettings s = Still();
    // A sphere and a range of lifetimes draw random numbers for both place and life, so a
    // different seed has something to change.
    s.shape.enabled = true;
    s.shape.type = ParticleShapeType::Sphere;
    s.main.startLifetime = engine::ParticleRange(1, 2);
    s.emission.bursts = {{0, 20, 1, 0.01f}};
    ParticleSystem* a = MakeSystem(s);
    ParticleSystem* b = MakeSystem(s);
    // The first two systems are already built with the old seed, so this change applies to the
    // third alone.
    s.main.randomSeed = 8;
    ParticleSystem* c = MakeSystem(s);
    Frame(kFrame);
    // Positions and lifetimes are compared exactly, because one seed must give the same numbers
    // and not merely similar ones.
    auto same = [](ParticleSystem* x, ParticleSystem* y) {
        for (int i = 0; i < x->particleCount(); ++i)
            if (x->particles()[i].position != y->particles()[i].position ||
                x->particles()[i].lifetime != y->particles()[i].lifetime)
                return false;
        return x->particleCount() == y->particleCount();
    };
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, c));
    // A replay from a stop repeats the first run.
    std::vector<engine::Particle> first(a->particles().begin(), a->particles().end());
    a->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // The frame lets the stop complete before the system is played again.
    Frame(kFrame);
    a->Play();
    Frame(kFrame);
    ASSERT_EQ(a->particleCount(), 20);
    EXPECT_EQ(a->particles()[5].position, first[5].position);
}

TEST_F(ParticleSystemTest, SystemsWithoutASeedEachDrawTheirOwn) {
    ParticleSettings s = Still();
    // A seed of 0 stands for no seed: the system picks one that is not 0, and two systems with
    // equal settings get different ones.
    s.main.randomSeed = 0;
    ParticleSystem* a = MakeSystem(s);
    ParticleSystem* b = MakeSystem(s);
    EXPECT_NE(a->seed(), 0u);
    EXPECT_NE(a->seed(), b->seed());
}

}  // namespace
