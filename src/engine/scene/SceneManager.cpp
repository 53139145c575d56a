/*
 * Loads and unloads scenes by running registered builders, either at once or through a queue that
 * ProcessPending works off. Both ways of loading end in BuildNow, which clears old scenes for a
 * Single load, builds the new one, activates its objects and then tells the listeners. Builders,
 * listeners, hooks and the queue sit in one process-wide registry, while the scenes themselves
 * belong to the World. Queued operations share a state block with the caller's AsyncOperation,
 * through which progress and completion are seen.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Pending {
    bool load;
    std::string name;
    LoadSceneMode mode;
    // Set for unloads, null for loads. The scene may be gone by the time the operation runs, so
    // the pointer is checked against the world's list before use.
    Scene* scene;
    std::shared_ptr<AsyncOperation::State> state;
    bool started = false;
};

struct Registry {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::pair<int, SceneManager::SceneListener>> loaded;
    std::vector<std::pair<int, SceneManager::UnloadListener>> unloaded;
    std::vector<std::function<void()>> firstLoadHooks;
    bool firstSceneLoaded = false;
    std::vector<Pending> pending;
    // One counter serves both listener lists, so a token names a single listener and
    // RemoveListener can search both lists with it.
    int nextToken = 1;
};

Registry& R() {
    static Registry r;
    return r;
}

void RaiseLoaded(Scene* scene, LoadSceneMode mode) {
    // Listeners are called from a copy, because one may add or remove listeners while it runs. A
    // listener removed during the round is still called in that round.
    auto listeners = R().loaded;
    for (auto& entry : listeners) {
        auto& listener = entry.second;
        World::Guard("sceneLoaded", nullptr, [&] { listener(scene, mode); });
    }
    if (!R().firstSceneLoaded) {
        // Set before the hooks run, so that a hook which loads another scene does not start them
        // again.
        R().firstSceneLoaded = true;
        auto hooks = R().firstLoadHooks;
        for (auto& h : hooks) World::Guard("after first scene load", nullptr, h);
    }
}

void RaiseUnloaded(Scene* scene) {
    auto listeners = R().unloaded;
    for (auto& entry : listeners) {
        auto& listener = entry.second;
        World::Guard("sceneUnloaded", nullptr, [&] { listener(scene); });
    }
}

void UnloadNow(Scene* scene) {
    World& world = World::Current();
    // Listeners are told before the scene is destroyed, so the pointer they receive is still
    // usable.
    RaiseUnloaded(scene);
    world.DestroyScene(scene);
}

Scene* BuildNow(const std::string& name, LoadSceneMode mode) {
    World& world = World::Current();
    auto it = R().builders.find(name);
    // Tested before anything is unloaded: a Single load of an unknown name leaves the current
    // scenes in place.
    if (it == R().builders.end()) {
        Log::Error("[SceneManager] Scene '" + name + "' couldn't be loaded: it is not registered.");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // The pointers are copied first because unloading changes the list being walked.
        std::vector<Scene*> old;
        for (auto& s : world.scenes()) old.push_back(s.get());
        for (Scene* s : old) UnloadNow(s);
    }
    Scene* scene = world.CreateScene(name);
    if (mode == LoadSceneMode::Single) world.SetActiveScene(scene);
    // Objects made while the scene is built stay inactive until every object exists, so their
    // creation hooks can find each other.
    Scene* previousActive = world.activeScene();
    world.SetActiveScene(scene);
    // A builder that throws is logged and the load goes on: whatever it had built is activated,
    // announced and returned.
    try {
        it->second(*scene);
    } catch (...) {
        LogCaughtException(std::current_exception(), "building scene " + name);
    }
    // The creation hooks run with the new scene still active: what they make (a manager's helper
    // object, a pool root) belongs to the scene being loaded, not to the scene that happened to be
    // active. An additive load from the loading screen otherwise left the world's islands in the
    // loading scene, which destroyed them when it unloaded.
    world.ActivateScene(scene);
    world.SetActiveScene(mode == LoadSceneMode::Single ? scene : previousActive);
    RaiseLoaded(scene, mode);
    return scene;
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { R().builders[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return R().builders.count(name) > 0; }

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return BuildNow(name, mode); }

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto state = std::make_shared<AsyncOperation::State>();
    if (!HasScene(name)) {
        Log::Error("[SceneManager] Scene '" + name + "' couldn't be loaded: it is not registered.");
        // An empty operation reports itself as done with progress 1, so a caller that awaits it
        // does not wait for a load that will never come.
        return AsyncOperation();
    }
    R().pending.push_back({true, name, mode, nullptr, state});
    return AsyncOperation(state);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene) return AsyncOperation();
    auto state = std::make_shared<AsyncOperation::State>();
    R().pending.push_back({false, scene->name(), LoadSceneMode::Additive, scene, state});
    return AsyncOperation(state);
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) { return UnloadSceneAsync(GetSceneByName(name)); }

void SceneManager::ProcessPending() {
    if (R().pending.empty()) return;
    // Operations run in request order; a load held by allowSceneActivation holds those after it.
    while (!R().pending.empty()) {
        // Two requests A and B take three calls: the first marks A as started, the second runs A
        // and marks B, the third runs B. An unload also shows 0.9 while it waits, but
        // allowSceneActivation holds back loads alone.
        Pending& p = R().pending.front();
        if (!p.started) {
            // An operation starts in the frame after its request.
            p.started = true;
            p.state->progress = 0.9f;
            break;
        }
        if (p.load && !p.state->allowSceneActivation) break;
        // Taken out of the queue before it runs, because builders, hooks and listeners may queue
        // more operations, which can reallocate the vector and leave `p` dangling.
        Pending op = std::move(R().pending.front());
        R().pending.erase(R().pending.begin());
        if (op.load) {
            BuildNow(op.name, op.mode);
        } else {
            World& world = World::Current();
            // An earlier Single load may already have destroyed this scene. The operation then
            // does nothing but still completes, so its waiters are released.
            bool exists = false;
            for (auto& s : world.scenes())
                if (s.get() == op.scene) exists = true;
            if (exists) UnloadNow(op.scene);
        }
        op.state->progress = 1.0f;
        op.state->isDone = true;
        // Completed last, so code resumed by the task already sees isDone and full progress.
        op.state->done.TrySetResult();
    }
}

Scene* SceneManager::GetActiveScene() { return World::Current().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    World::Current().SetActiveScene(scene);
    return true;
}

// With several scenes of one name, the first in the world's list is returned.
Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : World::Current().scenes())
        if (s->name() == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(World::Current().scenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Current().scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<size_t>(index)].get();
}

int SceneManager::AddSceneLoadedListener(SceneListener listener) {
    int t = R().nextToken++;
    R().loaded.emplace_back(t, std::move(listener));
    return t;
}

int SceneManager::AddSceneUnloadedListener(UnloadListener listener) {
    int t = R().nextToken++;
    R().unloaded.emplace_back(t, std::move(listener));
    return t;
}

void SceneManager::RemoveListener(int token) {
    std::erase_if(R().loaded, [token](auto& p) { return p.first == token; });
    std::erase_if(R().unloaded, [token](auto& p) { return p.first == token; });
}

void SceneManager::AddAfterFirstSceneLoadHook(std::function<void()> hook) {
    // Once the first scene has loaded, a late hook is dropped, not run.
    if (R().firstSceneLoaded) return;
    R().firstLoadHooks.push_back(std::move(hook));
}

// Builders and first-load hooks stay registered, so the hooks run again after the next first load.
// The token counter also goes on, so a token from before the reset cannot remove a newer listener.
void SceneManager::ResetRuntimeState() {
    R().pending.clear();
    R().loaded.clear();
    R().unloaded.clear();
    R().firstSceneLoaded = false;
}

}  // namespace engine
