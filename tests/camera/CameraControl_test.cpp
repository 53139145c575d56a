// The world camera rig: zoom and its clip planes, limits, pans and pinches from scripted touches,
// follow, move and zoom tweens, and the one held capture of the camera pose.
#include "CameraRigFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace plyfold;
using Mode = CameraControl::CameraMode;

namespace {

using CameraControlTest = camera_testing::CameraRigTest;

// Zoom runs linearly from the near marker (0, 10, -10) at 0 to the far marker (0, 100, -100) at 1,
// so 0.5 gives 10 + 0.5 * 90 = 55 up and the same distance back.
TEST_F(CameraControlTest, StartsAtTheDefaultZoomOnItsZoomLine) {
    EXPECT_FLOAT_EQ(rig->zoom, 0.5f);
    glm::vec3 p = cam->transform().localPosition();
    EXPECT_NEAR(p.y, 55.0f, 1e-3f);
    EXPECT_NEAR(p.z, -55.0f, 1e-3f);
    // The initial state holds the authored plane, not the 50 that the band of zoom 0.5 puts on the
    // live camera.
    EXPECT_FLOAT_EQ(rig->initialCameraState().nearClipPlane, 60.0f);
    EXPECT_GT(rig->defaultDistanceToZoomTarget(), 0.0f);
}

TEST_F(CameraControlTest, NearPlaneFollowsTheZoomBandsAndNeverDropsBelowThree) {
    // The far marker's distance from the rig, about 141.4, is the reference for both clip planes:
    // the authored values hold where the camera stands at that marker.
    const float dOut = glm::length(glm::vec3(0, 100, -100));
    struct Case {
        float zoom;
        float nearPlane;  // < 0: from the camera's distance
    };
    // The zooms sit on both sides of each band's edge, and a band includes its lower edge: 0.049
    // still gives 3, while 0.05 already gives 10.
    const std::vector<Case> cases = {
        {0.0f, 3}, {0.049f, 3}, {0.05f, 10}, {0.099f, 10}, {0.1f, 20}, {0.49f, 20}, {0.5f, 50}, {0.74f, 50},
        {0.75f, -1}, {1.0f, -1},
    };
    for (const Case& c : cases) {
        rig->zoom = c.zoom;
        rig->UpdateZoom();
        float expected = c.nearPlane;
        float delta = glm::length(cam->transform().localPosition()) - dOut;
        // At zoom 0.75 the camera is at (0, 77.5, -77.5), about 109.6 away, so delta is about
        // -31.8 and the near plane about 28.2. At zoom 1 delta is 0 and the authored 60 comes
        // back.
        if (expected < 0) expected = std::max(60.0f + delta, 3.0f);
        EXPECT_NEAR(cam->nearClipPlane(), expected, 1e-3f) << "zoom " << c.zoom;
        // The far plane has no bands: it shifts by delta at each of these zooms, also where the
        // near plane is a fixed number.
        EXPECT_NEAR(cam->farClipPlane(), 2000.0f + delta, 1e-2f) << "zoom " << c.zoom;
    }
}

TEST_F(CameraControlTest, TheNearPlaneFloorHoldsAndTheFarModesGoBelowIt) {
    // A long zoom line: at 0.8 the camera is far nearer than the far marker, and the authored near
    // plane minus that difference would fall below 3.
    outLimit->transform().set_localPosition({0, 1000, -1000});
    // The camera goes to (0, 802, -802), about 1134 away, against about 1414 for the moved marker.
    // Delta is about -280, which would put the near plane at about -220.
    rig->zoom = 0.8f;
    rig->UpdateZoom();
    float delta = glm::length(cam->transform().localPosition()) - glm::length(glm::vec3(0, 1000, -1000));
    ASSERT_LT(60.0f + delta, 3.0f);
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 3.0f);
    // The far modes use 1, below the floor.
    for (Mode mode : {Mode::Minimap, Mode::PlayingZoomTween}) {
        rig->set_cameraMode(mode);
        rig->UpdateCamClipPlanesWithZoom();
        EXPECT_FLOAT_EQ(cam->nearClipPlane(), 1.0f);
        EXPECT_FLOAT_EQ(cam->farClipPlane(), 7000.0f);
    }
}

TEST_F(CameraControlTest, ZoomClampsAtZeroAndEditDecoNeverLeavesTheNormalRange) {
    // The argument is a pinch scale, and zoom changes by one minus it: 3 takes off 2, which would
    // leave -1.5.
    rig->Zoom(3.0f);  // a wide spread: zoom 0.5 - 2
    EXPECT_FLOAT_EQ(rig->zoom, 0.0f);

    rig->set_cameraMode(Mode::EditDeco);
    // One minus -2 adds 3 to the zoom of 0. In the default mode a zoom above 1 would start the
    // flight to the minimap, so the frames below give a wrongly started flight time to show in the
    // mode.
    rig->Zoom(-2.0f);  // pinching far out
    EXPECT_FLOAT_EQ(rig->zoom, 1.0f);
    Frames(10);
    EXPECT_EQ(rig->cameraMode(), Mode::EditDeco);

    rig->set_cameraMode(Mode::Default);
    rig->zoom = 1.0f;
    rig->UpdateZoom();
    Frames(2);
    EXPECT_EQ(rig->cameraMode(), Mode::Default);  // exactly 1 is still the normal range
    EXPECT_TRUE(engine::GraphicsSettings::currentRenderPipeline()->supportsCameraDepthTexture);
}

TEST_F(CameraControlTest, MoveClampsEachAxisToTheLimitsAndIgnoresPointsThatAreNotNumbers) {
    rig->Move(glm::vec3(500.0f, -300.0f, 10.0f));
    // The fixture's limits reach 200 from the origin on each axis, height included. Each
    // coordinate is clamped by itself, so 10 passes unchanged.
    EXPECT_EQ(rig->GetCurrentPositon(), glm::vec3(200.0f, -200.0f, 10.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One bad coordinate rejects the whole point. An infinity is not pulled to the limit either,
    // and a NaN would slip through ordinary comparisons and stay in the transform.
    for (glm::vec3 bad : {glm::vec3(nan, 0, 0), glm::vec3(0, inf, 0), glm::vec3(0, 0, -inf)}) {
        rig->Move(bad);
        EXPECT_EQ(rig->GetCurrentPositon(), glm::vec3(200.0f, -200.0f, 10.0f));
    }
    // A followed target that went to no position leaves the rig where it was.
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform().set_position({nan, 0, 0});
    rig->FollowTarget(&target->transform());
    Frames(3);
    EXPECT_EQ(rig->GetCurrentPositon(), glm::vec3(200.0f, -200.0f, 10.0f));
}

TEST_F(CameraControlTest, AddedMapAreasGrowTheLimitsAndResetThemInTheMinimap) {
    // The fixture's 400-unit limits are emptied first, as they would otherwise be part of the
    // union checked below.
    rig->defaultBounds = engine::Bounds::Empty();
    rig->OnMapAreaAdded(engine::Bounds(glm::vec3(0, 0, 0), glm::vec3(300, 10, 300)));
    rig->OnMapAreaAdded(engine::Bounds(glm::vec3(400, 0, 0), glm::vec3(300, 10, 300)));
    EXPECT_EQ(rig->defaultBounds.min(), glm::vec3(-150, -5, -150));
    EXPECT_EQ(rig->defaultBounds.max(), glm::vec3(550, 5, 150));
    // The areas span -150 to 550 in x, 700 wide with the middle at 200. The minimap takes 100 off
    // each end, leaving 500. Its depth is zero at z = 100, whatever the depth of the map.
    EXPECT_EQ(rig->miniMapBounds.center, glm::vec3(200, 0, 100));
    EXPECT_EQ(rig->miniMapBounds.size(), glm::vec3(500, 10, 0));

    rig->UpdateCameraBoundsMinimapMode(1.0f);
    EXPECT_FLOAT_EQ(rig->GetCurrentPositon().z, 100.0f);  // pinned in the whole-map view
    rig->OnMapAreaAdded(engine::Bounds(glm::vec3(0, 0, 400), glm::vec3(100, 10, 100)));
    // A new area arriving while the minimap's limits are in force puts the rig back on the full,
    // grown limits, not on a grown minimap box.
    EXPECT_EQ(rig->bounds.center, rig->defaultBounds.center);
    EXPECT_EQ(rig->bounds.extents, rig->defaultBounds.extents);
    // The fixture builds no such child, so it comes from the rig itself.
    engine::Transform* debug = rigObject->transform().Find("DebugBounds");
    ASSERT_NE(debug, nullptr);
    EXPECT_FALSE(debug->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(CameraControlTest, AMapNarrowerThanTheMinimapsMarginPinsTheWholeMapViewToItsMiddle) {
    rig->defaultBounds = engine::Bounds::Empty();
    rig->OnMapAreaAdded(engine::Bounds(glm::vec3(30, 0, 0), glm::vec3(60, 60, 60)));
    rig->OnMapAreaAdded(engine::Bounds(glm::vec3(90, 0, 0), glm::vec3(60, 60, 60)));
    // The two areas span 0 to 120, which is less than the 200 the margins take. The width stops at
    // zero instead of turning negative, which would put the lower limit above the upper one.
    EXPECT_EQ(rig->miniMapBounds.size().x, 0.0f);
    rig->Move(glm::vec3(-500, 0, 0));
    rig->UpdateCameraBoundsMinimapMode(1.0f);
    // With no width left, both extremes of x end at the middle of the map, (0 + 120) / 2 = 60.
    EXPECT_EQ(rig->GetCurrentPositon(), glm::vec3(60, 0, 100));
    rig->Move(glm::vec3(500, 0, 0));
    EXPECT_EQ(rig->GetCurrentPositon(), glm::vec3(60, 0, 100));
}

TEST_F(CameraControlTest, AOneFingerDragKeepsTheGroundUnderTheFinger) {
    glm::vec2 from(640, 360), to(840, 460);
    // Read this before the drag: the same screen point shows other ground once the rig has moved.
    glm::vec3 grabbed = rig->GroundPoint(from);
    Script().Press(0.0, 1, from).Drag(0.05, 0.2, 1, from, to, 8).Release(0.3, 1, to).Run(2);
    glm::vec3 under = rig->GroundPoint(to);
    EXPECT_NEAR(under.x, grabbed.x, 0.05f);
    EXPECT_NEAR(under.z, grabbed.z, 0.05f);
    EXPECT_NE(rig->GetCurrentPositon(), glm::vec3(0.0f));
}

TEST_F(CameraControlTest, DragsAreIgnoredWhileControlIsOffButReleasesStillReport) {
    std::vector<float> landed;
    rig->OnMoveToLand.Subscribe([&](const std::pair<float, glm::vec3>& e) { landed.push_back(e.first); });
    rig->DisableControl();
    Script().Press(0.0, 1, {640, 360}).Drag(0.05, 0.2, 1, {640, 360}, {900, 360}, 5).Release(0.3, 1, {900, 360}).Run(2);
    EXPECT_EQ(rig->GetCurrentPositon(), glm::vec3(0.0f));
    // A release reports even though the drag did nothing, so listeners still get their event. The
    // distance is 0 because the rig stood still.
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_FLOAT_EQ(landed[0], 0.0f);

    rig->EnableControl();
    Script().Press(0.0, 1, {640, 360}).Drag(0.05, 0.2, 1, {640, 360}, {900, 360}, 5).Release(0.3, 1, {900, 360}).Run(2);
    ASSERT_EQ(landed.size(), 2u);
    // The reported value is the x at the press minus the x at the release. The rig started at 0,
    // so it is the negated position: dragging to the right moves the rig left and reports a
    // positive number.
    EXPECT_NEAR(landed[1], -rig->GetCurrentPositon().x, 1e-4f);
    EXPECT_NE(landed[1], 0.0f);
}

// The gap between the fingers grows from 200 to 280 pixels and then shrinks from 280 to 80. Both
// fingers move at the same times and by the same amount, so their midpoint stays at x = 640 and a
// pan would have no cause.
TEST_F(CameraControlTest, SpreadingTwoFingersZoomsInAndPinchingZoomsOut) {
    Script()
        .Press(0.0, 1, {540, 360})
        .Press(0.0, 2, {740, 360})
        .Drag(0.05, 0.2, 1, {540, 360}, {500, 360}, 4)
        .Drag(0.05, 0.2, 2, {740, 360}, {780, 360}, 4)
        .Release(0.3, 1, {500, 360})
        .Release(0.3, 2, {780, 360})
        .Run(2);
    EXPECT_LT(rig->zoom, 0.5f);
    float zoomedIn = rig->zoom;
    Script()
        .Press(0.0, 1, {500, 360})
        .Press(0.0, 2, {780, 360})
        .Drag(0.05, 0.2, 1, {500, 360}, {600, 360}, 4)
        .Drag(0.05, 0.2, 2, {780, 360}, {680, 360}, 4)
        .Release(0.3, 1, {600, 360})
        .Release(0.3, 2, {680, 360})
        .Run(2);
    EXPECT_GT(rig->zoom, zoomedIn);
    EXPECT_EQ(rig->GetCurrentPositon(), glm::vec3(0.0f));  // a pinch does not pan
}

TEST_F(CameraControlTest, FollowAcceleratesLocksOnAndStopsOnceWhenTheTargetDies) {
    std::vector<std::pair<bool, engine::Transform*>> notices;
    rig->OnFollowTarget.Subscribe([&](const std::pair<bool, engine::Transform*>& e) { notices.push_back(e); });
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform().set_position({30, 0, 0});
    rig->FollowTarget(&target->transform());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].first);

    std::vector<float> xs;
    // The leading frames without movement are skipped below, so the test does not depend on how
    // many pass before the first step.
    for (int i = 0; i < 8; ++i) {
        Frame();
        xs.push_back(rig->GetCurrentPositon().x);
    }
    // Steps of 0, 2, 4, 6, ...: the camera accelerates, reaches 30 and stays there.
    std::size_t first = 0;
    while (first < xs.size() && xs[first] == 0.0f) ++first;
    ASSERT_LT(first + 2, xs.size());
    EXPECT_FLOAT_EQ(xs[first], 2.0f);
    EXPECT_FLOAT_EQ(xs[first + 1] - xs[first], 4.0f);
    EXPECT_FLOAT_EQ(xs[first + 2] - xs[first + 1], 6.0f);
    // The steps 2 + 4 + 6 + 8 + 10 add up to exactly 30, so the rig arrives on the fifth moving
    // frame without overshooting.
    EXPECT_FLOAT_EQ(xs.back(), 30.0f);
    // Once locked on, the rig covers the whole 10 units in one frame. Accelerating afresh would
    // have moved it by 2.
    target->transform().set_position({40, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(rig->GetCurrentPositon().x, 40.0f);

    engine::DestroyImmediate(target);
    Frames(3);
    // Three frames pass after the target's death, yet there is one stop notice beside the start
    // notice: the loss is reported once, not on each frame.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_FALSE(notices[1].first);
    EXPECT_FALSE(rig->following());
}

TEST_F(CameraControlTest, FollowingNothingEmitsOnlyWhenSomethingWasFollowed) {
    std::vector<std::pair<bool, engine::Transform*>> notices;
    rig->OnFollowTarget.Subscribe([&](const std::pair<bool, engine::Transform*>& e) { notices.push_back(e); });
    rig->FollowTarget(nullptr);
    EXPECT_TRUE(notices.empty());
    engine::GameObject* target = engine::GameObject::Create("target");
    rig->FollowTarget(&target->transform());
    rig->FollowTarget(nullptr);
    // One notice is for the start and one for the stop; the null passed earlier, with nothing
    // followed, added none.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_FALSE(notices[1].first);
    EXPECT_EQ(notices[1].second, nullptr);
}

TEST_F(CameraControlTest, APanStopsTheFollowAndAPinchStopsItOnlyInTheWorldView) {
    engine::GameObject* target = engine::GameObject::Create("target");
    rig->FollowTarget(&target->transform());
    // The arguments are the number of fingers, the movement in pixels, the pinch scale, and the
    // current and previous screen points; here 650 - 640 agrees with the movement of 10.
    rig->OnTransformed(1, {10, 0}, 1.0f, {650, 360}, {640, 360});
    EXPECT_FALSE(rig->following());
    // Decoration mode zooms in on the animal it follows; in the world view the player's zoom
    // takes the camera back, so the view no longer drifts after a walking animal.
    const struct {
        Mode mode;
        bool keepsFollowing;
    } cases[] = {{Mode::Default, false}, {Mode::EditDeco, true}};
    for (const auto& c : cases) {
        rig->set_cameraMode(c.mode);
        rig->FollowTarget(&target->transform());
        // Two fingers with scale 1.1 and no movement make a pure pinch, so a lost follow can't be
        // blamed on a pan.
        rig->OnTransformed(2, {0, 0}, 1.1f, {640, 360}, {640, 360});
        EXPECT_EQ(rig->following(), c.keepsFollowing) << static_cast<int>(c.mode);
        // Clears the follow that decoration mode keeps, so that a case never starts with the
        // previous one's target.
        rig->Unfollow();
    }
}

TEST_F(CameraControlTest, AMoveTweenReachesBeyondTheLimitsAndTheNextPanSnapsBack) {
    std::vector<glm::vec3> ends;
    rig->OnMoveTweenEnd.Subscribe([&](const glm::vec3& p) { ends.push_back(p); });
    // The target lies 100 beyond the limit of 200, which the tween passes without clamping. Forty
    // frames at 60 a second are about 0.67 s, enough for the 0.5 s tween.
    rig->GetMoveTween(glm::vec3(300, 0, 0), 0.5);
    Frames(40);
    EXPECT_NEAR(rig->GetCurrentPositon().x, 300.0f, 1e-3f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], glm::vec3(300, 0, 0));
    // A single pixel is enough: the pan goes through the limits again, so the rig jumps back
    // inside from 300.
    rig->OnTransformed(1, {1, 0}, 1.0f, {641, 360}, {640, 360});
    EXPECT_LE(rig->GetCurrentPositon().x, 200.0f);
}

TEST_F(CameraControlTest, ScreenMoveTweensBringTheGroundSeenAtOnePointUnderAnother) {
    glm::vec2 from(900, 500), to(640, 360);
    // Taken before the tween, because the ground behind this screen point changes as soon as the
    // rig moves.
    glm::vec3 seen = rig->GroundPoint(from);
    rig->GetMoveTween(from, to);
    Frames(70);
    glm::vec3 now = rig->GroundPoint(to);
    EXPECT_NEAR(glm::distance(now, seen), 0.0f, 0.05f);

    // The world-point form: what was drawn at `seen` comes to the screen's left part.
    glm::vec3 target(10, 0, 20);
    glm::vec2 left(300, 360);
    rig->GetMoveTween(target, left);
    Frames(70);
    // The check runs the other way here, from the world point back to the screen, so its tolerance
    // is in pixels.
    glm::vec3 back = cam->WorldToScreenPoint(target);
    EXPECT_NEAR(back.x, left.x, 0.5f);
    EXPECT_NEAR(back.y, left.y, 0.5f);
}

TEST_F(CameraControlTest, RotateModeTurnsTheRigAboutThePivotByTheDragShareOfTheScreen) {
    rig->rotateMode = true;
    rig->Move(glm::vec3(10, 0, 0));
    rig->OnTransformed(1, {320, 0}, 1.0f, {960, 360}, {640, 360});  // a quarter of the width: 25 degrees
    glm::vec3 p = rig->GetCurrentPositon();
    EXPECT_NEAR(glm::length(p), 10.0f, 1e-3f);
    // A positive turn about the vertical axis carries +x towards -z, hence the minus sign. The rig
    // stays 10 from the pivot, and its own rotation below matches the angle, so it turns along
    // with its orbit.
    EXPECT_NEAR(glm::degrees(std::atan2(-p.z, p.x)), 25.0f, 1e-2f);
    EXPECT_NEAR(glm::degrees(glm::angle(rigObject->transform().rotation())), 25.0f, 1e-2f);
}

TEST_F(CameraControlTest, AZoomTweenCrossesTheMinimapThresholdWithoutStartingIt) {
    rig->GetZoomTween(3.0f, 0.5);
    Frames(40);
    EXPECT_NEAR(rig->zoom, 3.0f, 1e-4f);
    EXPECT_EQ(rig->cameraMode(), Mode::Default);
    // The zoom line continues past the far marker: 10 + 90 * 3 = 280, although the marker stands
    // at 100.
    EXPECT_NEAR(cam->transform().localPosition().y, 10.0f + 90.0f * 3.0f, 1e-2f);
    rig->GetZoomToDefaultTween(0.2);
    Frames(20);
    EXPECT_NEAR(rig->zoom, 0.5f, 1e-4f);
}

TEST_F(CameraControlTest, ASecondCaptureKeepsTheFirstPose) {
    glm::vec3 home = cam->transform().localPosition();
    rig->CaptureCameraState();
    cam->transform().set_localPosition({5, 5, 5});
    cam->set_fieldOfView(20.0f);
    // This call falls between a capture and its restore and is ignored. Were it to overwrite the
    // held pose, the restore would bring back (5, 5, 5) and a field of view of 20.
    rig->CaptureCameraState();
    cam->transform().set_localPosition({9, 9, 9});
    rig->RestoreCameraState();
    EXPECT_EQ(cam->transform().localPosition(), home);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 60.0f);
    // Restoring also releases the capture, so the next one can store a new pose.
    EXPECT_FALSE(rig->cameraStateCaptured());
}

// A restore with nothing held used to put back whatever was captured last, possibly a pose with no
// parent and a zero field of view.
TEST_F(CameraControlTest, ARestoreWithoutAHeldCaptureChangesNothing) {
    rig->CaptureCameraState();
    rig->RestoreCameraState();
    // Parent, position and field of view are all changed after the finished pair, so putting back
    // any one of them shows up below.
    engine::GameObject* elsewhere = engine::GameObject::Create("marker");
    cam->transform().SetParent(&elsewhere->transform(), false);
    cam->transform().set_localPosition({1, 2, 3});
    cam->set_fieldOfView(35.0f);
    rig->RestoreCameraState();
    EXPECT_EQ(cam->transform().parent(), &elsewhere->transform());
    EXPECT_EQ(cam->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 35.0f);
    EXPECT_TRUE(log.Contains("RestoreCameraState without a captured camera state"));
}

TEST_F(CameraControlTest, ARestoreIgnoringTheTransformMovesTheSidewaysOffsetOntoTheRig) {
    rig->CaptureCameraState();
    engine::GameObject* marker = engine::GameObject::Create("marker");
    marker->transform().set_position({12, 30, -40});
    cam->transform().SetParent(&marker->transform(), false);
    cam->transform().set_localPosition(glm::vec3(0.0f));
    glm::vec3 world = cam->transform().position();
    rig->RestoreCameraState(true);
    EXPECT_EQ(cam->transform().parent(), &rigObject->transform());
    // The camera's world x of 12 is split so that the rig takes all of it and the camera keeps 0.
    // Left on the camera, it would stay off its zoom line, whose x is 0. The world position is the
    // same afterwards, so the view does not jump.
    EXPECT_FLOAT_EQ(cam->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(rig->GetCurrentPositon().x, 12.0f);
    EXPECT_NEAR(glm::distance(cam->transform().position(), world), 0.0f, 1e-3f);
}

// Counts the calls the rig makes.
class CountingEffect : public IMainCameraEffect {
public:
    int calls = 0;
    void OnCamPropertiesUpdated(engine::Camera* camera) override {
        // A call without a camera is not counted, so it would show as a missing call.
        if (camera) ++calls;
    }
};

TEST_F(CameraControlTest, EffectsHearOfRegistrationZoomAndRestoreButNotOfPans) {
    CountingEffect effect;
    rig->AddCamEffect(&effect);
    EXPECT_EQ(effect.calls, 1);
    rig->UpdateZoom();
    EXPECT_EQ(effect.calls, 2);
    rig->OnTransformed(1, {10, 0}, 1.0f, {650, 360}, {640, 360});
    EXPECT_EQ(effect.calls, 2);
    rig->CaptureCameraState();
    rig->RestoreCameraState();
    // The capture and restore together add one call.
    EXPECT_EQ(effect.calls, 3);
    // The effect lives on this test's stack while the rig lasts until the fixture is torn down, so
    // it is taken off the rig before the test ends.
    rig->RemoveCamEffect(&effect);
    rig->UpdateZoom();
    EXPECT_EQ(effect.calls, 3);
}

TEST_F(CameraControlTest, ShadowDistanceScalesWithTheCameraDistanceUpToTheQualityCap) {
    auto pipeline = engine::GraphicsSettings::currentRenderPipeline();
    ASSERT_NE(pipeline, nullptr);
    float atDefault = pipeline->shadowDistance;
    EXPECT_NEAR(atDefault, rig->defaultShadowDistance(), 1e-3f);
    rig->zoom = 0.25f;
    rig->UpdateZoom();
    EXPECT_LT(pipeline->shadowDistance, atDefault);
    // Set directly, since pinches don't reach this far. By the zoom line the camera is at a height
    // of 3610 instead of 55, about 66 times as far away, so plain scaling would go well past the
    // cap.
    rig->zoom = 40.0f;
    rig->UpdateZoom(true);
    EXPECT_LE(pipeline->shadowDistance, 1000.0f);
}

TEST_F(CameraControlTest, SetActiveCameraSwitchesTheCameraAndItsScreenLayer) {
    // The layer is added after the rig has started, so the switch has to find it at the time of
    // the call.
    auto* layer = cam->gameObject()->AddComponent<engine::ScreenLayer>();
    rig->SetActiveCamera(false);
    EXPECT_FALSE(cam->enabled());
    EXPECT_FALSE(layer->enabled());
    rig->SetActiveCamera(true);
    EXPECT_TRUE(cam->enabled());
    EXPECT_TRUE(layer->enabled());
}

}  // namespace
