/*
 * Builds tween sequences, advances them in known time steps and checks the animated floats and the
 * callbacks that fired. The tweens write straight into members of the fixture, and Mark callbacks
 * add names to a shared event list, so a test can compare both values and order. Linear easing
 * makes each expected value proportional to the time played. The cases cover placing items on the
 * timeline, nesting, looping, playing backwards, completing early, refused items and handles that
 * outlive their tween.
 */
#include "TweenTestFixture.h"

using namespace engine;
using tween_testing::TweenTest;

namespace {
// Floats a sequence test animates, each with a linear tween factory.
class SequenceTest : public TweenTest {
protected:
    float a = 0, b = 0, c = 0;
    // The getter and setter hold v by reference, so it must outlive the tween. Without the linear
    // ease the values would follow the default curve and the simple proportions in the tests would
    // not hold.
    Tween Of(float& v, float end, double duration) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
};
}  // namespace

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksMakeOneTimeline) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Of(a, 10, 1.0))               // 0 to 1
        .Join(Of(b, 10, 0.5))              // 0 to 0.5, with a
        .AppendInterval(0.5)               // 1 to 1.5
        .AppendCallback(Mark("callback"))  // at 1.5
        .Join(Of(c, 10, 0.5))              // 1.5 to 2, from the callback
        .Insert(0.25, Of(value, 10, 0.5))  // 0.25 to 0.75
        .InsertCallback(0.5, Mark("half"));
    s.OnComplete(Mark("complete"));
    // 1 s for a, 0.5 s of interval and 0.5 s for c. The inserted tween ends at 0.75 and adds
    // nothing.
    EXPECT_DOUBLE_EQ(s.Duration(), 2.0);

    struct Sample {
        float a, b, c, v;
        std::vector<std::string> events;
    };
    // One row for each 0.25 s frame. In the first, a is a quarter done at 2.5, b is half done at
    // 5, and the inserted tween is only about to start.
    const Sample samples[] = {
        {2.5f, 5, 0, 0, {}},   {5, 10, 0, 5, {"half"}},
        {7.5f, 10, 0, 10, {}}, {10, 10, 0, 10, {}},
        {10, 10, 0, 10, {}},   {10, 10, 0, 10, {"callback"}},
        {10, 10, 5, 10, {}},   {10, 10, 10, 10, {"complete"}},
    };
    for (size_t i = 0; i < std::size(samples); ++i) {
        SCOPED_TRACE("at " + std::to_string((i + 1) * 0.25));
        // Clearing first makes each row list only what its own frame fired.
        events.clear();
        Frame(0.25);
        const Sample& e = samples[i];
        EXPECT_NEAR(a, e.a, 1e-4f);
        EXPECT_NEAR(b, e.b, 1e-4f);
        EXPECT_NEAR(c, e.c, 1e-4f);
        EXPECT_NEAR(value, e.v, 1e-4f);
        EXPECT_EQ(events, e.events);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinStartsWithTheLastCallbackAndAnEmptySequenceCompletesOnTheNextFrame) {
    Sequence s = Tweens::CreateSequence();
    // A callback takes no time, so both joined tweens start at 0; after 0.5 s a is half way and b
    // is done.
    s.AppendCallback([] {}).Join(Of(a, 10, 1.0)).Join(Of(b, 10, 0.5));
    Advance(0.5);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    EXPECT_NEAR(b, 10.0f, 1e-4f);

    Sequence empty = Tweens::CreateSequence();
    bool done = false;
    empty.OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    Frame(0.25);
    EXPECT_TRUE(done);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirOwnerAndLoopWithIt) {
    int innerCalls = 0;
    Sequence inner = Tweens::CreateSequence();
    inner.Append(Of(a, 10, 0.5)).AppendCallback([&] { ++innerCalls; });
    Sequence outer = Tweens::CreateSequence();
    outer.AppendInterval(0.25).Append(inner).Append(Of(b, 10, 0.25)).SetLoops(2);
    // The argument false asks for a single loop: 0.25 + 0.5 + 0.25 = 1, although two loops are
    // set.
    EXPECT_DOUBLE_EQ(outer.Duration(false), 1.0);
    EXPECT_TRUE(inner.IsNested());

    Advance(0.5);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    inner.Pause();  // a nested sequence is played by its owner
    Frame(0.25);
    EXPECT_NEAR(a, 10.0f, 1e-4f);
    EXPECT_EQ(innerCalls, 1);
    Frame(0.125);
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    // The total is now 1.5 s, which is 0.5 s into the second loop: a is half way again and b is
    // back at its start.
    Advance(0.625);  // half way through the second loop, which started over
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    Advance(0.5);
    EXPECT_EQ(innerCalls, 2);
    EXPECT_NEAR(b, 10.0f, 1e-4f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, PlayingBackwardsUndoesTheTimelineAndRewindResetsItSilently) {
    Sequence s = Tweens::CreateSequence();
    // Without SetAutoKill(false) the sequence would be killed on completion and could not be
    // played back.
    s.Append(Of(a, 10, 0.5)).AppendCallback(Mark("middle")).Append(Of(b, 10, 0.5)).SetAutoKill(false);
    s.OnComplete(Mark("complete"));
    Frames(4, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "complete"}));

    events.clear();
    s.PlayBackwards();
    // Going back 0.25 s from the end at 1 s lands at 0.75, half way through b. The next 0.5 s
    // crosses the callback at 0.5 and stops half way through a.
    Frame(0.25);
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    EXPECT_NEAR(a, 10.0f, 1e-4f);
    Advance(0.5);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"middle"}));  // passed on the way back too
    Frames(2, 0.25);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_FALSE(s.IsComplete());

    s.PlayForward();
    Advance(0.75);
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    events.clear();
    // Rewinding from 0.75 to 0 crosses the callback as well, but must not fire it.
    s.Rewind();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_TRUE(events.empty());
    s.Restart();
    Advance(0.5);
    EXPECT_NEAR(a, 10.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"middle"}));
}

TEST_F(SequenceTest, CompletingRunsWhatIsLeftInOrder) {
    bool tweening = true;
    Sequence s = Tweens::CreateSequence();
    s.AppendCallback(Mark("start"))
        .Append(Of(a, 10, 1.0))
        .AppendCallback([&] {
            events.push_back("end step");
            tweening = false;
        })
        .Append(Of(b, 10, 1.0));
    s.OnComplete(Mark("complete")).OnKill(Mark("kill"));
    Frame(0.25);
    // Kill(true) first plays out the remaining 1.75 s at once, so the later callbacks still run in
    // timeline order. "start" fired in the first frame and is not repeated.
    s.Kill(true);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_FALSE(tweening);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end step", "complete", "kill"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackOnTheirOddCycles) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Of(a, 10, 0.5)).AppendCallback(Mark("turn")).Append(Of(b, 10, 0.5)).SetLoops(2, LoopType::Yoyo);
    Advance(0.75);
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    // The total of 1.25 s puts the timeline at 0.75 on its way back, so the callback at 0.5 has
    // not been crossed a second time yet.
    Advance(0.5);  // 0.25 into the way back
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    EXPECT_NEAR(a, 10.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"turn"}));
    Advance(0.75);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"turn", "turn"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OnlyFreshTweensJoinASequenceThatHasNotStarted) {
    Tween playing = Of(a, 10, 1.0);
    Frame(0.25);
    Sequence s = Tweens::CreateSequence();
    s.Append(playing);  // already playing on its own
    s.Append(s);        // itself
    // Refused items are logged and leave the timeline empty; nothing throws.
    EXPECT_DOUBLE_EQ(s.Duration(), 0.0);
    EXPECT_FALSE(playing.IsNested());
    EXPECT_TRUE(log.Contains("cannot join"));
    Frame(0.25);
    s.Append(Of(b, 10, 1.0));  // the sequence has started
    EXPECT_TRUE(log.Contains("already started"));
    // The refused tween went on by itself: two frames of 0.25 s bring it half way.
    EXPECT_NEAR(a, 5.0f, 1e-4f);
}

TEST_F(SequenceTest, AHandleToANestedTweenOutlivesItsSequence) {
    Tween child = Of(a, 10, 0.5);
    // The sequence handle is a temporary; the sequence plays on after it is gone.
    Tweens::CreateSequence().Append(child).AppendInterval(0.25);
    Advance(1.0);  // the sequence completes, is killed with its tweens and freed
    EXPECT_FALSE(child.IsActive());
    EXPECT_FALSE(child.IsNested());
    // Calls through a handle whose tween is gone must have no effect: a stays at 10 and does not
    // start over from 0.
    child.Restart();
    child.Kill(true);
    Frame(0.25);
    EXPECT_EQ(a, 10.0f);
}
