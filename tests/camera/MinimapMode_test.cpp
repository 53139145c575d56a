// The camera modes and the minimap zone: the mode setter's order, the flights out to the whole-map
// view and back, what the zone hides while it is shown, and the swipes between map areas.
#include "CameraRigFixture.h"

#include "camera/PlyfoldLODManager.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "engine/render/RenderPipelineAsset.h"

#include <string>
#include <vector>

using namespace plyfold;
using Mode = CameraControl::CameraMode;

namespace {

// Writes down its calls and what the rig's mode was at each.
class RecordingHandler : public engine::Component, public ICameraControlMode {
public:
    // Both pointers are borrowed and used without a check, so they have to be set before the first
    // mode change that reaches this handler.
    std::vector<std::string>* calls = nullptr;
    CameraControl* rig = nullptr;
    // The mode read here shows whether the setter had already stored the new value when it made
    // the call.
    void OnEnter() override { calls->push_back("enter:" + std::to_string(static_cast<int>(rig->cameraMode()))); }
    void OnExit() override { calls->push_back("exit:" + std::to_string(static_cast<int>(rig->cameraMode()))); }
};

class MinimapModeTest : public camera_testing::CameraRigTest {
protected:
    // Out from zoom 0.9 past the threshold, as a pinch does.
    void PinchOutPastOne() {
        // Stops just below the threshold with the zoom applied, so that the crossing happens
        // inside the pinch itself.
        rig->zoom = 0.9f;
        rig->UpdateZoom();
        rig->Zoom(0.7f);  // 0.9 + 0.3
    }
};

TEST_F(MinimapModeTest, TheSetterExitsEmitsStoresAndEntersInThatOrder) {
    std::vector<std::string> calls;
    auto* spectate = rigObject->AddComponent<RecordingHandler>();
    spectate->calls = &calls;
    spectate->rig = rig;
    rig->spectateMode = spectate;
    rig->OnCameraModeChange.Subscribe([&](const std::pair<Mode, Mode>& change) {
        calls.push_back("change:" + std::to_string(static_cast<int>(change.first)) + ">" +
                        std::to_string(static_cast<int>(change.second)) +
                        " now:" + std::to_string(static_cast<int>(rig->cameraMode())));
    });
    rig->set_cameraMode(Mode::Spectate);
    rig->set_cameraMode(Mode::Spectate);  // the same mode again: nothing
    rig->set_cameraMode(Mode::Default);
    // Listeners hear of the change while the old mode is still in force, hence "now:0", and the
    // handler enters once 3 is stored. On the way back it exits first, still in mode 3. The
    // repeated mode adds no entry.
    const std::vector<std::string> expected = {"change:0>3 now:0", "enter:3", "exit:3", "change:3>0 now:3"};
    EXPECT_EQ(calls, expected);
}

TEST_F(MinimapModeTest, PinchingOutPastOneFliesToTheWholeMapInFiveSeconds) {
    auto pipeline = engine::GraphicsSettings::currentRenderPipeline();
    PinchOutPastOne();
    Frame();
    EXPECT_EQ(rig->cameraMode(), Mode::MinimapTransiting);
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 1.0f);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 7000.0f);
    Frames(150);  // 2.5 s: about halfway, linearly
    // The flight covers 13.8 of zoom in 5 s, about 2.76 a second, and is near 8.1 at this point.
    // The tolerance of 0.4 allows for roughly eight frames of offset.
    EXPECT_NEAR(rig->zoom, 1.2f + (15.0f - 1.2f) * 0.5f, 0.4f);
    EXPECT_EQ(PlyfoldLODManager::Instance()->lodLevel.Value(), 1);  // hidden only on arrival

    rig->Zoom(0.5f);  // pinches during the flight are ignored
    // With the frames already run this makes 311, about 5.2 s, just past the 5 s flight. Had the
    // pinch above restarted it, the mode would still be transiting.
    Frames(160);
    EXPECT_EQ(rig->cameraMode(), Mode::Minimap);
    EXPECT_FLOAT_EQ(rig->zoom, 15.0f);
    EXPECT_NEAR(cam->transform().localPosition().y, 10.0f + 90.0f * 15.0f, 1e-2f);
    EXPECT_EQ(PlyfoldLODManager::Instance()->lodLevel.Value(), 0);
    EXPECT_FLOAT_EQ(pipeline->renderScale, 0.8f);
    EXPECT_FALSE(pipeline->supportsCameraDepthTexture);
    // The whole-map view keeps the rig at a fixed depth, and its limits have no size in z.
    EXPECT_FLOAT_EQ(rig->GetCurrentPositon().z, rig->miniMapBounds.center.z);
}

TEST_F(MinimapModeTest, InTheMinimapPinchingFurtherOutDoesNothingAndPinchingInFliesBack) {
    auto pipeline = engine::GraphicsSettings::currentRenderPipeline();
    PinchOutPastOne();
    // About 5.3 s at 60 frames a second, enough for one whole flight; the way back below waits as
    // long.
    Frames(320);
    ASSERT_EQ(rig->cameraMode(), Mode::Minimap);

    rig->Zoom(0.5f);  // out to 15.5
    Frames(5);
    // The pinch asks for 15.5, and the zoom is back at 15 within a few frames without leaving the
    // mode.
    EXPECT_FLOAT_EQ(rig->zoom, 15.0f);
    EXPECT_EQ(rig->cameraMode(), Mode::Minimap);

    rig->Zoom(2.0f);  // in to 14
    Frame();
    EXPECT_EQ(rig->cameraMode(), Mode::MinimapTransiting);
    EXPECT_EQ(PlyfoldLODManager::Instance()->lodLevel.Value(), 1);  // restored as the flight back starts
    EXPECT_FLOAT_EQ(pipeline->renderScale, 1.0f);
    Frames(320);
    EXPECT_EQ(rig->cameraMode(), Mode::Default);
    // The flight back ends at the edge of the normal range, not at the 0.9 where the pinch began.
    EXPECT_FLOAT_EQ(rig->zoom, 1.0f);
    EXPECT_EQ(rig->bounds.center, rig->defaultBounds.center);
    EXPECT_EQ(rig->bounds.extents, rig->defaultBounds.extents);
}

TEST_F(MinimapModeTest, TheMapAreasBoundariesShowForTheWholeMapAndFadeOnTheWayBack) {
    engine::GameObject* boxObject = engine::GameObject::Create("box_1");
    boxObject->SetActive(false);
    engine::GameObject* boundary = engine::GameObject::Create("boundary");
    boundary->transform().SetParent(&boxObject->transform(), false);
    // Starts hidden, so finding it active later means that the minimap switched it on.
    boundary->SetActive(false);
    auto* box = boxObject->AddComponent<PlyfoldBox>();
    box->boxBoundary = boundary;
    boxObject->SetActive(true);
    // The box is entered under its name by hand, so that the manager knows it when the flight
    // begins.
    PlyfoldBoxManager::Instance()->boxDict.Add("box_1", box);

    PinchOutPastOne();
    Frame();
    EXPECT_TRUE(boundary->activeSelf());
    Frames(320);
    ASSERT_EQ(rig->cameraMode(), Mode::Minimap);
    rig->Zoom(2.0f);
    // One second into the 5 s flight back, the boundary has to be still active; hiding it at once
    // would cut off the fade.
    Frames(60);
    EXPECT_TRUE(boundary->activeSelf());  // fading out over the flight back
    Frames(300);
    EXPECT_EQ(rig->cameraMode(), Mode::Default);
    EXPECT_FALSE(boundary->activeSelf());
}

TEST_F(MinimapModeTest, TheMouseWheelPinchesAboutTheCursor) {
    float before = rig->zoom;
    Script().MouseMove(0.0, {640, 360}).Wheel(0.05, 2.0f).Run(2);  // away from the user: zoom in
    EXPECT_LT(rig->zoom, before);
    // The cursor is at the centre of the screen, where the camera looks at the rig's origin along
    // the zoom line, so zooming about it needs no sideways move.
    EXPECT_EQ(rig->GetCurrentPositon(), glm::vec3(0.0f));
}

TEST_F(MinimapModeTest, ReleasesReportSwipesByModeAndThreshold) {
    std::vector<int> swipes;
    std::vector<float> lands;
    rig->OnMoveToBox.Subscribe([&](int s) { swipes.push_back(s); });
    rig->OnMoveToLand.Subscribe([&](const std::pair<float, glm::vec3>& e) { lands.push_back(e.first); });
    struct Case {
        Mode mode;
        float moveX;
        std::vector<int> swipes;
        std::size_t lands;
    };
    // A swipe needs more than 50 units of movement and has the opposite sign: -50.5 gives 1 and
    // 50.5 gives -1. A list holding 0 means that a snap back is reported, while an empty list
    // means no report at all.
    const std::vector<Case> cases = {
        {Mode::Minimap, -50.0f, {0}, 0},   // exactly the threshold: snap back
        {Mode::Minimap, -50.5f, {1}, 0},   // moved left: the next area
        {Mode::Minimap, 50.5f, {-1}, 0},
        {Mode::Minimap, 10.0f, {0}, 0},
        {Mode::Default, 30.0f, {}, 1},
        {Mode::EditDeco, 30.0f, {}, 0},    // other modes report nothing
    };
    for (const Case& c : cases) {
        swipes.clear();
        lands.clear();
        rig->set_cameraMode(c.mode);
        // The press records where the rig stands and the release measures from there, so the rig
        // goes back to 0 first; the previous case left it elsewhere.
        rig->Move(glm::vec3(0.0f));
        rig->OnPointerDown();
        rig->Move(glm::vec3(c.moveX, 0, 0));
        rig->OnPointerUp();
        EXPECT_EQ(swipes, c.swipes) << c.moveX;
        EXPECT_EQ(lands.size(), c.lands) << c.moveX;
    }
}

}  // namespace
