/*
 * Fills the bundle folder from a zip archive carried inside the delivered asset pack, reads the
 * manifest from that folder, and then opens and closes bundles by reference count. A bundle is
 * looked up under its lower-cased name, which the manifest turns into a hash-named file, so the
 * manifest has to be loaded before such files can be found. Opening a bundle also takes references
 * on its dependencies, and these are given back only when its own last reference goes.
 * Asynchronous loads and unloads of the same name take turns on a lock made for that name, while
 * extraction runs under one lock of its own.
 */
#include "app/bundles/AssetBundleManager.h"

#include "app/bundles/DesktopAssetPackDelivery.h"
#include "data/Extensions.h"
#include "engine/assets/BackgroundWork.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneReferences.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipArchive.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/StorageFullException.h"
#include "engine/scene/Object.h"
#include "services/SorrelUtils.h"

#include <algorithm>
#include <functional>
#include <fstream>
#include <iterator>
#include <typeinfo>

namespace plyfold {
namespace fs = std::filesystem;
using engine::Log;
using engine::Task;

namespace {

// Reads a whole file into memory, in binary mode so that no byte is translated. An empty file
// gives an empty vector, while one that cannot be opened throws, so callers for whom a missing
// file is normal have to check for it first.
std::vector<uint8_t> ReadAllBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::IOException("Could not find file \"" + path.string() + "\".");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw engine::IOException("Cannot read \"" + path.string() + "\".");
    return bytes;
}

// Looks at the last extension only: "ui/icons.encrypted" counts, "icons.encrypted.hd" does not.
// The bundle's name has to be asked, since the file on disk is usually named by a bare hash.
bool IsEncryptedName(const std::string& lowerName) {
    return fs::path(lowerName).extension() == AssetBundleManager::ENCRYPTED_VARIANT;
}

// Type, message and stack of a failure, as the extraction's error line gives them.
std::string FullErrorText(const std::exception_ptr& error) {
    // This text stays when the thrown object does not derive from std::exception.
    std::string type = "exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // The exception is caught by reference, so typeid gives the type actually thrown and not
        // the base class.
        type = engine::DemangledTypeName(typeid(e).name());
    } catch (...) {
    }
    auto text = engine::DescribeException(error);
    std::string out = type + ": " + text.message;
    if (!text.stackTrace.empty()) out += "\n" + text.stackTrace;
    return out;
}

// The file an archive entry is written to, or none for a name that could reach outside the
// folder: entries are written under their file name alone, and a name with a ".." part, or whose
// last part is empty, "." or "..", is refused outright rather than trimmed.
std::optional<std::string> EntryFileName(const std::string& entryName) {
    size_t start = 0;
    std::string last;
    // Walks the parts between separators of either kind. "pack/ab12" yields "pack", then "ab12"
    // with no separator after it, which becomes the result; "pack/" ends in an empty part and is
    // refused below. Checking each part on the way also catches a ".." in the middle of the name.
    for (;;) {
        size_t sep = entryName.find_first_of("/\\", start);
        std::string part = entryName.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
        if (part == "..") return std::nullopt;
        if (sep == std::string::npos) {
            last = part;
            break;
        }
        start = sep + 1;
    }
    // A zero character inside the name would end it early for system calls that take C strings, so
    // the file written would not carry the name checked here.
    if (last.empty() || last == "." || last.find('\0') != std::string::npos) return std::nullopt;
    return last;
}

}  // namespace

// Both the extraction lock and the locks per bundle are semaphores of one permit, so each has a
// single holder at a time. The constructor also registers this class as the resolver for asset
// paths.
AssetBundleManager::AssetBundleManager()
    : assetBundlePath_((engine::Platform::PersistentDataPath() / BASE_PATH).string()),
      semaphore_(std::make_shared<engine::AsyncSemaphore>(1, 1)),
      assetPackDelivery_(std::make_shared<DesktopAssetPackDelivery>()) {
    // Asset paths in templates and scene files name bundle content.
    engine::SceneReferences::SetAssetResolver([](const std::string& path) -> engine::AssetPtr {
        // LoadAsset throws for a path without a slash, so such a path is answered with null here
        // before it gets that far.
        if (path.find('/') == std::string::npos) return nullptr;
        // Built-in content (materials, particle effects, page templates) answers for itself and
        // quietly: asking the bundles first would report every such path as a missing bundle.
        if (engine::Resources::Exists(path)) return nullptr;
        return AssetBundleManager::Instance().LoadAsset<engine::Asset>(path);
    });
}

std::string AssetBundleManager::ConvertAssetBundleName(const std::string& name) {
    // Changes only the ASCII letters, whatever the locale: "UI/Icon" becomes "ui/icon", and the
    // bytes of other UTF-8 characters pass unchanged. This form is the key of the loaded bundles
    // and of their locks, so a lookup with any other spelling would miss them.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

// ---------------------------------------------------------------- asset-pack extraction

Task<AssetBundleManager::AssetPackExtractResult> AssetBundleManager::ExtractAssetPackAsync(
    engine::CancellationToken cancellationToken) {
    SorrelUtils::LogEvent("ExtractAssetPackAsync start");
    // The local copy keeps the semaphore alive across the waits below. The wait itself does not
    // take the cancellation token; a cancelled call first gets its turn and then stops at the
    // first checkpoint.
    auto globalLock = semaphore_;
    co_await globalLock->WaitAsync();
    SorrelUtils::LogEvent("ExtractAssetPackAsync semaphore entered");
    AssetPackExtractResult result;
    std::unique_ptr<engine::ZipArchive> archive;
    // A failure is stored and handled after the try block, so that the clean-up and the release of
    // the lock run on every path. C++ also allows no co_await inside a catch handler.
    std::exception_ptr failure;
    try {
        auto checkpoint = [&cancellationToken] { cancellationToken.ThrowIfCancellationRequested(); };
        checkpoint();
        std::string buildGuid = engine::Application::buildGUID();
        const fs::path folder = assetBundlePath_;
        bool skip = false;
        if (fs::is_directory(folder)) {
            SorrelUtils::LogEvent("AssetBundlePath exists");
            std::string marker = engine::PlayerPrefs::GetString(ASSET_PACK_GUID_KEY, "");
            // Extraction is skipped only if the marker names this build and the folder holds at
            // least one regular file. With a matching marker and an emptied folder the count is 0,
            // and the pack is extracted again.
            if (!marker.empty() && marker == buildGuid) {
                std::function<size_t()> counting = [folder] {
                    size_t n = 0;
                    for (const auto& e : fs::directory_iterator(folder))
                        if (e.is_regular_file()) ++n;
                    return n;
                };
                size_t count = co_await engine::RunInBackground(std::move(counting));
                skip = count > 0;
            }
        } else {
            fs::create_directories(folder);
        }

        if (!skip) {
            checkpoint();
            auto delivery = assetPackDelivery_;
            // A named string: the delivery may hold the name across its own waits.
            const std::string packName = ASSET_PACK_ASSET_BUNDLE_NAME;
            AssetPackRetrieval retrieval = co_await delivery->RetrieveAssetBundleAsync(packName);
            // A failed retrieval is reported through the error code rather than by throwing. The
            // folder and the marker stay as they were, so the next call asks for the pack again.
            if (retrieval.errorCode != 0) {
                SorrelUtils::LogEvent("RetrieveAssetBundleAsync error",
                                      AnalyticsParameters{{"ErrorCode", delivery->ErrorCodeName(retrieval.errorCode)}});
                result.errorCode = retrieval.errorCode;
                skip = true;
            } else {
                SorrelUtils::LogEvent("RetrieveAssetBundleAsync finished");
                checkpoint();
                // Held in a member until it is unloaded, so the clean-up at the end can find and
                // unload it if any step in between throws or is cancelled.
                assetPackBundle_ = retrieval.assetBundle;
                if (!assetPackBundle_) throw engine::InvalidOperationException("The asset pack was delivered without a bundle.");
                engine::AssetPtr loaded = co_await assetPackBundle_->LoadAssetAsync("AssetBundles");
                SorrelUtils::LogEvent("Load as text asset finished");
                checkpoint();

                // The cast gives null both when the asset is absent and when it is of another
                // type, so one check covers the two cases.
                auto text = std::dynamic_pointer_cast<engine::TextAsset>(loaded);
                if (!text) throw engine::InvalidOperationException("The asset pack holds no text asset \"AssetBundles\".");
                std::string error;
                archive = engine::ZipArchive::OpenBytes(text->bytes(), &error);
                if (!archive) throw engine::IOException("The asset pack's archive cannot be read: " + error);
                // The references to the pack's asset are dropped before the bundle they came from
                // is unloaded.
                text.reset();
                loaded.reset();

                assetPackBundle_->Unload(true);
                assetPackBundle_.reset();
                SorrelUtils::LogEvent("Asset pack bundle unloaded");

                // Counts every entry of the archive, including those the copy skips for their
                // names, so the number of extracted entries can end below this total.
                totalEntries_ = static_cast<int>(archive->EntryCount());
                CopyArchiveEntries(*archive, folder);
                archive.reset();

                SorrelUtils::LogEvent("Asset pack bundle copied");
                // A cancellation noticed here leaves the copied files in place but no marker for
                // this build, so the next call extracts again over them.
                checkpoint();
                // The marker goes to disk before the pack is removed: a run stopped between the two
                // must not start again by asking for a pack the store no longer has.
                engine::PlayerPrefs::SetString(ASSET_PACK_GUID_KEY, buildGuid);
                engine::PlayerPrefs::Save();
                co_await delivery->RemoveAssetPackAsync(packName);
                SorrelUtils::LogEvent("Asset pack extracted");
                checkpoint();

                // The manifest has just been replaced on disk, so it is loaded anew before the
                // folder is compared with it. The comparison also deletes the files that only an
                // earlier build used; bundles found missing are merely logged.
                co_await LoadManifestAsync();
                auto missing = co_await EnumerateMissingAssetBundlesAsync();
                for (const auto& [hash, name] : missing) Log::Debug("Assetbundle missing file:[" + hash + ", " + name + "]");
                SorrelUtils::LogEvent("ExtractAssetPackAsync finish");
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Set before the failure is sorted by type, because the caller learns of a full disk from
        // this flag alone; the error code stays 0.
        result.storageFull = engine::StorageFullException::Describes(failure);
        try {
            // Throwing the stored exception again lets the handlers tell its type. Cancellation
            // comes first, as it is an expected end and gets a debug line instead of an error.
            std::rethrow_exception(failure);
        } catch (const engine::OperationCanceledException&) {
            Log::Debug("Extract Asset pack Cancelled");
        } catch (const std::exception& e) {
            Log::Error("Asset pack extract error:" + FullErrorText(failure));
            SorrelUtils::LogEvent("Asset pack extract error", AnalyticsParameters{{"msg", e.what()}});
        } catch (...) {
            Log::Error("Asset pack extract error:" + FullErrorText(failure));
            SorrelUtils::LogEvent("Asset pack extract error", AnalyticsParameters{{"msg", "unknown error"}});
        }
    }
    // Clean-up on every path.
    if (assetPackBundle_) {
        assetPackBundle_->Unload(true);
        assetPackBundle_.reset();
    }
    archive.reset();
    // Released only after the pack bundle and the archive are gone, so a waiting extraction starts
    // with the member empty.
    globalLock->Release();
    co_await engine::Resources::UnloadUnusedAssets();
    co_return result;
}

void AssetBundleManager::CopyArchiveEntries(engine::ZipArchive& archive, const fs::path& folder) {
    // The manifest goes last: until it is replaced, the folder's manifest names only bundle files
    // that are there (new files carry new names), so a copy cut short leaves usable content.
    std::vector<size_t> order;
    // Entries are sorted by index into two lists and then joined. With the manifest at index 1 of
    // 4, the copy order is 0, 2, 3, 1.
    std::vector<size_t> manifests;
    for (size_t i = 0; i < archive.EntryCount(); ++i) {
        auto name = EntryFileName(archive.EntryName(i));
        (name && *name == MANIFEST_NAME ? manifests : order).push_back(i);
    }
    order.insert(order.end(), manifests.begin(), manifests.end());

    std::vector<fs::path> added;
    try {
        for (size_t i : order) {
            std::string entryName = archive.EntryName(i);
            auto fileName = EntryFileName(entryName);
            if (!fileName) {
                Log::Warning("[AssetBundleManager] Skipping an asset pack entry with an unsafe name: " + entryName);
                continue;
            }
            // Folders inside the archive are dropped: "pack/ab12" is written as "ab12" directly in
            // the folder. Of two entries with the same last part, the later one replaces the
            // earlier.
            fs::path target = folder / *fileName;
            std::error_code ec;
            // Has to be asked before the commit, since afterwards the file is there in either
            // case. Only files that were new are removed again if the copy fails.
            const bool existed = fs::exists(target, ec);
            // Each file is put in place whole: a full disk half-way through an entry leaves no
            // truncated bundle behind.
            engine::AtomicFile file(target);
            // The entry arrives in parts that are appended as they come. If reading or writing
            // throws, the commit is not reached and this target is not in the added list.
            archive.ReadEntry(i, [&file](std::span<const uint8_t> part) { file.Append(part); });
            file.Commit();
            if (!existed) added.push_back(target);
            ++extractedEntries_;
        }
    } catch (...) {
        // What this copy added goes again (files it replaced held the same content, being named
        // by it); the marker still names the earlier build, so the next start extracts again.
        size_t removed = 0;
        for (const fs::path& path : added) {
            // The overload with an error code does not throw, so a file that cannot be deleted
            // does not hide the failure that led here.
            std::error_code ec;
            if (fs::remove(path, ec)) ++removed;
        }
        if (removed > 0)
            Log::Warning("[AssetBundleManager] Removed the " + std::to_string(removed) +
                         " files of an extraction that did not finish");
        // Passes the original exception on to the extraction, which logs it and checks it for a
        // full disk.
        throw;
    }
}

// ---------------------------------------------------------------- folder, manifest and tags

Task<void> AssetBundleManager::Initialize() {
    Log::Debug("[AssetBundleManager] Initialize");
    // Comes first, and its failure ends the initialization. The tags are optional: if their text
    // is missing or unreadable, the collection is empty and loading by tag finds nothing new.
    co_await LoadManifestAsync();
    auto text = engine::Resources::LoadText(METADATA_PATH);
    std::optional<AssetBundleMetadataCollections> collection;
    if (text) {
        collection = AssetBundleMetadataCollections::Parse(*text);
        if (!collection) Log::Warning("[AssetBundleManager] The bundle tags cannot be read: " + std::string(METADATA_PATH));
    }
    if (collection) {
        assetBundleMetadataCollection_ = std::move(*collection);
        // Turns the table round, from the tags of a bundle to the bundles of a tag. A bundle
        // "ui/shop" tagged "default" and "shop" is then listed under both tags.
        for (const auto& [bundleName, metadata] : assetBundleMetadataCollection_.metaData)
            for (const auto& tag : metadata.tags) tagAssetBundlesLookup_[tag].push_back(bundleName);
    } else {
        assetBundleMetadataCollection_ = AssetBundleMetadataCollections();
    }
}

Task<void> AssetBundleManager::LoadManifestAsync() {
    Log::Debug("Load manifest");
    SorrelUtils::LogEvent("Load asset bundle manifest start");
    // Goes through the ordinary asset load, which gives its bundle reference back afterwards. The
    // member is assigned only once the load has ended, so an earlier manifest keeps resolving
    // names until then. A null result leads to the direct read below; an exception goes straight
    // to the caller.
    assetBundleManifest_ = co_await LoadAssetAsync<engine::AssetBundleManifest>(MANIFEST_NAME, "AssetBundleManifest", true, {});
    SorrelUtils::LogEvent("Load asset bundle manifest finish");
    if (assetBundleManifest_) co_return;

    // Makes sure the folder exists before the manifest file is read from it; a missing file still
    // throws in ReadAllBytes.
    fs::create_directories(assetBundlePath_);
    fs::path file = fs::path(assetBundlePath_) / MANIFEST_NAME;
    std::function<std::vector<uint8_t>()> reading = [file] { return ReadAllBytes(file); };
    std::vector<uint8_t> bytes = co_await engine::RunInBackground(std::move(reading));
    Bundle bundle = co_await engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
    if (!bundle) throw engine::Exception("Failed to load manifest asset bundle");
    engine::AssetPtr loaded = co_await bundle->LoadAssetAsync("AssetBundleManifest");
    assetBundleManifest_ = std::dynamic_pointer_cast<engine::AssetBundleManifest>(loaded);
    if (!assetBundleManifest_) throw engine::Exception("Failed to load asset bundle manifest");
    // Unloaded with false because the manifest object taken from the bundle stays in use.
    bundle->Unload(false);
}

Task<engine::OrderedMap<std::string, std::string>> AssetBundleManager::EnumerateMissingAssetBundlesAsync() {
    if (!assetBundleManifest_) throw engine::InvalidOperationException("No bundle manifest is loaded.");
    engine::OrderedMap<std::string, std::string> expected;
    for (const auto& name : assetBundleManifest_->GetAllAssetBundles()) {
        engine::Hash128 hash = assetBundleManifest_->GetAssetBundleHash(name);
        if (!hash.isValid()) continue;
        std::string key = hash.ToString();
        // Files are named by hash, so two bundles with one hash would claim the same file and the
        // table could not tell which of them is missing.
        if (expected.contains(key)) throw engine::ArgumentException("Two bundles of the manifest have the hash " + key);
        expected.Set(key, name);
    }
    fs::path folder = assetBundlePath_;
    // The work is a named function, not a temporary inside the co_await expression: the compiler
    // mishandles such temporaries across the suspension.
    std::function<engine::OrderedMap<std::string, std::string>()> listing = [folder, expected = std::move(expected)]() mutable {
        // Strikes out every expected hash whose file is found, and what remains is missing. With
        // a1 and b2 expected and the files "manifest", "a1" and "c3" in the folder, a1 is struck
        // out, "c3" is deleted and b2 is returned. The stem is compared, so an extension is
        // ignored.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::string stem = entry.path().stem().string();
            if (stem == MANIFEST_NAME) continue;
            if (!expected.Remove(stem)) fs::remove(entry.path());
        }
        // The lambda is mutable and gives its own table away, so it is good for one run only.
        return std::move(expected);
    };
    auto missing = co_await engine::RunInBackground(std::move(listing));
    co_return missing;
}

std::vector<AssetBundleManager::Bundle> AssetBundleManager::LoadAssetBundlesByTag(const std::string& tag) {
    // Holds only the bundles this call tried to open. One that was already loaded gets no further
    // reference and is not listed; one that could not be opened is listed as null.
    std::vector<Bundle> loaded;
    auto it = tagAssetBundlesLookup_.find(tag);
    if (it == tagAssetBundlesLookup_.end()) return loaded;
    for (const auto& name : std::vector<std::string>(it->second)) {
        if (IsAssetBundleLoaded(name)) continue;
        loaded.push_back(LoadAssetBundle(name));
    }
    return loaded;
}

Task<std::vector<AssetBundleManager::Bundle>> AssetBundleManager::LoadAssetBundlesByTagAsync(std::string tag) {
    std::vector<Bundle> loaded;
    auto it = tagAssetBundlesLookup_.find(tag);
    if (it == tagAssetBundlesLookup_.end()) co_return loaded;
    // Copied because other code can run and change the tag table while this coroutine waits for a
    // bundle.
    std::vector<std::string> names = it->second;
    for (const auto& name : names) {
        if (IsAssetBundleLoaded(name)) continue;
        loaded.push_back(co_await LoadAssetBundleAsync(name));
    }
    co_return loaded;
}

void AssetBundleManager::UnloadAssetBundlesByTag(const std::string& tag) {
    auto it = tagAssetBundlesLookup_.find(tag);
    if (it == tagAssetBundlesLookup_.end()) return;
    // Starts an unload for each name without waiting for it. Names that are not loaded are passed
    // over by the unload itself.
    for (const auto& name : std::vector<std::string>(it->second)) UnloadAssetBundle(name);
}

Task<void> AssetBundleManager::UnloadAssetBundlesByTagAsync(std::string tag) {
    auto it = tagAssetBundlesLookup_.find(tag);
    if (it == tagAssetBundlesLookup_.end()) co_return;
    std::vector<std::string> names = it->second;
    // Each unload ends before the next begins, and the first one that throws leaves the rest of
    // the tag untouched.
    for (const auto& name : names) co_await UnloadAssetBundleAsync(name);
}

// ---------------------------------------------------------------- bundles

std::string AssetBundleManager::AssetBundleFilePath(const std::string& lowerName) const {
    fs::path folder = assetBundlePath_;
    if (assetBundleManifest_) {
        // A bundle with a valid hash is read from the file of that hash. Without a manifest, or
        // for a name with no valid hash, the lower-case name itself is the file name, which is how
        // the manifest bundle is found at first start.
        engine::Hash128 hash = assetBundleManifest_->GetAssetBundleHash(lowerName);
        if (hash.isValid()) return (folder / hash.ToString()).string();
    }
    return (folder / lowerName).string();
}

bool AssetBundleManager::IsAssetBundleLoaded(const std::string& name) const {
    return loadedAssetBundles_.count(ConvertAssetBundleName(name)) > 0;
}

int AssetBundleManager::ReferenceCount(const std::string& name) const {
    auto it = loadedAssetBundles_.find(ConvertAssetBundleName(name));
    return it == loadedAssetBundles_.end() ? 0 : it->second->ReferenceCount();
}

std::shared_ptr<engine::AsyncSemaphore> AssetBundleManager::GetSemaphore(const std::string& lowerName) {
    // Makes the lock on first use. Callers keep the shared pointer for the whole time they wait or
    // hold it, so the lock outlives its removal from the table.
    auto& slot = semaphores_[lowerName];
    if (!slot) slot = std::make_shared<engine::AsyncSemaphore>(1, 1);
    return slot;
}

void AssetBundleManager::ReleaseSemaphore(const std::string& lowerName, const std::shared_ptr<engine::AsyncSemaphore>& semaphore) {
    semaphore->Release();
    // Nobody waited: the lock is no longer in use. (A waiter resumed by the release may already
    // have dropped it, or a newer lock may stand under the name; only this one is removed.)
    if (semaphore->CurrentCount() >= 1) {
        auto it = semaphores_.find(lowerName);
        if (it != semaphores_.end() && it->second == semaphore) semaphores_.erase(it);
    }
}

std::vector<std::string> AssetBundleManager::Dependencies(const Bundle& bundle) const {
    // Empty while no manifest is loaded, so the first load of the manifest bundle itself pulls in
    // nothing else.
    if (!bundle || bundle->name().empty() || !assetBundleManifest_) return {};
    return assetBundleManifest_->GetAllDependencies(bundle->name());
}

std::string AssetBundleManager::NameForUnload(const Bundle& bundle, const std::string& fallback) {
    // A load with variants may have opened another bundle than the one asked for. If "ui" was
    // requested and "ui.hd" was opened, the reference is counted under "ui.hd", and unloading "ui"
    // would not release it.
    return bundle && !bundle->name().empty() ? bundle->name() : fallback;
}

AssetBundleManager::Bundle AssetBundleManager::LoadBundleFile(const std::string& lowerName) {
    fs::path file = AssetBundleFilePath(lowerName);
    if (IsEncryptedName(lowerName)) {
        // A missing file gives null instead of the exception ReadAllBytes would throw, so a load
        // with variants can go on to its next name.
        if (!fs::is_regular_file(file)) return nullptr;
        std::vector<uint8_t> plain = Extensions::GetDecrypted(ReadAllBytes(file));
        return engine::AssetBundle::LoadFromMemory(std::move(plain));
    }
    return engine::AssetBundle::LoadFromFile(file);
}

Task<AssetBundleManager::Bundle> AssetBundleManager::LoadBundleFileAsync(std::string lowerName) {
    fs::path file = AssetBundleFilePath(lowerName);
    if (IsEncryptedName(lowerName)) {
        // As in the synchronous load, a missing file is null and not an error.
        if (!fs::is_regular_file(file)) co_return nullptr;
        std::function<std::vector<uint8_t>()> reading = [file] { return ReadAllBytes(file); };
        std::vector<uint8_t> bytes = co_await engine::RunInBackground(std::move(reading));
        // Decrypted in memory on the main thread; no plain copy ever reaches the disk.
        std::vector<uint8_t> plain = Extensions::GetDecrypted(bytes);
        co_return co_await engine::AssetBundle::LoadFromMemoryAsync(std::move(plain));
    }
    co_return co_await engine::AssetBundle::LoadFromFileAsync(file);
}

AssetBundleManager::Bundle AssetBundleManager::LoadAssetBundle(const std::string& name) {
    std::string lower = ConvertAssetBundleName(name);
    if (auto it = loadedAssetBundles_.find(lower); it != loadedAssetBundles_.end()) {
        // Only this bundle's count rises; its dependencies got their references when it was
        // opened. If A needs B, two loads of A add two references to A but one to B.
        it->second->Retain();
        return it->second->Object();
    }
    Bundle bundle = LoadBundleFile(lower);
    if (!bundle) return nullptr;
    // Entered before the dependencies load, so a dependency that leads back to this bundle finds
    // it in the table and the recursion ends.
    loadedAssetBundles_[lower] = std::make_shared<Holder>(bundle);
    for (const auto& dependency : Dependencies(bundle)) (void)LoadAssetBundle(dependency);
    return bundle;
}

AssetBundleManager::Bundle AssetBundleManager::LoadAssetBundle(const std::string& name, const Variants& variants) {
    // Variants are tried in the given order and the plain name comes last: "ui" with "hd" and "sd"
    // tries "ui.hd", "ui.sd" and then "ui". The first that opens wins.
    for (const auto& variant : variants)
        if (Bundle b = LoadAssetBundle(name + "." + variant)) return b;
    return LoadAssetBundle(name);
}

Task<AssetBundleManager::Bundle> AssetBundleManager::LoadAssetBundleAsync(std::string name) {
    std::string lower = ConvertAssetBundleName(name);
    auto lock = GetSemaphore(lower);
    co_await lock->WaitAsync();
    Bundle bundle;
    bool opened = false;
    std::exception_ptr failure;
    try {
        // Looked up only after the lock is held: another load of the same name may have opened the
        // bundle during the wait, and then a further reference is enough.
        if (auto it = loadedAssetBundles_.find(lower); it != loadedAssetBundles_.end()) {
            it->second->Retain();
            bundle = it->second->Object();
        } else {
            bundle = co_await LoadBundleFileAsync(lower);
            // A null bundle is not entered in the table, so a later call tries the file again.
            if (bundle) {
                loadedAssetBundles_[lower] = std::make_shared<Holder>(bundle);
                opened = true;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    ReleaseSemaphore(lower, lock);
    // Thrown again only after the lock is released; otherwise every later load or unload of this
    // name would wait forever.
    if (failure) std::rethrow_exception(failure);
    // Dependencies load without this bundle's lock held.
    if (opened)
        for (const auto& dependency : Dependencies(bundle)) (void)co_await LoadAssetBundleAsync(dependency);
    co_return bundle;
}

Task<AssetBundleManager::Bundle> AssetBundleManager::LoadAssetBundleAsync(std::string name, Variants variants) {
    for (const auto& variant : variants)
        if (Bundle b = co_await LoadAssetBundleAsync(name + "." + variant)) co_return b;
    co_return co_await LoadAssetBundleAsync(name);
}

Task<void> AssetBundleManager::UnloadAssetBundleAsync(std::string name) {
    std::string lower = ConvertAssetBundleName(name);
    auto lock = GetSemaphore(lower);
    co_await lock->WaitAsync();
    std::exception_ptr failure;
    try {
        // A name that is not loaded is ignored, so an extra unload does no more than take the lock
        // and give it back.
        if (auto it = loadedAssetBundles_.find(lower); it != loadedAssetBundles_.end()) {
            // This copy keeps the holder alive during the waits below, even if its table entry is
            // removed meanwhile.
            std::shared_ptr<Holder> holder = it->second;
            holder->Release();
            // Dependencies are released only here, once per opening, which matches the load that
            // took them only when it opened the file.
            if (holder->ReferenceCount() < 1) {
                Bundle bundle = holder->Object();
                // Dependencies go first, while this bundle's lock is still held.
                for (const auto& dependency : Dependencies(bundle)) co_await UnloadAssetBundleAsync(dependency);
                // False leaves the assets already taken from the bundle usable; the asset loads
                // depend on this, as they unload the bundle before they return the asset.
                bundle->Unload(false);
                // The table may have changed during the waits, for instance through
                // UnloadAllAssetBundles, so the entry goes only if it is still this holder.
                if (auto again = loadedAssetBundles_.find(lower); again != loadedAssetBundles_.end() && again->second == holder)
                    loadedAssetBundles_.erase(again);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    ReleaseSemaphore(lower, lock);
    if (failure) std::rethrow_exception(failure);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name) {
    Task<void> unload = UnloadAssetBundleAsync(name);
    // The callback holds the task, and GetResult throws the stored failure again, so that it is
    // logged here rather than lost with nobody waiting.
    unload.OnCompleted([unload] {
        try {
            unload.GetResult();
        } catch (...) {
            engine::LogCaughtException(std::current_exception(), "[AssetBundleManager] UnloadAssetBundle");
        }
    });
}

void AssetBundleManager::UnloadAllAssetBundles() {
    // Drops the holders whatever their counts, so references still held by callers no longer
    // count. An unload that is waiting at this moment finds its entry gone and erases nothing.
    loadedAssetBundles_.clear();
    engine::AssetBundle::UnloadAllAssetBundles(true);
}

// ---------------------------------------------------------------- assets

AssetBundleManager::Bundle AssetBundleManager::AcquireBundleForAsset(const std::string& lowerName, const std::string& assetName,
                                                                     const Variants& variants) {
    // An empty asset name is logged with the call stack, but the bundle is loaded all the same;
    // the caller then looks for the asset under that empty name.
    if (assetName.empty()) Log::Error("[AssetBundleManager] assetName is null: " + engine::CaptureStackTrace());
    Bundle bundle = LoadAssetBundle(lowerName, variants);
    if (!bundle) Log::Error("Asset bundle not found: " + lowerName);
    return bundle;
}

void AssetBundleManager::LogAssetNotFound(const std::string& lowerName, const std::string& assetName) {
    Log::Error("Asset not found: " + lowerName + "/" + assetName);
}

}  // namespace plyfold
