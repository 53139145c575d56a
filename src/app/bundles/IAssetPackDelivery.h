#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace plyfold {

// What a retrieval of an install-time pack gives: the pack as a bundle, or an error code.
struct AssetPackRetrieval {
    int errorCode = 0;  // AssetPackErrorCode; 0 on success
    std::shared_ptr<engine::AssetBundle> assetBundle;
};

// The app store's asset-pack delivery: hands out an install-time pack as a bundle and removes it
// once its content has been copied out. Every request completes on the main thread (or never,
// when the service hangs: the caller's time-out handles that).
class IAssetPackDelivery {
public:
    virtual ~IAssetPackDelivery() = default;
    virtual engine::Task<AssetPackRetrieval> RetrieveAssetBundleAsync(const std::string& assetPackName) = 0;
    virtual engine::Task<void> RemoveAssetPackAsync(const std::string& assetPackName) = 0;
    // The service's name of an error code ("PackUnavailable").
    virtual std::string ErrorCodeName(int errorCode) const;
};

}  // namespace plyfold
