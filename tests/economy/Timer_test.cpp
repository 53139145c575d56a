/*
 * Exercises Timer in three settings: stepped by hand through Update, ticked by TimerManager once
 * per frame, and written to JSON and read back. Update adds time to a count and fires while that
 * count is greater than the interval, carrying the remainder over. A repeat count of n gives n + 1
 * firings and -1 repeats without end. Start puts a timer into the manager's timerList, where Frame
 * ticks it, so those tests must start a timer before stepping frames.
 */
#include "support/EngineFixture.h"

#include "data/GameJsonSerializationSettings.h"
#include "economy/Timer.h"
#include "economy/TimerExtensions.h"
#include "economy/TimerManager.h"
#include "engine/json/Json.h"

#include <cfloat>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using plyfold::Timer;
using plyfold::TimerExtensions;
using plyfold::TimerManager;

namespace {

class TimerTest : public testing_support::EngineTest {
protected:
    // Counts the firings of a timer.
    static void Count(Timer& timer, int& fired) {
        // Adds a handler beside those already present. It holds the counter by reference, so the
        // counter must live as long as the timer can fire.
        timer.TimerAction.Add([&fired](Timer&) { ++fired; });
    }
    // Being in the list is not the same as being active: a finished timer stays there until the
    // next frame.
    static bool Registered(const std::shared_ptr<Timer>& timer) {
        for (const auto& t : TimerManager::Instance()->timerList)
            if (t == timer) return true;
        return false;
    }
};

}  // namespace

TEST_F(TimerTest, ConstructedIntervalsAreAtLeastTwoHundredthsButSimpleTimersKeepTheirs) {
    // The constructor raises 0.01 and even -1 to 0.02, while the default constructor leaves the
    // interval at 0.
    EXPECT_FLOAT_EQ(Timer(0.01f).Interval(), 0.02f);
    EXPECT_FLOAT_EQ(Timer(-1.0f, 3).Interval(), 0.02f);
    Timer repeating(1.5f, 3);
    EXPECT_FLOAT_EQ(repeating.Interval(), 1.5f);
    EXPECT_EQ(repeating.RepeatCount(), 3);
    EXPECT_FLOAT_EQ(Timer().Interval(), 0.0f);

    // Read before the call because StartSimpleTimer raises this static counter, and other timers
    // may have raised it earlier.
    const int64_t before = Timer::_instance;
    auto simple = Timer::StartSimpleTimer(nullptr, 0.01f);
    EXPECT_FLOAT_EQ(simple->Interval(), 0.01f);
    EXPECT_EQ(simple->RepeatCount(), 0);
    EXPECT_EQ(Timer::_instance, before + 1);
    EXPECT_TRUE(simple->Active());

    // An endless timer without an interval is refused with a null pointer, so callers must be
    // ready for null.
    EXPECT_EQ(Timer::StartSimpleTimerForever(nullptr, 0.0f), nullptr);
    EXPECT_EQ(Timer::StartSimpleTimerForever(nullptr, 1e-9f), nullptr) << "zero within the float tolerance";
    auto forever = Timer::StartSimpleTimerForever(nullptr, 0.5f);
    ASSERT_NE(forever, nullptr);
    EXPECT_EQ(forever->RepeatCount(), -1);
}

TEST_F(TimerTest, FiresOnlyWhenTheCountedTimeExceedsTheIntervalAndCarriesTheRest) {
    struct Case {
        const char* what;
        float interval;
        int repeatCount;
        std::vector<double> ticks;
        int fired;
        bool running;  // the last Update's answer
        double currentTime;
    };
    // With interval 1 and repeat count 2, ticks of 1.5 leave 0.5, then reach 2.0 and leave 1.0,
    // which does not fire again because it is not greater than 1; the last tick reaches 2.5 and
    // leaves 1.5. A single tick of 10 pays for three firings and leaves 7.
    const Case cases[] = {
        {"one second reached is not passed", 1.0f, 0, {0.5, 0.5}, 0, true, 1.0},
        {"the third half second passes it", 1.0f, 0, {0.5, 0.5, 0.5}, 1, false, 0.5},
        {"a long frame fires a forever timer five times", 0.2f, -1, {1.05}, 5, true, 1.05 - 5 * double(0.2f)},
        {"repeat count 2 fires three times", 1.0f, 2, {1.5, 1.5, 1.5}, 3, false, 1.5},
        {"repeat count 2 in one long frame", 1.0f, 2, {10.0}, 3, false, 7.0},
        {"no interval fires once and finishes", 0.0f, -1, {0.1}, 1, false, 0.1},
    };
    for (const Case& c : cases) {
        Timer timer;
        // The setters are used because the constructor would raise the interval of 0 in the last
        // row to 0.02.
        timer.set_Interval(c.interval);
        timer.set_RepeatCount(c.repeatCount);
        int fired = 0;
        Count(timer, fired);
        bool running = true;
        for (double dt : c.ticks) running = timer.Update(dt);
        EXPECT_EQ(fired, c.fired) << c.what;
        EXPECT_EQ(running, c.running) << c.what;
        EXPECT_NEAR(timer.CurrentTime(), c.currentTime, 1e-9) << c.what;
        // Finished and completed differ: the last row stops running, yet its repeat count of -1
        // keeps Completed() false.
        EXPECT_EQ(timer.Completed(), c.repeatCount >= 0 && !c.running) << c.what;
    }
}

TEST_F(TimerTest, DelayAdvanceAndInstantCompletion) {
    Timer timer(1.0f, -1);
    int fired = 0;
    Count(timer, fired);
    timer.set_Delay(2.0f);
    // A delay is stored as a negative count, so the time remaining is 1 - (-2) = 3.
    EXPECT_DOUBLE_EQ(timer.CurrentTime(), -2.0);
    EXPECT_DOUBLE_EQ(timer.TimeRemaining(), 3.0);
    // -2 + 2.5 = 0.5 does not pass the interval; adding 0.6 gives 1.1, which fires once and leaves
    // 0.1.
    EXPECT_TRUE(timer.Update(2.5));
    EXPECT_EQ(fired, 0) << "the delay runs first";
    EXPECT_TRUE(timer.Update(0.6));
    EXPECT_EQ(fired, 1);

    // Offline time is added without firing; the next tick fires for all of it.
    timer.AdvanceTime(3.2);
    EXPECT_EQ(fired, 1);
    // A tick of zero is enough: the 0.1 left over plus 3.2 makes 3.3, which fires three times. The
    // elapsed time is 2.5 + 0.6 + 3.2 = 6.3 and includes the delay.
    EXPECT_TRUE(timer.Update(0));
    EXPECT_EQ(fired, 4);
    EXPECT_DOUBLE_EQ(timer.ElapsedTime(), 6.3);

    timer.Reset();
    EXPECT_EQ(timer.ElapsedCount(), 0);
    // Reset goes back to the start of the delay, not to zero.
    EXPECT_DOUBLE_EQ(timer.CurrentTime(), -2.0);

    Timer once(5.0f, 1);
    int onceFired = 0;
    Count(once, onceFired);
    // Repeat count 1 would normally give two firings; completing at once skips to the last.
    once.InstantComplete();
    EXPECT_FALSE(once.Update(0));
    EXPECT_EQ(onceFired, 1) << "one last firing, then finished";

    timer.SetTimerAction([&fired](Timer&) { fired += 100; });
    timer.Invoke();
    EXPECT_EQ(fired, 104) << "the action was replaced, and Invoke does not count";
    EXPECT_EQ(timer.ElapsedCount(), 0);
}

// Single precision stops adding a frame's delta once a count passes about six days, so a week
// long buff would never end.
TEST_F(TimerTest, AWeekLongTimerStillCountsFramesOnItsLastDay) {
    const double week = 7 * 24 * 3600.0;
    Timer timer(static_cast<float>(week));
    int fired = 0;
    Count(timer, fired);
    timer.AdvanceTime(week - 3600);
    const double frame = 1.0 / 60.0;
    int frames = 0;
    // One hour is left, which is 3600 * 60 = 216000 frames. The cap of 400000 ends the loop if the
    // timer never fires, so the test fails instead of hanging.
    while (fired == 0 && frames < 400000) {
        timer.Update(frame);
        ++frames;
    }
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(frames, 3600 * 60, 2) << "the last hour takes an hour of frames";
    EXPECT_NEAR(timer.ElapsedTime(), week, 0.05);
}

TEST_F(TimerTest, TheManagerTicksStartedTimersWithTheFrameDeltaUntilTheyComplete) {
    int fired = 0;
    int completed = 0;
    auto timer = Timer::StartSimpleTimer([&fired] { ++fired; }, 1.0f);
    // The completion handler runs after the timer has been made inactive, so a handler may read
    // Active() and see the final state.
    timer->TimerComplete.Add([&completed](Timer& t) {
        ++completed;
        EXPECT_FALSE(t.Active());
    });
    Frames(4, 0.25);
    EXPECT_EQ(fired, 0) << "1.0 s counted is not more than the interval";
    EXPECT_TRUE(Registered(timer));
    Frame(0.25);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(TimerManager::Instance()->IsTimerActive(timer));
    Frame(0.25);
    EXPECT_FALSE(Registered(timer)) << "a finished timer leaves the list in the next frame";
    Frames(8, 0.25);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, AStoppedTimerNeverFiresAndRegistrationsAreNeverDoubled) {
    int fired = 0;
    auto stopped = Timer::StartSimpleTimer([&fired] { ++fired; }, 0.5f);
    stopped->Stop();
    Frames(10, 0.25);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(Registered(stopped));
    stopped->Stop();  // stopping again, or a finished timer, is harmless

    int ticks = 0;
    auto timer = std::make_shared<Timer>(0.2f, -1);
    Count(*timer, ticks);
    // Repeated starts, with a stop between them, must leave a single list entry. A duplicate would
    // be ticked twice a frame; two frames of 0.25 s at interval 0.2 give one firing each, hence 2.
    timer->Start();
    timer->Start();
    timer->Stop();
    timer->Start();  // stopped and started in one frame: still registered, once
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(std::count(TimerManager::Instance()->timerList.begin(), TimerManager::Instance()->timerList.end(), timer),
              1);
    EXPECT_EQ(ticks, 2);
    // Starting a timer that is already running must not add an entry either.
    timer->Start();
    Frame(0.25);
    EXPECT_EQ(std::count(TimerManager::Instance()->timerList.begin(), TimerManager::Instance()->timerList.end(), timer),
              1);
}

TEST_F(TimerTest, HandlersMayStartStopAndThrowWhileTheManagerTicks) {
    auto second = std::make_shared<Timer>(0.1f, -1);
    auto third = std::make_shared<Timer>(0.1f, -1);
    auto late = std::make_shared<Timer>(0.1f, -1);
    int secondTicks = 0, thirdTicks = 0, lateTicks = 0;
    Count(*second, secondTicks);
    Count(*third, thirdTicks);
    Count(*late, lateTicks);

    auto first = std::make_shared<Timer>(0.1f, -1);
    // The first timer in the list changes the list while it is being ticked, and then throws. The
    // manager has to survive all three at once.
    first->SetTimerAction([&](Timer&) {
        third->Stop();   // not reached yet in this tick: skipped
        late->Start();   // first ticked in the next frame
        throw std::runtime_error("handler broke");
    });
    first->Start();
    second->Start();
    third->Start();
    Frame(0.25);
    EXPECT_TRUE(log.Contains("Timer error: handler broke", engine::LogLevel::Error));
    // One tick of 0.25 passes the 0.1 interval twice, so an undisturbed timer shows 2 after a
    // frame.
    EXPECT_EQ(secondTicks, 2) << "the next timer still ticks in the same frame";
    EXPECT_EQ(thirdTicks, 0);
    EXPECT_EQ(lateTicks, 0);
    // Stopped so that its handler does not interfere with the second frame. The late timer then
    // gets its first tick of 0.25 and fires twice.
    first->Stop();
    Frame(0.25);
    EXPECT_EQ(lateTicks, 2);
    EXPECT_EQ(thirdTicks, 0);
}

TEST_F(TimerTest, LogLinesOnlyWhenAskedFor) {
    auto named = std::make_shared<Timer>(0.1f);
    named->_name = "coinBuff";
    named->Start();
    Frame(0.25);
    EXPECT_FALSE(log.Contains("timer"));
    TimerManager::Instance()->log = true;
    // The same timer is started again after finishing, this time with logging on, so the earlier
    // silence is due to the switch.
    named->Start();
    Frame(0.25);
    Frame(0.25);
    EXPECT_TRUE(log.Contains("Start timer: coinBuff"));
    EXPECT_TRUE(log.Contains("timer completed: coinBuff"));
    // An unnamed timer is printed with its type name.
    EXPECT_EQ(std::make_shared<Timer>()->ToString(), "plyfold.Timer");
}

TEST_F(TimerTest, StartOrResumeKeepsTheSavedProgress) {
    auto saved = std::make_shared<Timer>(10.0f, 0);
    saved->set_CurrentTime(4.0);
    int fired = 0;
    std::shared_ptr<Timer> slot = saved;
    // An interval argument of 0 keeps the saved 10 s, and the pointer in the slot stays the same
    // object.
    Timer::StartOrResumeTimer(slot, [&fired] { ++fired; }, 0.0f, false, false);
    EXPECT_EQ(slot, saved);
    EXPECT_FLOAT_EQ(slot->Interval(), 10.0f);
    Frame(0.25);  // registers
    for (int i = 0; i < 23; ++i) Frame(0.25);
    EXPECT_EQ(fired, 0) << "5.75 of the 6 remaining seconds";
    // The first of these frames brings the count to exactly the interval, which does not fire; the
    // second passes it.
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(fired, 1);

    std::shared_ptr<Timer> empty;
    int loops = 0;
    // An empty slot is filled with a new timer through the reference, and the last argument makes
    // it repeat without end.
    Timer::StartOrResumeTimer(empty, [&loops] { ++loops; }, 0.1f, true);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->RepeatCount(), -1);
    std::shared_ptr<Timer> resetting = std::make_shared<Timer>(10.0f);
    // A nonzero interval replaces the saved one, here 10 by 3.
    Timer::StartOrResumeTimer(resetting, nullptr, 3.0f);
    EXPECT_FLOAT_EQ(resetting->Interval(), 3.0f);
}

TEST_F(TimerTest, StreamsFollowTheEventsUntilDisposed) {
    auto timer = std::make_shared<Timer>(0.1f, 2);
    int firings = 0, completions = 0;
    auto everyFiring = TimerExtensions::UpdataAsObservable(timer).Subscribe([&](const std::shared_ptr<Timer>& t) {
        EXPECT_EQ(t, timer);
        ++firings;
    });
    auto completion = TimerExtensions::AsObservable(timer).Subscribe([&](const std::shared_ptr<Timer>&) { ++completions; });
    timer->Update(0.15);
    // After disposal the next Update still passes the interval, but the subscriber must not hear
    // it, so firings stays at 1.
    everyFiring.Dispose();
    timer->Update(1.0);
    timer->OnCompleted();
    EXPECT_EQ(firings, 1);
    EXPECT_EQ(completions, 1);
    // Disposing also removes the handler from the timer's event, so no dead handlers pile up on a
    // long-lived timer.
    EXPECT_EQ(timer->TimerAction.Count(), 0u);
}

TEST_F(TimerTest, TheSavedFormRestoresExactlyWhateverTheMemberOrder) {
    const auto& settings = plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings();
    Timer timer(60.0f, 0);
    timer.id = "craft";
    timer._name = "craft timer";
    timer.set_Delay(1.5f);
    // Elapsed time becomes 30.25, while the current count starts at -1.5 because of the delay and
    // reaches 28.75.
    timer.AdvanceTime(30.25);
    timer.active = true;
    std::string text = engine::json::Serialize(timer, settings);
    // The text is compared exactly, so renaming or reordering a saved member breaks this test.
    // Values appear under both their field and their property names.
    EXPECT_EQ(text,
              R"({"_delay":1.5,"_interval":60.0,"_repeatCount":0,"_currentTime":28.75,"_elapsedCount":0,)"
              R"("_elapsedTime":30.25,"id":"craft","_name":"craft timer","Delay":1.5,"Interval":60.0,)"
              R"("RepeatCount":0,"CurrentTime":28.75,"Active":true})");

    // The members in reverse order: CurrentTime is not shifted by the Delay read after it.
    Timer back;
    engine::json::Populate(R"({"Active":true,"CurrentTime":28.75,"RepeatCount":0,"Interval":60.0,"Delay":1.5,)"
                           R"("_name":"craft timer","id":"craft","_elapsedTime":30.25,"_elapsedCount":0,)"
                           R"("_currentTime":28.75,"_repeatCount":0,"_interval":60.0,"_delay":1.5})",
                           back, settings);
    EXPECT_TRUE(engine::json::FieldsEqual(back, timer));
    EXPECT_DOUBLE_EQ(back.CurrentTime(), 28.75);

    // A count well past six days survives the save as written.
    Timer week(700000.0f);
    // Near 600000 neighbouring single-precision values lie 0.0625 apart, so the added 1/60 would
    // vanish if the count were saved in that precision. The comparison below is exact for that
    // reason.
    week.AdvanceTime(600000.0 + 1.0 / 60.0);
    Timer weekBack;
    engine::json::Populate(engine::json::Serialize(week, settings), weekBack, settings);
    EXPECT_EQ(weekBack.CurrentTime(), week.CurrentTime());
}
