/*
 * Forwards pointer presses and releases to a colour switch, doing nothing when none is assigned.
 */
#include "ui/UIButtonDownEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

namespace plyfold {

void UIButtonDownEffect::Start() {
    auto* selectable = GetComponent<engine::Selectable>();
    set_enabled(selectable && selectable->interactable());
}

void UIButtonDownEffect::OnPointerDown(engine::PointerEventData&) {
    if (!buttonDownSwitch) return;
    // Colour 0 must be captured before Switch(true) recolours the graphic, or release would
    // restore the pressed colour.
    if (engine::Graphic* g = buttonDownSwitch->Graphic()) buttonDownSwitch->SetColor(g->color(), 0);
    buttonDownSwitch->Switch(true);
}

void UIButtonDownEffect::OnPointerUp(engine::PointerEventData&) {
    if (buttonDownSwitch) buttonDownSwitch->Switch(false);
}

}  // namespace plyfold
