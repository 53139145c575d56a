#pragma once

#include "app/ISceneDataReceiver.h"
#include "engine/core/Event.h"
#include "foundation/Singleton.h"

#include <optional>
#include <string>

namespace engine {
class Routine;
class Scene;
}  // namespace engine

namespace plyfold {

// The one scene switcher, alive for the whole run. LoadScene puts the loading scene over the
// screen, unloads every other scene, loads the target scene beside it, waits until the main-scene
// initialisation reports progress 1, fades the loading scene out and removes it; input is off for
// the whole switch. A request while a switch runs is ignored.
//
// The handlers of all four events are raised through ActionExtensions::SafeInvoke: a failing
// handler is logged and the switch goes on, so one broken subscriber cannot leave the game behind
// the loading scene with input off.
class SceneLoadingManager : public Singleton<SceneLoadingManager> {
public:
    static constexpr const char* LoadingScenePath = "Scenes/Testing/LoadingScene";

    // True from an accepted request until the previous scenes have been unloaded.
    static inline bool sceneUnloading = false;
    // False from an accepted request until the switch has ended.
    static inline bool sceneLoaded = true;
    // Set by start-up when it requests the main scene; never cleared.
    static inline bool initSceneUnloaded = false;

    // The data of the switch's events: the requested scene (the loading scene's path for
    // LoadingSceneUnloaded).
    struct SceneLoadingEventArgs {
        std::string targetSceneName;
    };
    using SwitchEvent = engine::EventHandler<SceneLoadingManager, SceneLoadingEventArgs>;
    // The old scenes are gone; the target scene is not loaded yet.
    SwitchEvent PreviosuSceneUnloaded;
    // The target scene has loaded and is active.
    SwitchEvent SceneLoaded;
    // One frame after SceneLoaded.
    SwitchEvent StageLoaded;
    // The loading scene has been removed at the end of the switch.
    SwitchEvent LoadingSceneUnloaded;

    SceneLoadingManager();

    SingletonLifeCycleType GetSingletonLifeCycleType() const override {
        return SingletonLifeCycleType::LiveForever;
    }
    void SingletonInitialize() override;

    // Registers the scene files of the content under their paths and, as the build's scene list
    // does, under their names alone (the last part of the path), and makes the switcher exist
    // from the first scene on. Called once before the first scene loads.
    static void RegisterScenes();
    // Touches the instance so that the switcher exists from the start.
    static void CreateInstance();

    // Requests a switch to the scene (its name or path); returns at once. The data, when given,
    // goes to the ISceneDataReceiver components of the target scene's root objects.
    void LoadScene(const std::string& sceneName,
                   std::optional<ISceneDataReceiver::SceneData> sceneData = std::nullopt);
    // Turns the game's input on or off (the engine's input switch).
    static void SetInputModuleEnable(bool enable);
    static bool IsInputModuleEnabled();

    // The arrival of the target scene (none when it could not be found).
    void OnSceneLoaded(engine::Scene* scene);

    const std::string& sceneName() const { return sceneName_; }
    // The active scene when the manager was made, later the last target scene; none once unloaded.
    engine::Scene* currentScene() const;

private:
    engine::Routine LoadSceneRoutine();
    engine::Routine LoadLoadingScene();
    engine::Routine LoadStageScene(std::string name);
    // The target scene has loaded: the loading scene and input are told, the scene made active.
    void OnStageArrived();
    // A loaded scene by its name, else by the last part of its name.
    static engine::Scene* FindLoadedScene(const std::string& lastPart);

    std::string sceneName_;
    std::optional<ISceneDataReceiver::SceneData> sceneData_;
    int currentSceneHandle_ = 0;
    bool stageArrived_ = false;
};

}  // namespace plyfold
