/*
 * Copies a model's skeleton the first time its name is seen, provided some object in its tree has
 * "accessory" in its name and a skeleton root is found.
 */
#include "animals/PlyfoldModelBoneCache.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Transform.h"

namespace plyfold {

namespace {
bool HasAccessory(const engine::GameObject& go) {
    if (go.name().find("accessory") != std::string::npos) return true;
    for (engine::Transform* child : go.transform().children())
        if (HasAccessory(*child->gameObject())) return true;
    return false;
}

engine::GameObject* FindDepthFirst(engine::GameObject& go, const std::string& name) {
    if (go.name() == name) return &go;
    for (engine::Transform* child : go.transform().children())
        if (engine::GameObject* found = FindDepthFirst(*child->gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

void PlyfoldModelBoneCache::CacheBone(engine::GameObject* model) {
    if (!model || templateCache.contains(model->name())) return;
    engine::Ref<engine::GameObject> cached;
    if (HasAccessory(*model)) {
        if (engine::GameObject* root = FindDepthFirst(*model, SkeletonRootName)) {
            engine::GameObject* copy = engine::Instantiate(root);
            if (copy) {
                // Under the cache's object the copy no longer hangs on the model it came from.
                copy->transform().SetParent(&transform(), true);
                cached = copy;
            }
        }
    }
    // An empty result is stored too, so a model without accessories is not searched again.
    templateCache[model->name()] = cached;
}

}  // namespace plyfold
