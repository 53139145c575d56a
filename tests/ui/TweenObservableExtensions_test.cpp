/*
 * Runs tweens on the fixture's clock and checks how they are turned into streams, how the tween
 * components play, and what cancelling a subscription does. A test builds a tween or a component,
 * subscribes or calls Play, advances time past a known point, and then compares the driven value
 * with the notifications received. Streams made from a plain tween own it, so disposing kills it;
 * a stream made from a component merely watches.
 */
#include "ui/UiToolkitFixture.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/TweenAnimation.h"
#include "ui/TweenObservableExtensions.h"
#include "ui/TweenPlayer.h"
#include "ui/TweenSequence.h"

#include <gtest/gtest.h>

using namespace plyfold;
using ui_toolkit_testing::UiToolkitTest;

namespace {

class TweenBridgeTest : public UiToolkitTest {
protected:
    // Moves the fixture's value from where it is to 1. It is linear, so progress is proportional
    // to time. Tweens made here share that one value.
    engine::Tween ValueTween(double duration) {
        return engine::Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, 1.0f,
                                         duration)
            .SetEase(engine::Ease::Linear);
    }
    TweenAnimation* MakeAnimation(const std::string& name, float duration, float endX) {
        auto* go = MakeObject(name);
        // The object is inactive while the component is added and filled in, so the component has
        // its final settings by the time it becomes active.
        go->SetActive(false);
        auto* a = go->AddComponent<TweenAnimation>();
        a->setting.type = TweenUtils::AnimationType::LocalMove;
        a->setting.duration = duration;
        a->setting.easeType = engine::Ease::Linear;
        a->setting.endValueV3 = {endX, 0, 0};
        go->SetActive(true);
        return a;
    }
    float value = 0;
};

TEST_F(TweenBridgeTest, OnCompleteEmitsTheTweenOnceThenCompletes) {
    auto t = ValueTween(0.5);
    int emitted = 0, completed = 0;
    bool ownCallback = false;
    // Set before the stream is made: the stream has to add its own completion handling without
    // replacing this callback.
    t.OnComplete([&] { ownCallback = true; });
    auto sub = TweenObservableExtensions::OnCompleteAsObservable(t).Subscribe(
        [&](const engine::Tween& done) {
            ++emitted;
            EXPECT_TRUE(done == t);
        },
        [&] { ++completed; });
    // Twice the tween's length, so a second emission after the end would be noticed.
    Advance(1.0);
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(ownCallback) << "the tween's own completion callback is kept";
}

TEST_F(TweenBridgeTest, DisposingBeforeTheEndKillsTheTweenWhereItIs) {
    auto t = ValueTween(1.0);
    bool ownCallback = false;
    t.OnComplete([&] { ownCallback = true; });
    int emitted = 0;
    auto sub = TweenObservableExtensions::OnCompleteAsObservable(t).Subscribe([&](const engine::Tween&) { ++emitted; });
    Advance(0.5);
    sub.Dispose();
    // About 0.5, half of the way. Killing must neither jump to the end value nor let the tween run
    // on, so the value has to be the same a second later.
    float stopped = value;
    Advance(1.0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, stopped);
    EXPECT_EQ(emitted, 0);
    // A killed tween does not count as completed, so neither the subscriber nor the tween's own
    // callback hears of it.
    EXPECT_FALSE(ownCallback);
}

TEST_F(TweenBridgeTest, EverySubscriberOfOneTweenIsNotified) {
    auto t = ValueTween(0.2);
    // Both subscriptions share this one stream and tween; the second must not push out the first.
    auto stream = TweenObservableExtensions::OnCompleteAsObservable(t);
    int first = 0, second = 0;
    auto a = stream.Subscribe([&](const engine::Tween&) { ++first; });
    auto b = stream.Subscribe([&](const engine::Tween&) { ++second; });
    Advance(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenBridgeTest, PlayAsObservablePlaysTheSequenceOnSubscription) {
    auto s = engine::Tweens::CreateSequence();
    s.Append(ValueTween(0.3));
    // Paused so that nothing but the subscription can start it. Without this the value could move
    // during the first wait and the check for a cold stream would mean nothing.
    s.Pause();
    auto stream = TweenObservableExtensions::PlayAsObservable(s);
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 0.0f) << "cold: nothing before a subscription";
    int emitted = 0;
    auto sub = stream.Subscribe([&](const engine::Sequence&) { ++emitted; });
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(emitted, 1);
}

TEST_F(TweenBridgeTest, ComponentPlayRewindsAndDisposingLeavesItRunning) {
    auto* a = MakeAnimation("mover", 1.0f, 10.0f);
    a->DOPlay();
    Advance(1.1);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 10.0f);

    int emitted = 0;
    // The animation has already finished at x = 10. Passing true sends it back to its start as
    // soon as the subscription is made, before any time passes.
    auto sub = TweenObservableExtensions::DOPlayAsObservable(*a, true).Subscribe([&](TweenAnimation* done) {
        EXPECT_EQ(done, a);
        ++emitted;
    });
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 0.0f) << "rewound to its start";
    Advance(0.5);
    sub.Dispose();
    // 0.5 + 0.7 is more than the one second the animation takes, so it reaches its end although
    // nobody is subscribed any more.
    Advance(0.7);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 10.0f) << "disposing does not stop a component's tween";
    EXPECT_EQ(emitted, 0);
}

TEST_F(TweenBridgeTest, SequenceRunsJoinedStepsTogetherThenReportsItsCallback) {
    auto* a = MakeAnimation("a", 0.4f, 4.0f);
    auto* b = MakeAnimation("b", 0.4f, 8.0f);
    auto* go = MakeObject("sequence");
    auto* seq = go->AddComponent<TweenSequence>();
    seq->sequenceId = "intro";
    // The timeline: both moves run from 0 to 0.4 s, the interval lasts until 0.9 s, then the
    // callback fires. The last entry has an action value with no case of its own; it must be
    // passed over without keeping the sequence from finishing.
    seq->tweenSettings = {{TweenSequence::SequenceAction::Append, a, 0, ""},
                          {TweenSequence::SequenceAction::Join, b, 0, ""},
                          {TweenSequence::SequenceAction::AppendInterval, nullptr, 0.5f, ""},
                          {TweenSequence::SequenceAction::AppendCallback, nullptr, 0, "land"},
                          {static_cast<TweenSequence::SequenceAction>(9), nullptr, 0, ""}};
    std::vector<std::tuple<std::string, int, std::string>> callbacks;
    std::vector<std::string> phases;
    auto s1 = seq->AppendedCallbackSubject.Subscribe([&](const auto& c) { callbacks.push_back(c); });
    auto s2 = seq->onSequenceStart.Subscribe([&](const std::string& id) { phases.push_back("start " + id); });
    auto s3 = seq->onSequenceComplete.Subscribe([&](const std::string& id) { phases.push_back("end " + id); });
    seq->Play();
    Advance(0.2);
    // Halfway through both moves. Had b been appended instead of joined, it would still be at 0.
    // The tolerances equal 0.02 s of movement, which leaves room for frame steps.
    EXPECT_NEAR(a->transform().localPosition().x, 2.0f, 0.2f);
    EXPECT_NEAR(b->transform().localPosition().x, 4.0f, 0.4f);
    Advance(0.5);
    // At 0.7 s the interval is still running.
    EXPECT_TRUE(callbacks.empty());
    Advance(0.3);
    ASSERT_EQ(callbacks.size(), 1u);
    // The report carries the sequence's id, the position of the entry in tweenSettings (3, counted
    // from 0) and the entry's own text.
    EXPECT_EQ(callbacks[0], std::make_tuple(std::string("intro"), 3, std::string("land")));
    EXPECT_EQ(phases, (std::vector<std::string>{"start intro", "end intro"}));
}

TEST_F(TweenBridgeTest, PlayerColorTweenIsAlwaysAbsolute) {
    auto* go = MakeObject("tinted");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    image->set_color({0.5f, 0.5f, 0.5f, 1});
    auto* player = go->AddComponent<TweenUtils::TweenPlayer>();
    player->target = go;
    player->tweenSetting.type = TweenUtils::AnimationType::Color;
    player->tweenSetting.isRelative = true;
    player->tweenSetting.endValueColor = {1, 0, 0, 1};
    player->tweenSetting.duration = 0.2f;
    player->Play();
    // Play clears the flag on the setting itself. Added to the starting grey, the end colour would
    // have been 1.5, 0.5, 0.5 instead of pure red.
    EXPECT_FALSE(player->tweenSetting.isRelative);
    Advance(0.5);
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 1}));

    player->tweenSetting.type = TweenUtils::AnimationType::None;
    player->Play();
    // With the type None there is nothing to build, and the finished colour tween must not remain
    // in the player as if it were the new one.
    EXPECT_FALSE(player->tween.valid());
}

// The camera tweens that take a colour or a rectangle: each ends on its authored value, and the
// pixel rectangle is read against the screen the camera draws on.
TEST_F(TweenBridgeTest, PlayerCameraTweensEndOnTheBackgroundColourAndRectangles) {
    engine::Screen::SetSize(800, 400);
    struct Case {
        TweenUtils::AnimationType type;
        TweenUtils::RectValue rect;
        engine::Color colour;
        engine::Rect viewport;  // the camera's rect() at the end
    };
    const engine::Color dusk{0.2f, 0.1f, 0.4f, 1};
    // Every row states both a colour and a viewport, so the same checks fit all three: the
    // property a row doesn't animate is expected at its starting value. The pixel row divides by
    // the 800 x 400 screen: 200 / 800 and 100 / 400 give 0.25, 400 / 800 and 200 / 400 give 0.5.
    const Case cases[] = {
        {TweenUtils::AnimationType::CameraBackgroundColor, {}, dusk, {0, 0, 1, 1}},
        {TweenUtils::AnimationType::CameraRect, {0.25f, 0, 0.5f, 1}, {1, 1, 1, 1}, {0.25f, 0, 0.5f, 1}},
        {TweenUtils::AnimationType::CameraPixelRect, {200, 100, 400, 200}, {1, 1, 1, 1}, {0.25f, 0.25f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* go = MakeObject("camera");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->set_backgroundColor({1, 1, 1, 1});
        auto* player = go->AddComponent<TweenUtils::TweenPlayer>();
        player->target = go;
        player->tweenSetting.type = c.type;
        player->tweenSetting.duration = 0.4f;
        player->tweenSetting.endValueColor = c.colour;
        player->tweenSetting.endValueRect = c.rect;
        player->Play();
        ASSERT_TRUE(player->tween.valid());
        Advance(0.2);
        // One of the two properties equals its end value from the start, so the pair is compared
        // as a whole: it is enough that the animated one hasn't arrived.
        EXPECT_FALSE(camera->rect() == c.viewport && camera->backgroundColor() == c.colour) << "still on its way";
        Advance(0.4);
        EXPECT_NEAR(camera->backgroundColor().r, c.colour.r, 1e-5f);
        EXPECT_NEAR(camera->backgroundColor().g, c.colour.g, 1e-5f);
        EXPECT_NEAR(camera->backgroundColor().b, c.colour.b, 1e-5f);
        EXPECT_NEAR(camera->rect().x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(camera->rect().y, c.viewport.y, 1e-5f);
        EXPECT_NEAR(camera->rect().width, c.viewport.width, 1e-5f);
        EXPECT_NEAR(camera->rect().height, c.viewport.height, 1e-5f);
        // Removed right away, so the next case starts without this camera.
        engine::DestroyImmediate(go);
    }
    // On an object without a camera they build nothing.
    auto* plain = MakeObject("plain");
    auto* player = plain->AddComponent<TweenUtils::TweenPlayer>();
    player->target = plain;
    player->tweenSetting.type = TweenUtils::AnimationType::CameraRect;
    player->Play();
    EXPECT_FALSE(player->tween.valid());
    // The screen size is shared by the whole process and would otherwise carry over into later
    // tests.
    engine::Screen::Reset();
}

}  // namespace
