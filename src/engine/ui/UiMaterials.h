#pragma once

#include <map>
#include <memory>
#include <utility>

namespace engine {

class Material;
class Texture;

// The materials UI batches draw with: one per (base material, texture), made once from the
// default UI material ("Engine/Sprite": texture times vertex colour, alpha blended) or from a
// graphic's own material, with the texture as its main texture. Textures only the cache still
// holds are let go now and then, so that render textures shown once do not live for ever.
class UiMaterials {
public:
    static UiMaterials& Instance();

    const std::shared_ptr<Material>& defaultMaterial();
    // A plain white texture for graphics without one.
    static const std::shared_ptr<Texture>& whiteTexture();
    // `base` none: the default material.
    const Material* For(const std::shared_ptr<Material>& base, const std::shared_ptr<Texture>& texture);
    void Clear() { cache_.clear(); }
    size_t size() const { return cache_.size(); }

private:
    // Drops the entries whose texture only the cache still holds.
    void Purge();

    struct Entry {
        std::weak_ptr<Material> base;
        std::shared_ptr<Material> material;
    };
    std::shared_ptr<Material> default_;
    std::map<std::pair<const Material*, const Texture*>, Entry> cache_;
    size_t addedSincePurge_ = 0;
};

}  // namespace engine
