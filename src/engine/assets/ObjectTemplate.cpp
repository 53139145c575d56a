/*
 * Turns scene-file bytes into a shareable template and makes live copies, both Instantiate forms
 * ending in SceneData::Build and returning its first root, or nullptr when nothing was built.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::shared_ptr<ObjectTemplate> ObjectTemplate::Parse(std::string name, std::span<const uint8_t> bytes) {
    try {
        SceneData data = SceneData::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return std::make_shared<ObjectTemplate>(std::move(name), std::move(data));
    } catch (const std::exception& e) {
        Log::Warning("[Content] The template " + name + " cannot be read: " + e.what());
        return nullptr;
    }
}

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
    // The cache belongs to the template, so this fills it even though the template is const.
    auto roots = original.data().Build(parent, nullptr, &original.assetCache());
    return roots.empty() ? nullptr : roots.front();
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original || original->IsDestroyed()) return nullptr;
    SceneData copy = SceneData::Capture(*original);
    // With a parent, Build takes the scene from it, so none is chosen here.
    Scene* scene = parent ? nullptr : original->scene();
    auto roots = copy.Build(parent, scene);
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace engine
