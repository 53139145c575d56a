/*
 * Checks when the world calls a component's hooks: the order over a lifetime and within a frame,
 * the effect of inactive parents, and what happens when a hook throws or destroys another
 * component. Test components append "tag.hook" strings to one global log, and the tests step
 * frames by hand and compare that log. Some tests also read the world's per-hook lists directly,
 * to see that components are registered only where they have something to run. Lookup through the
 * hierarchy and reparenting are covered here too.
 */
#include "support/EngineFixture.h"

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all the components below and outlives each test, so the fixture empties it before a
// test body runs.
std::vector<std::string> g_calls;

// Logs every hook it receives under its tag. AddComponent already runs the created and enabled
// hooks, so on an active object these two are logged as "r" whatever tag a test sets afterwards.
class Recorder : public Component {
public:
    std::string tag = "r";
    int order = 0;
    // The tests change order after AddComponent has returned, so the world must take account of
    // the value as it stands by the next frame, not just the one at creation.
    int ExecutionOrder() const override { return order; }

protected:
    void OnCreated() override { g_calls.push_back(tag + ".created"); }
    void OnEnabled() override { g_calls.push_back(tag + ".enabled"); }
    void OnDisabled() override { g_calls.push_back(tag + ".disabled"); }
    void Start() override { g_calls.push_back(tag + ".start"); }
    void Update() override { g_calls.push_back(tag + ".update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".late"); }
    void Teardown() override { g_calls.push_back(tag + ".teardown"); }
};

// Throws on every Update, to show that one failing hook does not stop the others.
class Thrower : public Component {
protected:
    void Update() override { throw InvalidOperationException("boom in update"); }
};

// Only a LateUpdate of its own.
class LateOnly : public Component {
public:
    std::string tag = "l";

protected:
    void LateUpdate() override { g_calls.push_back(tag + ".late"); }
};

// Destroys another component, now, from its Update.
class Destroyer : public Component {
public:
    Component* victim = nullptr;

protected:
    void Update() override {
        g_calls.push_back("destroyer.update");
        // The pointer dangles once the victim is destroyed, so it is cleared right after;
        // otherwise the next frame's Update would destroy the same component again.
        if (victim) DestroyImmediate(victim);
        victim = nullptr;
    }
};

// Compares addresses only and never looks inside the components.
bool Lists(engine::World& world, FrameHook hook, const Component* c) {
    const auto& list = world.hookList(hook);
    return std::find(list.begin(), list.end(), c) != list.end();
}

class HooksTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The engine is set up first and the log emptied last, so nothing recorded before the test
        // body can show up in its comparisons.
        EngineTest::SetUp();
        g_calls.clear();
    }
};

}  // namespace

TEST_F(HooksTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.created", "r.enabled"}));
    Frame();
    Frame();
    go->SetActive(false);
    go->SetActive(true);
    DestroyImmediate(go);
    (void)r;
    // Created and enabled come from AddComponent, while start waits for the first frame and comes
    // just before the first update. Switching the object off and on repeats only disabled and
    // enabled, not created or start, and destroying an enabled component disables it before its
    // teardown.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.created", "r.enabled", "r.start", "r.update", "r.late", "r.update",
                                                 "r.late", "r.disabled", "r.enabled", "r.disabled", "r.teardown"}));
}

TEST_F(HooksTest, InactiveObjectDefersCreationUntilActivatedAndParentsGateChildren) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child");
    // The child is itself switched on but has an inactive parent, so it is inactive in the
    // hierarchy. A component added now gets no hook at all until the parent is activated, and then
    // gets created and enabled together.
    child->transform().SetParent(&parent->transform());
    auto* r = child->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_TRUE(r->isActiveAndEnabled());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.created", "r.enabled"}));
}

TEST_F(HooksTest, ExecutionOrderThenCreationOrder) {
    auto* go = GameObject::Create("a");
    auto* late = go->AddComponent<Recorder>();
    late->tag = "late";
    late->order = 100;
    auto* early = go->AddComponent<Recorder>();
    early->tag = "early";
    early->order = -100;
    auto* mid = go->AddComponent<Recorder>();
    mid->tag = "mid";
    g_calls.clear();
    Frame();
    std::vector<std::string> updates;
    // The frame also logs start and late calls, so only the updates are picked out: orders -100, 0
    // and 100 give early, mid, late, although late was created first.
    for (auto& c : g_calls)
        if (c.ends_with(".update")) updates.push_back(c);
    EXPECT_EQ(updates, (std::vector<std::string>{"early.update", "mid.update", "late.update"}));
}

TEST_F(HooksTest, DeferredDestroyWaitsForEndOfFrameAndHandlesBecomeNone) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> handle(go);
    Ref<Recorder> compHandle(r);
    // This only marks the object: handles still see it until the frame ends. After that they
    // compare equal to null, the handle to its component included, though neither was reset by
    // hand.
    Destroy(go);
    EXPECT_TRUE(handle != nullptr);
    EXPECT_TRUE(go->IsPendingDestroy());
    Frame();
    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(compHandle == nullptr);
    EXPECT_EQ(g_calls.back(), "r.teardown");
}

TEST_F(HooksTest, ExceptionInAHookIsLoggedWithItsStackAndTheFrameGoesOn) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Thrower>();
    auto* r = go->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(log.Contains("boom in update", LogLevel::Exception));
    // The log entry names the class and the hook that threw, besides the exception's own message.
    EXPECT_TRUE(log.Contains("Thrower.Update"));
    EXPECT_TRUE(log.Contains(" at "));  // stack text
    (void)r;
    // The recorder was added after the thrower and still got its update in the same frame.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "r.update"), g_calls.end());
}

TEST_F(HooksTest, FindsComponentsAndChildrenAcrossTheHierarchy) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform().SetParent(&root->transform());
    b->transform().SetParent(&a->transform());
    auto* r = b->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    // The search upwards begins at the object itself, so b finds its own component.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
    // Switching off a hides b below it as well, so the default searches no longer find the
    // recorder; passing true includes inactive objects.
    a->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), r);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
}

TEST_F(HooksTest, WorldPositionStaysWhenReparenting) {
    auto* parent = GameObject::Create("p");
    parent->transform().set_position({10, 0, 0});
    parent->transform().set_localScale({2, 2, 2});
    auto* child = GameObject::Create("c");
    child->transform().set_position({12, 4, 0});
    child->transform().SetParent(&parent->transform());
    // The parent sits at x = 10 with scale 2, so keeping the child at world x = 12 needs a local x
    // of (12 - 10) / 2 = 1.
    EXPECT_NEAR(child->transform().localPosition().x, 1.0f, 1e-5);
    EXPECT_NEAR(child->transform().position().y, 4.0f, 1e-5);
    parent->transform().set_eulerAngles({0, 90, 0});
    glm::vec3 e = parent->transform().eulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 1e-3);
    // +z forward turned 90 degrees about y points along +x.
    EXPECT_NEAR(parent->transform().forward().x, 1.0f, 1e-5);
}

TEST_F(HooksTest, AComponentLeavesTheListsOfTheHooksItsClassLeavesEmptyAndKeepsItsOrderInTheOthers) {
    auto* go = GameObject::Create("a");
    auto* late = go->AddComponent<Recorder>();
    late->tag = "late";
    late->order = 100;
    auto* lateOnly = go->AddComponent<LateOnly>();
    auto* early = go->AddComponent<Recorder>();
    early->tag = "early";
    early->order = -100;
    // This frame uses up the one-time start calls; the log is then emptied so that the two frames
    // after it show only the recurring hooks.
    Frame();
    g_calls.clear();
    Frame();
    Frame();
    // The LateUpdate-only component keeps its place between the recorders, frame after frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early.update", "late.update", "early.late", "l.late", "late.late",
                                                 "early.update", "late.update", "early.late", "l.late", "late.late"}));
    World& world = World::Current();
    // The LateUpdate-only component is listed for that hook and not for Update or EndOfFrame. The
    // early recorder has left the Start list because its start has already run.
    EXPECT_FALSE(Lists(world, FrameHook::Update, lateOnly));
    EXPECT_TRUE(Lists(world, FrameHook::LateUpdate, lateOnly));
    EXPECT_FALSE(Lists(world, FrameHook::EndOfFrame, lateOnly));
    EXPECT_FALSE(Lists(world, FrameHook::Start, early));
    EXPECT_TRUE(Lists(world, FrameHook::Update, early));

    // A component disabled before its first frame is started when it is enabled.
    auto* waiting = go->AddComponent<Recorder>();
    waiting->tag = "waiting";
    waiting->set_enabled(false);
    // A frame passes while the component is disabled, and its start must stay owed rather than be
    // lost; both start and update then arrive in the first frame after enabling.
    Frame();
    g_calls.clear();
    waiting->set_enabled(true);
    Frame();
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "waiting.start"), g_calls.end());
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "waiting.update"), g_calls.end());
}

TEST_F(HooksTest, AComponentDestroyedByAnEarlierOneInTheSamePassIsNotCalled) {
    auto* go = GameObject::Create("a");
    auto* destroyer = go->AddComponent<Destroyer>();
    auto* victim = go->AddComponent<Recorder>();
    victim->tag = "victim";
    auto* survivor = go->AddComponent<Recorder>();
    survivor->tag = "survivor";
    Frame();  // both start; the destroyer has no victim yet
    destroyer->victim = victim;
    // Kept only to compare addresses with the list entries after the component is gone; it must
    // not be dereferenced.
    const Component* gone = victim;
    g_calls.clear();
    Frame();
    // The victim is removed while the Update pass is under way, so it must miss the rest of that
    // pass as well as LateUpdate. The survivor behind it must not be skipped when the entry in
    // front of it disappears.
    EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "victim.update"), g_calls.end());
    EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "victim.late"), g_calls.end());
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "survivor.update"), g_calls.end());
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "survivor.late"), g_calls.end());
    for (FrameHook hook : {FrameHook::Start, FrameHook::Update, FrameHook::LateUpdate, FrameHook::EndOfFrame})
        for (Component* c : World::Current().hookList(hook)) EXPECT_NE(c, gone);
    // One more frame runs over the lists after the removal, with the destroyer's pointer already
    // null.
    Frame();
}
