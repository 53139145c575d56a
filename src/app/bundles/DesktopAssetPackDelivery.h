#pragma once

#include "app/bundles/IAssetPackDelivery.h"

#include <filesystem>
#include <set>

namespace plyfold {

// The desktop stand-in for the store's delivery: the install-time packs are files shipped with
// the build, in one folder, each named by its pack name. Removing a pack only forgets it for the
// rest of the run; the build's own files are never deleted.
class DesktopAssetPackDelivery final : public IAssetPackDelivery {
public:
    explicit DesktopAssetPackDelivery(std::filesystem::path packFolder = DefaultPackFolder());

    // The PLYFOLD_ASSET_PACKS environment variable, else the folder the build writes the packs
    // to, else "AssetPacks" next to the built-in content.
    static std::filesystem::path DefaultPackFolder();

    engine::Task<AssetPackRetrieval> RetrieveAssetBundleAsync(const std::string& assetPackName) override;
    engine::Task<void> RemoveAssetPackAsync(const std::string& assetPackName) override;
    const std::filesystem::path& packFolder() const { return packFolder_; }

private:
    std::filesystem::path packFolder_;
    std::set<std::string> removed_;
};

}  // namespace plyfold
