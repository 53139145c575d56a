/*
 * Finds content by path and turns it into templates, using three static maps: provided assets,
 * loaded assets and templates made from text. LoadTemplate goes through LoadAsset and hands models
 * to Wrap, which parses a small scene text once per key. The maps hold shared pointers, so entries
 * stay alive until Clear or, for provided ones, until Provide removes or replaces them.
 */
#include "world/WorldContent.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneReferences.h"
#include "engine/model/Model.h"

#include <unordered_map>

namespace plyfold {
namespace {

std::unordered_map<std::string, engine::AssetPtr>& Provided() {
    static std::unordered_map<std::string, engine::AssetPtr> provided;
    return provided;
}
std::unordered_map<std::string, engine::AssetPtr>& Cache() {
    static std::unordered_map<std::string, engine::AssetPtr> cache;
    return cache;
}

std::unordered_map<std::string, std::shared_ptr<engine::ObjectTemplate>>& Wrapped() {
    static std::unordered_map<std::string, std::shared_ptr<engine::ObjectTemplate>> wrapped;
    return wrapped;
}

}  // namespace

engine::AssetPtr WorldContent::LoadAsset(const std::string& path) {
    if (path.empty()) return nullptr;
    // Provided content comes first, so it hides a cached or built-in asset at the same path.
    if (auto it = Provided().find(path); it != Provided().end()) return it->second;
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    // Built-in content answers silently; then the content bundles (the path resolution of
    // templates), which report what they miss.
    engine::AssetPtr asset = engine::Resources::Load(path);
    if (!asset) asset = engine::SceneReferences::ResolveAssetPath(path);
    // A miss is not cached: content may be extracted later in the run.
    if (asset) Cache()[path] = asset;
    return asset;
}

std::shared_ptr<engine::ObjectTemplate> WorldContent::LoadTemplate(const std::string& path) {
    engine::AssetPtr asset = LoadAsset(path);
    // A model is not a template, so it is wrapped in one object with a ModelInstance. The "#model"
    // suffix keeps this key apart from the plain path. An asset that is neither kind, or none at
    // all, ends in the cast below and gives null.
    if (auto model = std::dynamic_pointer_cast<engine::Model>(asset))
        return Wrap(path + "#model", R"({"objects":[{"name":")" + model->name() +
                                         R"(","components":[{"type":"engine.ModelInstance","fields":{"model":")" + path +
                                         R"("}}]}]})");
    return std::dynamic_pointer_cast<engine::ObjectTemplate>(asset);
}

std::shared_ptr<engine::ObjectTemplate> WorldContent::Wrap(const std::string& key, const std::string& json) {
    auto& wrapped = Wrapped();
    // The key alone decides: a later call with the same key gets the first template, even if its
    // text differs.
    if (auto it = wrapped.find(key); it != wrapped.end()) return it->second;
    // The template is named by the part of the key before "#": "Props/Tree#model" gives
    // "Props/Tree", and a key without "#" is used whole.
    auto made = engine::ObjectTemplate::Parse(
        key.substr(0, key.find('#')), std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
    wrapped.emplace(key, made);
    return made;
}

void WorldContent::Provide(const std::string& path, engine::AssetPtr asset) {
    if (asset)
        Provided()[path] = std::move(asset);
    else
        Provided().erase(path);
}

// Looks at provided entries alone and never loads, unlike LoadAsset.
engine::AssetPtr WorldContent::FindProvided(const std::string& path) {
    auto it = Provided().find(path);
    return it == Provided().end() ? nullptr : it->second;
}

void WorldContent::Clear() {
    Provided().clear();
    Cache().clear();
    Wrapped().clear();
}

}  // namespace plyfold
