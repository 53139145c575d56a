/*
 * Drives time-based streams by hand through a ManualFrameSource, so each tick can be tied to an
 * exact frame number. The streams find their source through FrameSource::Current(), which must
 * therefore be set before anything subscribes. Each Step advances one frame, with an optional time
 * scale as its last argument. Ended or disposed streams must also take their callbacks out of the
 * source.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/ManualFrameSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace engine::rx;

namespace {

class FrameStreamsTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the address refers to a live source.
    FrameStreamsTest() { FrameSource::SetCurrent(&frames); }
    ManualFrameSource frames;
    std::vector<std::string> log;

    // Logs the frame on which a stream speaks and ignores the value itself. Callers may drop the
    // returned handle, since that does not end the subscription.
    template <class T>
    Disposable Watch(const Observable<T>& stream, const std::string& name) {
        return stream.Subscribe([this, name](const T&) { log.push_back(name + "@" + std::to_string(frames.FrameCount())); },
                                [this, name] { log.push_back(name + " done@" + std::to_string(frames.FrameCount())); });
    }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(FrameStreamsTest, EveryUpdateTicksOncePerFrameWhateverTheTimeScale) {
    std::vector<std::int64_t> ticks;
    auto handle = EveryUpdate().Subscribe([&](std::int64_t n) { ticks.push_back(n); });
    frames.Step(0.016);
    frames.Step(0.016, 0.0);
    frames.Step(0.016);
    handle.Dispose();
    frames.Step(0.016);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(frames.CallbackCount(), 0u);
}

TEST_F(FrameStreamsTest, StreamSubscribedDuringAFrameStartsOnTheNextFrame) {
    Disposable inner;
    // Runs inside frame 1, while callbacks are being called. The new stream must wait for the next
    // frame, so its first entry is "inner@2".
    auto outer = NextFrame().Subscribe([&] { inner = Watch(EveryUpdate(), "inner"); });
    frames.Step(0.1);
    EXPECT_TRUE(log.empty());
    frames.Step(0.1);
    EXPECT_EQ(log, (Strings{"inner@2"}));
}

TEST_F(FrameStreamsTest, NextFrameAndTimerFireOnceThenComplete) {
    Watch(NextFrame(), "next");
    Watch(Timer(0.25), "timer");
    // Even a zero delay waits for a frame and does not fire inside Subscribe. The 0.25 timer fires
    // on frame 3, when 0.1 s steps first pass it at 0.3.
    Watch(Timer(0.0), "zero");
    frames.Steps(4, 0.1);
    EXPECT_EQ(log, (Strings{"next@1", "next done@1", "zero@1", "zero done@1", "timer@3", "timer done@3"}));
    EXPECT_EQ(frames.CallbackCount(), 0u) << "ended frame streams leave the frame loop";
}

TEST_F(FrameStreamsTest, IntervalKeepsTheRemainderAndFollowsItsClock) {
    std::vector<std::int64_t> scaled, unscaled;
    Interval(0.375).Subscribe([&](std::int64_t n) { scaled.push_back(n); });
    Interval(0.375, FrameTime::Unscaled).Subscribe([&](std::int64_t n) { unscaled.push_back(n); });
    // 0.25 s per frame: ticks at 0.5 (0.125 left), 0.75 (none left), 1.25, 1.5: no drift.
    frames.Steps(6, 0.25);
    EXPECT_EQ(scaled, (std::vector<std::int64_t>{0, 1, 2, 3}));
    frames.Steps(5, 0.25, 0.0);  // paused game: only real time goes on
    EXPECT_EQ(scaled.size(), 4u);
    // The unscaled clock has run 11 * 0.25 = 2.75 s, which holds seven whole periods of 0.375 s.
    // The scaled one stopped at 1.5 s, after four.
    EXPECT_EQ(unscaled.size(), 7u);
}

TEST_F(FrameStreamsTest, TimerWithPeriodStartsAfterItsDueTime) {
    std::vector<std::string> at;
    Timer(0.5, 0.25).Subscribe(
        [&](std::int64_t n) { at.push_back(std::to_string(n) + "@" + std::to_string(frames.FrameCount())); });
    // With 0.125 s per frame, 0.5 s is reached on frame 4 and each further 0.25 s takes two
    // frames: 6 and 8. Frame 9 falls between ticks.
    frames.Steps(9, 0.125);
    EXPECT_EQ(at, (Strings{"0@4", "1@6", "2@8"}));
}

TEST_F(FrameStreamsTest, HandlesOutliveTheFrameSourceAndAMissingSourceIsAnError) {
    Disposable handle;
    {
        ManualFrameSource other;
        FrameSource::SetCurrent(&other);
        handle = EveryUpdate().Subscribe([](std::int64_t) {});
    }
    // A source that is destroyed while current clears that setting, so no dangling pointer is left
    // for later subscriptions.
    EXPECT_EQ(FrameSource::Current(), nullptr);
    handle.Dispose();
    EXPECT_THROW(EveryUpdate().Subscribe([](std::int64_t) {}), engine::InvalidOperationException);
}

TEST(ManualFrameSource, CallbacksMayRemoveThemselvesAndAddOthers) {
    ManualFrameSource frames;
    std::vector<std::string> log;
    int self = 0;
    self = frames.AddFrameCallback([&] {
        log.push_back("self");
        frames.RemoveFrameCallback(self);
        // Adding 20 callbacks while the source is calling them puts its list under growth in
        // mid-iteration. They start with the second Step; had they run in the first as well,
        // "added" would be logged twice.
        for (int i = 0; i < 20; ++i) frames.AddFrameCallback([&log, i] { if (i == 0) log.push_back("added"); });
    });
    int victim = 0;
    // The victim is registered after this callback and still due in the same Step, yet it must not
    // run once removed.
    frames.AddFrameCallback([&] { frames.RemoveFrameCallback(victim); });
    victim = frames.AddFrameCallback([&] { log.push_back("victim"); });
    frames.Step(1.0);
    frames.Step(1.0);
    EXPECT_EQ(log, (Strings{"self", "added"}));
    EXPECT_DOUBLE_EQ(frames.Time(), 2.0);
}
