/*
 * Switching a mask on or off marks the enclosing canvas's structure dirty, if there is one.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectMask::Touch() {
    if (!gameObject()) return;
    if (auto* canvas = gameObject()->GetComponentInParent<Canvas>(true)) canvas->MarkStructureDirty();
}

}  // namespace engine
