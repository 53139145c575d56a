/*
 * Checks loading and unloading of scenes: which scene new objects belong to, what additive and
 * single loads leave alive, and when an asynchronous load takes effect. Scenes are registered as
 * callbacks that build their objects in code, and small components report through static members
 * what their creation hooks saw or made. Those statics outlive a test, so they have to be reset
 * before each use.
 */
#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class Marker : public Component {
public:
    // Counts creation hooks run since the fixture's reset, which tells whether a scene's
    // components have come to life yet.
    static int created;
    static Marker* seenByPeer;

protected:
    void OnCreated() override { ++created; }
};
int Marker::created = 0;
Marker* Marker::seenByPeer = nullptr;

// Looks for a Marker during its own creation: it must see one built in the same scene even if
// that one's creation hook has not run yet.
class Peer : public Component {
protected:
    // Records the result for the test to read later; null would mean that the marker could not be
    // found at that moment.
    void OnCreated() override { Marker::seenByPeer = FindObjectOfType<Marker>(); }
};

// Makes a helper object of its own during its creation hook, as a manager making its root does.
class MakesHelper : public Component {
public:
    static GameObject* helper;

protected:
    // Create is given no scene, so the helper lands in whichever scene the engine counts as
    // current while the hook runs.
    void OnCreated() override { helper = GameObject::Create("helper"); }
};
GameObject* MakesHelper::helper = nullptr;

class ScenesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Marker::created = 0;
        Marker::seenByPeer = nullptr;
        SceneManager::RegisterScene("Main", [](Scene&) {
            // The peer is built before the marker on purpose of the lookup: its hook has to find a
            // component that comes later in this callback.
            GameObject::Create("peer")->AddComponent<Peer>();
            GameObject::Create("marker")->AddComponent<Marker>();
        });
        SceneManager::RegisterScene("Loading", [](Scene&) { GameObject::Create("bar"); });
    }
};

}  // namespace

TEST_F(ScenesTest, AdditiveLoadKeepsOtherScenesAndObjectsSeeEachOtherWhileBuilding) {
    SceneManager::LoadScene("Loading", LoadSceneMode::Single);
    Scene* main = SceneManager::LoadScene("Main", LoadSceneMode::Additive);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(Marker::seenByPeer, nullptr);
    EXPECT_EQ(Marker::created, 1);
    // An additive load does not change the active scene; it stays the one loaded singly before.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Loading");
}

// The loading screen loads the main scene additively and unloads itself afterwards: what the main
// scene's creation hooks make belongs to the main scene and outlives the loading scene.
TEST_F(ScenesTest, ObjectsMadeByCreationHooksOfAnAdditiveLoadBelongToTheLoadedScene) {
    SceneManager::RegisterScene("World", [](Scene&) { GameObject::Create("manager")->AddComponent<MakesHelper>(); });
    MakesHelper::helper = nullptr;
    Scene* loading = SceneManager::LoadScene("Loading", LoadSceneMode::Single);
    Scene* world = SceneManager::LoadScene("World", LoadSceneMode::Additive);
    ASSERT_NE(MakesHelper::helper, nullptr);
    EXPECT_EQ(MakesHelper::helper->scene(), world);
    EXPECT_EQ(SceneManager::GetActiveScene(), loading) << "the active scene is still the one that loaded";
    // A Ref turns null when its object is destroyed, so it can be tested after the unload, which a
    // raw pointer could not.
    Ref<GameObject> helper(MakesHelper::helper);
    SceneManager::UnloadSceneAsync(loading);
    Frames(2);
    EXPECT_TRUE(helper) << "unloading the loading scene left the loaded scene's objects alone";
}

TEST_F(ScenesTest, AsyncLoadWaitsForActivationAndUnloadDestroysTheScenesObjects) {
    auto op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    // With activation held back the load stops at a progress of 0.9 and is not done, however many
    // frames pass, and no creation hook has run. Allowing activation lets it finish in the next
    // frame.
    op.set_allowSceneActivation(false);
    Frames(3);
    EXPECT_FALSE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_EQ(Marker::created, 0);
    op.set_allowSceneActivation(true);
    Frame();
    EXPECT_TRUE(op.isDone());
    Scene* main = SceneManager::GetSceneByName("Main");
    ASSERT_NE(main, nullptr);
    Ref<Marker> marker(FindObjectOfType<Marker>());
    ASSERT_TRUE(marker);
    auto unload = SceneManager::UnloadSceneAsync(main);
    Frames(2);
    EXPECT_TRUE(unload.isDone());
    EXPECT_TRUE(marker == nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Main"), nullptr);
}

TEST_F(ScenesTest, KeptAliveObjectsSurviveASingleLoad) {
    auto* keep = GameObject::Create("keep");
    DontDestroyOnLoad(keep);
    // Only keep is marked to survive, so this object goes with the single load while the kept one
    // stays active.
    Ref<GameObject> gone(GameObject::Create("gone"));
    Ref<GameObject> kept(keep);
    SceneManager::LoadScene("Main", LoadSceneMode::Single);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(gone == nullptr);
    EXPECT_TRUE(keep->activeInHierarchy());
}

TEST_F(ScenesTest, UnknownSceneIsAnErrorNotACrash) {
    // A scene name that was not registered gives a null result and a log message.
    EXPECT_EQ(SceneManager::LoadScene("Nope"), nullptr);
    EXPECT_TRUE(log.Contains("Scene 'Nope' couldn't be loaded"));
}
