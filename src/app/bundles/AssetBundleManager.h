#pragma once

#include "app/bundles/AssetBundleMetadataCollections.h"
#include "app/bundles/IAssetPackDelivery.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/tasks/AsyncSemaphore.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/PlainSingleton.h"
#include "foundation/Referable.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ZipArchive;
}

namespace plyfold {

// The one owner of the game's content bundles. They live as plain files in the flat folder
// "AssetBundles" of the persistent data folder, each named by its manifest hash, beside the
// manifest bundle "manifest"; bundles whose name ends in ".encrypted" are stored AES-encrypted.
// The folder is filled once per build from the install-time asset pack (ExtractAssetPackAsync).
// Loaded bundles are shared by reference count together with their dependencies; the bundles
// tagged "default" are loaded at start-up and kept for the run.
//
// Everything runs on the main thread and resumes there; the only work on other threads is on the
// bundle folder (counting and listing its files, reading bundle files).
class AssetBundleManager : public PlainSingleton<AssetBundleManager> {
public:
    static constexpr const char* BASE_PATH = "AssetBundles";
    static constexpr const char* MANIFEST_NAME = "manifest";
    static constexpr const char* ENCRYPTED_VARIANT = ".encrypted";
    static constexpr const char* METADATA_PATH = "AssetBundleMetadataCollections";
    static constexpr const char* ASSET_PACK_GUID_KEY = "ASSET_PACK_GUID";
    static constexpr const char* ASSET_PACK_ASSET_BUNDLE_NAME = "assetbundles";

    using Bundle = std::shared_ptr<engine::AssetBundle>;
    using Variants = std::vector<std::string>;

    struct AssetPackExtractResult {
        int errorCode = 0;  // the delivery's error code of a failed retrieval; 0 otherwise
        // The extraction failed because the device's storage is full; the files it had written
        // are gone again, and the player can free space and try again.
        bool storageFull = false;
    };

    AssetBundleManager();

    // --- asset-pack extraction ---
    // Copies the bundle files out of the install-time pack into the bundle folder, once per build
    // (the player-preferences marker "ASSET_PACK_GUID" holds the build whose pack was extracted).
    // Never fails: cancellation and errors are logged and give errorCode 0. Each file is put in
    // place whole, the manifest last, and a copy that fails half-way removes the files it added,
    // so the folder holds either its earlier content or the whole new one.
    engine::Task<AssetPackExtractResult> ExtractAssetPackAsync(engine::CancellationToken cancellationToken);
    int ExtractedEntries() const { return extractedEntries_; }
    int TotalEntries() const { return totalEntries_; }
    // The store's delivery (the desktop one unless replaced, as tests do).
    void SetAssetPackDelivery(std::shared_ptr<IAssetPackDelivery> delivery) { assetPackDelivery_ = std::move(delivery); }
    IAssetPackDelivery& assetPackDelivery() { return *assetPackDelivery_; }

    // --- folder, manifest and tags ---
    // Loads the manifest (a failure reaches the caller) and builds the tag table.
    engine::Task<void> Initialize();
    engine::Task<void> LoadManifestAsync();
    // Hash text -> bundle name of the manifest's bundles whose file is missing; deletes every
    // file of the folder that belongs to no bundle of the manifest. Needs a loaded manifest.
    engine::Task<engine::OrderedMap<std::string, std::string>> EnumerateMissingAssetBundlesAsync();
    std::vector<Bundle> LoadAssetBundlesByTag(const std::string& tag);
    engine::Task<std::vector<Bundle>> LoadAssetBundlesByTagAsync(std::string tag);
    void UnloadAssetBundlesByTag(const std::string& tag);
    engine::Task<void> UnloadAssetBundlesByTagAsync(std::string tag);
    static std::string ConvertAssetBundleName(const std::string& name);

    // --- bundles ---
    bool IsAssetBundleLoaded(const std::string& name) const;
    Bundle LoadAssetBundle(const std::string& name);
    Bundle LoadAssetBundle(const std::string& name, const Variants& variants);
    engine::Task<Bundle> LoadAssetBundleAsync(std::string name);
    engine::Task<Bundle> LoadAssetBundleAsync(std::string name, Variants variants);
    engine::Task<void> UnloadAssetBundleAsync(std::string name);
    // Starts the asynchronous unload; a failure is logged. With no lock busy it has finished
    // when the call returns.
    void UnloadAssetBundle(const std::string& name);
    void UnloadAllAssetBundles();

    // --- assets ---
    // By a path whose part before the last "/" names the bundle ("UI/Icon/coin"); the bundle is
    // held only for the call unless someone else keeps it loaded. Throws ArgumentException for a
    // path without "/".
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetPath, const Variants& variants = {});
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetBundleName, const std::string& assetName, const Variants& variants) {
        return LoadAsset<T>(assetBundleName, assetName, true, variants);
    }
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetBundleName, const std::string& assetName, bool unloadAssetBundle,
                                 const Variants& variants = {});
    // The asset named (without its last extension) and its sub-assets that are T's.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadSubAsset(const std::string& assetBundleName, const std::string& assetName,
                                                 bool unloadAssetBundle = true, const Variants& variants = {});
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets(const std::string& assetBundleName, bool unloadAssetBundle = true,
                                                  const Variants& variants = {});
    template <class T>
    engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetBundleName, std::string assetName,
                                                    bool unloadAssetBundle = true, Variants variants = {});
    template <class T>
    engine::Task<std::vector<std::shared_ptr<T>>> LoadAllAssetsAsync(std::string assetBundleName, bool unloadAssetBundle = true,
                                                                      Variants variants = {});

    // --- state, for the start-up and tests ---
    const std::string& assetBundlePath() const { return assetBundlePath_; }
    const std::shared_ptr<engine::AssetBundleManifest>& assetBundleManifest() const { return assetBundleManifest_; }
    const AssetBundleMetadataCollections& assetBundleMetadataCollection() const { return assetBundleMetadataCollection_; }
    const std::map<std::string, std::vector<std::string>>& tagAssetBundlesLookup() const { return tagAssetBundlesLookup_; }
    // The reference count of a loaded bundle; 0 when it is not loaded.
    int ReferenceCount(const std::string& name) const;
    size_t SemaphoreCount() const { return semaphores_.size(); }
    // The file a bundle is read from: its manifest hash, else its lower-case name, in the folder.
    std::string AssetBundleFilePath(const std::string& lowerName) const;

private:
    using Holder = Referable<Bundle>;

    // Writes every archive entry into the folder (the extraction's copy step).
    void CopyArchiveEntries(engine::ZipArchive& archive, const std::filesystem::path& folder);

    std::shared_ptr<engine::AsyncSemaphore> GetSemaphore(const std::string& lowerName);
    void ReleaseSemaphore(const std::string& lowerName, const std::shared_ptr<engine::AsyncSemaphore>& semaphore);
    Bundle LoadBundleFile(const std::string& lowerName);
    engine::Task<Bundle> LoadBundleFileAsync(std::string lowerName);
    std::vector<std::string> Dependencies(const Bundle& bundle) const;
    static std::string NameForUnload(const Bundle& bundle, const std::string& fallback);

    // The first three steps of the synchronous asset loads: the bundle, or none (logged).
    Bundle AcquireBundleForAsset(const std::string& lowerName, const std::string& assetName, const Variants& variants);
    static void LogAssetNotFound(const std::string& lowerName, const std::string& assetName);

    std::string assetBundlePath_;
    std::shared_ptr<engine::AssetBundleManifest> assetBundleManifest_;
    AssetBundleMetadataCollections assetBundleMetadataCollection_;
    std::map<std::string, std::vector<std::string>> tagAssetBundlesLookup_;
    std::map<std::string, std::shared_ptr<Holder>> loadedAssetBundles_;
    std::map<std::string, std::shared_ptr<engine::AsyncSemaphore>> semaphores_;
    std::shared_ptr<engine::AsyncSemaphore> semaphore_;
    int extractedEntries_ = 0;
    int totalEntries_ = 0;
    Bundle assetPackBundle_;
    std::shared_ptr<IAssetPackDelivery> assetPackDelivery_;
};

template <class T>
std::shared_ptr<T> AssetBundleManager::LoadAsset(const std::string& assetPath, const Variants& variants) {
    engine::Log::Debug("[AssetBundleManager] LoadAsset " + assetPath);
    auto slash = assetPath.rfind('/');
    if (slash == std::string::npos)
        throw engine::ArgumentException("An asset path names its bundle before the last \"/\": " + assetPath);
    return LoadAsset<T>(assetPath.substr(0, slash), assetPath.substr(slash + 1), true, variants);
}

template <class T>
std::shared_ptr<T> AssetBundleManager::LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                                                 bool unloadAssetBundle, const Variants& variants) {
    std::string lower = ConvertAssetBundleName(assetBundleName);
    Bundle bundle = AcquireBundleForAsset(lower, assetName, variants);
    if (!bundle) return nullptr;
    std::shared_ptr<T> asset = bundle->LoadAsset<T>(assetName);
    if (unloadAssetBundle) UnloadAssetBundle(NameForUnload(bundle, lower));
    if (!asset) LogAssetNotFound(lower, assetName);
    return asset;
}

template <class T>
std::vector<std::shared_ptr<T>> AssetBundleManager::LoadSubAsset(const std::string& assetBundleName, const std::string& assetName,
                                                                 bool unloadAssetBundle, const Variants& variants) {
    std::string lower = ConvertAssetBundleName(assetBundleName);
    std::string name = assetName;
    if (auto dot = name.rfind('.'); dot != std::string::npos && name.find('/', dot) == std::string::npos) name.erase(dot);
    if (name.empty()) engine::Log::Error("assetName is null: " + engine::CaptureStackTrace());
    Bundle bundle = LoadAssetBundle(lower, variants);
    if (!bundle) return {};
    auto assets = bundle->LoadAssetWithSubAssets<T>(name);
    if (unloadAssetBundle) UnloadAssetBundle(NameForUnload(bundle, lower));
    return assets;
}

template <class T>
std::vector<std::shared_ptr<T>> AssetBundleManager::LoadAllAssets(const std::string& assetBundleName, bool unloadAssetBundle,
                                                                  const Variants& variants) {
    (void)variants;  // the whole-bundle load takes the plain name, as the callers expect
    Bundle bundle = LoadAssetBundle(assetBundleName);
    if (!bundle) return {};
    auto assets = bundle->LoadAllAssets<T>();
    if (unloadAssetBundle) UnloadAssetBundle(assetBundleName);
    return assets;
}

template <class T>
engine::Task<std::shared_ptr<T>> AssetBundleManager::LoadAssetAsync(std::string assetBundleName, std::string assetName,
                                                                    bool unloadAssetBundle, Variants variants) {
    Bundle bundle = co_await LoadAssetBundleAsync(assetBundleName, std::move(variants));
    if (!bundle) co_return nullptr;
    engine::AssetPtr loaded = co_await bundle->LoadAssetAsync(assetName);
    std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(loaded);
    if (unloadAssetBundle) co_await UnloadAssetBundleAsync(NameForUnload(bundle, assetBundleName));
    co_return asset;
}

template <class T>
engine::Task<std::vector<std::shared_ptr<T>>> AssetBundleManager::LoadAllAssetsAsync(std::string assetBundleName,
                                                                                      bool unloadAssetBundle, Variants variants) {
    Bundle bundle = co_await LoadAssetBundleAsync(assetBundleName, std::move(variants));
    if (!bundle) co_return std::vector<std::shared_ptr<T>>{};
    std::vector<engine::AssetPtr> all = co_await bundle->LoadAllAssetsAsync();
    std::vector<std::shared_ptr<T>> assets;
    for (const auto& a : all) assets.push_back(std::dynamic_pointer_cast<T>(a));
    if (unloadAssetBundle) co_await UnloadAssetBundleAsync(assetBundleName);
    co_return assets;
}

}  // namespace plyfold
