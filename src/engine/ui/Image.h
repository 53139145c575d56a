#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

#include <string>

namespace engine {

// A picture of the user interface: a sprite tinted by a colour. Data only; the UI toolkit draws it.
class Image : public Component {
public:
    // The sprite by its name in the content; empty for none.
    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string value);
    const Color& color() const { return color_; }
    void set_color(const Color& value);

    // Told after the sprite or the colour has changed.
    Event<> onChanged;

    template <class V>
    void Fields(V& v) {
        v.Field("sprite", sprite_);
        v.Field("color", color_);
    }

private:
    std::string sprite_;
    Color color_;
};

}  // namespace engine
