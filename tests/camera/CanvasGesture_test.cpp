// The gesture hub: streams made on request, dropped events before that, several consumers, the
// pause and the completion at destruction.
#include "CameraRigFixture.h"

#include "engine/scene/Object.h"

#include <vector>

using namespace plyfold;

namespace {

using CanvasGestureTest = camera_testing::CameraRigTest;

// The fixture never sets these references, so a match shows that the hub filled them in itself.
TEST_F(CanvasGestureTest, TheHubFindsTheRecognisersOnItsObject) {
    EXPECT_EQ(hub->transformGesture.get(), hubObject->GetComponent<engine::TransformGesture>());
    EXPECT_EQ(hub->tapGesture.get(), hubObject->GetComponent<engine::TapGesture>());
    EXPECT_EQ(hub->pressGesture.get(), hubObject->GetComponent<engine::PressGesture>());
}

TEST_F(CanvasGestureTest, ATapBeforeAnySubscriberIsDroppedAndConsumersHearLaterTapsInOrder) {
    Script().Press(0.0, 1, {100, 100}).Release(0.05, 1, {100, 100}).Run(2);  // no tap stream yet
    std::vector<int> heard;
    hub->OnTappedAsObservable().Subscribe([&](engine::TapGesture*) { heard.push_back(1); });
    hub->OnTappedAsObservable().Subscribe([&](engine::TapGesture* tap) {
        heard.push_back(2);
        EXPECT_EQ(tap->ScreenPosition(), glm::vec2(200, 200));
    });
    // The first tap is lost, not queued: subscribing later does not replay it.
    EXPECT_TRUE(heard.empty());
    Script().Press(0.0, 1, {200, 200}).Release(0.05, 1, {200, 200}).Run(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST_F(CanvasGestureTest, APauseEndsADragAndANewTouchIsNeededAfterIt) {
    int moves = 0;
    hub->OnTransformedAsObservable().Subscribe([&](engine::TransformGesture*) { ++moves; });
    Script()
        .Press(0.0, 1, {100, 100})
        .Drag(0.05, 0.2, 1, {100, 100}, {300, 100}, 4)
        .At(0.3, [&] { engine().SendApplicationPause(true); })
        .At(0.35, [&] { engine().SendApplicationPause(false); })
        .Run(1);
    // Counted after the pause and resume, so moves up to the pause are included and the comparison
    // below covers what comes later.
    int before = moves;
    EXPECT_GT(before, 0);
    EXPECT_TRUE(hub->transformGesture->enabled());
    // There is no press here because finger 1 was never released in the first script; it simply
    // goes on moving from where it was.
    Script().Drag(0.0, 0.2, 1, {300, 100}, {500, 100}, 4).Release(0.25, 1, {500, 100}).Run(1);
    EXPECT_EQ(moves, before);  // the held finger is not picked up again
    // A different finger with a press of its own starts a new gesture.
    Script().Press(0.0, 2, {100, 300}).Drag(0.05, 0.2, 2, {100, 300}, {300, 300}, 4).Release(0.3, 2, {300, 300}).Run(1);
    EXPECT_GT(moves, before);
}

TEST_F(CanvasGestureTest, DestroyingTheHubCompletesItsStreams) {
    bool completed = false;
    bool failed = false;
    // The three callbacks are for values, failure and completion, and destroying the hub must end
    // the stream through the last.
    hub->OnPointerUpAsObservable().Subscribe([](engine::ReleaseGesture*) {}, [&](std::exception_ptr) { failed = true; },
                                             [&] { completed = true; });
    // The hub is gone after this line, so the checks use local flags and don't touch it.
    engine::DestroyImmediate(hubObject);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(failed);
}

}  // namespace
