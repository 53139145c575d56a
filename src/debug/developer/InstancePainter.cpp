/*
 * Supplies the painter's defaults and palette lookup, and clears stamped instances.
 */
#include "debug/developer/InstancePainter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace plyfold::devtools::WorldBuilding {

void InstancePainter::OnCreated() {
    // A root named by the scene is kept; just an unset one falls back to the own object.
    if (!rootTransform) rootTransform = gameObject();
}

std::shared_ptr<engine::ObjectTemplate> InstancePainter::SelectedTemplate() {
    if (templatePallete.empty()) return nullptr;
    // A negative index is as far outside the palette as one past its end.
    if (selectedTemplateIndex < 0 || static_cast<size_t>(selectedTemplateIndex) >= templatePallete.size())
        selectedTemplateIndex = 0;
    return templatePallete[static_cast<size_t>(selectedTemplateIndex)].asset;
}

void InstancePainter::DeleteChildren() {
    // Index 0 is taken again on each pass, so the loop ends because DestroyImmediate removes the
    // child at once; a deferred destroy would leave the count unchanged.
    engine::Transform& self = gameObject()->transform();
    while (self.childCount() > 0) engine::DestroyImmediate(self.GetChild(0)->gameObject());
}

}  // namespace plyfold::devtools::WorldBuilding
