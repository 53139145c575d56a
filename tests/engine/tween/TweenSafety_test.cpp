/*
 * Checks what happens to a tween when something it depends on goes away: its target, the target's
 * last owner, a sequence's child or owner, or the whole engine. Each test runs a few frames,
 * removes the object from outside or from inside a callback, then runs more frames to catch late
 * setter calls or callbacks. The tests tell two endings apart: an explicit kill runs the kill
 * callback, while a lost target or an engine going down drops the tween silently. Several tests
 * take the engine down by hand and must bring it up again before they return.
 */
#include "TweenTestFixture.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

using namespace engine;
using tween_testing::TweenTest;

namespace {
class TweenSafetyTest : public TweenTest {
protected:
    // Counts writes rather than comparing values, so that a late write of an unchanged value would
    // show too.
    int setterCalls = 0;
    // A tween of `value` whose setter counts its calls, on `target`.
    Tween Counted(TweenTarget target, double duration = 1.0) {
        return Tweens::To<float>(
                   std::move(target), [this] { return value; },
                   [this](float v) {
                       ++setterCalls;
                       value = v;
                   },
                   10.0f, duration)
            .SetEase(Ease::Linear);
    }
};
}  // namespace

TEST_F(TweenSafetyTest, DestroyingTheTargetDropsItsTweensWithoutAnotherCall) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> destroy;
    };
    const Case cases[] = {
        {"deferred destroy", [](GameObject* go) { Destroy(go); }},
        {"immediate destroy", [](GameObject* go) { DestroyImmediate(go); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        setterCalls = 0;
        GameObject* go = GameObject::Create("target");
        Tween t = Counted(go);
        Record(t, "t");
        // Awaited before the target is destroyed, so the check at the end covers a waiter that was
        // already pending when the tween was dropped.
        Task<void> done = t.AwaitCompletion();
        Frame(0.25);
        EXPECT_EQ(setterCalls, 1);
        c.destroy(go);
        EXPECT_FALSE(t.IsActive());  // at once, even before the object is gone
        events.clear();
        // Both calls ask for a jump to the end, which on a live tween would call the setter and
        // the callbacks; on a dropped one the count must stay at 1.
        t.Complete();
        t.Kill(true);
        Frames(5, 0.25);
        EXPECT_EQ(setterCalls, 1);
        EXPECT_TRUE(events.empty());  // not even the kill callback
        EXPECT_TRUE(done.IsCanceled());
    }
}

TEST_F(TweenSafetyTest, ATargetDestroyedByItsOwnCallbackHearsNothingMore) {
    // The transform tweens write through the transform's address: ASan would see any write
    // after the object is freed.
    GameObject* moved = GameObject::Create("moved");
    Tween move = Tweens::Move(moved->transform(), {5, 0, 0}, 0.5);
    Record(move, "move");
    // This takes the place of the step callback set by Record, so move.step is logged once. The
    // same goes for the update callback of the scale tween below.
    move.OnStepComplete([&] {
        events.push_back("move.step");
        DestroyImmediate(moved);  // at its end, before its completion
    });
    GameObject* scaled = GameObject::Create("scaled");
    Tween scale = Tweens::Scale(scaled->transform(), 2.0f, 0.5);
    Record(scale, "scale");
    scale.OnUpdate([&] {
        events.push_back("scale.update");
        DestroyImmediate(scaled);  // during its first update, in the middle of the pass
    });
    // Frame one starts and updates both tweens, and scale loses its object there. Frame two brings
    // move to its 0.5 s end, where it updates, steps and loses its object, so neither a completion
    // nor a kill is logged. The last two frames would show any write that still came.
    Frames(4, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"move.start", "move.update", "scale.start", "scale.update",
                                                "move.update", "move.step"}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
}

TEST_F(TweenSafetyTest, InsideASequenceADeadTargetIsSkippedAndTheSequenceGoesOn) {
    GameObject* first = GameObject::Create("first");
    GameObject* owner = GameObject::Create("owner");
    float other = 0;
    Sequence s = Tweens::CreateSequence();
    // The counted child and the tween of other run side by side for one second. The child writes
    // in the first frame only, yet its second still passes in the sequence, so the callback
    // appended after it comes at the usual time.
    s.Append(Counted(first))
        .Join(Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0)
                  .SetEase(Ease::Linear))
        .AppendCallback(Mark("after"))
        .SetTarget(owner);
    s.OnComplete(Mark("complete"));
    Frame(0.25);
    DestroyImmediate(first);
    Frames(3, 0.25);
    EXPECT_EQ(setterCalls, 1);
    EXPECT_NEAR(other, 10.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"after", "complete"}));

    // The sequence's own target destroyed by one of its callbacks: nothing after it runs.
    events.clear();
    Sequence t = Tweens::CreateSequence();
    // Both callbacks stand at the very start of the sequence, so they fall due in the same frame.
    // The first one destroys the owner, and that has to stop the second within the same pass.
    t.AppendCallback([&] {
         events.push_back("first");
         Destroy(owner);
     })
        .AppendCallback(Mark("second"))
        .Append(Counted(TweenTarget()))
        .SetTarget(owner);
    t.OnComplete(Mark("complete")).OnKill(Mark("kill"));
    setterCalls = 0;
    Frames(3, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    EXPECT_EQ(setterCalls, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenSafetyTest, AComponentTargetDiesWithItsSceneObjectAndASharedTargetWithItsLastOwner) {
    GameObject* go = GameObject::Create("image");
    Image* image = go->AddComponent<Image>();
    Tween fade = Tweens::Fade(*image, 0.0f, 1.0);
    Frame(0.25);
    Destroy(go);  // the image itself is not scheduled, its scene object is
    EXPECT_FALSE(fade.IsActive());
    Frame(0.25);

    auto material = std::make_shared<Material>(std::make_shared<Shader>("Test/Unlit"));
    Tween tint = Tweens::Color(material, {0, 0, 0, 1}, 1.0);
    Frame(0.25);
    EXPECT_TRUE(tint.IsActive());
    // This drops the only strong reference the test holds. The tween turns inactive at once, which
    // shows that it does not keep the material alive itself.
    material.reset();
    EXPECT_FALSE(tint.IsActive());
    Frame(0.25);
}

TEST_F(TweenSafetyTest, KillingInsideCallbacksStopsAtOnce) {
    Tween t = Value(10, 1.0);
    Record(t, "t");
    // The explicit kill logs t.kill, unlike the loss of a target, and it comes while the pass is
    // still running with the other tween yet to be updated.
    t.OnUpdate([&] {
        events.push_back("t.update");
        Tweens::KillAll();
    });
    Tween other = Value(20, 1.0).OnUpdate(Mark("other.update"));
    Frames(3, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"t.start", "t.update", "t.kill"}));
    EXPECT_FALSE(other.IsActive());
    // Both tweens write the same float, so a value still at 10 * 0.25 also shows that the other
    // one did not get to write.
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(engine().tweens().ActiveCount(), 0u);
}

TEST_F(TweenSafetyTest, TheEngineGoingDownDropsTweensWithoutCallbacks) {
    GameObject* go = GameObject::Create("target");
    Tween t = Tweens::Move(go->transform(), {1, 0, 0}, 1.0);
    Record(t, "t");
    Frame(0.25);
    events.clear();
    // Called by hand so that the checks can run after the engine is gone. GoogleTest calls
    // TearDown again after the test body, so SetUp has to follow at the end to give it an engine
    // to take down.
    TearDown();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(t.IsActive());
    t.Complete();  // a handle outliving the engine stays harmless
    t.Kill(true);
    SetUp();
}

namespace {
// Kills its object's tweens and starts one more as it is destroyed, as owners of presentations do.
class KillsTweensOnTeardown : public Component {
public:
    // Points at a flag owned by the test. It must be set before the object is destroyed, since
    // Teardown writes through it without a null check.
    bool* tornDown = nullptr;

protected:
    void Teardown() override {
        // The transform is passed as the target, which finds the tweens made on it. The current
        // manager must therefore still be reachable while objects are torn down.
        TweenManager::Current().Kill(TweenTarget(gameObject()->transform()));
        Tweens::Move(gameObject()->transform(), {0, 2, 0}, 1.0);
        *tornDown = true;
    }
};
}  // namespace

TEST_F(TweenSafetyTest, TeardownHooksMayKillAndMakeTweensWhileTheEngineGoesDown) {
    bool tornDown = false;
    GameObject* go = GameObject::Create("owner");
    go->AddComponent<KillsTweensOnTeardown>()->tornDown = &tornDown;
    Tween t = Tweens::Move(go->transform(), {1, 0, 0}, 1.0);
    Record(t, "t");
    Frame(0.25);
    events.clear();
    TearDown();
    EXPECT_TRUE(tornDown);
    // The hook's kill would log t.kill in a running engine; during shutdown it has to stay silent.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(t.IsActive());
    SetUp();
}

TEST_F(TweenSafetyTest, ATransformTweenRegroupedUnderAnotherTargetStillDiesWithItsTransform) {
    GameObject* panel = GameObject::Create("panel");
    GameObject* moved = GameObject::Create("moved");
    // SetTarget changes the object the tween is found under, here from moved to panel, but the
    // tween still writes to the transform of moved and has to end with it.
    Tween t = Tweens::Move(moved->transform(), {1, 0, 0}, 1.0).SetTarget(panel);
    EXPECT_EQ(Tweens::WithTarget(panel).size(), 1u);
    EXPECT_TRUE(Tweens::WithTarget(moved).empty());
    Frame(0.25);
    DestroyImmediate(moved);
    EXPECT_FALSE(t.IsActive());
    Frames(2, 0.25);  // ASan sees any write to the freed transform
    EXPECT_TRUE(panel->transform().position() == glm::vec3(0.0f));
}
