/*
 * Drives the pool manager in a running engine scene and reads the results off the copies
 * themselves. Templates come in two forms, a live scene object made in SetUp and an ObjectTemplate
 * parsed from JSON, and both carry a PoolHooks component whose counters tell what the manager did
 * to a copy. Copies hang under the manager's root, which is how the tests reach those still free.
 * Frame() is called where a destruction or the paced preload has to move on.
 */
#include "support/EngineFixture.h"

#include "app/IPoolableObject.h"
#include "app/ObjectPoolManager.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace plyfold;
using engine::GameObject;

namespace {

// Counts what its copy was told.
class PoolHooks : public engine::Component, public IPoolableObject {
public:
    // Totals over the copy's life, not reset between uses: entered stands at 2 after one spawn and
    // one release, since joining the pool when made counts as the first entry.
    int entered = 0, exited = 0, preloaded = 0, created = 0;
    void OnEnterPool() override { ++entered; }
    void OnExitPool() override { ++exited; }
    void OnPreloaded() override { ++preloaded; }

protected:
    void OnCreated() override { ++created; }
};

class ObjectPoolManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SetUp runs before each test, but the static's initialiser registers the type once per
        // process; the comma expression gives the bool its value. Templates name the type as text,
        // so this has to come before a copy is made from one.
        static bool registered = (engine::ComponentTypes::Register<PoolHooks>("test.PoolHooks"), true);
        (void)registered;
        pools = ObjectPoolManager::Instance();
        templateObject = GameObject::Create("Crate");
        templateObject->AddComponent<PoolHooks>();
    }
    // The name goes into the JSON unescaped, so it must hold no quote or backslash. Each call
    // gives a new template object; a test keeps the pointer to come back to the same pool.
    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
        return std::make_shared<engine::ObjectTemplate>(
            name, engine::SceneData::Parse(R"({"objects": [{"name": ")" + name +
                                           R"(", "components": [{"type": "test.PoolHooks"}]}]})"));
    }
    // Copies not handed out: with 3 in the pool and 1 in use, 2.
    int Free(const std::shared_ptr<ObjectPoolManager::Pool>& pool) { return pool->Count() - pool->CountUsedItems(); }

    ObjectPoolManager* pools = nullptr;
    GameObject* templateObject = nullptr;
};

}  // namespace

TEST_F(ObjectPoolManagerTest, FirstSpawnMakesAPoolOfOneAndPlacesTheActiveCopy) {
    ASSERT_TRUE(pools->root);
    EXPECT_EQ(pools->root->name(), "ObjectPool");
    GameObject* copy = pools->SpawnObject(templateObject, glm::vec3(1, 2, 3), engine::QuaternionFromEuler({0, 90, 0}));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(templateObject->activeSelf());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform().parent(), &pools->root->transform());
    EXPECT_NEAR(copy->transform().position().y, 2.0f, 1e-5);
    EXPECT_NEAR(copy->transform().eulerAngles().y, 90.0f, 1e-3);
    auto pool = pools->PoolOf(templateObject);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_EQ(pool->CountUsedItems(), 1);
    auto* hooks = copy->GetComponent<PoolHooks>();
    // Making the copy puts it into the pool (one entry) and the spawn takes it out (one exit),
    // though the caller sees a single call.
    EXPECT_EQ(hooks->entered, 1);
    EXPECT_EQ(hooks->exited, 1);

    pools->WarmPool(templateObject, 10);  // the pool exists: not resized
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(ObjectPoolManagerTest, AWarmPoolHandsOutPositionsOneTwoZeroThenMakesMore) {
    auto t = Template("Coin");
    pools->WarmPool(t, 3);
    auto pool = pools->PoolOf(t);
    std::vector<GameObject*> made;
    // Warming returns no copies, so they are read from the root's children; their order lets
    // made[i] stand for position i below.
    for (engine::Transform* child : pools->root->transform().children()) made.push_back(child->gameObject());
    ASSERT_EQ(made.size(), 3u);
    for (GameObject* go : made) {
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->GetComponent<PoolHooks>()->created, 0) << "a free copy waits for its first spawn";
    }
    // The search steps on before it looks, so from position 0 it visits 1, 2 and then 0. After
    // that nothing is free, and the fourth spawn adds a copy instead of failing.
    EXPECT_EQ(pools->SpawnObject(t), made[1]);
    EXPECT_EQ(pools->SpawnObject(t), made[2]);
    EXPECT_EQ(pools->SpawnObject(t), made[0]);
    EXPECT_EQ(made[0]->GetComponent<PoolHooks>()->created, 1);
    GameObject* fourth = pools->SpawnObject(t);
    EXPECT_EQ(pool->Count(), 4);
    EXPECT_TRUE(std::find(made.begin(), made.end(), fourth) == made.end());
}

TEST_F(ObjectPoolManagerTest, ReleasedCopiesReturnInactiveAndASecondReleaseIsIgnored) {
    auto t = Template("Leaf");
    GameObject* a = pools->SpawnObject(t);
    // Away from the origin, so that a release that moved the copy would show.
    a->transform().set_position({5, 0, 0});
    pools->ReleaseObject(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().position(), glm::vec3(5, 0, 0));  // left where it is
    EXPECT_EQ(a->GetComponent<PoolHooks>()->entered, 2);
    EXPECT_EQ(pools->PoolOf(t)->CountUsedItems(), 0);
    // Given back again (two owners both releasing it): the free copy stays the pool's, untouched.
    engine::Ref<GameObject> kept(a);
    pools->ReleaseObject(a);
    // Destruction takes effect during a frame, so the Ref is checked after one; before it, a copy
    // marked for destruction would still look alive.
    Frame();
    ASSERT_TRUE(kept);
    EXPECT_EQ(a->GetComponent<PoolHooks>()->entered, 2);
    EXPECT_TRUE(log.Contains("[ObjectPoolManager] Leaf", engine::LogLevel::Warning));
    GameObject* b = pools->SpawnObject(t);  // the same copy serves the next spawn
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(pools->PoolOf(t)->Count(), 1);
    EXPECT_EQ(pools->PoolOf(t)->CountUsedItems(), 1);

    // A free copy destroyed from outside is skipped by the next spawn.
    pools->ReleaseObject(b);
    engine::Destroy(b);
    Frame();
    GameObject* c = pools->SpawnObject(t);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    // The destroyed copy's place is still counted: 1 old entry and 1 replacement make 2.
    EXPECT_EQ(pools->PoolOf(t)->Count(), 2);

    engine::Ref<GameObject> stranger(GameObject::Create("stranger"));
    // An object that no pool handed out is destroyed rather than kept, which empties the Ref once
    // the frame has run.
    pools->ReleaseObject(stranger.get());
    Frame();
    EXPECT_FALSE(stranger);
}

TEST_F(ObjectPoolManagerTest, EnsurePoolSizeTopsUpFreeCopies) {
    auto t = Template("Fish");
    pools->EnsurePoolSize(t, 0);
    auto pool = pools->PoolOf(t);
    ASSERT_NE(pool, nullptr);  // the template form makes a pool of one first
    EXPECT_EQ(pool->Count(), 1);
    // One free copy already covers the 0 asked for, so no preload is queued.
    EXPECT_TRUE(pools->preloadQueue.empty());

    pools->WarmPool(Template("unused"), 0);
    GameObject* held = pools->SpawnObject(t);
    pools->EnsurePoolSize(pool, 4);  // no free copy: ends with four
    EXPECT_EQ(Free(pool), 4);
    // No frame has run since the call, so without the pacing of the next test the copies are made
    // inside it.
    EXPECT_FALSE(pools->ensurePoolSizeRoutine);

    auto u = Template("Bird");
    pools->WarmPool(u, 2);
    auto other = pools->PoolOf(u);
    // The size is not an exact count of free copies: 4 gives four when none was free but three
    // when two were.
    pools->EnsurePoolSize(other, 4);  // two free: ends with three
    EXPECT_EQ(Free(other), 3);
    int preloaded = 0;
    // Children of both pools are summed; the templates used here carry PoolHooks, so the lookup
    // finds one on each child.
    for (engine::Transform* child : pools->root->transform().children())
        preloaded += child->gameObject()->GetComponent<PoolHooks>()->preloaded;
    EXPECT_GT(preloaded, 0);
    EXPECT_TRUE(held->activeInHierarchy());
}

TEST_F(ObjectPoolManagerTest, PacedPreloadMakesOneCopyPerFrame) {
    engine::Time::set_targetFrameRate(60);
    pools->preloadCountPerSecond = 10;
    auto t = Template("Shell");
    auto held = pools->SpawnObject(t);
    auto pool = pools->PoolOf(t);
    pools->EnsurePoolSize(pool, 3);
    EXPECT_TRUE(pools->ensurePoolSizeRoutine);
    // The first copy is made within the call: held plus one is 2. The routine keeps that copy
    // taken, so the spawn below has to make a third, and the frames bring the total to five, three
    // of them free.
    EXPECT_EQ(pool->Count(), 2);
    GameObject* between = pools->SpawnObject(t);  // the routine's takes count as in use
    EXPECT_EQ(pool->Count(), 3);
    Frame();
    Frame();
    Frame();
    EXPECT_FALSE(pools->ensurePoolSizeRoutine);
    EXPECT_EQ(Free(pool), 3);
    EXPECT_TRUE(held->activeInHierarchy() && between->activeInHierarchy());
    // The frame rate is global and would reach later tests. The checks above are EXPECTs, which do
    // not leave the test early, so a failed one still gets here.
    engine::Time::set_targetFrameRate(-1);
}

TEST_F(ObjectPoolManagerTest, StatusNamesEveryTemplateWithItsCopies) {
    auto t = Template("Coin");
    pools->WarmPool(t, 3);
    pools->SpawnObject(t);
    pools->SpawnObject(templateObject);
    pools->PrintStatus();
    // In use over total: one of the three warmed coins is out.
    EXPECT_TRUE(log.Contains("Coin 1/3"));
    EXPECT_TRUE(log.Contains("Crate 1/1"));
}
