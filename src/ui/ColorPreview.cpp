/*
 * Paints a graphic with the wheel's colour once at start, since the event reports later changes
 * only, and then on each change until teardown.
 */
#include "ui/ColorPreview.h"

namespace plyfold {

void ColorPreview::Start() {
    ColorWheel* wheel = colorPicker.get();
    if (!wheel) return;
    OnColorChanged(wheel->CurrentColor());
    engine::Ref<ColorPreview> self(this);
    token_ = wheel->onColorChanged.Add([self](const engine::Color& c) {
        if (self) self->OnColorChanged(c);
    });
}

void ColorPreview::Teardown() {
    // A zero token means Start found no wheel to subscribe to.
    if (ColorWheel* wheel = colorPicker.get(); wheel && token_) wheel->onColorChanged.Remove(token_);
    token_ = 0;
}

void ColorPreview::OnColorChanged(const engine::Color& color) {
    if (engine::Graphic* graphic = previewGraphic.get()) graphic->set_color(color);
}

}  // namespace plyfold
