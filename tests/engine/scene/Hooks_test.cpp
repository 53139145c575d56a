#include "support/EngineFixture.h"

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    std::string tag = "r";
    int order = 0;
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

class Thrower : public Component {
protected:
    void Update() override { throw InvalidOperationException("boom in update"); }
};

class HooksTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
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
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.created", "r.enabled", "r.start", "r.update", "r.late", "r.update",
                                                 "r.late", "r.disabled", "r.enabled", "r.disabled", "r.teardown"}));
}

TEST_F(HooksTest, InactiveObjectDefersCreationUntilActivatedAndParentsGateChildren) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child");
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
    for (auto& c : g_calls)
        if (c.ends_with(".update")) updates.push_back(c);
    EXPECT_EQ(updates, (std::vector<std::string>{"early.update", "mid.update", "late.update"}));
}

TEST_F(HooksTest, DeferredDestroyWaitsForEndOfFrameAndHandlesBecomeNone) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> handle(go);
    Ref<Recorder> compHandle(r);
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
    EXPECT_TRUE(log.Contains("Thrower.Update"));
    EXPECT_TRUE(log.Contains(" at "));  // stack text
    (void)r;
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
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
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
    EXPECT_NEAR(child->transform().localPosition().x, 1.0f, 1e-5);
    EXPECT_NEAR(child->transform().position().y, 4.0f, 1e-5);
    parent->transform().set_eulerAngles({0, 90, 0});
    glm::vec3 e = parent->transform().eulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 1e-3);
    // +z forward turned 90 degrees about y points along +x.
    EXPECT_NEAR(parent->transform().forward().x, 1.0f, 1e-5);
}
