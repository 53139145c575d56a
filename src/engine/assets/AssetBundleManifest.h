#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Hash128.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The manifest of a set of bundles: every bundle's name, its content hash (which names its file)
// and the bundles it depends on. Stored as the asset "AssetBundleManifest" of the manifest bundle;
// its bytes are JSON:
//
//     {"bundles": [{"name": "ui/icon", "hash": "<32 hex digits>", "dependencies": ["shared"]}]}
class AssetBundleManifest final : public Asset {
public:
    struct Entry {
        std::string name;
        Hash128 hash;
        std::vector<std::string> dependencies;  // direct ones
    };

    AssetBundleManifest(std::string name, std::vector<Entry> entries);
    // nullptr for bytes that are not such JSON, for a repeated name or a malformed hash.
    static std::shared_ptr<AssetBundleManifest> Parse(std::string name, std::span<const uint8_t> json);
    std::string ToJson() const;

    std::string AssetTypeName() const override { return "AssetBundleManifest"; }

    // Bundle names in the manifest's order.
    std::vector<std::string> GetAllAssetBundles() const;
    // The invalid (all-zero) hash for a name the manifest does not list.
    Hash128 GetAssetBundleHash(const std::string& name) const;
    std::vector<std::string> GetDirectDependencies(const std::string& name) const;
    // Direct and indirect dependencies in the manifest's order, never the name itself (so that a
    // dependency loop cannot make a bundle hold itself).
    std::vector<std::string> GetAllDependencies(const std::string& name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> index_;
};

}  // namespace engine
