#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace engine {

// How fields of type shared_ptr<Material> / shared_ptr<Mesh> are stored: an asset read from a
// content path is written back as that path; an asset made at run time (a model's meshes, a
// material copy) is written as "#<n>", a key into this process's table, so that a live copy of a
// scene object (Instantiate of a GameObject) shares the very same assets. Such keys mean nothing
// in files. Main thread; entries whose asset is gone are dropped as new ones come.
class RuntimeAssetTable {
public:
    static std::string KeyFor(const std::shared_ptr<Asset>& asset);
    // The asset behind a key or content path (resolved through the content bundles and the
    // built-in resources), or nullptr.
    static std::shared_ptr<Asset> Resolve(const std::string& keyOrPath);
};

}  // namespace engine
