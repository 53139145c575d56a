#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/ObjectTemplate.h"

#include <memory>
#include <string>

namespace plyfold {

// Loads the world's content by path: the content bundles (the part of the path before its
// last "/" names the bundle), then the built-in content. Loaded templates are kept
// for the scene's life, so the many markers that name one prop share one template and one pool.
class WorldContent {
public:
    static std::shared_ptr<engine::ObjectTemplate> LoadTemplate(const std::string& path);
    static engine::AssetPtr LoadAsset(const std::string& path);

    // Tests and tools: content known by path without files; a null asset removes the entry.
    static void Provide(const std::string& path, engine::AssetPtr asset);
    // Forgets provided and cached content.
    static void Clear();
};

}  // namespace plyfold
