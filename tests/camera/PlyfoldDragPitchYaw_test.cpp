// The close-up orbit camera: limits, damping, fitting to a model, the start pose on every enable
// and the gesture steps it reports.
#include "camera/PlyfoldDragPitchYaw.h"

#include "engine/input/ScreenLayer.h"
#include "engine/platform/Screen.h"
#include "support/EngineFixture.h"
#include "support/PointerScript.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace plyfold;

namespace {

// Sets up an orbiting camera under a pivot and a separate pad that carries the gestures. The tests
// either call ApplyTransform directly or play pointer scripts through the pad. The public pitch,
// yaw and zoom are the targets, while currentPitch and currentYaw trail behind them by damping.
class PlyfoldDragPitchYawTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        pad = engine::GameObject::Create("pad");
        pad->AddComponent<engine::ScreenLayer>();
        auto* press = pad->AddComponent<engine::PressGesture>();
        auto* drag = pad->AddComponent<engine::TransformGesture>();
        auto* release = pad->AddComponent<engine::ReleaseGesture>();
        pivot = engine::GameObject::Create("pivot");
        // The pivot stays inactive until the camera, start pose and gestures are assigned, because
        // the orbit takes its start pose when it is enabled. Activating it earlier would start it
        // without these values.
        pivot->SetActive(false);
        engine::GameObject* camObject = engine::GameObject::Create("studio camera");
        camObject->transform().SetParent(&pivot->transform(), false);
        cam = camObject->AddComponent<engine::Camera>();
        orbit = pivot->AddComponent<PlyfoldDragPitchYaw>();
        orbit->camera = cam;
        orbit->pitch = 10.0f;
        orbit->yaw = 20.0f;
        orbit->zoom = -4.0f;
        orbit->pressGesture = press;
        orbit->transformGesture = drag;
        orbit->releaseGesture = release;
        pivot->SetActive(true);
    }
    // Lets the damping settle.
    void Settle() { Frames(240); }

    engine::GameObject* pad = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::Camera* cam = nullptr;
    PlyfoldDragPitchYaw* orbit = nullptr;
};

TEST_F(PlyfoldDragPitchYawTest, PitchAndZoomStopAtTheirLimitsWhileYawTurnsOn) {
    // One pixel of drag is a tenth of a degree, and dragging down the y axis raises the pitch:
    // -2000 pixels ask for 210 degrees, which stops at 90.
    orbit->ApplyTransform(1, {0, -2000}, 1.0f);  // pitch 10 + 200
    orbit->ApplyTransform(1, {4000, 0}, 1.0f);   // yaw 20 + 400
    orbit->ApplyTransform(2, {0, 0}, 100.0f);    // a huge spread: far nearer than allowed
    Settle();
    EXPECT_FLOAT_EQ(orbit->pitch, 90.0f);
    EXPECT_NEAR(orbit->currentPitch(), 90.0f, 1e-3f);
    // Yaw is not wrapped, so 420 stays 420 and does not become 60.
    EXPECT_NEAR(orbit->currentYaw(), 420.0f, 1e-2f);
    EXPECT_FLOAT_EQ(orbit->zoom, -1.0f);
    EXPECT_NEAR(cam->transform().localPosition().z, -1.0f, 1e-3f);
}

TEST_F(PlyfoldDragPitchYawTest, EachFrameCoversTheDampedShareOfTheRemainingDistance) {
    // The share is 1 - exp(-damping x time): 1 - exp(-10 / 60) = 0.1535. This depends on the frame
    // time, so longer frames cover more of the distance.
    EXPECT_NEAR(PlyfoldDragPitchYaw::DampenFactor(10.0f, 1.0f / 60.0f), 0.1535f, 1e-4f);
    // A negative damping means no smoothing, and the whole distance is covered at once.
    EXPECT_FLOAT_EQ(PlyfoldDragPitchYaw::DampenFactor(-1.0f, 0.5f), 1.0f);
    orbit->ApplyTransform(1, {1000, 0}, 1.0f);  // yaw target 120
    Frame();
    EXPECT_NEAR(orbit->currentYaw(), 20.0f + 100.0f * 0.1535f, 0.01f);
}

TEST_F(PlyfoldDragPitchYawTest, TwoFingersPanAndZoomAndReportTheirDeltas) {
    std::vector<PlyfoldDragPitchYaw::PicthYawZoom> steps;
    orbit->OnTransformed.Subscribe([&](const PlyfoldDragPitchYaw::PicthYawZoom& s) { steps.push_back(s); });
    // Two pointers pan by a thousandth of a unit per pixel, and a spread of 1.2 gives a zoom step
    // of (1 - 1.2) x 0.1 = -0.02.
    orbit->ApplyTransform(2, {100, 50}, 1.2f);
    orbit->ApplyTransform(3, {100, 50}, 1.2f);  // other pointer counts: nothing
    const float nan = std::numeric_limits<float>::quiet_NaN();
    orbit->ApplyTransform(1, {nan, 0}, 1.0f);   // not a number: dropped
    // The ignored calls must not raise the event either, so just the first call is counted.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_FLOAT_EQ(steps[0].pitch, 0.0f);
    EXPECT_NEAR(steps[0].zoom, -0.02f, 1e-6f);
    EXPECT_NEAR(steps[0].pan.x, 0.1f, 1e-6f);
    // The reported step is subtracted from the target: -4 - (-0.02) = -3.98. The pan below has its
    // sign turned in the same way.
    EXPECT_NEAR(orbit->zoom, -3.98f, 1e-5f);
    EXPECT_NEAR(orbit->pan.x, -0.1f, 1e-6f);
    EXPECT_NEAR(orbit->pan.y, -0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(orbit->yaw, 20.0f);
}

TEST_F(PlyfoldDragPitchYawTest, FittingAModelSetsTheFarthestStartAndThePanLimits) {
    orbit->UpdateControlSettings({1.0f, 2.0f, 0.5f}, true);
    // Zoom is negative, so zoomMin is the farthest position; the fit also moves the zoom there.
    EXPECT_FLOAT_EQ(orbit->zoomMin, -5.0f);  // ceil(2 / tan 30 x -1.5) = ceil(-5.196)
    EXPECT_FLOAT_EQ(orbit->zoom, -5.0f);
    EXPECT_EQ(orbit->panMin, glm::vec2(-1.0f));
    EXPECT_EQ(orbit->panMax, glm::vec2(1.0f));
    // The pivot rises to 1, half of the model's height of 2.
    EXPECT_FLOAT_EQ(pivot->transform().localPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(orbit->cameraposY(), 0.0f);
    orbit->ChangeCameraControlPoint(false, false);
    // The camera offset of -1 cancels the pivot's rise of 1.
    EXPECT_FLOAT_EQ(orbit->cameraposY(), -1.0f);
    // A small model stays at least 2 behind the nearest zoom.
    orbit->UpdateControlSettings({0.1f, 0.1f, 0.1f}, true);
    // The fit alone would give ceil(-0.26) = 0, in front of the nearest zoom of -1, so the limit
    // becomes -1 - 2 = -3.
    EXPECT_FLOAT_EQ(orbit->zoomMin, -3.0f);
}

TEST_F(PlyfoldDragPitchYawTest, ReEnablingSnapsBackToTheStartPose) {
    orbit->ApplyTransform(1, {500, 300}, 1.0f);
    Settle();
    pivot->SetActive(false);
    pivot->SetActive(true);
    // Read before a frame has run: enabling sets the current pose at once instead of damping
    // towards it.
    EXPECT_FLOAT_EQ(orbit->currentYaw(), 20.0f);
    EXPECT_FLOAT_EQ(orbit->currentPitch(), 10.0f);
    // One more frame shows that the target was reset as well. With the dragged target of 70 still
    // in place, yaw would move to about 27.7.
    Frame();
    EXPECT_FLOAT_EQ(orbit->currentYaw(), 20.0f);
}

TEST_F(PlyfoldDragPitchYawTest, AScriptedDragTurnsTheModelAndInputOffStopsIt) {
    // The drag covers 200 pixels, which adds 20 degrees to the yaw of 20. The flag is read inside
    // the script because the release clears it before Run returns.
    testing_support::PointerScript(engine())
        .Press(0.0, 1, {400, 300})
        .Drag(0.05, 0.2, 1, {400, 300}, {600, 300}, 4)
        .At(0.2, [&] { EXPECT_TRUE(orbit->transformed()); })
        .Release(0.3, 1, {600, 300})
        .Run(2);
    EXPECT_NEAR(orbit->yaw, 40.0f, 1e-3f);
    EXPECT_FALSE(orbit->transformed());
    EXPECT_TRUE(log.Contains("Pressed:1"));
    EXPECT_TRUE(log.Contains("Released:1"));

    orbit->DisableControl();
    testing_support::PointerScript(engine())
        .Press(0.0, 1, {400, 300})
        .Drag(0.05, 0.2, 1, {400, 300}, {600, 300}, 4)
        .Release(0.3, 1, {600, 300})
        .Run(2);
    // The same drag would have brought yaw to 60 with control still on.
    EXPECT_NEAR(orbit->yaw, 40.0f, 1e-3f);
}

}  // namespace
