/*
 * Pins down the life cycle of scene-bound singletons, which live as components on game objects,
 * and of PlainSingleton, which is used here without a scene. Sample classes count their hooks, so
 * the tests can tell one initialisation from two. Instance() finds or creates the object, scene
 * loads and Destroy() end it, and a later Instance() starts over. The counters and the quitting
 * flag outlive a single test, so the fixture resets them.
 */
#include "support/EngineFixture.h"

#include "app/AppController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "foundation/PlainSingleton.h"
#include "foundation/Singleton.h"

#include <atomic>
#include <thread>

using namespace plyfold;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

namespace sample {

struct Counters {
    int initialized = 0;
    int created = 0;
};
// Shared by every Manager instance, so a total of 2 means that a second manager was initialised.
Counters g_counts;

class Manager : public Singleton<Manager> {
public:
    void SingletonInitialize() override { ++g_counts.initialized; }

protected:
    void OnCreated() override {
        // The base hook runs first and the count follows, so `created` rises only if the base
        // returned normally.
        Singleton::OnCreated();
        ++g_counts.created;
    }
};

class Forever : public Singleton<Forever> {
public:
    SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }
};

class Flaky : public Singleton<Flaky> {
public:
    static inline int attempts = 0;
    bool ready = false;
    void SingletonInitialize() override {
        // Throws on the first attempt only; `ready` stays false until an attempt gets past this
        // line.
        if (++attempts == 1) throw engine::InvalidOperationException("not yet");
        ready = true;
    }
};

class Service : public PlainSingleton<Service> {
public:
    // Atomic because either of the two test threads may run the constructor and the
    // initialisation.
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> initialized{0};
    Service() { ++constructed; }
    void SingletonInitialize() override { ++initialized; }
};

// Asks for the manager while its own scene is being built.
class EarlyAsker : public engine::Component {
public:
    static inline Manager* got = nullptr;

protected:
    void OnCreated() override { got = Manager::Instance(); }
};

}  // namespace sample

using namespace sample;

class SingletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_counts = {};
        AppController::ApplicationQuiting = false;
    }
    void TearDown() override {
        // One test sets this flag to true; clearing it here keeps that from blocking singleton
        // creation in whatever runs next.
        AppController::ApplicationQuiting = false;
        EngineTest::TearDown();
    }
};

TEST_F(SingletonTest, FirstAccessCreatesOneNamedObjectAndInitialisesOnce) {
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Manager::Instance(), m);
    // An object created on demand is named "~" plus the qualified class name with a dot, which
    // tells it apart from one placed in a scene.
    EXPECT_EQ(m->gameObject()->name(), "~sample.Manager");
    EXPECT_EQ(m->gameObject()->components().size(), 1u);
    EXPECT_EQ(g_counts.initialized, 1);
    EXPECT_EQ(g_counts.created, 1);
    EXPECT_TRUE(m->gameObject()->activeSelf());
}

TEST_F(SingletonTest, ASceneCopyAskedForBeforeItsHookRanIsFoundAndInitialisedOnce) {
    SceneManager::RegisterScene("WithManager", [](engine::Scene&) {
        // The asker is created before the manager, so its hook asks for a manager whose own hook
        // has not run yet. Finding the name "manager" below, not "~sample.Manager", proves that
        // the scene's copy was used and no extra object was made.
        GameObject::Create("asker")->AddComponent<EarlyAsker>();
        GameObject::Create("manager")->AddComponent<Manager>();
    });
    SceneManager::LoadScene("WithManager");
    ASSERT_NE(EarlyAsker::got, nullptr);
    EXPECT_EQ(EarlyAsker::got->gameObject()->name(), "manager");
    EXPECT_EQ(g_counts.initialized, 1);
    EXPECT_EQ(Manager::Instance(), EarlyAsker::got);
}

TEST_F(SingletonTest, ADuplicateDestroysItsOwnObjectAndLogs) {
    Manager* first = GameObject::Create("first")->AddComponent<Manager>();
    // Held through a Ref because the object is about to be destroyed: the Ref then compares equal
    // to null, where a raw pointer would dangle.
    engine::Ref<GameObject> second(GameObject::Create("second"));
    second->AddComponent<Manager>();
    EXPECT_TRUE(log.Contains("Duplicate singleton:second", engine::LogLevel::Error));
    // The duplicate's object is checked only after a frame has passed; the error is logged at
    // once.
    Frame();
    EXPECT_TRUE(second == nullptr);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, NothingIsCreatedWhileQuitting) {
    AppController::ApplicationQuiting = true;
    EXPECT_EQ(Manager::Instance(), nullptr);
    // Exists() is checked after the refused access to show that Instance() left nothing behind.
    EXPECT_FALSE(Manager::Exists());
    EXPECT_EQ(g_counts.initialized, 0);
}

TEST_F(SingletonTest, LifetimesAcrossASceneSwitch) {
    SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    engine::Ref<Forever> forever(Forever::Instance());
    engine::Ref<Manager> scoped(Manager::Instance());
    // A single-mode load ends the previous scene: Forever survives through its LiveForever life
    // cycle, while Manager goes with its scene. The next access builds a new Manager, which brings
    // `initialized` to 2.
    SceneManager::LoadScene("Next", LoadSceneMode::Single);
    EXPECT_TRUE(forever);
    EXPECT_TRUE(scoped == nullptr);
    EXPECT_FALSE(Manager::Exists());
    EXPECT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(g_counts.initialized, 2);

    // A keep-alive manager that registered itself from its scene is not kept alive by the base.
    forever->Destroy();
    // This copy is added by hand and not created by Instance(). It becomes the instance all the
    // same, but the next load destroys it in spite of its LiveForever type.
    engine::Ref<Forever> placed(GameObject::Create("placed")->AddComponent<Forever>());
    EXPECT_EQ(Forever::Instance(), placed.get());
    SceneManager::LoadScene("Next", LoadSceneMode::Single);
    EXPECT_TRUE(placed == nullptr);
}

TEST_F(SingletonTest, DestroyThenInstanceMakesAFreshManager) {
    Manager* m = Manager::Instance();
    engine::Ref<Manager> old(m);
    m->Destroy();
    EXPECT_TRUE(old == nullptr);
    EXPECT_NE(Manager::Instance(), nullptr);
    // The count shows that a new manager was made; comparing addresses would not, since a new
    // object may reuse the old one's memory.
    EXPECT_EQ(g_counts.initialized, 2);
}

TEST_F(SingletonTest, AFailedInitialisationIsLoggedAndRetriedOnTheNextAccess) {
    Flaky::attempts = 0;
    // The exception is both logged and passed on to the caller. The next access makes attempt 2,
    // which succeeds, and a third access returns the same object without another attempt.
    EXPECT_THROW(Flaky::Instance(), engine::InvalidOperationException);
    EXPECT_TRUE(log.Contains("not yet", engine::LogLevel::Exception));
    Flaky* f = Flaky::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->ready);
    EXPECT_EQ(Flaky::attempts, 2);
    EXPECT_EQ(Flaky::Instance(), f);
    EXPECT_EQ(Flaky::attempts, 2);
}

TEST(PlainSingleton, TwoThreadsGetOneServiceInitialisedOnce) {
    // Drops any earlier instance first, so the construction counted below happens inside the
    // threads. The counters are zeroed afterwards.
    Service::ResetInstanceForTests();
    Service::constructed = 0;
    Service::initialized = 0;
    Service* a = nullptr;
    Service* b = nullptr;
    std::thread t1([&] { a = &Service::Instance(); });
    std::thread t2([&] { b = &Service::Instance(); });
    // Both joins must come before `a` and `b` are read, as each is written by its own thread
    // without a lock.
    t1.join();
    t2.join();
    EXPECT_EQ(a, b);
    EXPECT_EQ(Service::constructed.load(), 1);
    EXPECT_EQ(Service::initialized.load(), 1);
    Service::ResetInstanceForTests();
}
