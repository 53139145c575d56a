/*
 * Recolours an image while its present alpha stays, whatever alpha the given colour has.
 */
#include "ui/ImageUtil.h"

#include "engine/ui/Image.h"

namespace plyfold {

void ImageUtil::SetColor(engine::Image& image, const engine::Color& color, bool ignoreAlpha) {
    (void)ignoreAlpha;
    engine::Color c = color;
    c.a = image.color().a;
    image.set_color(c);
}

}  // namespace plyfold
