#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Hash128.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class ZipArchive;

// A content bundle: a ZIP archive of named, typed assets. Each asset is one entry named by the
// asset's name; the entry "$index" is a small JSON document with the name recorded for the
// bundle and each asset's type:
//
//     {"name": "ui/icon", "assets": [{"name": "coin", "type": "Sprite"}]}
//
// Assets are decoded on first load and cached while the bundle is open; Unload(false) closes the
// bundle and leaves the loaded assets usable, Unload(true) also frees their data. Bundles are
// made and used on the main thread (the asynchronous opens read the file on a worker thread).
class AssetBundle {
public:
    static constexpr const char* kIndexEntry = "$index";

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // nullptr when there is no file or it holds no bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes);
    static Task<std::shared_ptr<AssetBundle>> LoadFromFileAsync(std::filesystem::path path);
    static Task<std::shared_ptr<AssetBundle>> LoadFromMemoryAsync(std::vector<uint8_t> bytes);

    // The name recorded inside the bundle when it was built.
    const std::string& name() const { return name_; }
    bool Contains(const std::string& assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The stored type name, empty for a name the bundle does not hold.
    std::string GetAssetTypeName(const std::string& assetName) const;

    // The asset of that name, nullptr when it is missing, cannot be read or the bundle is closed.
    AssetPtr LoadAsset(const std::string& assetName);
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        return AssetAs<T>(LoadAsset(assetName));
    }
    // The asset and its sub-assets that are T's.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAssetWithSubAssets(const std::string& assetName) {
        return Collect<T>({LoadAsset(assetName)});
    }
    // Every asset of the bundle (and sub-asset) that is a T, in stored order.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        return Collect<T>(LoadAllAssets());
    }
    std::vector<AssetPtr> LoadAllAssets();
    Task<AssetPtr> LoadAssetAsync(const std::string& assetName);
    Task<std::vector<AssetPtr>> LoadAllAssetsAsync();

    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return unloaded_; }

    // Unloads every bundle that is open.
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    // Bundles opened since the process started (tests check that a file is opened once).
    static uint64_t OpenedCount();

private:
    struct Key {};

public:
    AssetBundle(Key, std::unique_ptr<ZipArchive> archive, std::string name, std::vector<std::pair<std::string, std::string>> assets);

private:
    static std::shared_ptr<AssetBundle> Open(std::unique_ptr<ZipArchive> archive, const std::string& what);
    template <class T>
    static std::vector<std::shared_ptr<T>> Collect(const std::vector<AssetPtr>& assets) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& a : assets) {
            if (!a) continue;
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
            for (const auto& sub : a->SubAssets())
                if (auto t = std::dynamic_pointer_cast<T>(sub)) out.push_back(t);
        }
        return out;
    }

    std::unique_ptr<ZipArchive> archive_;
    std::string name_;
    std::vector<std::pair<std::string, std::string>> assets_;  // (name, type) in stored order
    std::map<std::string, AssetPtr, std::less<>> loaded_;
    bool unloaded_ = false;
};

// Builds the bytes of a bundle (content tools and tests).
class AssetBundleWriter {
public:
    explicit AssetBundleWriter(std::string bundleName) : name_(std::move(bundleName)) {}
    // Asset names are unique, not empty and do not start with "$"; throws ArgumentException.
    void Add(const std::string& assetName, const std::string& typeName, std::vector<uint8_t> bytes);
    std::vector<uint8_t> Build() const;
    // A hash of the bundle's name and content, independent of how the archive is compressed.
    Hash128 ContentHash() const;

private:
    std::string name_;
    std::vector<std::tuple<std::string, std::string, std::vector<uint8_t>>> assets_;
};

}  // namespace engine
