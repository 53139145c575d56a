/*
 * Serves packs from a local folder. A request is checked for a usable name, then against the names
 * removed during this run, and only then loaded; each failure comes back as an error code in the
 * result, with no bundle.
 */
#include "app/bundles/DesktopAssetPackDelivery.h"

#include "app/bundles/AssetPackErrorCode.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <cstdlib>

namespace plyfold {

DesktopAssetPackDelivery::DesktopAssetPackDelivery(std::filesystem::path packFolder) : packFolder_(std::move(packFolder)) {}

std::filesystem::path DesktopAssetPackDelivery::DefaultPackFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("PLYFOLD_ASSET_PACKS"); env && *env) return env;
#ifdef PLYFOLD_ASSET_PACK_DIR
    return PLYFOLD_ASSET_PACK_DIR;
#else
    return engine::Platform::ContentPath().parent_path() / "AssetPacks";
#endif
}

engine::Task<AssetPackRetrieval> DesktopAssetPackDelivery::RetrieveAssetBundleAsync(const std::string& assetPackName) {
    AssetPackRetrieval result;
    // A pack name is a plain file name; anything else is no pack of ours.
    bool plain = !assetPackName.empty() && assetPackName != "." && assetPackName != ".." &&
                 assetPackName.find_first_of("/\\") == std::string::npos;
    if (!plain) {
        result.errorCode = static_cast<int>(AssetPackErrorCode::InvalidRequest);
        co_return result;
    }
    // The file of a removed pack is still on disk and would load again, so this test has to come
    // before the load.
    if (removed_.count(assetPackName)) {
        result.errorCode = static_cast<int>(AssetPackErrorCode::PackUnavailable);
        co_return result;
    }
    result.assetBundle = co_await engine::AssetBundle::LoadFromFileAsync(packFolder_ / assetPackName);
    if (!result.assetBundle) {
        engine::Log::Warning("[AssetPackDelivery] No pack " + assetPackName + " in " + packFolder_.string());
        result.errorCode = static_cast<int>(AssetPackErrorCode::PackUnavailable);
    }
    co_return result;
}

engine::Task<void> DesktopAssetPackDelivery::RemoveAssetPackAsync(const std::string& assetPackName) {
    removed_.insert(assetPackName);
    // Not a coroutine: the name is already in the set when the call returns, awaited or not.
    return engine::CompletedTask();
}

}  // namespace plyfold
