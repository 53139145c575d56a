// The opening flight of a map area: the camera rides the landmark's camera marker through the
// opening clip, stays there with the rig's gestures off, and the closing clip hands it back to the
// rig with its sideways offset moved onto the rig. Map areas joining the world grow the limits.
#include "CameraRigFixture.h"
#include "OpeningFlightArea.h"

#include "camera/CameraMovementAnimHandler.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderPipelineAsset.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldLandmark.h"

using namespace plyfold;

namespace {

// The rig of the camera tests with the map area of the opening flight.
class OpeningFlightTest : public camera_testing::CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        area = camera_testing::OpeningFlightArea::Build();
        model = area.model;
        marker = area.marker;
        animator = area.animator;
        handler = area.handler;
        box = area.box;
    }

    camera_testing::OpeningFlightArea area;
    engine::GameObject* model = nullptr;
    engine::GameObject* marker = nullptr;
    engine::Animator* animator = nullptr;
    CameraMovementAnimHandler* handler = nullptr;
    PlyfoldBox* box = nullptr;
};

TEST_F(OpeningFlightTest, AnAddedMapAreaGrowsTheLimitsToItsArea) {
    rig->defaultBounds = engine::Bounds::Empty();
    engine::GameObject* second = engine::GameObject::Create("box_2");
    second->transform().set_position({100, 0, 0});
    auto* other = second->AddComponent<PlyfoldBox>();
    PlyfoldBoxManager::Instance()->boxDict.Add("box_2", other);
    EXPECT_EQ(rig->bounds.center, other->areaCollider->bounds().center);
    EXPECT_EQ(rig->bounds.extents, other->areaCollider->bounds().extents);
}

TEST_F(OpeningFlightTest, TheCameraRidesTheOpeningClipAndStaysThereUntilTheStop) {
    auto flight = rig->PlayBoxCameraMovement(false, "box_1");
    EXPECT_FALSE(rig->enableControl);
    EXPECT_EQ(cam->transform().parent(), &marker->transform());
    EXPECT_EQ(cam->transform().localPosition(), glm::vec3(0, 55, -55));  // its local pose kept
    EXPECT_FLOAT_EQ(engine::GraphicsSettings::currentRenderPipeline()->shadowDistance, 1000.0f);
    Frames(90);
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_NEAR(marker->transform().localPosition().x, 20.0f, 1e-3f);

    glm::vec3 rigBefore = rig->GetCurrentPositon();
    rig->OnTransformed(1, {50, 0}, 1.0f, {690, 360}, {640, 360});  // pans are ignored
    EXPECT_EQ(rig->GetCurrentPositon(), rigBefore);
    Frames(30);
    EXPECT_EQ(cam->transform().parent(), &marker->transform());

    auto back = rig->PlayBoxCameraMovement(true, "box_1");
    Frames(90);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_TRUE(rig->enableControl);
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(cam->transform().parent(), &rigObject->transform());
    // The clip left the camera at (8, 95, -85): its sideways 8 now belongs to the rig.
    EXPECT_NEAR(cam->transform().localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rig->GetCurrentPositon().x, 8.0f, 1e-2f);
    EXPECT_NEAR(glm::distance(cam->transform().position(), glm::vec3(8, 95, -85)), 0.0f, 1e-2f);
}

// A stop with no start used to restore whatever pose was captured last.
TEST_F(OpeningFlightTest, AStopWithoutAStartLeavesTheCameraAlone) {
    rig->CaptureCameraState();
    rig->RestoreCameraState();  // an old pose is still on record
    engine::GameObject* elsewhere = engine::GameObject::Create("elsewhere");
    cam->transform().SetParent(&elsewhere->transform(), false);
    auto back = rig->PlayBoxCameraMovement(true, "box_1");
    Frames(90);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_EQ(cam->transform().parent(), &elsewhere->transform());
    EXPECT_TRUE(log.Contains("RestoreCameraState without a captured camera state"));
}

TEST_F(OpeningFlightTest, AMissingBoxOrCameraMarkerIsReportedAndTheCameraStays) {
    auto flight = rig->PlayBoxCameraMovement(false, "no_such_box");
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_TRUE(log.Contains("No camera movement for box no_such_box"));
    EXPECT_FALSE(handler->StartCameraMovementAnim("no_such_clip"));
    EXPECT_TRUE(rig->enableControl);
    EXPECT_EQ(cam->transform().parent(), &rigObject->transform());
}

}  // namespace
