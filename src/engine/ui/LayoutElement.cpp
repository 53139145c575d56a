/*
 * Passes a layout element's changes on to LayoutRebuilder, which finds the topmost group affected;
 * without a RectTransform nothing is marked.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (auto* rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine
