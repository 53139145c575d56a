/*
 * Resolves picture names in a text to sprites, first from found_, then through the pictures map
 * and Resources, and hands the text a texture, UV corners and aspect.
 */
#include "engine/ui/PictureText.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"

namespace engine {

void PictureText::SetPictureSprite(const std::string& name, std::shared_ptr<Sprite> sprite) {
    if (sprite) found_[name] = std::move(sprite);
    else found_.erase(name);
    LayoutChanged();
}

bool PictureText::ResolvePicture(std::string_view name, TextPicture& out) const {
    std::shared_ptr<Sprite> sprite;
    if (auto it = found_.find(name); it != found_.end()) {
        sprite = it->second;
    } else {
        std::string key(name);
        const std::string* path = pictures.find(key);
        sprite = Resources::Load<Sprite>(path ? *path : key);
        if (!sprite) return false;
        found_[key] = sprite;
    }
    const auto& tex = sprite->texture();
    // These sizes are divisors below; a sprite without a usable texture counts as unresolved.
    if (!tex || tex->width() <= 0 || tex->height() <= 0 || sprite->height() <= 0) return false;
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    const SpriteRect& r = sprite->rect();
    out.texture = tex;
    // The sprite's rect counts y from the top, UVs from the bottom: y 20, height 30 in a 100 high
    // texture gives v 0.5 to 0.8.
    out.uvMin = {r.x / w, 1.0f - (r.y + r.height) / h};
    out.uvMax = {(r.x + r.width) / w, 1.0f - r.y / h};
    out.aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    return true;
}

}  // namespace engine
