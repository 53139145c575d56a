// The camera steps on the manual clock: the flight's length and ease, what happens without a wait,
// the camera given back on a cancel, hand-over targets and the orbit camera's thresholds.
#include "tutorial/WorldStepsFixture.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldEntity.h"
#include "camera/OpeningFlightArea.h"
#include "engine/tasks/CancellationToken.h"
#include "modes/DecorationController.h"
#include "painting/PlyfoldPainter.h"
#include "tutorial/CameraControlStep.h"
#include "tutorial/CameraLookAtSceneObjectStep.h"
#include "tutorial/FollowHeartEntityStep.h"
#include "tutorial/PlyfoldDragPitchYawStep.h"
#include "tutorial/PlyfoldOpeningStep.h"
#include "tutorial/PowerupCameraControlStep.h"
#include "world/HeartCollectVisualData.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

#include <cmath>
#include <numbers>
#include <vector>

using namespace tutorial_test;
using plyfold::CameraControlStep;

namespace {

using CameraStepsTest = WorldStepsTest;

double InOutSine(double t) {
    return (1.0 - std::cos(std::numbers::pi * t)) / 2.0;
}

std::shared_ptr<CameraControlStep> Flight(glm::vec3 target, float durationOrSpeed, bool speedBased) {
    auto step = std::make_shared<CameraControlStep>();
    step->name = "fly";
    step->targetPos = target;
    step->durationOrSpeed = durationOrSpeed;
    step->speedBased = speedBased;
    step->WaitTweenFinish = true;
    return step;
}

// At 10 units a second a target 30 units away takes 3 s, and the zoom, moving with it, as long;
// both follow the in-out sine curve.
TEST_F(CameraStepsTest, ASpeedBasedFlightTakesDistanceOverSpeedWithAnInOutSineEase) {
    auto step = Flight({30, 0, 0}, 10, true);
    step->zoom = true;
    step->targetZoom = 0.0f;  // from the rig's 0.5
    auto run = RunCopy(step);
    for (double at : {0.75, 1.5, 2.25}) {
        while (engine::Time::time() + 1e-9 < at) Frame(0.01);
        const double eased = InOutSine(at / 3.0);
        EXPECT_NEAR(rig->GetCurrentPositon().x, 30.0 * eased, 0.4) << "at " << at << " s";
        EXPECT_NEAR(rig->zoom, 0.5 * (1.0 - eased), 0.01) << "at " << at << " s";
    }
    EXPECT_NEAR(TimeToEnd(run) + 2.25, 3.0, 0.05);
    EXPECT_TRUE(run.GetResult());
    EXPECT_NEAR(rig->GetCurrentPositon().x, 30.0f, 1e-3f);
    EXPECT_NEAR(rig->zoom, 0.0f, 1e-4f);
}

// Without a move the number is a duration, speed-based or not.
TEST_F(CameraStepsTest, AZoomWithoutAMoveTakesTheNumberAsSeconds) {
    auto step = Flight({500, 0, 0}, 2, true);
    step->move = false;
    step->zoom = true;
    step->targetZoom = 1.0f;
    auto run = RunCopy(step);
    EXPECT_NEAR(TimeToEnd(run), 2.0, 0.05);
    EXPECT_NEAR(rig->zoom, 1.0f, 1e-4f);
    EXPECT_NEAR(rig->GetCurrentPositon().x, 0.0f, 1e-4f) << "the rig stays put";
}

// A step that does not wait answers at once, and its copy is gone in that frame; the camera still
// arrives. A later flight takes over from one still under way.
TEST_F(CameraStepsTest, AFlightThatIsNotWaitedForStillArrives) {
    auto step = Flight({0, 0, 40}, 1, false);
    step->WaitTweenFinish = false;
    auto run = RunCopy(step);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.GetResult());
    EXPECT_TRUE(rig->enableControl) << "nothing is held when nothing waits";
    Seconds(0.5);
    auto next = Flight({-20, 0, 0}, 1, false);
    next->WaitTweenFinish = false;
    const glm::vec3 between = rig->GetCurrentPositon();
    EXPECT_GT(between.z, 5.0f);
    auto taking = RunCopy(next);
    EXPECT_TRUE(taking.IsCompleted());
    Seconds(1.5);
    EXPECT_NEAR(rig->GetCurrentPositon().x, -20.0f, 1e-3f);
    EXPECT_NEAR(rig->GetCurrentPositon().z, 0.0f, 1e-3f) << "the first flight no longer pulls the rig";
}

// While a waited flight is under way the player's pan and zoom are held; a cancelled tutorial
// stops the camera where it is and gives them back, as does the landing.
TEST_F(CameraStepsTest, ACancelDuringAFlightStopsTheCameraAndGivesItsControlBack) {
    auto source = std::make_shared<engine::CancellationTokenSource>();
    auto run = RunCopy(Flight({50, 0, 0}, 2, false), source);
    Seconds(1.0);
    EXPECT_FALSE(rig->enableControl);
    source->Cancel();
    Frame();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_TRUE(rig->enableControl);
    const float stopped = rig->GetCurrentPositon().x;
    Seconds(2.0);
    EXPECT_FLOAT_EQ(rig->GetCurrentPositon().x, stopped) << "the flight was stopped, not left to finish";

    // A control the tutorial had already taken stays taken.
    rig->DisableControl();
    auto landed = RunCopy(Flight({0, 0, 0}, 0.5, false));
    EXPECT_GT(TimeToEnd(landed), 0.4);
    EXPECT_FALSE(rig->enableControl);
}

// The opening flight runs to its end and leaves the camera on its path for the closing step; a
// tutorial cancelled during it gets the camera back on the rig with its gestures at once.
TEST_F(CameraStepsTest, ACancelDuringTheOpeningFlightPutsTheCameraBackOnTheRig) {
    Table("BoxConfig", R"({"name":"box_1","id":"box_1","index":1})");
    auto area = camera_testing::OpeningFlightArea::Build();
    engine::Transform* home = rig->Camera()->transform().parent();
    auto opening = std::make_shared<plyfold::PlyfoldOpeningStep>();

    auto source = std::make_shared<engine::CancellationTokenSource>();
    auto cancelled = RunCopy(opening, source);
    Seconds(0.5);
    ASSERT_FALSE(cancelled.IsCompleted());
    EXPECT_EQ(rig->Camera()->transform().parent(), &area.marker->transform());
    EXPECT_FALSE(rig->enableControl);
    source->Cancel();
    Frame();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(rig->Camera()->transform().parent(), home);
    EXPECT_TRUE(rig->enableControl);

    auto full = RunCopy(opening);
    Seconds(2.0);
    ASSERT_TRUE(full.IsCompleted());
    EXPECT_TRUE(full.GetResult());
    EXPECT_EQ(rig->Camera()->transform().parent(), &area.marker->transform()) << "held for the closing step";
    EXPECT_FALSE(rig->enableControl);
}

// A power-up's camera goes to its pickup once that is ready; before, to the marker on the first
// map area where the pickup appears: markerId counts from 0, the landmark's list from 1.
TEST_F(CameraStepsTest, APowerupCameraGoesWhereThePickupIsOrWillBe) {
    Table("BoxConfig", R"({"name":"box_1","id":"box_1","index":1,"powerupRewardZoom":0.2})");
    Table("PowerupRewardConfig", R"({"name":"woodenBox","id":"woodenBox","markerId":1})");
    auto area = camera_testing::OpeningFlightArea::Build();
    ASSERT_NE(area.box->landmark, nullptr);
    std::vector<engine::Transform*> markers;
    for (float x : {5.0f, 25.0f, 45.0f}) {
        engine::GameObject* marker = engine::GameObject::Create("powerup_marker");
        marker->transform().set_position({x, 0, 0});
        markers.push_back(&marker->transform());
    }
    area.box->landmark->powerupRewardMarkers = markers;

    auto step = std::make_shared<plyfold::PowerupCameraControlStep>();
    step->powerupConfigId = "woodenBox";
    step->useCameraSettingZoom = true;
    step->zoom = true;
    step->WaitTweenFinish = true;
    auto Fly = [&] {
        auto run = RunCopy(step);
        TimeToEnd(run);
        EXPECT_TRUE(run.IsCompleted() && run.GetResult());
    };

    // Spawned but not ready yet: the marker.
    auto& pickups = plyfold::PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas;
    auto record = std::make_shared<plyfold::PowerupRewardVisualData>();
    record->rewardId = "woodenBox";
    engine::GameObject* pickup = engine::GameObject::Create("pickup");
    pickup->transform().set_position({-30, 0, 12});
    record->targetEntity = pickup->AddComponent<plyfold::PlyfoldEntity>();
    pickups.Add(record);
    Fly();
    EXPECT_NEAR(rig->GetCurrentPositon().x, 25.0f, 1e-3f) << "the second marker, markerId 1";
    EXPECT_NEAR(rig->zoom, 0.2f, 1e-4f) << "the map area's power-up zoom";

    record->ready.SetValue(true);
    Fly();
    EXPECT_NEAR(rig->GetCurrentPositon().x, -30.0f, 1e-3f) << "the ready pickup itself";
    EXPECT_NEAR(rig->GetCurrentPositon().z, 12.0f, 1e-3f);

    // An id that names neither a pickup nor a record is an error.
    step->powerupConfigId = "no_such_powerup";
    auto faulty = RunCopy(step);
    ASSERT_TRUE(faulty.IsCompleted());
    EXPECT_TRUE(faulty.IsFaulted());
}

// The camera follows the animal of the first heart bubble, and keeps following after the step;
// without a bubble the step fails.
TEST_F(CameraStepsTest, TheCameraFollowsTheFirstHeartBubble) {
    auto step = std::make_shared<plyfold::FollowHeartEntityStep>();
    auto none = RunCopy(step);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.GetResult());

    engine::GameObject* animal = engine::GameObject::Create("fox");
    animal->transform().set_position({7, 0, 3});
    auto bubble = std::make_shared<plyfold::HeartCollectVisualData>();
    bubble->targetEntity = animal->AddComponent<plyfold::PlyfoldEntity>();
    plyfold::PlyfoldAnimalController::Instance()->heartCollectVisualDatas.Add(bubble);
    auto follow = RunCopy(step);
    ASSERT_TRUE(follow.IsCompleted());
    EXPECT_TRUE(follow.GetResult());
    animal->transform().set_position({-4, 0, 9});
    Seconds(1.0);
    EXPECT_TRUE(rig->following());
    EXPECT_NEAR(glm::distance(rig->GetCurrentPositon(), glm::vec3(-4, 0, 9)), 0.0f, 1e-3f)
        << "the animal walked on";
}

// The hand-over table gives its object once: a second step with the same key has no target.
TEST_F(CameraStepsTest, AHandedOverTargetIsLookedAtOnce) {
    engine::GameObject* pickup = engine::GameObject::Create("pickup");
    pickup->transform().set_position({12, 0, -8});
    Manager().RetainTempObject("woodenBox", pickup);
    auto step = std::make_shared<plyfold::CameraLookAtSceneObjectStep>();
    step->tempTarget = true;
    step->tempTargetId = "woodenBox";
    step->WaitTweenFinish = true;
    auto first = RunCopy(step);
    TimeToEnd(first);
    EXPECT_TRUE(first.GetResult());
    EXPECT_NEAR(rig->GetCurrentPositon().x, 12.0f, 1e-3f);
    EXPECT_NEAR(rig->GetCurrentPositon().z, -8.0f, 1e-3f);
    auto second = RunCopy(step);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
}

// The orbit camera's thresholds: the sizes of the changes add up whichever way they go; pan counts
// on either axis; with Or any counted amount ends the wait, without it all must be reached.
TEST_F(CameraStepsTest, TheOrbitCameraWaitCountsTheSizesOfTheGestures) {
    engine::GameObject* paint = engine::GameObject::Create("Painter");
    auto* orbit = paint->AddComponent<plyfold::PlyfoldDragPitchYaw>();
    auto* painter = paint->AddComponent<plyfold::PlyfoldPainter>();
    painter->dragPitchYaw = orbit;
    plyfold::DecorationController::Instance()->plyfoldPainter = painter;

    using Change = plyfold::PlyfoldDragPitchYaw::PicthYawZoom;
    auto Pitch = [](float v) {
        Change c;
        c.pitch = v;
        return c;
    };
    auto Yaw = [](float v) {
        Change c;
        c.yaw = v;
        return c;
    };
    auto Pan = [](float x, float y) {
        Change c;
        c.pan = {x, y};
        return c;
    };
    struct Case {
        const char* what;
        bool checkPitch, checkYaw, checkPan, Or;
        std::vector<Change> changes;
        bool ended;
    };
    const std::vector<Case> cases = {
        {"yaw +10 then -10 reaches 20", false, true, false, false, {Yaw(10), Yaw(-10)}, true},
        {"yaw +10 alone falls short of 20", false, true, false, false, {Yaw(10)}, false},
        {"pan 5 sideways is enough, the 1000 upward is not needed",
         false,
         false,
         true,
         false,
         {Pan(3, 0), Pan(-2, 1)},
         true},
        {"pan short on both axes", false, false, true, false, {Pan(4, 999)}, false},
        {"all counted: pitch reached but yaw not", true, true, false, false, {Pitch(30)}, false},
        {"any counted: pitch reached is enough", true, true, false, true, {Pitch(30)}, true},
        {"nothing counted ends at once", false, false, false, false, {}, true},
        {"nothing counted with Or never ends",
         false,
         false,
         false,
         true,
         {Yaw(100), Pitch(100), Pan(50, 50)},
         false},
    };
    for (const Case& c : cases) {
        auto step = std::make_shared<plyfold::PlyfoldDragPitchYawStep>();
        step->TargetPicthYawZoomValue.pitch = 25;
        step->TargetPicthYawZoomValue.yaw = 20;
        step->TargetPicthYawZoomValue.pan = {5, 1000};
        step->checkPitch = c.checkPitch;
        step->checkYaw = c.checkYaw;
        step->checkPan = c.checkPan;
        step->Or = c.Or;
        auto source = std::make_shared<engine::CancellationTokenSource>();
        auto run = RunCopy(step, source);
        for (const Change& change : c.changes) orbit->OnTransformed.OnNext(change);
        Frames(2);
        EXPECT_EQ(run.IsCompleted(), c.ended) << c.what;
        source->Cancel();
        Frame();
        EXPECT_TRUE(run.IsCompleted()) << c.what << ": a cancel ends the wait";
    }
}

}  // namespace
