#include "engine/ui/Image.h"

#include <utility>

namespace engine {

void Image::set_sprite(std::string value) {
    if (value == sprite_) return;
    sprite_ = std::move(value);
    onChanged.Raise();
}

void Image::set_color(const Color& value) {
    if (value == color_) return;
    color_ = value;
    onChanged.Raise();
}

}  // namespace engine
