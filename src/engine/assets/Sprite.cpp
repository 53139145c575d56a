/*
 * Builds sprites over a shared texture, for a given pixel rectangle or the whole image, and throws
 * when the texture is missing or the rectangle leaves it.
 */
#include "engine/assets/Sprite.h"

#include "engine/core/Exception.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, SpriteRect rect)
    : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect) {
    if (!texture_) throw ArgumentException("A sprite needs a texture.");
    // Touching the far edge is allowed: in a texture 8 wide, x 6 with width 2 fits and width 3
    // throws.
    if (rect_.x < 0 || rect_.y < 0 || rect_.width < 0 || rect_.height < 0 || rect_.x + rect_.width > texture_->width() ||
        rect_.y + rect_.height > texture_->height())
        throw ArgumentException("The sprite " + this->name() + " lies outside its texture.");
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<Texture2D> texture) {
    // A null texture gives an empty rectangle here, so that the constructor is the one to report
    // it.
    SpriteRect rect{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect);
}

}  // namespace engine
