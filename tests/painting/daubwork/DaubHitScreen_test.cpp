/*
 * Checks the way from an input to a paint hit. Scripted pointers or particle collisions drive a
 * hit component, which passes hits on the model to the receivers on its own object; the screen
 * also stores an undo snapshot when a stroke first lands. Counting receivers record what arrives,
 * with a real brush beside them to show the paint. The connector is tested alone: it turns
 * submitted points into spaced points or lines, remembering the last point for each owner.
 */
#include "DaubTestScene.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/particles/ParticleCollisionEvent.h"
#include "painting/daubwork/DaubHitCache.h"
#include "painting/daubwork/DaubHitParticles.h"
#include "painting/daubwork/DaubHitScreen.h"
#include "painting/daubwork/IDaubHitCoord.h"
#include "painting/daubwork/IDaubHitLine.h"
#include "painting/daubwork/DaubPointConnector.h"
#include "painting/daubwork/DaubStateManager.h"
#include "support/PointerScript.h"

using namespace plyfold;
using daub_test::kRed;
using daub_test::kWhite;
using render_test::ToString;

namespace {

// Counts the hits it takes.
class HitCounter final : public engine::Component, public IDaubHitPoint, public IDaubHitLine {
public:
    // Points and lines are counted apart, as the connector sends one or the other. The hits of
    // both kinds go into one list.
    int points = 0;
    int lines = 0;
    std::vector<DaubHit> hits;
    void HandleHitPoint(bool, int, float, int, const glm::vec3&, const glm::quat&, const DaubHit& hit) override {
        ++points;
        hits.push_back(hit);
    }
    void HandleHitLine(bool, int, float, int, const glm::vec3&, const glm::vec3&, const glm::quat&,
                       const DaubHit& hit) override {
        ++lines;
        hits.push_back(hit);
    }
};

// Keeps the UV hits it takes.
class CoordCounter final : public engine::Component, public IDaubHitCoord {
public:
    std::vector<DaubHit> hits;
    void HandleHitCoord(bool, int, float, int, const DaubHit& hit, const glm::quat&) override { hits.push_back(hit); }
};

class DaubHitScreenTest : public daub_test::DaubScene {
protected:
    void SetUp() override {
        DaubScene::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the code
        // would go on with a scene that was not built.
        if (IsSkipped()) return;
        // The quad faces -z, so this camera looks at its front.
        camera = MakeCamera({0, 0, -5}, {0, 0, 0});
        model->AddComponent<engine::MeshCollider>();
        // The model's own brush would take the screen's hits only if it sat under the screen.
        tool = engine::GameObject::Create("Tool");
        screen = tool->AddComponent<DaubHitScreen>();
        toolBrush = tool->AddComponent<DaubPaintSphere>();
        toolBrush->radius = 0.2f;
        toolBrush->hardness = 50.0f;
        toolBrush->color = engine::Color{1, 0, 0, 1};
        toolBrush->blendMode = DaubBlendMode::Replace();
        // The counter sits on the same object as the screen, where it receives the same hits as
        // the brush.
        counter = tool->AddComponent<HitCounter>();
        Frame();
    }

    glm::vec2 ScreenOf(glm::vec3 world) { return glm::vec2(camera->WorldToScreenPoint(world)); }

    engine::Camera* camera = nullptr;
    engine::GameObject* tool = nullptr;
    DaubHitScreen* screen = nullptr;
    DaubPaintSphere* toolBrush = nullptr;
    HitCounter* counter = nullptr;
};

TEST_F(DaubHitScreenTest, TheUndoSnapshotIsTakenWhenTheStrokeFirstLandsAndAMissingStrokeStoresNone) {
    glm::vec2 centre = ScreenOf({0, 0, 0});
    testing_support::PointerScript script(engine());
    // Starting at -1 shows whether the callback ran at all, since 0 is the expected value.
    int statesBeforeLanding = -1;
    script.Press(0.0, 0, {2, 2})
        .Move(0.05, 0, {3, 3})
        .At(0.09, [&] { statesBeforeLanding = paint->StateCount(); })
        .Move(0.1, 0, centre)
        .Move(0.15, 0, centre + glm::vec2(1, 0))
        .Release(0.2, 0, centre + glm::vec2(1, 0));
    script.Run(2);
    EXPECT_EQ(statesBeforeLanding, 0) << "touching beside the model stores nothing";
    EXPECT_EQ(paint->StateCount(), 1) << "one snapshot for the whole stroke";
    EXPECT_TRUE(Near(PaintAt({0.5f, 0.5f}), kRed, 2)) << ToString(PaintAt({0.5f, 0.5f}));
    EXPECT_GT(counter->points, 0);
    for (const DaubHit& hit : counter->hits) EXPECT_TRUE(hit.HitFrontFace);

    testing_support::PointerScript miss(engine());
    miss.Press(0.0, 1, {2, 2}).Move(0.05, 1, {5, 2}).Release(0.1, 1, {6, 2});
    miss.Run(2);
    EXPECT_EQ(paint->StateCount(), 1) << "a stroke that never hits the model stores no state";
}

TEST_F(DaubHitScreenTest, ByDrawingAngleNothingIsPaintedUntilTheFingerHasMoved) {
    // A drawing angle needs two different positions. Two samples at the same place give no
    // direction, so neither paint nor snapshot happens until the finger moves 3 pixels.
    screen->normalRelativeTo = DaubNormalRelativeTo::DrawAngle;
    glm::vec2 centre = ScreenOf({0, 0, 0});
    testing_support::PointerScript script(engine());
    int pointsWhileStill = -1, statesWhileStill = -1;
    script.Press(0.0, 0, centre)
        .Move(0.02, 0, centre)
        .At(0.04, [&] {
            pointsWhileStill = counter->points;
            statesWhileStill = paint->StateCount();
        })
        .Move(0.05, 0, centre + glm::vec2(3, 0))
        .Release(0.1, 0, centre + glm::vec2(3, 0));
    script.Run(2);
    EXPECT_EQ(pointsWhileStill, 0);
    EXPECT_EQ(statesWhileStill, 0);
    EXPECT_GT(counter->points, 0);
    EXPECT_EQ(paint->StateCount(), 1) << "the first frame with a known angle starts the stroke";
}

TEST_F(DaubHitScreenTest, AHitOnABackFaceIsToldAsOneWhenRaysHitBackFaces) {
    // The switch is on the shared physics world, so the test saves it and puts it back at the end.
    engine::PhysicsWorld& physics = engine().physics();
    bool before = physics.queriesHitBackfaces();
    glm::vec2 centre = ScreenOf({0, 0, 0});
    struct Case {
        glm::vec3 cameraAt;
        bool backFaces;
        bool wantFront;
    };
    // The quad faces -z: the camera behind it sees its back.
    const Case cases[] = {{{0, 0, -5}, true, true}, {{0, 0, 5}, true, false}, {{0, 0, -5}, false, true}};
    for (const Case& c : cases) {
        camera->transform().set_position(c.cameraAt);
        camera->transform().LookAt({0, 0, 0});
        physics.set_queriesHitBackfaces(c.backFaces);
        // Emptied for each case, so the single hit checked belongs to this camera position.
        counter->hits.clear();
        screen->PaintAt(nullptr, &screen->hitCache(), centre, centre, true, 1.0f, nullptr);
        ASSERT_EQ(counter->hits.size(), 1u) << "camera z " << c.cameraAt.z;
        EXPECT_EQ(counter->hits[0].HitFrontFace, c.wantFront) << "camera z " << c.cameraAt.z;
        EXPECT_EQ(physics.queriesHitBackfaces(), c.backFaces) << "the switch is put back";
    }
    physics.set_queriesHitBackfaces(before);
}

TEST_F(DaubHitScreenTest, AModeCanVetoARaycastHit) {
    // Refuses every hit although the ray meets the model; a refused hit must act as a miss, with
    // no point and no snapshot even with storeStateIfHit set.
    class Vetoing final : public DaubHitScreen {
    protected:
        bool ValidateRaycastHit(const engine::RaycastHit&) override { return false; }
    };
    auto* other = engine::GameObject::Create("Vetoing");
    auto* vetoing = other->AddComponent<Vetoing>();
    auto* seen = other->AddComponent<HitCounter>();
    glm::vec2 centre = ScreenOf({0, 0, 0});
    vetoing->storeStateIfHit = true;
    vetoing->PaintAt(nullptr, &vetoing->hitCache(), centre, centre, false, 1.0f, nullptr);
    EXPECT_EQ(seen->points, 0);
    EXPECT_EQ(paint->StateCount(), 0);
}

TEST_F(DaubHitScreenTest, PixelIntervalPaintsAtTheTouchThenEveryIntervalAlongTheSmoothedPath) {
    class Recording final : public DaubHitScreen {
    public:
        std::vector<glm::vec2> history;

    protected:
        // At finger up the list of painted positions is complete, so it is copied here for the
        // checks after the run.
        void OnFingerUp(Link& link) override { history = link.History; }
    };
    // The fixture's screen would follow the same pointer and paint too, so it is switched off.
    screen->set_enabled(false);
    auto* other = engine::GameObject::Create("Recording");
    auto* recording = other->AddComponent<Recording>();
    recording->frequency = DaubFrequency::PixelInterval;
    recording->interval = 10.0f;
    testing_support::PointerScript script(engine());
    // 35 pixels a frame for six frames.
    script.Press(0.0, 0, {0, 40}).Drag(1.0 / 60.0, 6.0 / 60.0, 0, {0, 40}, {210, 40}, 6).Release(8.0 / 60.0, 0, {210, 40});
    script.Run(2);
    const auto& h = recording->history;
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.front(), glm::vec2(0, 40)) << "the first paint is at the touch";
    for (size_t i = 1; i < h.size(); ++i)
        EXPECT_GE(glm::distance(h[i - 1], h[i]), 9.99f) << "paints " << i - 1 << " and " << i;
    // 210 pixels at one paint every 10 give 21, and 22 with the one at the touch. The lower bound
    // allows for a smoothed path that is shorter or not finished at release.
    EXPECT_GE(h.size(), 19u);
    EXPECT_LE(h.size(), 22u);
}

TEST_F(DaubHitScreenTest, ParticlesPaintOneCollisionInSkipPlusTwoAndOnlyOnTheirLayers) {
    auto* emitter = engine::GameObject::Create("Powder");
    auto* particles = emitter->AddComponent<DaubHitParticles>();
    auto* seen = emitter->AddComponent<HitCounter>();
    // Receivers are collected at the first hit.
    auto* coords = emitter->AddComponent<CoordCounter>();
    // With skip 1, one collision in three paints, so nine collisions give three points.
    particles->skip = 1;
    engine::ParticleCollisionEvent hit;
    hit.intersection = {0, 0, 0};
    hit.normal = {0, 0, -1};
    hit.velocity = {0, 0, 1};
    hit.collider = model->GetComponent<engine::MeshCollider>();
    for (int i = 0; i < 9; ++i) particles->HandleCollision(hit);
    EXPECT_EQ(seen->points, 3);

    particles->skip = 0;
    particles->layers = 1 << 7;  // the model is on layer 0
    // Only bit 7 is set in the mask, so the model on layer 0 is ignored and the count stays at 3.
    particles->HandleCollision(hit);
    EXPECT_EQ(seen->points, 3);

    // On UV: a ray back along the normal finds the texture coordinate of the point.
    particles->layers = -1;
    particles->emit = DaubEmit::PointsOnUV;
    particles->raycastDistance = 0.5f;
    hit.intersection = AtUv({0.25f, 0.75f});
    particles->HandleCollision(hit);
    ASSERT_EQ(coords->hits.size(), 1u);
    EXPECT_NEAR(coords->hits[0].First.x, 0.25f, 0.01f);
    EXPECT_NEAR(coords->hits[0].First.y, 0.75f, 0.01f);
}

// The connector needs no painting scene, so the plain engine setup is enough.
class DaubPointConnectorTest : public testing_support::EngineTest {};

TEST_F(DaubPointConnectorTest, SpacingFillsAJumpUpToTheHitLimit) {
    auto* go = engine::GameObject::Create("Tool");
    auto* counter = go->AddComponent<HitCounter>();
    DaubHitCache cache;
    DaubPointConnector connector;
    connector.hitCache = &cache;
    connector.hitSpacing = 1.0f;
    // Only the address of owner matters: it names the stroke to which the points belong.
    int owner = 0;
    connector.SubmitPoint(go, false, 0, 1, {0, 0, 0}, glm::quat(1, 0, 0, 0), &owner, DaubHit{});
    EXPECT_EQ(counter->points, 1);
    // At a spacing of 1 the jump asks for 100 points, but one submit adds at most 30: 1 + 30 = 31.
    connector.SubmitPoint(go, false, 0, 1, {100, 0, 0}, glm::quat(1, 0, 0, 0), &owner, DaubHit{});
    EXPECT_EQ(counter->points, 31) << "30 more, not 100";
    connector.SubmitPoint(go, false, 0, 1, {100, 2.5f, 0}, glm::quat(1, 0, 0, 0), nullptr, DaubHit{});
    EXPECT_EQ(counter->points, 32) << "without an owner a point goes straight through";

    connector.connectHits = true;
    connector.hitSpacing = 0.0f;
    // The owner's last point is still remembered, so this submit draws a line from it instead of
    // adding a point.
    connector.SubmitPoint(go, false, 0, 1, {110, 0, 0}, glm::quat(1, 0, 0, 0), &owner, DaubHit{});
    EXPECT_EQ(counter->lines, 1);
    // Forgets the last point of this owner; otherwise the next submit would draw a second line
    // across the gap. After the break it is a point, 32 + 1 = 33.
    connector.BreakHits(&owner);
    EXPECT_EQ(connector.linkCount(), 0);
    connector.SubmitPoint(go, false, 0, 1, {120, 0, 0}, glm::quat(1, 0, 0, 0), &owner, DaubHit{});
    EXPECT_EQ(counter->lines, 1) << "a new stroke starts with a point";
    EXPECT_EQ(counter->points, 33);
}

}  // namespace
