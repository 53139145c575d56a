#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/ObjectTemplate.h"

#include <memory>
#include <string>

namespace plyfold {

// Loads the world's content by path: the built-in content, then the content bundles (the part
// of the path before its last "/" names the bundle). Loaded templates are kept
// for the scene's life, so the many markers that name one prop share one template and one pool.
class WorldContent {
public:
    // A template by path; a model at the path comes as a template holding one copy of it.
    static std::shared_ptr<engine::ObjectTemplate> LoadTemplate(const std::string& path);
    // The template made from the scene-file text, once per key.
    static std::shared_ptr<engine::ObjectTemplate> Wrap(const std::string& key, const std::string& json);
    static engine::AssetPtr LoadAsset(const std::string& path);

    // Tests and tools: content known by path without files; a null asset removes the entry.
    static void Provide(const std::string& path, engine::AssetPtr asset);
    // The content provided under the path; none when nothing is.
    static engine::AssetPtr FindProvided(const std::string& path);
    // Forgets provided and cached content.
    static void Clear();
};

}  // namespace plyfold
