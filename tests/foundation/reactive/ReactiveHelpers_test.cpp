/*
 * Checks dictionary observers, interpolation over time and a countdown timer. The fixture installs
 * a ManualFrameSource as the current one, so time moves only when a test steps it and the results
 * can be compared exactly. Each interpolation hands out its start value during the call and then
 * one value per frame until it ends, is disposed or its owner signals. Values and the finish
 * callback go to one shared log, which makes their relative order part of the check.
 */
#include <gtest/gtest.h>

#include "engine/rx/ManualFrameSource.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/Subject.h"
#include "foundation/ReactiveHelpers.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using engine::rx::Disposable;
using engine::rx::FrameSource;
using engine::rx::ManualFrameSource;
using engine::rx::ReactiveDictionary;
using engine::rx::Subject;
using engine::rx::Unit;
using plyfold::ReactiveHelpers;

namespace {

using Strings = std::vector<std::string>;

// Stream output drops trailing zeros, so 2.5f gives "2.5" and 10 gives "10", where std::to_string
// would pad both.
std::string Text(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

class ReactiveHelpersTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so every test starts with its own
    // frame source at frame zero and no callbacks left from another.
    ReactiveHelpersTest() { FrameSource::SetCurrent(&frames); }
    ManualFrameSource frames;
    Strings log;

    Disposable LerpLogged(float from, float to, float duration, engine::rx::Observable<Unit> owner = {},
                          ReactiveHelpers::Curve curve = {}) {
        return ReactiveHelpers::Lerp(
            from, to, duration, [this](float v) { log.push_back(Text(v)); }, [this] { log.push_back("finish"); },
            owner, curve);
    }
};

// The turn about the y axis of a rotation about y alone, in [0, 360).
float YawDegrees(const glm::quat& q) {
    // For a turn about y alone, y and w are the sine and cosine of half the angle, so twice the
    // arctangent gives it back. Rounding to thousandths absorbs float error, which lets the test
    // compare with ==.
    float yaw = std::round(glm::degrees(2.0f * std::atan2(q.y, q.w)) * 1000.0f) / 1000.0f;
    yaw = std::fmod(yaw, 360.0f);
    // The same rotation can come out with either sign, so -10 has to read as 350.
    if (yaw < 0) yaw += 360.0f;
    return yaw == 360.0f ? 0.0f : yaw;
}

}  // namespace

TEST(ReactiveHelpers, SubscribeToEveryValueFollowsAdditionsAndRemovals) {
    ReactiveDictionary<std::string, int> dict;
    dict.Add("a", 1);
    dict.Add("b", 2);
    Strings calls;
    auto handle = ReactiveHelpers::SubscribeToEveryValue(
        dict, [&](const std::string& k, int v) { calls.push_back("+" + k + std::to_string(v)); },
        [&](const std::string& k, int v) { calls.push_back("-" + k + std::to_string(v)); });
    // Entries already present are reported during the subscription itself.
    EXPECT_EQ(calls, (Strings{"+a1", "+b2"}));
    dict.Add("c", 3);
    dict.Set("a", 9);  // a replacement calls nothing
    dict.Remove("b");
    dict.Clear();  // nor does clearing
    handle.Dispose();
    dict.Add("d", 4);
    EXPECT_EQ(calls, (Strings{"+a1", "+b2", "+c3", "-b2"}));
}

TEST(ReactiveHelpers, ObserveValueChangeGivesKeyNewAndPreviousValue) {
    ReactiveDictionary<std::string, int> dict;
    dict.Add("k", 1);
    std::vector<std::tuple<std::string, int, int>> changes;
    ReactiveHelpers::ObserveValueChange(dict).Subscribe(
        [&](const std::tuple<std::string, int, int>& c) { changes.push_back(c); });
    EXPECT_TRUE(changes.empty()) << "nothing is replayed";
    dict.Set("k", 2);
    dict.Add("m", 5);
    dict.Remove("m");
    dict.Clear();
    using C = std::tuple<std::string, int, int>;
    // A replacement gives the new value and then the old one. An addition and a removal have a
    // single value and give it twice, and clearing gives nothing.
    EXPECT_EQ(changes, (std::vector<C>{C("k", 2, 1), C("m", 5, 5), C("m", 5, 5)}));
}

TEST_F(ReactiveHelpersTest, FloatLerpFinishesBeforeTheEndValueAndStops) {
    LerpLogged(0, 10, 1);
    EXPECT_EQ(log, (Strings{"0"}));
    frames.Steps(6, 0.25);
    // The fourth step reaches the full second, where finish comes before 10. Steps five and six
    // add nothing.
    EXPECT_EQ(log, (Strings{"0", "2.5", "5", "7.5", "finish", "10"}));
    EXPECT_EQ(frames.CallbackCount(), 0u);
}

TEST_F(ReactiveHelpersTest, FloatLerpClampsAnOvershootingCurveAndFollowsTheTimeScale) {
    LerpLogged(0, 10, 1, {}, [](float x) { return x >= 0.5f ? 1.2f : x; });
    frames.Step(0.25);
    frames.Step(0.25, 0.0);  // paused: no time passes
    frames.Step(0.25);
    // The paused frame still ticks and repeats 2.5. At half time the curve's 1.2 would give 12,
    // which is held to 10, and finish is absent because the duration has not passed.
    EXPECT_EQ(log, (Strings{"0", "2.5", "2.5", "10"}));
}

TEST_F(ReactiveHelpersTest, FloatLerpStopsWithoutFinishWhenDisposedOrItsOwnerIsDisabled) {
    Subject<Unit> disabled;
    LerpLogged(0, 10, 1, disabled.AsObservable());
    frames.Step(0.25);
    // The owner's signal ends the run for good: neither finish nor the end value follows.
    disabled.OnNext(Unit{});
    frames.Steps(4, 0.25);
    EXPECT_EQ(log, (Strings{"0", "2.5"}));

    log.clear();
    auto handle = LerpLogged(0, 1, 1);
    frames.Step(0.5);
    handle.Dispose();
    frames.Steps(4, 0.5);
    EXPECT_EQ(log, (Strings{"0", "0.5"}));
    EXPECT_EQ(frames.CallbackCount(), 0u);
}

TEST_F(ReactiveHelpersTest, LerpWithoutDurationFinishesAtOnceOnTheEndValue) {
    LerpLogged(2, 8, 0);
    // With no duration the whole sequence happens inside the call, without waiting for a frame.
    EXPECT_EQ(log, (Strings{"2", "finish", "8"}));
    EXPECT_EQ(frames.CallbackCount(), 0u);
    frames.Step(0.1);
    EXPECT_EQ(log.size(), 3u);

    std::vector<glm::vec4> colours;
    // A negative duration is treated like zero.
    ReactiveHelpers::Lerp(glm::vec4(0), glm::vec4(1), -1, [&](const glm::vec4& c) { colours.push_back(c); });
    EXPECT_EQ(colours, (std::vector<glm::vec4>{glm::vec4(0), glm::vec4(1)}));
}

TEST_F(ReactiveHelpersTest, ColourAndVectorLerpPerChannel) {
    std::vector<glm::vec4> colours;
    std::vector<glm::vec3> points;
    ReactiveHelpers::Lerp(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 0), 1, [&](const glm::vec4& c) { colours.push_back(c); });
    // The curve squares the progress, so half time gives 0.25 of the way: 4, -4 and 8 become 1, -1
    // and 2.
    ReactiveHelpers::Lerp(glm::vec3(0, 0, 0), glm::vec3(4, -4, 8), 1, [&](const glm::vec3& p) { points.push_back(p); },
                          [](float x) { return x * x; });
    frames.Steps(3, 0.5);
    EXPECT_EQ(colours, (std::vector<glm::vec4>{{1, 0, 0, 1}, {0.5f, 0, 0.5f, 0.5f}, {0, 0, 1, 0}}));
    EXPECT_EQ(points, (std::vector<glm::vec3>{{0, 0, 0}, {1, -1, 2}, {4, -4, 8}}));
}

TEST_F(ReactiveHelpersTest, RotationLerpTurnsTheShortWay) {
    // From 350 to 10 the short way is 20 degrees forward through 0, so each quarter second adds 5.
    // These two quaternions have a negative dot product, so interpolating them as they stand would
    // turn the long way, through 340 degrees.
    glm::quat from = glm::angleAxis(glm::radians(350.0f), glm::vec3(0, 1, 0));
    glm::quat to = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
    std::vector<float> yaws;
    ReactiveHelpers::Lerp(from, to, 1, [&](const glm::quat& q) { yaws.push_back(YawDegrees(q)); });
    frames.Steps(7, 0.25);
    // Ticks while the elapsed time has not passed the duration: the last one comes after it.
    EXPECT_EQ(yaws, (std::vector<float>{350, 355, 0, 5, 10, 10}));
    EXPECT_EQ(frames.CallbackCount(), 0u);
}

TEST_F(ReactiveHelpersTest, TimerUpdateIntervalCountsPerSubscription) {
    auto countdown = ReactiveHelpers::TimerUpdateInterval(1.0f);
    Strings events;
    auto watch = [&](const std::string& name) {
        // The name is copied into both callbacks because they run on later frames, after watch has
        // returned.
        countdown.Subscribe(
            [&events, name, this](std::int64_t) { events.push_back(name + std::to_string(frames.FrameCount())); },
            [&events, name, this] { events.push_back(name + " done" + std::to_string(frames.FrameCount())); });
    };
    watch("a");
    frames.Steps(2, 0.3);
    watch("b");  // starts from zero, not from a's elapsed time
    frames.Steps(5, 0.3);
    // At 0.3 per frame a duration of 1 gives four ticks, and completion comes on the fifth frame.
    // So a ticks on frames 1 to 4 and ends on 5, while b, subscribed after frame 2, ticks on 3 to
    // 6 and ends on 7. On shared frames the earlier subscriber is told first.
    EXPECT_EQ(events, (Strings{"a1", "a2", "a3", "b3", "a4", "b4", "a done5", "b5", "b6", "b done7"}));

    Strings zero;
    ReactiveHelpers::TimerUpdateInterval(0).Subscribe([&](std::int64_t) { zero.push_back("tick"); },
                                                      [&] { zero.push_back("done"); });
    frames.Step(0.3);
    // A zero duration completes without a single tick.
    EXPECT_EQ(zero, (Strings{"done"}));
}
