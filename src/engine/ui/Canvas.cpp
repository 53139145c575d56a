#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"

namespace engine {

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine
