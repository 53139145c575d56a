#include "world/WorldContent.h"

#include "engine/assets/SceneReferences.h"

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

}  // namespace

engine::AssetPtr WorldContent::LoadAsset(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = Provided().find(path); it != Provided().end()) return it->second;
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    // The content bundles, then the built-in content (the path resolution of templates).
    engine::AssetPtr asset = engine::SceneReferences::ResolveAssetPath(path);
    // A miss is not cached: content may be extracted later in the run.
    if (asset) Cache()[path] = asset;
    return asset;
}

std::shared_ptr<engine::ObjectTemplate> WorldContent::LoadTemplate(const std::string& path) {
    return std::dynamic_pointer_cast<engine::ObjectTemplate>(LoadAsset(path));
}

void WorldContent::Provide(const std::string& path, engine::AssetPtr asset) {
    if (asset)
        Provided()[path] = std::move(asset);
    else
        Provided().erase(path);
}

void WorldContent::Clear() {
    Provided().clear();
    Cache().clear();
}

}  // namespace plyfold
