/*
 * Checks the search, path and component helpers on one small transform tree that is rebuilt for
 * each test, plus reference counting and asset paths, which need no scene. Two nodes share the
 * name "Tip", so a result shows which branch was visited first. The order in which SetUp creates
 * the children is therefore part of what the tests rely on.
 */
#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "foundation/AssetPath.h"
#include "foundation/ComponentExtensions.h"
#include "foundation/Referable.h"
#include "foundation/SceneObjectUtil.h"
#include "foundation/TransformExtensions.h"
#include "foundation/TransformUtil.h"

using namespace plyfold;
using engine::GameObject;
using engine::Transform;

namespace {

class SceneTreeTest : public testing_support::EngineTest {
protected:
    // Body
    //  ├─ Arm ─ Tip (first)
    //  └─ Leg ─ Tip (second), Head
    Transform* Make(const char* name, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name);
        if (parent) go->transform().SetParent(parent, false);
        return &go->transform();
    }
    void SetUp() override {
        EngineTest::SetUp();
        body = Make("Body");
        // Arm has to be attached before Leg: depth-first order then reaches tip1 ahead of tip2, as
        // the search tests expect.
        arm = Make("Arm", body);
        tip1 = Make("Tip", arm);
        leg = Make("Leg", body);
        tip2 = Make("Tip", leg);
        head = Make("Head", leg);
    }
    Transform *body, *arm, *tip1, *leg, *tip2, *head;
};

class Toggle : public engine::Component {};

}  // namespace

TEST_F(SceneTreeTest, FindsDepthFirstInChildOrder) {
    EXPECT_EQ(TransformExtensions::FindRecursively(body, "Tip"), tip1);
    EXPECT_EQ(TransformExtensions::FindRecursively(body, "Body"), body);
    // With the third argument true the starting transform itself is left out, and no descendant is
    // called "Body".
    EXPECT_EQ(TransformExtensions::FindRecursively(body, "Body", true), nullptr);
    EXPECT_EQ(TransformExtensions::FindRecursively(body, "Nope"), nullptr);
    auto tips = TransformExtensions::FindAllChild(body, [](Transform* t) { return t->gameObject()->name() == "Tip"; });
    EXPECT_EQ(tips, (std::vector<Transform*>{tip1, tip2}));
    EXPECT_EQ(TransformExtensions::GetChildren(body), (std::vector<Transform*>{arm, leg}));
    EXPECT_EQ(TransformExtensions::GetFullPath(tip2), "/Body/Leg/Tip");
    EXPECT_EQ(TransformExtensions::GetFullPath(body), "/Body");
}

// Neighbouring segments need not be parent and child: "Body/Head" finds Head although Leg lies
// between them. "Arm/Head" fails because Head is not below Arm, and a trailing slash matches
// nothing.
TEST_F(SceneTreeTest, PathSegmentsMatchAtAnyDepth) {
    struct Case {
        const char* path;
        Transform* expected;
    } cases[] = {
        {"Body/Head", nullptr},  // filled below
        {"Leg/Tip", nullptr},
        {"Arm/Head", nullptr},
        {"Leg/", nullptr},
    };
    // Only the first two cases get a target; the others keep nullptr as their expected result.
    cases[0].expected = head;
    cases[1].expected = tip2;
    for (auto& c : cases) EXPECT_EQ(TransformExtensions::FindRecursivelyWithPath(body, c.path), c.expected) << c.path;
}

TEST_F(SceneTreeTest, FindsInOneSceneAndMovesAlongWorldAxes) {
    EXPECT_EQ(SceneObjectUtil::FindAtSpecificScene(engine::SceneManager::GetActiveScene(), "Head"), head->gameObject());
    TransformUtil::IncrementPositionY(*head, 2.5f);
    // Body and Leg were never moved, so the world height equals the increment of 2.5.
    EXPECT_FLOAT_EQ(head->position().y, 2.5f);
    EXPECT_FLOAT_EQ(head->position().x, 0.0f);
}

TEST_F(SceneTreeTest, AddOrGetAddsOnceAndEnableTogglesOnlyExisting) {
    auto* go = body->gameObject();
    auto* a = ComponentExtensions::AddOrGetComponent<Toggle>(go);
    EXPECT_EQ(ComponentExtensions::AddOrGetComponent<Toggle>(go), a);
    EXPECT_EQ(go->GetComponents<Toggle>().size(), 1u);
    ComponentExtensions::GetAndSetEnable<Toggle>(go, false);
    EXPECT_FALSE(a->enabled());
    // Arm has no Toggle, and switching it off must not add one as a side effect.
    ComponentExtensions::GetAndSetEnable<Toggle>(arm->gameObject(), false);
    EXPECT_EQ(arm->gameObject()->GetComponent<Toggle>(), nullptr);
    // The cast gives the null a GameObject type for the call; a null object yields null instead of
    // failing.
    EXPECT_EQ(ComponentExtensions::AddOrGetComponent<Toggle>(static_cast<GameObject*>(nullptr)), nullptr);
}

namespace {
// Counts calls to Dispose instead of freeing anything, so the object on the stack can still be
// inspected after its count has reached zero.
struct Counted : Referable<int> {
    int disposed = 0;
    Counted() : Referable<int>(7) {}
    void Dispose() override { ++disposed; }
};
}  // namespace

// The count starts at 1. Two retains raise it to 3 and two releases bring it back to 1, so nothing
// is disposed yet. The third release reaches 0 and disposes; the fourth reaches -1 and disposes
// again, so a Dispose override must tolerate being called more than once.
TEST(Referable, DisposesWheneverTheCountReachesZeroOrBelow) {
    Counted a;
    a.Retain();
    a.Retain();
    a.Release();
    a.Release();
    EXPECT_EQ(a.disposed, 0);
    a.Release();
    EXPECT_EQ(a.disposed, 1);
    a.Release();
    EXPECT_EQ(a.ReferenceCount(), -1);
    EXPECT_EQ(a.disposed, 2);
    EXPECT_EQ(a.Object(), 7);
}

TEST(AssetPath, ResourcePathRoundTripsAndIsEmptyOutsideResources) {
    EXPECT_EQ(AssetPath::CreateWithResourcePath("GameData/Habitat").resourcePath(), "GameData/Habitat");
    // The extension is dropped from a resource path, so only a path without one comes back
    // unchanged.
    EXPECT_EQ(AssetPath::CreateWithResourcePath("Icons/coin.png").resourcePath(), "Icons/coin");
    EXPECT_EQ(AssetPath::CreateWithAbsolutePath("/tmp/elsewhere/file.txt").resourcePath(), "");
    // Only the last extension is removed: "file.tar.gz" becomes "file.tar".
    EXPECT_EQ(AssetPath::CreateWithAbsolutePath("/x/y/file.tar.gz").fileNameWithoutExtension(), "file.tar");
}
