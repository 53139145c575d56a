#pragma once

#include "engine/ui/Color.h"

namespace engine {
class Image;
}

namespace plyfold {

class ImageUtil {
public:
    // Sets the image's red, green and blue and keeps its alpha (ignoreAlpha is not read: the
    // alpha never changes).
    static void SetColor(engine::Image& image, const engine::Color& color, bool ignoreAlpha);
};

}  // namespace plyfold
