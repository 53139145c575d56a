/*
 * Resolves a slash-separated path to a scene object by a backtracking search. The path is first
 * cut into names, then the roots of the loaded scenes are tried in turn: an anchored path must
 * match at the root itself, any other is tried at every depth below it. The first full match ends
 * the search.
 */
#include "engine/scene/FindGameObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <vector>

namespace engine {
namespace {

// Destroyed objects are refused even with includeInactive, since an object scheduled for
// destruction stays in the tree until the end of the frame.
bool Findable(const GameObject* go, bool includeInactive) {
    return (includeInactive || go->activeInHierarchy()) && !go->IsDestroyed();
}

// The rest of the names, each one a child of the previous object.
GameObject* Descend(GameObject* from, const std::vector<std::string_view>& names, size_t next,
                    bool includeInactive) {
    if (next == names.size()) return from;
    for (Transform* child : from->transform().children()) {
        GameObject* go = child->gameObject();
        if (go->name() != names[next] || !Findable(go, includeInactive)) continue;
        // A dead end does not stop the search: with two siblings named "Panel" of which just the
        // second has the wanted child, the first gives null and the loop goes on.
        if (GameObject* found = Descend(go, names, next + 1, includeInactive)) return found;
    }
    return nullptr;
}

// A path that may start anywhere: this object or any of its descendants as the first name.
GameObject* SearchBelow(GameObject* go, const std::vector<std::string_view>& names, bool includeInactive) {
    // An inactive object has no active descendants, so its whole subtree can be left out.
    if (!Findable(go, includeInactive)) return nullptr;
    if (go->name() == names.front())
        if (GameObject* found = Descend(go, names, 1, includeInactive)) return found;
    for (Transform* child : go->transform().children())
        if (GameObject* found = SearchBelow(child->gameObject(), names, includeInactive)) return found;
    return nullptr;
}

std::vector<Scene*> LoadedScenes(World& world) {
    std::vector<Scene*> scenes;
    for (const auto& scene : world.scenes())
        if (scene && scene->isLoaded()) scenes.push_back(scene.get());
    if (Scene* kept = world.dontDestroyOnLoadScene()) scenes.push_back(kept);
    return scenes;
}

}  // namespace

GameObject* FindGameObject(std::string_view path, bool includeInactive) {
    World* world = World::CurrentOrNull();
    if (!world || path.empty()) return nullptr;
    const bool anchored = path.front() == '/';
    if (anchored) path.remove_prefix(1);
    std::vector<std::string_view> names;
    while (true) {
        const size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // After "A/" in "A//B" the rest is "/B", whose first name is empty; for "A/" the rest
        // itself is empty. A lone "/" ends here too.
        if (name.empty()) return nullptr;
        names.push_back(name);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    for (Scene* scene : LoadedScenes(*world))
        for (GameObject* root : scene->GetRootGameObjects()) {
            GameObject* found = nullptr;
            if (anchored) {
                if (root->name() == names.front() && Findable(root, includeInactive))
                    found = Descend(root, names, 1, includeInactive);
            } else {
                found = SearchBelow(root, names, includeInactive);
            }
            if (found) return found;
        }
    return nullptr;
}

}  // namespace engine
