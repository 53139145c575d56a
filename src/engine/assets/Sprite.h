#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine {

// Pixel rectangle of a sprite inside its texture; y from the top, as the pixels are stored.
struct SpriteRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const SpriteRect&, const SpriteRect&) = default;
};

// A named region of a texture: what images show. The texture is its sub-asset, so loading a
// sprite's name as a Texture2D gives the texture.
class Sprite final : public Asset {
public:
    // The region must lie inside the texture.
    Sprite(std::string name, std::shared_ptr<Texture2D> texture, SpriteRect rect);
    // The whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::string name, std::shared_ptr<Texture2D> texture);

    std::string AssetTypeName() const override { return "Sprite"; }
    std::vector<AssetPtr> SubAssets() const override { return {texture_}; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const SpriteRect& rect() const { return rect_; }
    // The edges that stay unscaled when the sprite is drawn sliced (nine-patch), in pixels:
    // left, bottom, right, top.
    const glm::vec4& border() const { return border_; }
    void set_border(const glm::vec4& border) { border_ = border; }
    int width() const { return rect_.width; }
    int height() const { return rect_.height; }

private:
    std::shared_ptr<Texture2D> texture_;
    SpriteRect rect_;
    glm::vec4 border_{0.0f};
};

}  // namespace engine
