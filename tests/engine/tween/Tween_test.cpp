/*
 * Covers the everyday behaviour of a single tween: timing, easing, delay, start and end forms,
 * loops, callbacks, playback control, killing by group, and the ready-made tweens for transforms,
 * materials and images. A test makes a tween, steps the engine by frames of known length and
 * compares the value with one worked out by hand. Most of them use a linear tween to 10 over one
 * second, so a quarter second is worth 2.5. Tests that run a table of cases kill what is left
 * after each one, because surviving tweens would go on writing to the shared variables.
 */
#include "TweenTestFixture.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using tween_testing::TweenTest;

TEST_F(TweenTest, RunsOverItsDurationFromTheNextFrameAndIsKilledAtItsEnd) {
    Tween t = Value(10, 1.0);
    EXPECT_EQ(value, 0.0f);  // nothing moves before the next frame
    Frame(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    Frame(0.25);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    // Thirty steps of 1/60 s add the missing half second, but their floating-point sum may fall a
    // hair short of it. The checks after this are exact, so the tween has to treat such a sum as
    // its end.
    Frames(30, 1.0 / 60.0);  // summed frame steps land exactly on the end
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine().tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesOnTheNextOne) {
    Tween t;
    int id = engine().AddFrameCallback([&] {
        // An empty handle tests false, so only the first frame makes a tween; without the check
        // each frame would add another.
        if (!t) t = Value(10, 1.0);
    });
    Frame(0.25);  // made in this frame's callbacks, before the tween pass
    EXPECT_EQ(value, 0.0f);
    Frame(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    // The callback refers to the local handle t, so it must be gone before the test returns.
    engine().RemoveFrameCallback(id);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndEasesShapeTheValue) {
    // No ease is set here, so the default applies: at half time OutQuad gives 1 - 0.5 * 0.5 =
    // 0.75, hence 7.5.
    Tween a = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0);
    float back = 0;
    Tweens::To<float>([&] { return back; }, [&](float v) { back = v; }, 10.0f, 1.0).SetEase(Ease::OutBack);
    float curved = 0;
    Tweens::To<float>([&] { return curved; }, [&](float v) { curved = v; }, 10.0f, 1.0)
        .SetEase(AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}));
    Frame(0.25);
    Frame(0.25);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    // OutBack overshoots before it settles: at half time it stands at 1.0876975 of the way,
    // already past the end value of 10.
    EXPECT_NEAR(back, 10.876975f, 1e-3f);
    // The curve has flat tangents at both ends and is symmetric, so half time gives exactly half
    // the value.
    EXPECT_NEAR(curved, 5.0f, 1e-4f);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(back, 10.0f);
    EXPECT_EQ(curved, 10.0f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheTweenBegins) {
    int starts = 0;
    float startValue = -1;
    Value(10, 1.0).SetDelay(0.5).OnStart([&] {
        ++starts;
        startValue = value;
    });
    Frame(0.25);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, 0.0f);
    value = 4;     // moved by something else during the delay
    // Two more frames bring the clock to 0.75 s, which is 0.25 s past the delay. The tween begins
    // from the 4 set above and not from the 0 it was made at, so it reaches 4 + 6 * 0.25 = 5.5.
    Advance(0.5);  // the delay ends 0.25 s into this frame
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(startValue, 4.0f);
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.25f, 1e-4f);
}

TEST_F(TweenTest, TheTimeScaleSlowsScaledTweensOnly) {
    float unscaled = 0;
    int updates = 0;
    Value(10, 1.0).OnUpdate([&] { ++updates; });
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    Time::set_timeScale(0.5);
    // Half a second of frames counts as 0.25 s for the scaled tween and as the full 0.5 s for the
    // unscaled one.
    Advance(0.5);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_NEAR(unscaled, 5.0f, 1e-4f);
    Time::set_timeScale(0);
    int updatesBefore = updates;
    Frame(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_NEAR(unscaled, 7.5f, 1e-4f);
    EXPECT_EQ(updates, updatesBefore);  // a stopped clock moves nothing
}

TEST_F(TweenTest, RelativeAndFromForms) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> apply;
        // The value stands at 2 and the tween is made with the end 3. A from form moves the value
        // as soon as it is applied, while a plain relative tween leaves it at 2 until the next
        // frame.
        float atCreation, halfway, end;
    };
    const Case cases[] = {
        {"relative", [](Tween& t) { t.SetRelative(); }, 2, 3.5f, 5},
        {"from the end", [](Tween& t) { t.From(); }, 3, 2.5f, 2},
        {"from the end, relative", [](Tween& t) { t.From(true); }, 5, 3.5f, 2},
        {"relative after from the end", [](Tween& t) { t.From().SetRelative(); }, 3, 2.5f, 2},
        {"from a value to a relative end", [](Tween& t) { t.From(4.0f).SetRelative(); }, 4, 5.5f, 7},
        {"from a value", [](Tween& t) { t.From(6.0f); }, 6, 4.5f, 3},
        {"from a whole number", [](Tween& t) { t.From(6); }, 6, 4.5f, 3},
        {"from a value, relative", [](Tween& t) { t.From(2.0f, true); }, 4, 3.5f, 3},
    };
    // Relative adds to where the value stands: 2 + 3 = 5 is the end of the first case and the
    // start of the third. From(4) with a relative end runs from 4 to 4 + 3 = 7, and From(2, true)
    // starts at 2 + 2 = 4. SetRelative after a plain From changes nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 2;
        Tween t = Value(3, 1.0);
        c.apply(t);
        EXPECT_NEAR(value, c.atCreation, 1e-4f);
        Advance(0.5);
        EXPECT_NEAR(value, c.halfway, 1e-4f);
        Advance(0.5);
        EXPECT_NEAR(value, c.end, 1e-4f);
    }
    Tween wrong = Value(1, 1.0);
    // The tween animates a float, so a start value of another type is refused with an exception
    // instead of being converted.
    EXPECT_THROW(wrong.From(glm::quat(1, 0, 0, 0)), InvalidOperationException);
}

TEST_F(TweenTest, SnappingKeepsWholeUnits) {
    Value(10, 1.0).SetSnapping();
    // The linear value is 3.3 here and 3.7 after the next frame, so 3 and then 4 show rounding to
    // the nearest whole number, not cutting off.
    Frame(0.33);
    EXPECT_EQ(value, 3.0f);
    Frame(0.04);
    EXPECT_EQ(value, 4.0f);
}

TEST_F(TweenTest, LoopsOfEveryKind) {
    struct Sample {
        // Seconds since the tween was made. They have to be multiples of 0.25, because the loop
        // below advances in whole frames of that length.
        double at;
        float expected;
    };
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        Ease ease;
        std::vector<Sample> samples;
        // The end of the last loop counts too, so two loops that run out give 2.
        int steps;  // loop ends told by the time of the last sample
        bool completes;
    };
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, Ease::Linear, {{0.5, 5}, {1.25, 2.5}, {2.0, 10}}, 2, true},
        {"yoyo", 2, LoopType::Yoyo, Ease::Linear, {{0.5, 5}, {1.25, 7.5}, {2.0, 0}}, 2, true},
        {"yoyo mirrors its ease",
         2,
         LoopType::Yoyo,
         Ease::OutQuad,
         {{0.5, 7.5}, {1.25, 9.375f}, {1.5, 7.5}},
         1,
         false},
        {"incremental", 3, LoopType::Incremental, Ease::Linear, {{0.5, 5}, {1.5, 15}, {3.0, 30}}, 3, true},
        {"endless", -1, LoopType::Restart, Ease::Linear, {{0.75, 7.5}, {10.25, 2.5}}, 10, false},
    };
    // At 1.25 s each tween is a quarter into its second loop: restart gives 2.5 and yoyo, on its
    // way back, 7.5. With OutQuad the way back retraces the eased curve at 0.75, so it gives 1 -
    // 0.25 * 0.25 = 0.9375, or 9.375. Incremental adds 10 for each finished loop, which makes 15
    // at 1.5 s.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        int steps = 0;
        bool completed = false;
        Tween t = Value(10, 1.0).SetLoops(c.loops, c.type).SetEase(c.ease);
        t.OnStepComplete([&] { ++steps; }).OnComplete([&] { completed = true; });
        double now = 0;
        for (const auto& s : c.samples) {
            while (now + 1e-9 < s.at) {
                Frame(0.25);
                now += 0.25;
            }
            EXPECT_NEAR(value, s.expected, 1e-3f) << "at " << s.at;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completed, c.completes);
        EXPECT_EQ(t.IsActive(), !c.completes);
        // Cases that have not completed would otherwise keep writing to value, and to counters
        // that end with this iteration.
        t.Kill();
    }
}

TEST_F(TweenTest, CallbacksComeInOrder) {
    Tween t = Value(10, 0.5).SetLoops(2);
    Record(t, "t");
    Frames(4, 0.25);
    // The order differs between loop ends. In frame two the first loop ends and the step comes
    // before that frame's update; in frame four the tween itself ends, and the update comes first,
    // followed by step, complete and kill.
    EXPECT_EQ(events, (std::vector<std::string>{"t.start", "t.update", "t.step", "t.update", "t.update",
                                                "t.update", "t.step", "t.complete", "t.kill"}));
}

TEST_F(TweenTest, ACallbackMayReplaceItselfAndAFailingOneIsLogged) {
    int first = 0;
    int second = 0;
    Tween t = Value(10, 1.0);
    t.OnUpdate([&] {
        ++first;
        // The new callback replaces the one that is running at this moment, so the call in
        // progress has to finish normally. It ran in frame one, and the new one runs in frames two
        // and three.
        t.OnUpdate([&] { ++second; });
    });
    float other = 0;
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 5.0f, 1.0).OnUpdate([] {
        throw InvalidOperationException("broken callback");
    });
    Frames(3, 0.25);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(log.Contains("broken callback"));
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    // This tween uses the default OutQuad: after 0.75 s it stands at 5 * 0.9375 = 4.6875, which it
    // can only reach if the exception in each frame did not stop it.
    EXPECT_GT(other, 4.0f);  // the failing tween goes on
}

TEST_F(TweenTest, PlaybackControlOfAKeptTween) {
    // Without this the tween would be killed at its end, and none of the later calls on the handle
    // would have an effect.
    Tween t = Value(10, 1.0).SetAutoKill(false);
    Record(t, "t");
    Frames(4, 0.25);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    t.Play();  // a completed tween does not play again by itself
    Frame(0.25);
    EXPECT_EQ(value, 10.0f);

    events.clear();
    t.PlayBackwards();
    EXPECT_FALSE(t.IsComplete());
    Frame(0.25);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    t.Pause();
    Frame(0.25);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    // Play keeps the direction set before the pause, so the tween goes on towards its start.
    t.Play();
    // Three frames cover the remaining 7.5; the fourth shows that the tween stays at 0 once it is
    // there.
    Frames(4, 0.25);  // back at the start it pauses, without completing
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(std::count(events.begin(), events.end(), "t.complete"), 0);

    t.PlayForward();
    Advance(0.5);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    events.clear();
    // Puts the value back at the start at once, without waiting for a frame and without running a
    // callback.
    t.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(events.empty());
    Frame(0.25);
    EXPECT_EQ(value, 0.0f);  // rewound tweens wait paused

    t.Restart();
    Frame(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(events.front(), "t.start");  // a restart begins again

    events.clear();
    t.Complete();
    EXPECT_EQ(value, 10.0f);
    // Complete jumps to the end and runs the callbacks of an ordinary finish, but no kill follows
    // because auto-kill is off. No start is logged either, since the restart already logged one
    // before the clear.
    EXPECT_EQ(events, (std::vector<std::string>{"t.update", "t.step", "t.complete"}));
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    t.Restart();  // a killed tween stays killed
    Frame(0.25);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, CompletingAnEndlessTweenDoesNothing) {
    Tween t = Value(10, 1.0).SetLoops(-1);
    Frame(0.25);
    // An endless tween has no last loop to jump to. For the same reason the completing kill below
    // ends it where it stands, at 2.5.
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    t.Kill(true);
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetOrIdWithOrWithoutCompleting) {
    GameObject* one = GameObject::Create("one");
    GameObject* two = GameObject::Create("two");
    struct Case {
        const char* name;
        std::function<int()> kill;
        int killed;
        std::vector<bool> alive;   // a, b, c
        std::vector<float> value;  // where each one stands after the kill
    };
    float a = 0, b = 0, c = 0;
    // Target and id are separate keys. The tweens a and b have the object one as their target,
    // while c has it only as its id, so Kill(one) ends the first two and KillById(one) ends just
    // c.
    const Case cases[] = {
        {"target", [&] { return Tweens::Kill(one); }, 2, {false, false, true}, {2.5f, 2.5f, 2.5f}},
        {"target, completing",
         [&] { return Tweens::Kill(one, true); },
         2,
         {false, false, true},
         {10, 10, 2.5f}},
        {"text id", [&] { return Tweens::KillById("a"); }, 1, {false, true, true}, {2.5f, 2.5f, 2.5f}},
        {"number id, completing",
         [&] { return Tweens::KillById(7, true); },
         1,
         {true, false, true},
         {2.5f, 10, 2.5f}},
        {"object id", [&] { return Tweens::KillById(one); }, 1, {true, true, false}, {2.5f, 2.5f, 2.5f}},
        {"unknown id", [&] { return Tweens::KillById("none"); }, 0, {true, true, true}, {2.5f, 2.5f, 2.5f}},
        {"all", [&] { return Tweens::KillAll(); }, 3, {false, false, false}, {2.5f, 2.5f, 2.5f}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        a = b = c = 0;
        int completions = 0;
        auto make = [&](float& v) {
            // Capturing the reference v by reference binds to a, b or c itself, which outlive this
            // helper's call.
            return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1.0)
                .SetEase(Ease::Linear)
                .OnComplete([&] { ++completions; });
        };
        Tween ta = make(a).SetTarget(one).SetId("a");
        Tween tb = make(b).SetTarget(one).SetId(7);
        Tween tc = make(c).SetTarget(two).SetId(one);
        Frame(0.25);
        EXPECT_EQ(Tweens::WithTarget(one).size(), 2u);
        EXPECT_EQ(k.kill(), k.killed);
        EXPECT_EQ((std::vector<bool>{ta.IsActive(), tb.IsActive(), tc.IsActive()}), k.alive);
        EXPECT_EQ((std::vector<float>{a, b, c}), k.value);
        // A completing kill is the only way to reach 10 here, as one frame gives 2.5, so the
        // number of tens in the expected values is also the number of completion callbacks.
        int completedByKill = static_cast<int>(std::count(k.value.begin(), k.value.end(), 10.0f));
        EXPECT_EQ(completions, completedByKill);
        // Survivors must go before the next case: they would be counted under the same target, and
        // their callbacks refer to the completions counter of this iteration.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, TransformProperties) {
    GameObject* parent = GameObject::Create("parent");
    // The offset makes world and local positions differ. The child stands at world x = 10, so
    // moving to world (12, 4, 0) passes (11, 2, 0) at half time, while the local move to (2, 4, 0)
    // passes (1, 2, 0).
    parent->transform().set_localPosition({10, 0, 0});
    GameObject* go = GameObject::Create("child");
    go->transform().SetParent(&parent->transform(), false);
    Transform& t = go->transform();
    struct Case {
        const char* name;
        // Makes the tween only when called, after the loop has reset the transform, so a case can
        // also set up its own starting pose first.
        std::function<Tween()> make;
        std::function<void()> check;  // half way, linear
    };
    auto near3 = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; };
    const Case cases[] = {
        {"world position",
         [&] {
             return Tweens::Move(t, {12, 4, 0}, 1.0);
         },
         [&] {
             EXPECT_TRUE(near3(t.position(), {11, 2, 0})) << t.position().x;
         }},
        {"local position",
         [&] {
             return Tweens::LocalMove(t, {2, 4, 0}, 1.0);
         },
         [&] {
             EXPECT_TRUE(near3(t.localPosition(), {1, 2, 0}));
         }},
        {"local y", [&] { return Tweens::LocalMove(t, Axis::Y, 6.0f, 1.0); },
         [&] {
             EXPECT_TRUE(near3(t.localPosition(), {0, 3, 0}));
         }},
        {"uniform scale", [&] { return Tweens::Scale(t, 3.0f, 1.0); },
         [&] {
             EXPECT_TRUE(near3(t.localScale(), {2, 2, 2}));
         }},
        {"scale along x", [&] { return Tweens::Scale(t, Axis::X, 0.0f, 1.0); },
         [&] {
             EXPECT_TRUE(near3(t.localScale(), {0.5f, 1, 1}));
         }},
        {"rotation the short way",
         [&] { return Tweens::Rotate(t, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1.0); },
         [&] { EXPECT_NEAR(glm::degrees(glm::angle(t.rotation())), 45.0f, 1e-2f); }},
        {"relative rotation turns on from where it stands",
         [&] {
             // The reset just before has cleared the rotation, so the case turns it to 90 degrees
             // itself. Half of the relative 90 on top of that gives 135.
             t.set_localRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
             return Tweens::LocalRotate(t, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1.0)
                 .SetRelative();
         },
         [&] { EXPECT_NEAR(glm::degrees(glm::angle(t.localRotation())), 135.0f, 1e-2f); }},
        {"local rotation past 360",
         [&] {
             return Tweens::LocalRotate(t, {0, 0, 720}, 1.0, RotateMode::FastBeyond360);
         },
         [&] { EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.set_localPosition({0, 0, 0});
        t.set_localRotation(glm::quat(1, 0, 0, 0));
        t.set_localScale({1, 1, 1});
        Tween tw = c.make().SetEase(Ease::Linear);
        EXPECT_EQ(Tweens::WithTarget(go).size(), 1u);  // the transform's scene object is the target
        Advance(0.5);
        c.check();
        // Ends the tween halfway, so that it neither works against the next reset nor counts
        // towards the next case's target check.
        tw.Kill();
    }
    // Turning through every degree passes orientations the short way never shows.
    t.set_localRotation(glm::quat(1, 0, 0, 0));
    // Half of 720 degrees is a full turn, which looks the same as not having moved, so the table
    // case alone cannot prove the turning. A quarter of the way is 180 degrees, which can. The
    // absolute value is taken because a quaternion and its negative are the same rotation.
    Tweens::LocalRotate(t, {0, 0, 720}, 1.0, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frame(0.25);
    EXPECT_NEAR(
        std::abs(glm::dot(t.localRotation(), glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)))), 1.0f,
        1e-4f);
}

TEST_F(TweenTest, MaterialAndImageColours) {
    auto material = std::make_shared<Material>(std::make_shared<Shader>("Test/Unlit"));
    material->SetColor("_Color", {1, 1, 1, 1});
    material->SetColor("_Tint", {0, 0, 0, 1});
    GameObject* go = GameObject::Create("image");
    Image* image = go->AddComponent<Image>();
    image->set_color({1, 0, 0, 1});
    int imageChanges = 0;
    // Shows that the tween goes through the image's own setter, which tells listeners of the
    // change.
    image->onChanged.Add([&] { ++imageChanges; });

    Tweens::Color(material, {0, 0.5f, 1, 1}, 1.0, "_Tint").SetEase(Ease::Linear);
    // No property is named here, so the fade works on _Color and takes only its alpha from 1 to
    // 0.5, while the tint tween runs on the same material.
    Tweens::Fade(material, 0.0f, 1.0).SetEase(Ease::Linear);
    Tweens::Color(*image, {0, 0, 1, 1}, 1.0).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_EQ(material->GetColor("_Tint"), (Color{0, 0.25f, 0.5f, 1}));
    EXPECT_EQ(material->GetColor("_Color"), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(image->color(), (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_GT(imageChanges, 0);
    EXPECT_EQ(Tweens::WithTarget(material).size(), 2u);
    EXPECT_EQ(Tweens::WithTarget(image).size(), 1u);

    // The colour tween is only half done and writes alpha as well, so it has to end before the
    // fade or the two would compete for the same channel.
    Tweens::Kill(image);
    Tweens::Fade(*image, 0.0f, 1.0).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
}

TEST_F(TweenTest, LateUpdateSeesTheValuesOfTheSameFrame) {
    struct Probe : Component {
        float* value = nullptr;
        // Starts at -1, a value the tween does not produce, so a hook that was never called would
        // fail the checks.
        float inUpdate = -1, inLateUpdate = -1;
        void Update() override { inUpdate = *value; }
        void LateUpdate() override { inLateUpdate = *value; }
    };
    Probe* probe = GameObject::Create("probe")->AddComponent<Probe>();
    // Must be set before the first frame, because both hooks read through the pointer unchecked.
    probe->value = &value;
    Value(10, 1.0);
    Frame(0.25);
    Frame(0.25);
    // After two frames Update has seen 2.5, the result of the frame before, and LateUpdate 5.0,
    // the result of this one. The tween pass therefore runs between the two.
    EXPECT_NEAR(probe->inUpdate, 2.5f, 1e-4f);
    EXPECT_NEAR(probe->inLateUpdate, 5.0f, 1e-4f);
}
