/*
 * Tests two layers of time under a manual clock. Device time takes its start from the wall clock
 * and then advances by the boot clock, so changing the phone's date does not move it; game time
 * builds on it to report absences, new days and fixed simulation steps. Tests move the clock by
 * hand, step frames through the engine or send pause, resume and quit, then compare the saved data
 * and the collected events.
 */
#include "EconomyFixture.h"

#include "app/AppController.h"
#include "economy/DeviceTimeManager.h"
#include "economy/GameTimeManager.h"
#include "engine/core/DateTime.h"
#include "engine/platform/BootClock.h"

#include <cstdint>
#include <vector>

using namespace plyfold;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

// The manual clock starts at 2026-01-01 00:00:00 UTC with the boot clock at 3600 s.
constexpr double kStartWallSeconds = 1767225600.0;
constexpr double kStartBootSeconds = 3600.0;

class DeviceTimeTest : public economy_testing::EconomyTest {
protected:
    GameTimeDataCollection& data() { return save().gameTimeData; }
    DeviceTimeManager& device() { return *DeviceTimeManager::Instance(); }
};

TEST_F(DeviceTimeTest, FirstSynchronisationOfANewSaveTakesTheWallClock) {
    // The wall clock is shifted before the first use of the manager, because creating it performs
    // the first synchronisation.
    clock().AdjustWallClock(123.5);
    EXPECT_DOUBLE_EQ(device().deviceTime(), kStartWallSeconds + 123.5);
    EXPECT_DOUBLE_EQ(data().timeSinceBoot, kStartBootSeconds);
    EXPECT_DOUBLE_EQ(device().timeSinceDeviceTimeSync, 0);
}

TEST_F(DeviceTimeTest, BootClockAdvancesDeviceTimeWhateverTheWallClockSays) {
    const double start = device().QueryDeviceTimeInSecond();
    // The player moves the phone's date three days ahead; an hour passes.
    clock().AdjustWallClock(3 * 86400.0);
    clock().Advance(3600);
    // The wall clock is now 262800 s ahead, the boot clock 3600 s; only the second figure is
    // added.
    EXPECT_DOUBLE_EQ(device().QueryDeviceTimeInSecond(), start + 3600);
    EXPECT_DOUBLE_EQ(data().timeSinceBoot, kStartBootSeconds + 3600);
}

TEST_F(DeviceTimeTest, BootClockReadsWholeSeconds) {
    device();
    clock().Advance(1.999);
    // The boot clock stands at 3601.999 s and is cut to 3601, not rounded up.
    EXPECT_DOUBLE_EQ(DeviceTimeManager::GetTimeSinceBootInSeconds(), kStartBootSeconds + 1);
}

TEST_F(DeviceTimeTest, PhoneRestartTrustsTheWallClockAgain) {
    const double start = device().QueryDeviceTimeInSecond();
    // 10 s is less than the 3600 s stored at the last synchronisation. A boot clock that runs
    // backwards is the sign of a restart, and the old difference cannot be used.
    int64_t bootMs = 10'000;  // the phone restarted 10 s ago
    engine::BootClock::SetProvider([&bootMs] { return bootMs; });
    clock().AdjustWallClock(-7200);
    EXPECT_DOUBLE_EQ(device().QueryDeviceTimeInSecond(), kStartWallSeconds - 7200);
    EXPECT_DOUBLE_EQ(data().timeSinceBoot, 10);
    // The provider reads this variable by reference, so assigning it moves the boot clock. From
    // the new base of 10 s, 15 s adds 5 s, and the wall clock is no longer consulted.
    bootMs = 15'000;
    EXPECT_DOUBLE_EQ(device().QueryDeviceTimeInSecond(), kStartWallSeconds - 7200 + 5);
    EXPECT_LT(device().deviceTime(), start);
}

TEST_F(DeviceTimeTest, ResynchronisesEveryMinuteAndRunsUnsyncedInBetween) {
    const double start = device().deviceTime();
    engine().StepFor(59.0, 0.25);
    // The saved time waits for the next synchronisation; the running clock does not.
    EXPECT_DOUBLE_EQ(device().deviceTime(), start);
    EXPECT_NEAR(device().timeSinceDeviceTimeSync, 59.0, 1e-6);
    EXPECT_NEAR(device().deviceTimeUnsync(), start + 59.0, 1e-6);

    // This brings the total to 60.25 s, just past the minute. Boot time counts in whole seconds,
    // so the saved time is exactly 60 s on, while the unsynced part restarts near zero.
    engine().StepFor(1.25, 0.25);
    EXPECT_DOUBLE_EQ(device().deviceTime(), start + 60);
    EXPECT_LT(device().timeSinceDeviceTimeSync, 0.5);
}

TEST_F(DeviceTimeTest, ResumeResynchronises) {
    const double start = device().deviceTime();
    Frame();
    engine().SendApplicationPause(true);
    clock().Advance(1800);
    // Pausing does not synchronise, so the half hour away appears only on resume.
    EXPECT_DOUBLE_EQ(device().deviceTime(), start);
    engine().SendApplicationPause(false);
    EXPECT_DOUBLE_EQ(device().deviceTime(), start + 1800);
    EXPECT_DOUBLE_EQ(device().timeSinceDeviceTimeSync, 0);
}

// Collects the three event streams of the game time manager. The subscriptions are made before a
// test calls Initialize, so the very first report or step is caught as well.
class GameTimeTest : public DeviceTimeTest {
protected:
    void SetUp() override {
        DeviceTimeTest::SetUp();
        AppController::Instance();
        GameTimeManager::Instance()->offlineTime.Subscribe([this](const FrameStats& s) { offline.push_back(s); });
        GameTimeManager::Instance()->newDay.Subscribe([this](engine::rx::Unit) { ++newDays; });
        GameTimeManager::Instance()->frameData.Subscribe([this](const FrameStats& s) { steps.push_back(s); });
    }

    GameTimeManager& game() { return *GameTimeManager::Instance(); }
    void Pause() { engine().SendApplicationPause(true); }
    void Resume() { engine().SendApplicationPause(false); }

    std::vector<FrameStats> offline;
    std::vector<FrameStats> steps;
    int newDays = 0;
};

TEST_F(GameTimeTest, FirstOfflineReportOfANewSaveIsZeroWithoutNewDay) {
    game().Initialize();
    game().HandleOfflineTimeElapsed();
    ASSERT_EQ(offline.size(), 1u);
    // A new save has no last online time to measure from, so the absence is zero. The call then
    // stores a time, which gives the next absence its start.
    EXPECT_EQ(offline[0], FrameStats(0, 0, 0));
    EXPECT_EQ(newDays, 0);
    EXPECT_NE(data().lastOnlineDateTime, 0);
}

TEST_F(GameTimeTest, ResumeReportsTheAbsenceOnceInMilliseconds) {
    game().Initialize();
    game().HandleOfflineTimeElapsed();
    Frames(5);
    Pause();
    // An hour away; the wall clock was changed meanwhile, which device time ignores.
    clock().AdjustWallClock(-86400.0);
    clock().Advance(3600);
    Resume();
    // One report comes from the start and one from the resume; the frames that follow must not add
    // a third.
    ASSERT_EQ(offline.size(), 2u);
    EXPECT_EQ(offline[1], FrameStats(0, 0, 3'600'000));
    Frames(5);
    EXPECT_EQ(offline.size(), 2u);
}

TEST_F(GameTimeTest, PauseAndQuitWriteTheRecord) {
    game().Initialize();
    engine().StepFor(1.0, 0.02);
    Pause();
    const DateTime written = GameTimeManager::FromPackedUtc(data().lastOnlineDateTime);
    // Bit 62 of the packed value marks the time as UTC, and the ticks lie below it.
    EXPECT_EQ(data().lastOnlineDateTime & (int64_t{1} << 62), int64_t{1} << 62);
    EXPECT_EQ(written, game().Now());
    EXPECT_EQ(written.Kind(), DateTimeKind::Utc);
    // The session time is in milliseconds and grows by whole steps of 20 ms, so 40 allows for two
    // steps at the edges.
    EXPECT_NEAR(static_cast<double>(data().accumulatedSessionTime), 1000.0, 40.0);

    Resume();
    // Cleared so that a value found afterwards can only come from the quit, not from the earlier
    // pause.
    data().lastOnlineDateTime = 0;
    engine().SendApplicationQuit();
    EXPECT_NE(data().lastOnlineDateTime, 0);
}

TEST_F(GameTimeTest, SessionTimeContinuesFromTheSave) {
    // Set before Initialize, which reads it as the starting value; half a second more then gives
    // about 5500.
    data().accumulatedSessionTime = 5000;
    game().Initialize();
    EXPECT_EQ(game().accumulatedSessionTime, 5000);
    engine().StepFor(0.5, 0.02);
    game().WriteSave();
    EXPECT_NEAR(static_cast<double>(data().accumulatedSessionTime), 5500.0, 40.0);
}

TEST_F(GameTimeTest, PackedDateTimeRoundTrips) {
    const DateTime time(2026, 3, 4, 5, 6, 7, 890, DateTimeKind::Utc);
    const int64_t packed = GameTimeManager::ToPackedUtc(time);
    EXPECT_EQ(packed, time.Ticks() | (int64_t{1} << 62));
    EXPECT_EQ(GameTimeManager::FromPackedUtc(packed), time);
}

TEST_F(GameTimeTest, NewDayOnResumeAndAgainAtTheFirstStepAfterIt) {
    clock().AdjustWallClock(-30);  // 2025-12-31 23:59:30 UTC
    game().Initialize();
    game().HandleOfflineTimeElapsed();
    Frames(3, 0.02);
    EXPECT_EQ(newDays, 0);

    Pause();
    // 60 s after 23:59:30 is 00:00:30 on 1 January, so the absence crosses midnight once.
    clock().Advance(60);
    Resume();
    ASSERT_EQ(offline.size(), 2u);
    EXPECT_EQ(offline[1].FrameDelta, 60'000);
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(game().Now().Day(), 1);

    // The loop still remembers the date of its last step before the pause.
    Frames(3, 0.02);
    // The resume and the step loop each compare dates on their own, so one midnight is announced
    // twice. Handlers of newDay have to cope with that.
    EXPECT_EQ(newDays, 2);
    Frames(3, 0.02);
    EXPECT_EQ(newDays, 2);
}

TEST_F(GameTimeTest, FixedStepsBecomeFrameStats) {
    game().Initialize();
    EXPECT_EQ(game().updateInterval.Ticks(), 20 * engine::TimeSpan::TicksPerMillisecond);
    engine().StepFor(1.0, 0.02);
    // One second holds about 50 steps of 20 ms; the lower bound leaves room for the first step and
    // for rounding.
    ASSERT_GE(steps.size(), 40u);
    // The first due step has no delta and is not emitted.
    EXPECT_EQ(steps[0].FrameNum, 2);
    int64_t sum = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(steps[i].FrameDelta), 20.0, 1.0) << i;
        sum += steps[i].FrameDelta;
        // SimTime already includes the current step's delta, so it equals the running sum after
        // the addition.
        EXPECT_EQ(steps[i].SimTime, sum);
        if (i > 0) {
            EXPECT_EQ(steps[i].FrameNum, steps[i - 1].FrameNum + 1);
        }
    }
}

TEST_F(GameTimeTest, WhilePausedNothingIsEmittedAndTheSessionTimeCountsOnce) {
    game().Initialize();
    engine().StepFor(0.2, 0.02);
    const size_t before = steps.size();
    // Taken before the pause, so the difference below covers both the paused half second and the
    // step that follows.
    const int64_t sessionBefore = game().accumulatedSessionTime;

    game().isPaused = true;
    engine().StepFor(0.5, 0.02);
    EXPECT_EQ(steps.size(), before);
    game().isPaused = false;
    Frame(0.02);
    ASSERT_EQ(steps.size(), before + 1);
    // The first step after the pause carries the whole paused time.
    EXPECT_NEAR(static_cast<double>(steps.back().FrameDelta), 520.0, 2.0);
    // 500 ms of pause and one 20 ms frame make 520. Counting the pause while it lasts and again in
    // the catch-up step would give about 1020.
    EXPECT_NEAR(static_cast<double>(game().accumulatedSessionTime - sessionBefore), 520.0, 2.0);
}

TEST_F(GameTimeTest, DisposingTheLoopStopsTheSteps) {
    game().Initialize();
    engine().StepFor(0.1, 0.02);
    game().simObserver.Dispose();
    const size_t before = steps.size();
    engine().StepFor(0.1, 0.02);
    EXPECT_EQ(steps.size(), before);
}

}  // namespace
