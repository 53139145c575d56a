#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load or unload. The operation is carried out in the scene phase of a
// later frame; with allowSceneActivation off a load stops at progress 0.9 until it is turned on.
class AsyncOperation {
public:
    struct State {
        bool isDone = false;
        float progress = 0;
        bool allowSceneActivation = true;
        TaskCompletionSource<void> done;
    };
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}

    bool valid() const { return state_ != nullptr; }
    bool isDone() const { return !state_ || state_->isDone; }
    float progress() const { return state_ ? state_->progress : 1.0f; }
    bool allowSceneActivation() const { return state_ && state_->allowSceneActivation; }
    void set_allowSceneActivation(bool allow) {
        if (state_) state_->allowSceneActivation = allow;
    }
    Task<void> AsTask() const { return state_ ? state_->done.GetTask() : CompletedTask(); }
    auto operator co_await() const { return AsTask().operator co_await(); }

private:
    std::shared_ptr<State> state_;
};

// Loads, unloads and finds scenes. A scene's content comes from a builder registered under its
// name (the scene-file reader registers one per scene file).
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using SceneListener = std::function<void(Scene*, LoadSceneMode)>;
    using UnloadListener = std::function<void(Scene*)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);

    // Loads at once: builds the scene, then runs its objects' creation hooks.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(Scene* scene);
    static AsyncOperation UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    static int AddSceneLoadedListener(SceneListener listener);
    static int AddSceneUnloadedListener(UnloadListener listener);
    static void RemoveListener(int token);

    // Functions that run once, after the first scene of the run has loaded.
    static void AddAfterFirstSceneLoadHook(std::function<void()> hook);

    // Carries out pending operations; the engine calls it once per frame.
    static void ProcessPending();
    // Forgets operations, listeners and the first-scene state (engine shutdown).
    static void ResetRuntimeState();
};

}  // namespace engine
