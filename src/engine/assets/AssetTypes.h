#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a loader gets: the asset's name and stored type name, its stored bytes, and where it
// comes from (the bundle's recorded name, or empty for built-in resources).
struct AssetSource {
    std::string name;
    std::string typeName;
    std::vector<uint8_t> bytes;
    std::string bundleName;
    // Reads a file the asset names relative to itself (a model's external buffers), confined to
    // the asset's own folder; empty where there is none (bundles hold self-contained assets).
    std::function<std::optional<std::vector<uint8_t>>(const std::string& relativePath)> readRelated = {};
};

// The asset types content may store, by type name: each turns stored bytes into an asset. The
// engine's own types are always there ("TextAsset", "Texture2D", "Sprite", "AudioClip",
// "AssetBundleManifest", "ObjectTemplate", "Model"); the game adds its data-asset types with one line.
// Registration happens at start-up on the main thread; lookups may come from loader threads.
class AssetTypes {
public:
    // nullptr when the bytes are not an asset of that type (the loader may also throw).
    using Loader = std::function<AssetPtr(AssetSource source)>;

    static void Register(const std::string& typeName, Loader loader);
    static bool IsRegistered(const std::string& typeName);
    // The asset, or nullptr for an unknown type or bytes its loader rejects (a warning is logged).
    static AssetPtr Load(AssetSource source);
};

}  // namespace engine
