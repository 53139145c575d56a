/*
 * Maps a stored type name to the loader that turns bytes into an asset. The registry starts with
 * the engine's own loaders, and Register adds to them or replaces them. Load looks there first,
 * then among the data-asset types, and turns a loader's failure into a logged warning and a null
 * result. One mutex guards the map, but loaders run outside it.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetObjectTypes.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, AssetTypes::Loader, std::less<>> loaders;

    Registry() {
        loaders["TextAsset"] = [](AssetSource s) -> AssetPtr {
            return std::make_shared<TextAsset>(std::move(s.name), std::move(s.bytes));
        };
        loaders["Texture2D"] = [](AssetSource s) -> AssetPtr { return Texture2D::Decode(std::move(s.name), s.bytes); };
        // A sprite is stored as its texture's bytes. The name is copied for the texture because
        // the sprite takes it afterwards.
        loaders["Sprite"] = [](AssetSource s) -> AssetPtr {
            auto texture = Texture2D::Decode(s.name, s.bytes);
            return texture ? Sprite::FromTexture(std::move(s.name), std::move(texture)) : nullptr;
        };
        loaders["AudioClip"] = [](AssetSource s) -> AssetPtr { return AudioClip::FromWav(std::move(s.name), std::move(s.bytes)); };
        loaders["ObjectTemplate"] = [](AssetSource s) -> AssetPtr { return ObjectTemplate::Parse(std::move(s.name), s.bytes); };
        loaders["AssetBundleManifest"] = [](AssetSource s) -> AssetPtr {
            return AssetBundleManifest::Parse(std::move(s.name), s.bytes);
        };
        loaders["Model"] = [](AssetSource s) -> AssetPtr { return Model::Read(std::move(s.name), s.bytes, s.readRelated); };
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void AssetTypes::Register(const std::string& typeName, Loader loader) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.loaders[typeName] = std::move(loader);
}

bool AssetTypes::IsRegistered(const std::string& typeName) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Looks only at this map; a type known solely to AssetObjectTypes gives false.
    return r.loaders.count(typeName) > 0;
}

AssetPtr AssetTypes::Load(AssetSource source) {
    // The loader is copied out under the lock and called after it is released, so slow decoding
    // does not hold up other threads and a loader may itself call into this class.
    Loader loader;
    {
        auto& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.loaders.find(source.typeName);
        if (it != r.loaders.end()) loader = it->second;
    }
    // Built before the source is moved away, for the warnings below: bundle "ui" and asset "icon"
    // give "ui/icon", and a built-in resource gives just its name.
    std::string what = source.bundleName.empty() ? source.name : source.bundleName + "/" + source.name;
    // Data-asset objects load through their own closed registry: the stored JSON fills a new
    // object of the registered type.
    if (!loader && AssetObjectTypes::Global().FindByName(source.typeName)) loader = &AssetObjectTypes::LoadFromJson;
    if (!loader) {
        Log::Warning("[Assets] Unknown asset type " + source.typeName + " of " + what);
        return nullptr;
    }
    // Copied because the source, with its type name, is moved into the loader before the warnings
    // need it.
    std::string typeName = source.typeName;
    AssetPtr asset;
    try {
        asset = loader(std::move(source));
    } catch (const std::exception& e) {
        Log::Warning("[Assets] Cannot read " + what + " as " + typeName + ": " + e.what());
        return nullptr;
    }
    if (!asset) Log::Warning("[Assets] Cannot read " + what + " as " + typeName);
    return asset;
}

}  // namespace engine
