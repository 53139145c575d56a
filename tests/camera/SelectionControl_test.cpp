// World tap selection: layer priority before distance, a layer missing from the table last, the
// sphere sweep that forgives thin misses, obstacles shadowing the ground, invalid screen points,
// the gate and the predicates, and the ground projection under the finger.
#include "CameraRigFixture.h"

#include "app/GlobalVar.h"
#include "camera/SelectionControl.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace plyfold;
using Layers = GlobalVar::Layers;

namespace {

// Its ray runs from the camera at (0, 55, -55) through the origin; at the default zoom the near
// plane (50) lies about two thirds of the way.
const glm::vec2 kCentre(640, 360);

// The point a fraction s of the way from the camera to the origin.
glm::vec3 OnRay(float s) { return glm::vec3(0.0f, 55.0f, -55.0f) * (1.0f - s); }

// Adds a ground slab to the camera rig scene and records what a tap reports. Selected objects and
// ground hits go to separate lists, so a test can tell which of the two events fired.
class SelectionControlTest : public camera_testing::CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        selection = SelectionControl::Instance();
        // The lower value wins. Layers left out here, such as the deco, doodad and ground layers,
        // rank behind the listed ones.
        selection->ControlSettings.selectLayerOrderIndexedMap = {
            {Layers::FacilityLayer(), 0}, {Layers::AnimalLayer(), 1}, {Layers::PowerupLayer(), 2}};
        selection->onSelectableTapped.Subscribe([this](engine::GameObject* go) { selected.push_back(go); });
        selection->onGroundTapped.Subscribe([this](engine::GameObject* go) { grounds.push_back(go); });
        // The slab is 1 thick and centred at -0.5, so its top lies at y = 0, where the centre ray
        // meets the origin.
        ground = Box("ground", Layers::GroundLayer(), {0, -0.5f, 0}, {200, 1, 200});
    }

    engine::GameObject* Box(const std::string& name, int layer, glm::vec3 at, glm::vec3 size = glm::vec3(2.0f)) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->set_layer(layer);
        go->transform().set_position(at);
        go->AddComponent<engine::BoxCollider>()->set_size(size);
        return go;
    }
    engine::GameObject* Ball(const std::string& name, int layer, glm::vec3 at, float radius) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->set_layer(layer);
        go->transform().set_position(at);
        go->AddComponent<engine::SphereCollider>()->set_radius(radius);
        return go;
    }
    // For tests that need just the object; the hit point is dropped.
    engine::GameObject* HitAt(glm::vec2 screen) {
        glm::vec3 point;
        return selection->RayCastHitObject(screen, point);
    }
    // Goes through the real press and release input, so the selection gate applies, unlike the
    // direct ray cast calls.
    void Tap(glm::vec2 screen) { Script().Press(0.0, 1, screen).Release(0.05, 1, screen).Run(2); }

    SelectionControl* selection = nullptr;
    engine::GameObject* ground = nullptr;
    std::vector<engine::GameObject*> selected;
    std::vector<engine::GameObject*> grounds;
};

TEST_F(SelectionControlTest, PriorityDecidesBeforeDistanceAndAMissingLayerComesLast) {
    struct Case {
        const char* what;
        int nearLayer;
        int farLayer;
        bool nearWins;
    };
    const std::vector<Case> cases = {
        {"lower priority value wins though farther", Layers::AnimalLayer(), Layers::FacilityLayer(), false},
        {"same layer: the nearer", Layers::AnimalLayer(), Layers::AnimalLayer(), true},
        {"listed beats unlisted nearer", Layers::DecoLayer(), Layers::PowerupLayer(), false},
        {"listed nearer beats unlisted", Layers::PowerupLayer(), Layers::DoodadLayer(), true},
        {"two unlisted: the nearer", Layers::DecoLayer(), Layers::DoodadLayer(), true},
    };
    for (const Case& c : cases) {
        // Both boxes lie beyond the near plane on the same ray, about 7.8 units apart, so they do
        // not overlap and a cast meets both.
        engine::GameObject* nearer = Box("near", c.nearLayer, OnRay(0.75f));
        engine::GameObject* farther = Box("far", c.farLayer, OnRay(0.85f));
        glm::vec3 point;
        engine::GameObject* hit = selection->RayCastHitObject(kCentre, point);
        EXPECT_EQ(hit, c.nearWins ? nearer : farther) << c.what;
        // A miss leaves a zero point, so a non-zero length shows that the hit point was filled in.
        EXPECT_GT(glm::length(point), 0.0f) << c.what;
        // Destroyed at once, so that boxes of this case cannot be hit in the next.
        engine::DestroyImmediate(nearer);
        engine::DestroyImmediate(farther);
    }
}

TEST_F(SelectionControlTest, ATapJustBesideAThinAnimalIsCaughtByTheSphereSweep) {
    // The ray has no x component, so the ball's centre is 0.5 beside it. With a radius of 0.2 that
    // leaves a gap of 0.3.
    engine::GameObject* animal = Ball("animal", Layers::AnimalLayer(), OnRay(0.9f) + glm::vec3(0.5f, 0, 0), 0.2f);
    engine::RaycastHit direct;
    // Makes sure that a plain ray misses the ball; otherwise the hit below would prove nothing
    // about the sweep.
    ASSERT_FALSE(animal->GetComponent<engine::SphereCollider>()->Raycast(
        cam->ScreenPointToRay(glm::vec3(kCentre, 0)), direct, 1000.0f));
    EXPECT_EQ(HitAt(kCentre), animal);
    Tap(kCentre);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], animal);
    EXPECT_TRUE(grounds.empty());

    // Beyond the sweep's radius the tap reaches the ground.
    animal->transform().set_position(OnRay(0.9f) + glm::vec3(1.5f, 0, 0));
    // The gap is now 1.5 - 0.2 = 1.3, too wide for the sweep, while the ground still lies under
    // the ray.
    EXPECT_EQ(HitAt(kCentre), ground);
}

TEST_F(SelectionControlTest, ObstaclesShadowTheGround) {
    Tap(kCentre);
    ASSERT_EQ(grounds.size(), 1u);
    EXPECT_EQ(grounds[0], ground);
    EXPECT_TRUE(log.Contains("IsGround"));

    // The first tap has already logged the ground text and filled the list, so both are cleared
    // before the check that they stay empty.
    log.Clear();
    grounds.clear();
    // The rock stands between the camera and the ground. Its layer is not in the priority table,
    // so the tap reports neither a selection nor the ground.
    Box("rock", Layers::ObstacleLayer(), OnRay(0.8f));
    Tap(kCentre);
    EXPECT_TRUE(grounds.empty());
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(log.Contains("IsGround"));
    // Starting at one makes visible that a failed cast resets both outputs to zero.
    glm::vec3 point(1.0f), normal(1.0f);
    EXPECT_FALSE(selection->RayCastHitFloor(kCentre, point, normal));
    EXPECT_EQ(point, glm::vec3(0.0f));
    EXPECT_EQ(normal, glm::vec3(0.0f));
    // A cast against a given mask has no obstacle test.
    EXPECT_TRUE(selection->RayCastHit(kCentre, point, normal, GlobalVar::LayerMasks::ObstacleLayerMasks()));
}

TEST_F(SelectionControlTest, InvalidScreenPointsGiveNothingWithAZeroPoint) {
    Box("animal", Layers::AnimalLayer(), OnRay(0.8f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each point breaks one edge of the 1280 x 720 screen by a single pixel, or has one coordinate
    // that is not a number. The latter needs its own check, as comparisons with NaN are false and
    // a plain range test may let it through.
    const std::vector<glm::vec2> points = {{-1, 360}, {640, -1}, {1281, 360}, {640, 721}, {nan, 360}, {640, nan}};
    for (glm::vec2 p : points) {
        // A value other than zero shows that the rejected call still writes the point.
        glm::vec3 point(7.0f);
        EXPECT_EQ(selection->RayCastHitObject(p, point), nullptr) << p.x << "," << p.y;
        EXPECT_EQ(point, glm::vec3(0.0f));
    }
    // Calls the tap handler directly, without the gesture in front of it.
    selection->OnTapped({nan, nan});
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(grounds.empty());
}

TEST_F(SelectionControlTest, TheGateStopsTapsButNotADirectSelection) {
    engine::GameObject* animal = Box("animal", Layers::AnimalLayer(), OnRay(0.8f));
    // The gate covers taps alone. SelectSceneObject raises the same event without asking it, so
    // code can select an object while player input is off.
    selection->EnableSelection = false;
    Tap(kCentre);
    EXPECT_TRUE(selected.empty());
    SelectionControl::SelectSceneObject(animal);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], animal);
}

TEST_F(SelectionControlTest, APredicateThatRejectsEverythingLeavesEveryCastEmpty) {
    Box("animal", Layers::AnimalLayer(), OnRay(0.8f));
    // The predicate says which hits count. Here it refuses each one, so the animal and the ground
    // are both passed over.
    auto none = [](const engine::RaycastHit&) { return false; };
    glm::vec3 point(1.0f), normal(1.0f);
    EXPECT_EQ(selection->RayCastHitObject(kCentre, point, none), nullptr);
    EXPECT_EQ(point, glm::vec3(0.0f));
    EXPECT_FALSE(selection->RayCastHitFloor(kCentre, point, normal, none));
    // A mask of -1 has all bits set and excludes no layer, so the empty result comes from the
    // predicate.
    EXPECT_FALSE(selection->RayCastHit(kCentre, point, normal, -1, none));
    EXPECT_EQ(point, glm::vec3(0.0f));
    EXPECT_EQ(normal, glm::vec3(0.0f));
}

TEST_F(SelectionControlTest, TheGroundProjectionLandsOnTheHorizontalPlane) {
    glm::vec3 centre = selection->CalculateHorizontalLinePosition(kCentre);
    EXPECT_NEAR(glm::length(centre), 0.0f, 1e-3f);
    glm::vec3 side = selection->CalculateHorizontalLinePosition({900, 200});
    EXPECT_NEAR(side.y, 0.0f, 1e-3f);
    // Projecting the ground point back must return the pixel it came from.
    glm::vec3 back = selection->WorldToScreenPoint(side);
    EXPECT_NEAR(back.x, 900.0f, 0.05f);
    EXPECT_NEAR(back.y, 200.0f, 0.05f);
    // Above the horizon the plane lies behind the camera: the point comes out behind it.
    cam->transform().LookAt(cam->transform().position() + glm::vec3(0, 0.2f, 1));
    // The ray climbs 0.2 per unit of z from a height of 55, so it meets y = 0 at -55 / 0.2 = -275
    // units along z. From the camera's z of -55 that gives about -330.
    glm::vec3 behind = selection->CalculateHorizontalLinePosition(kCentre);
    EXPECT_NEAR(behind.y, 0.0f, 1e-2f);
    EXPECT_LT(behind.z, cam->transform().position().z);
}

}  // namespace
