#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <string>

namespace plyfold {

// Reads world content straight from the authored bundle folders ("Box/box_a" is
// <content>/Bundles/box/box_a.glb or .template), without packed bundles: for the tools, the
// benchmarks and the tests that run the sample world.
class BundleFileResolver {
public:
    static engine::AssetPtr Load(const std::filesystem::path& contentDir, const std::string& path);
};

}  // namespace plyfold
