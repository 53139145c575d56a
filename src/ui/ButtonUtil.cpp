/*
 * Toggles a button piece by piece: its direct children by their active flag, the button and its
 * target graphic by their enabled flag. A button without a graphic is accepted.
 */
#include "ui/ButtonUtil.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace plyfold {

void ButtonUtil::SetButtonActiveWithoutAffectLayout(engine::Button& button, bool active) {
    for (engine::Transform* child : button.transform().children()) child->gameObject()->SetActive(active);
    button.set_enabled(active);
    if (engine::Graphic* g = button.targetGraphic()) g->set_enabled(active);
}

}  // namespace plyfold
