/*
 * Declares a component that follows a wheel's change event from Start to Teardown and passes each
 * colour to one graphic.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/ColorWheel.h"

namespace plyfold {

// A patch that always shows the colour wheel's present colour.
class ColorPreview : public engine::Component {
public:
    engine::Ref<engine::Graphic> previewGraphic;
    engine::Ref<ColorWheel> colorPicker;

    void OnColorChanged(const engine::Color& color);

    template <class V>
    void Fields(V& v) {
        v.Field("previewGraphic", previewGraphic);
        v.Field("colorPicker", colorPicker);
    }

protected:
    void Start() override;
    void Teardown() override;

private:
    // Zero while there is no subscription; Teardown hands it back to the wheel to remove the
    // handler.
    engine::Event<const engine::Color&>::Token token_ = 0;
};

}  // namespace plyfold
