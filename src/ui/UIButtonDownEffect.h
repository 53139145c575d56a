#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "ui/GraphicColorSwitch.h"

namespace plyfold {

// Press colouring: on press the graphic's present colour becomes the switch's colour 0 and the
// switch goes on; on release it goes off, back to the colour the graphic had when pressed.
class UIButtonDownEffect : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler {
public:
    engine::Ref<GraphicColorSwitch> buttonDownSwitch;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        v.Field("buttonDownSwitch", buttonDownSwitch);
    }

protected:
    // Active only for an interactable control, decided once.
    void Start() override;
};

}  // namespace plyfold
