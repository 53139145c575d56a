/*
 * Runs a scene switch as one routine that LoadScene starts and that yields at each wait. The two
 * static flags guard it: LoadScene flips them before the routine runs, and the routine flips them
 * back at two different points. The target scene is taken in through OnStageArrived, reached
 * either from a scene-loaded listener or from the routine itself after the load, with
 * stageArrived_ keeping it to one run per switch. The scene is remembered by handle and not by
 * pointer, so it has to be looked up among the loaded scenes when needed.
 */
#include "app/SceneLoadingManager.h"

#include "app/GameInitialization.h"
#include "app/LoadingScene.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/ActionExtensions.h"

#include <mutex>
#include <vector>

#if PLYFOLD_DEVELOPER_TOOLS
#include "debug/developer/DeveloperScene.h"
#endif

namespace plyfold {
namespace {

// "Scenes/Testing/LoadingScene" gives "LoadingScene"; a name without a slash comes back whole.
std::string LastPart(const std::string& name) {
    auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The wait for a scene operation. Held in a named local by the routines: GCC 12 may free a
// temporary of a co_yield expression too early.
engine::WaitUntilTrue UntilDone(engine::AsyncOperation operation) {
    // The operation is captured by value, so the condition keeps its own copy across the frames it
    // is polled in.
    return engine::WaitUntilTrue{[operation] { return operation.isDone(); }};
}

}  // namespace

SceneLoadingManager::SceneLoadingManager() {
    // Each event starts with a handler that does nothing, so a raise never meets an empty list.
    auto nothing = [](SceneLoadingManager*, const SceneLoadingEventArgs&) {};
    PreviosuSceneUnloaded.Add(nothing);
    SceneLoaded.Add(nothing);
    StageLoaded.Add(nothing);
    LoadingSceneUnloaded.Add(nothing);
}

void SceneLoadingManager::SingletonInitialize() {
    // Without an active scene the handle stays 0.
    if (auto* active = engine::SceneManager::GetActiveScene()) currentSceneHandle_ = active->handle();
}

void SceneLoadingManager::RegisterScenes() {
    const auto& content = engine::Platform::ContentPath();
    for (const auto& path : engine::SceneFiles::RegisterAll(content)) {
        std::string name = LastPart(path);
        // The first path to claim a short name keeps it; a later path with the same last part gets
        // no short name. A path without a slash needs no second entry.
        if (name != path && !engine::SceneManager::HasScene(name))
            engine::SceneFiles::Register(name, content / (path + ".scene"));
    }
#if PLYFOLD_DEVELOPER_TOOLS
    devtools::DeveloperScene::AddToMainScene(content);
#endif
    // The hook is added once per process, even if the registration runs again.
    static std::once_flag once;
    std::call_once(
        once, [] { engine::SceneManager::AddAfterFirstSceneLoadHook(&SceneLoadingManager::CreateInstance); });
}

void SceneLoadingManager::CreateInstance() {
    (void)Instance();
}

engine::Scene* SceneLoadingManager::currentScene() const {
    // Searching by handle means that a scene unloaded since is simply not found, where a stored
    // pointer would dangle.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (auto* s = engine::SceneManager::GetSceneAt(i); s && s->handle() == currentSceneHandle_) return s;
    return nullptr;
}

void SceneLoadingManager::LoadScene(const std::string& sceneName,
                                    std::optional<ISceneDataReceiver::SceneData> sceneData) {
    // One switch at a time: a second one started before the first has ended would run beside it.
    if (sceneUnloading || !sceneLoaded) return;
    // Both flags change before the routine starts, so a second request made right after this one
    // is already refused.
    sceneUnloading = true;
    sceneLoaded = false;
    sceneData_ = std::move(sceneData);
    sceneName_ = sceneName;
    StartRoutine(LoadSceneRoutine());
}

void SceneLoadingManager::SetInputModuleEnable(bool enable) {
    // The engine's input switch: switched off, running gestures are cancelled and nothing fires.
    engine::InputManager::SetEnabled(enable);
}

bool SceneLoadingManager::IsInputModuleEnabled() {
    return engine::InputManager::enabled();
}

engine::Scene* SceneLoadingManager::FindLoadedScene(const std::string& lastPart) {
    // The exact name wins; the walk below then matches a scene registered under a full path by its
    // last part.
    if (auto* scene = engine::SceneManager::GetSceneByName(lastPart)) return scene;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (auto* s = engine::SceneManager::GetSceneAt(i); s && LastPart(s->name()) == lastPart) return s;
    return nullptr;
}

engine::Routine SceneLoadingManager::LoadLoadingScene() {
    auto wait =
        UntilDone(engine::SceneManager::LoadSceneAsync(LoadingScenePath, engine::LoadSceneMode::Additive));
    co_yield wait;
}

engine::Routine SceneLoadingManager::LoadStageScene(std::string name) {
    auto wait = UntilDone(engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive));
    co_yield wait;
}

engine::Routine SceneLoadingManager::LoadSceneRoutine() {
    // Input goes off before the first wait, so the player cannot act on scenes that are about to
    // be unloaded.
    SetInputModuleEnable(false);
    engine::Routine loadLoading = LoadLoadingScene();
    co_yield std::move(loadLoading);

    // The component can be found only now that its scene is in. If it is missing, the switch still
    // goes on, with fade times of 0.
    engine::Ref<LoadingScene> loading = engine::FindObjectOfType<LoadingScene>();
    if (!loading)
        engine::Log::Error(std::string("[SceneLoadingManager] No LoadingScene in ") + LoadingScenePath);
    // Real time, so a paused or slowed game clock does not stretch the fade. The old scenes are
    // unloaded only after it, when the loading scene has had its time to cover them.
    co_yield engine::WaitForSecondsRealtime{loading ? loading->fadeInDuration : 0.0};

    // Handles are gathered first because each unload changes the scene list that this loop walks
    // by index.
    std::vector<int> toUnload;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (auto* s = engine::SceneManager::GetSceneAt(i); s && s->name() != LoadingScenePath)
            toUnload.push_back(s->handle());
    for (int handle : toUnload) {
        // Looked up afresh on each round: frames pass during the waits, and a scene that has gone
        // in the meantime is skipped.
        engine::Scene* scene = nullptr;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            if (auto* s = engine::SceneManager::GetSceneAt(i); s && s->handle() == handle) scene = s;
        if (!scene) continue;
        auto unloadWait = UntilDone(engine::SceneManager::UnloadSceneAsync(scene));
        co_yield unloadWait;
    }

    ActionExtensions::SafeInvoke(PreviosuSceneUnloaded, this, SceneLoadingEventArgs{sceneName_});
    sceneUnloading = false;

    // The target is taken in as soon as it has loaded, before its components start, so that what
    // they make goes into it as the active scene; a target that never loads is taken in after the
    // wait, as missing.
    stageArrived_ = false;
    // The listener holds a Ref and tests it, so a call after the manager is gone does nothing.
    engine::Ref<SceneLoadingManager> self(this);
    int arrival =
        engine::SceneManager::AddSceneLoadedListener([self](engine::Scene* scene, engine::LoadSceneMode) {
            if (self && !self->stageArrived_ && scene && scene->name() == self->sceneName_)
                self->OnStageArrived();
        });
    engine::Routine loadStage = LoadStageScene(sceneName_);
    co_yield std::move(loadStage);
    // The listener serves this one load; left in place, it would also hear the loads of later
    // switches.
    engine::SceneManager::RemoveListener(arrival);
    // Still false when the listener never saw the target. OnStageArrived then looks for the scene
    // itself, and if there is none, the error is logged and the handle becomes 0.
    if (!stageArrived_) OnStageArrived();

    co_yield nullptr;
    ActionExtensions::SafeInvoke(StageLoaded, this, SceneLoadingEventArgs{sceneName_});

    // The instance is asked for on each check, and a missing one counts as not ready, so the
    // loading scene stays up until it exists and its progress reaches 1.
    engine::WaitUntilTrue initialised{[] {
        auto* init = GameInitialization::Instance();
        return init && init->progress.Value() >= 1;
    }};
    co_yield initialised;

    // The Ref is tested again, since many frames have passed since the component was found.
    if (loading) loading->FadeOutLoading();
    co_yield engine::WaitForSecondsRealtime{loading ? loading->fadeOutDuration : 0.0};

    auto loadingUnloaded = UntilDone(engine::SceneManager::UnloadSceneAsync(LoadingScenePath));
    co_yield loadingUnloaded;
    ActionExtensions::SafeInvoke(LoadingSceneUnloaded, this, SceneLoadingEventArgs{LoadingScenePath});

    // Input and sceneLoaded come back last, after the final event, so a LoadScene call from a
    // handler of LoadingSceneUnloaded is still refused.
    SetInputModuleEnable(true);
    sceneLoaded = true;
}

void SceneLoadingManager::OnStageArrived() {
    // Set first, so that neither the listener nor the routine's own check can run the arrival a
    // second time.
    stageArrived_ = true;
    if (auto* loading = engine::FindObjectOfType<LoadingScene>()) loading->OnTargetSceneLoaded();
    // Again: the new scene may have brought touch layers of its own.
    SetInputModuleEnable(false);
    std::string lastPart = LastPart(sceneName_);
    engine::Log::Info("OnSceneLoaded:" + lastPart);
    OnSceneLoaded(FindLoadedScene(lastPart));
}

void SceneLoadingManager::OnSceneLoaded(engine::Scene* scene) {
    if (!scene) engine::Log::Error("Scene " + sceneName_ + " is invalid");
    // Made active before SceneLoaded is raised, so its handlers already see the new scene as the
    // active one.
    if (scene && scene->isLoaded()) engine::SceneManager::SetActiveScene(scene);
    currentSceneHandle_ = scene ? scene->handle() : 0;
    ActionExtensions::SafeInvoke(SceneLoaded, this, SceneLoadingEventArgs{sceneName_});
    // Data goes out after the SceneLoaded handlers have run. Only components sitting directly on
    // root objects are asked; children are not searched.
    if (!sceneData_) return;
    if (scene)
        for (auto* root : scene->GetRootGameObjects())
            for (const auto& component : root->components())
                if (auto* receiver = dynamic_cast<ISceneDataReceiver*>(component.get()))
                    receiver->ReceiveSceneData(*sceneData_);
    // Dropped even when the scene is missing, so the data belongs to this one arrival.
    sceneData_.reset();
}

}  // namespace plyfold
