#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace plyfold::devtools {

// One tool of the paint test screen: the button that toggles it (its canvas group shows whether
// the tool is on), the tool's object and an object shown with it (optional).
struct PaintToolButtonData {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> tool;
    engine::Ref<engine::GameObject> relatedObject;

    template <class V>
    void Fields(V& v) {
        v.Field("button", button);
        v.Field("tool", tool);
        v.Field("relatedObject", relatedObject);
    }
};

}  // namespace plyfold::devtools
