// The scene switch through the loading scene: its phases, flags and events, input off for the
// whole switch, requests while a switch runs, failing handlers and the loading bar.
#include "StartupTestSupport.h"

#include "app/ISceneDataReceiver.h"
#include "app/LoadingScene.h"
#include "app/UILoadingBar.h"
#include "engine/input/InputManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/input/ReleaseGesture.h"
#include "engine/input/ScreenLayer.h"
#include "engine/input/TransformGesture.h"
#include "engine/scene/GameObject.h"

using namespace startup_tests;
using plyfold::SceneLoadingManager;

namespace {

// Switches between small registered scenes, and at times the real main scene, and checks what the
// switch shows from outside. SetUp subscribes to the four switch events and stores each with its
// frame number and the flags of that moment, while RunSwitch stores the flags frame by frame. A
// test requests a scene, runs frames until the static flags say the switch has ended, then
// compares the two records. The probe component sits on a root and on a child of the target scene,
// to show which of them is handed the scene data.
class DataProbe : public engine::Component, public plyfold::ISceneDataReceiver {
public:
    void ReceiveSceneData(const SceneData& data) override {
        ++received;
        // Deliveries are counted even without a "level" entry. The value must hold an int exactly,
        // as any_cast throws for another type.
        if (auto it = data.find("level"); it != data.end()) level = std::any_cast<int>(it->second);
    }
    int received = 0;
    int level = 0;
};

// A copy of the switch's static state at one moment, needed because the flags have moved on by the
// time a test compares them. State() fills it by position, so the order of the fields matters.
struct FlagState {
    bool input;
    bool unloading;
    bool loaded;
    bool loadingScene;
};

class SceneSwitch : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::SceneManager::RegisterScene("OldScene",
                                            [](engine::Scene&) { engine::GameObject::Create("Old"); });
        // Both the root and its child carry a probe, so data handed further down than the root
        // would show.
        engine::SceneManager::RegisterScene("TargetScene", [](engine::Scene&) {
            auto* root = engine::GameObject::Create("Probe");
            root->AddComponent<DataProbe>();
            auto* child = engine::GameObject::Create("Child");
            child->transform().SetParent(&root->transform());
            child->AddComponent<DataProbe>();
        });
        // Loaded directly and before the handlers are added, so there is an old scene to unload
        // while the record of events starts empty.
        engine::SceneManager::LoadScene("OldScene");
        switcher = SceneLoadingManager::Instance();
        ASSERT_NE(switcher, nullptr);
        for (auto* e : {&switcher->PreviosuSceneUnloaded, &switcher->SceneLoaded, &switcher->StageLoaded,
                        &switcher->LoadingSceneUnloaded}) {
            // The events share one type and are told apart by address; the name found is captured
            // by value for the handler.
            const char* name = e == &switcher->PreviosuSceneUnloaded ? "PreviosuSceneUnloaded"
                               : e == &switcher->SceneLoaded         ? "SceneLoaded"
                               : e == &switcher->StageLoaded         ? "StageLoaded"
                                                                     : "LoadingSceneUnloaded";
            e->Add(
                [this, name](SceneLoadingManager*, const SceneLoadingManager::SceneLoadingEventArgs& args) {
                    // The flags are read inside the handler, so they show the state while the
                    // event is being raised, not at the end of that frame.
                    raised.push_back({name, args.targetSceneName, engine::Time::frameCount(), State()});
                });
        }
    }
    static FlagState State() {
        return {SceneLoadingManager::IsInputModuleEnabled(), SceneLoadingManager::sceneUnloading,
                SceneLoadingManager::sceneLoaded, HasScene(SceneLoadingManager::LoadingScenePath)};
    }
    // Frames until the switch has ended, recording the flags after each frame.
    bool RunSwitch(double maxSeconds = 30) {
        return RunUntil(
            [this] {
                // Stored before the end condition is tested, so the last entry is the state that
                // ended the switch.
                states.push_back(State());
                // Both flags are needed: a request sets them at once, so a RunSwitch straight
                // after LoadScene does not mistake the previous switch's end for this one's.
                return SceneLoadingManager::sceneLoaded && !SceneLoadingManager::sceneUnloading;
            },
            maxSeconds);
    }

    struct Raised {
        std::string event;
        std::string target;
        int64_t frame;
        FlagState state;
    };
    SceneLoadingManager* switcher = nullptr;
    // Grows over all switches of a test, four entries each; a test that indexes a later switch
    // clears it first.
    std::vector<Raised> raised;
    std::vector<FlagState> states;
};

}  // namespace

TEST_F(SceneSwitch, UnloadsTheOldScenesLoadsTheTargetAndEndsOnceTheMainSceneIsInitialised) {
    switcher->LoadScene("TargetScene");
    // Checked before any frame runs: the flags must change within the call itself.
    EXPECT_TRUE(SceneLoadingManager::sceneUnloading);
    EXPECT_FALSE(SceneLoadingManager::sceneLoaded);
    ASSERT_TRUE(RunSwitch());

    // Asserted, because the indices 0 to 3 below need all four entries.
    ASSERT_EQ(raised.size(), 4u);
    EXPECT_EQ(raised[0].event, "PreviosuSceneUnloaded");
    EXPECT_EQ(raised[1].event, "SceneLoaded");
    EXPECT_EQ(raised[2].event, "StageLoaded");
    EXPECT_EQ(raised[3].event, "LoadingSceneUnloaded");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(raised[static_cast<size_t>(i)].target, "TargetScene");
    // The last event names the loading scene's path, unlike the three before it, which name the
    // requested scene.
    EXPECT_EQ(raised[3].target, SceneLoadingManager::LoadingScenePath);
    // If SceneLoaded came in frame 120, StageLoaded must come in frame 121.
    EXPECT_EQ(raised[2].frame, raised[1].frame + 1) << "StageLoaded one frame after SceneLoaded";
    // Unloading until the old scenes are gone; loading from then to the end.
    EXPECT_TRUE(raised[0].state.unloading);
    EXPECT_FALSE(raised[1].state.unloading);
    EXPECT_FALSE(raised[1].state.loaded);
    EXPECT_TRUE(raised[1].state.loadingScene);
    EXPECT_FALSE(raised[3].state.loadingScene);

    EXPECT_FALSE(HasScene("OldScene"));
    ASSERT_TRUE(HasScene("TargetScene"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), engine::SceneManager::GetSceneByName("TargetScene"));
    EXPECT_EQ(switcher->currentScene(), engine::SceneManager::GetSceneByName("TargetScene"));
    EXPECT_TRUE(log.Contains("OnSceneLoaded:TargetScene"));
    auto* init = MainInit();
    ASSERT_NE(init, nullptr) << "a scene without the initialisation gets one through its accessor";
    EXPECT_EQ(init->progress.Value(), 1.0f);
}

TEST_F(SceneSwitch, ADragRunningWhenTheSwitchStartsIsCancelledAndFiresNoMore) {
    auto* gestures = engine::GameObject::Create("Gestures");
    gestures->AddComponent<engine::ScreenLayer>();
    auto* pan = gestures->AddComponent<engine::TransformGesture>();
    auto* release = gestures->AddComponent<engine::ReleaseGesture>();
    int pans = 0, releases = 0;
    pan->Transformed.Add([&](engine::TransformGesture&) { ++pans; });
    release->Released.Add([&](engine::ReleaseGesture&) { ++releases; });
    auto& input = engine().input();
    input.TouchDown(1, {100, 100});
    Frame();
    input.TouchMove(1, {200, 100});
    Frame();
    ASSERT_EQ(pans, 1);

    switcher->LoadScene("TargetScene");
    // No frame has run since the request, so the cancelling happens inside LoadScene.
    EXPECT_EQ(pan->state(), engine::GestureState::Cancelled);
    // The finger goes on moving and lifts as if nothing had happened; neither may reach the
    // handlers, so the counts stay at 1 and 0.
    input.TouchMove(1, {300, 100});
    Frame();
    input.TouchUp(1, {300, 100});
    Frame();
    EXPECT_EQ(pans, 1);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(input.pointerCount(), 0);
}

TEST_F(SceneSwitch, InputIsOffFromTheRequestUntilTheLoadingSceneIsGone) {
    switcher->LoadScene("TargetScene");
    EXPECT_FALSE(SceneLoadingManager::IsInputModuleEnabled());
    ASSERT_TRUE(RunSwitch());
    // Guards the loop below, which would pass without checking anything if hardly any frames were
    // recorded.
    ASSERT_GT(states.size(), 10u);
    // Leaves out the last entry, the one frame in which the switch has ended: of 12 entries, 0 to
    // 10 must have input off.
    for (size_t i = 0; i + 1 < states.size(); ++i) {
        EXPECT_FALSE(states[i].input) << "frame " << i;
        EXPECT_FALSE(states[i].loaded) << "frame " << i;
    }
    EXPECT_TRUE(states.back().input);
    EXPECT_TRUE(raised[2].state.loadingScene && !raised[2].state.input);
    EXPECT_FALSE(raised[3].state.input) << "input comes back only after the loading scene is gone";
}

TEST_F(SceneSwitch, ARequestWhileASwitchRunsIsIgnored) {
    switcher->LoadScene("TargetScene");
    // No frame lies between the two calls, so this one meets the unloading phase.
    switcher->LoadScene("OldScene");  // while unloading
    EXPECT_EQ(switcher->sceneName(), "TargetScene");
    // Once the old scenes are gone the switch is still running: a request is still ignored.
    ASSERT_TRUE(RunUntil([this] { return !raised.empty(); }));
    ASSERT_FALSE(SceneLoadingManager::sceneUnloading);
    // The second phase: sceneUnloading is already false, so that flag alone cannot be what turns
    // the request away.
    switcher->LoadScene("OldScene");
    EXPECT_EQ(switcher->sceneName(), "TargetScene");
    ASSERT_TRUE(RunSwitch());
    EXPECT_TRUE(HasScene("TargetScene"));
    EXPECT_FALSE(HasScene("OldScene"));
    EXPECT_EQ(raised.size(), 4u) << "one switch, one set of events";

    // After the switch a new request is taken.
    switcher->LoadScene("OldScene");
    EXPECT_EQ(switcher->sceneName(), "OldScene");
    ASSERT_TRUE(RunSwitch());
    EXPECT_TRUE(HasScene("OldScene"));
}

TEST_F(SceneSwitch, FailingHandlersOfAnyEventAreLoggedAndTheSwitchStillEnds) {
    for (auto* e : {&switcher->PreviosuSceneUnloaded, &switcher->SceneLoaded, &switcher->StageLoaded,
                    &switcher->LoadingSceneUnloaded})
        e->Add([](SceneLoadingManager*, const SceneLoadingManager::SceneLoadingEventArgs& args) {
            // These handlers run beside the recording ones from SetUp. The message carries the
            // target name, which differs for the last event, so the count below matches only the
            // fixed beginning.
            throw engine::InvalidOperationException("handler failed for " + args.targetSceneName);
        });
    switcher->LoadScene("TargetScene");
    ASSERT_TRUE(RunSwitch());
    EXPECT_TRUE(SceneLoadingManager::IsInputModuleEnabled());
    EXPECT_FALSE(SceneLoadingManager::sceneUnloading);
    EXPECT_FALSE(HasScene(SceneLoadingManager::LoadingScenePath));
    EXPECT_EQ(log.Count("handler failed for", engine::LogLevel::Error), 4u);
}

TEST_F(SceneSwitch, SceneDataGoesToTheRootComponentsOfTheTargetThatTakeIt) {
    // The literal 3 is stored as an int, the type the probe casts to.
    switcher->LoadScene("TargetScene", plyfold::ISceneDataReceiver::SceneData{{"level", std::any(3)}});
    ASSERT_TRUE(RunSwitch());
    auto probes = engine::FindObjectsOfType<DataProbe>();
    // One probe on the root and one on its child; the loop expects exactly one delivery for the
    // first and none for the second.
    ASSERT_EQ(probes.size(), 2u);
    for (auto* p : probes) {
        bool root = p->transform().parent() == nullptr;
        EXPECT_EQ(p->received, root ? 1 : 0) << p->gameObject()->name();
        if (root) {
            EXPECT_EQ(p->level, 3);
        }
    }
}

TEST_F(SceneSwitch, ATargetIsLookedUpByTheLastPartOfItsNameAndAMissingOneIsReported) {
    switcher->LoadScene("Scenes/MainScene");
    ASSERT_TRUE(RunSwitch(60));
    EXPECT_TRUE(log.Contains("OnSceneLoaded:MainScene"));
    EXPECT_NE(switcher->currentScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), switcher->currentScene());

    // Without this the second switch's events would land behind the first four, and both the size
    // and index 1 would be wrong.
    raised.clear();
    // No scene is registered under this name. The switch must still end and raise its full set of
    // events.
    switcher->LoadScene("Nowhere");
    ASSERT_TRUE(RunSwitch(60));
    EXPECT_TRUE(log.Contains("Scene Nowhere is invalid", engine::LogLevel::Error));
    ASSERT_EQ(raised.size(), 4u) << "SceneLoaded is raised all the same";
    EXPECT_EQ(raised[1].event, "SceneLoaded");
}

TEST_F(SceneSwitch, TheLoadingSceneStaysWhileTheMainSceneIsNotInitialisedAndFadesOutAfter) {
    // The main-scene initialisation stops at step 16, with progress at 0.6.
    plyfold::GameInitialization::SetStepObserverForTests([](int step) {
        if (step == 16) throw engine::InvalidOperationException("no animals today");
    });
    switcher->LoadScene("TargetScene");
    // Here the time limit is the expected result: twenty seconds pass and the switch has not
    // ended.
    EXPECT_FALSE(RunSwitch(20));
    auto* init = MainInit();
    ASSERT_NE(init, nullptr);
    EXPECT_FLOAT_EQ(init->progress.Value(), 0.6f);
    EXPECT_TRUE(HasScene(SceneLoadingManager::LoadingScenePath));
    EXPECT_FALSE(SceneLoadingManager::IsInputModuleEnabled());
    auto* screen = engine::FindObjectOfType<plyfold::LoadingScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->canvasGroup.get(), nullptr);
    // Full opacity shows that the fade has not even begun, since it waits for progress to reach 1.
    EXPECT_EQ(screen->canvasGroup->alpha(), 1.0f);
}

TEST_F(SceneSwitch, TheLoadingScreenFadesForItsDurationOnceProgressIsOne) {
    // -1 stands for "not seen yet"; the assertion after the run fails if progress never got to 1.
    double progressOneAt = -1;
    double unloadedAt = -1;
    std::vector<float> alphas;
    switcher->LoadingSceneUnloaded.Add(
        [&](SceneLoadingManager*, const SceneLoadingManager::SceneLoadingEventArgs&) {
            unloadedAt = engine::Time::realtimeSinceStartup();
        });
    switcher->LoadScene("TargetScene");
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* init = MainInit();
            // Only the first frame with full progress is noted; later ones would shorten the
            // measured time.
            if (progressOneAt < 0 && init && init->progress.Value() >= 1)
                progressOneAt = engine::Time::realtimeSinceStartup();
            if (auto* screen = engine::FindObjectOfType<plyfold::LoadingScene>(); screen && screen->canvasGroup)
                alphas.push_back(screen->canvasGroup->alpha());
            return SceneLoadingManager::sceneLoaded;
        },
        30, 0.02));
    ASSERT_GE(progressOneAt, 0);
    // The fade lasts 0.2 seconds, and 1e-6 allows for rounding. With progress full at 5.00 and the
    // unloading at 5.22, the 0.22 between them passes both bounds; 5.35 would be too late.
    EXPECT_GE(unloadedAt - progressOneAt, 0.2 - 1e-6);
    EXPECT_LT(unloadedAt - progressOneAt, 0.3);
    ASSERT_FALSE(alphas.empty());
    EXPECT_LT(alphas.back(), 0.2f) << "the loading screen has faded out before it is removed";
}

TEST_F(SceneSwitch, TheScreenOpensOnAStillOfTheOldMainCameraAndFreesItWithTheLoadingScene) {
    // Unlike OldScene, this one has a camera tagged as the main camera, so there is a picture to
    // take when it is left.
    engine::SceneManager::RegisterScene("FilmedScene", [](engine::Scene&) {
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->set_tag("MainCamera");
        camera->AddComponent<engine::Camera>();
    });
    struct Case {
        const char* from;
        bool still;
    };
    for (const Case& c : {Case{"FilmedScene", true}, Case{"OldScene", false}}) {
        SCOPED_TRACE(c.from);
        // Each case first switches into its starting scene, then away from it; the second switch
        // is the one examined.
        switcher->LoadScene(c.from);
        ASSERT_TRUE(RunSwitch());
        switcher->LoadScene("TargetScene");
        ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<plyfold::LoadingScene>() != nullptr; }, 1));
        auto* screen = engine::FindObjectOfType<plyfold::LoadingScene>();
        ASSERT_NE(screen->fadeOutTransitionImage.get(), nullptr);
        // The cast gives null for a missing texture and for one of another kind. The shared
        // pointer also keeps the object alive, so it can still be asked about its release after
        // the loading scene has gone.
        auto still = std::dynamic_pointer_cast<engine::RenderTexture>(screen->fadeOutTransitionImage->texture());
        EXPECT_EQ(still != nullptr, c.still);
        EXPECT_LT(screen->fadeOutTransitionImage->color().a, 1.0f) << "the still fades whether or not there is one";
        ASSERT_TRUE(RunSwitch());
        if (still) {
            EXPECT_EQ(still->width(), engine::Screen::width());
            EXPECT_EQ(still->height(), engine::Screen::height());
            // The object outlives the scene through this pointer, but its render target must have
            // been freed.
            EXPECT_FALSE(still->IsCreated()) << "released with the loading scene";
        }
    }
}

TEST_F(SceneSwitch, TheLoadingBarFollowsTheProgressOfItsOwnSceneOnly) {
    std::vector<float> fills;
    switcher->LoadScene("TargetScene");
    // The bar watches "MainScene"; this switch loads another scene, so the bar stays empty.
    ASSERT_TRUE(RunUntil([&] {
        // The bar is looked up in each frame because it may not exist yet, or no longer, during
        // the switch.
        if (auto* bar = engine::FindObjectOfType<plyfold::UILoadingBar>(); bar && bar->image)
            fills.push_back(bar->image->fillAmount());
        return SceneLoadingManager::sceneLoaded;
    }));
    // Without a recorded fill the loop below would pass without having checked anything.
    ASSERT_FALSE(fills.empty());
    for (float f : fills) EXPECT_EQ(f, 0.0f);

    fills.clear();
    switcher->LoadScene("MainScene");
    ASSERT_TRUE(RunUntil(
        [&] {
            if (auto* bar = engine::FindObjectOfType<plyfold::UILoadingBar>(); bar && bar->image)
                fills.push_back(bar->image->fillAmount());
            return SceneLoadingManager::sceneLoaded;
        },
        60));
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back(), 1.0f);
    // Equal neighbours are allowed: 0, 0.2, 0.2, 1 passes, while a bar that falls from 0.6 to 0.4
    // fails.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // At least four frames must show a partly filled bar, so one that jumps straight from empty to
    // full fails.
    EXPECT_GT(std::count_if(fills.begin(), fills.end(), [](float f) { return f > 0 && f < 1; }), 3);
}
