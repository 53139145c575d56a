/*
 * Keeps one copied material per pair of base material and texture, so graphics that share both get
 * the same pointer from For. A miss copies the base, sets the texture on the copy and stores it;
 * counted misses trigger Purge, which drops entries whose base is gone or whose texture is no
 * longer used elsewhere.
 */
#include "engine/ui/UiMaterials.h"

#include "engine/assets/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

UiMaterials& UiMaterials::Instance() {
    static UiMaterials instance;
    return instance;
}

const std::shared_ptr<Material>& UiMaterials::defaultMaterial() {
    if (!default_) {
        auto shader = Shader::Find("Engine/Sprite");
        if (!shader) shader = Shader::ErrorShader();
        default_ = std::make_shared<Material>(shader, "UI Default");
    }
    return default_;
}

const std::shared_ptr<Texture>& UiMaterials::whiteTexture() {
    static std::shared_ptr<Texture> white =
        std::make_shared<Texture2D>("UI White", 1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    return white;
}

const Material* UiMaterials::For(const std::shared_ptr<Material>& baseMaterial, const std::shared_ptr<Texture>& texture) {
    const std::shared_ptr<Texture>& t = texture ? texture : whiteTexture();
    const std::shared_ptr<Material>& base = baseMaterial ? baseMaterial : defaultMaterial();
    auto key = std::make_pair(static_cast<const Material*>(base.get()), static_cast<const Texture*>(t.get()));
    auto it = cache_.find(key);
    // The key is a raw address, so a new material could land where a dead base was; the expired
    // weak pointer forces a rebuild then.
    if (it != cache_.end() && !it->second.base.expired()) return it->second.material.get();
    if (++addedSincePurge_ >= 256) Purge();
    auto material = std::make_shared<Material>(*base);
    material->set_mainTexture(t);
    Entry& e = cache_[key];
    e.base = base;
    e.material = std::move(material);
    return e.material.get();
}

void UiMaterials::Purge() {
    addedSincePurge_ = 0;
    std::erase_if(cache_, [](auto& kv) {
        if (kv.second.base.expired()) return true;
        auto texture = kv.second.material->mainTexture();
        // A count of 2 is the local copy here plus the cached material's own reference. The white
        // texture is kept whatever its count.
        return texture && texture != whiteTexture() && texture.use_count() <= 2;
    });
}

}  // namespace engine
