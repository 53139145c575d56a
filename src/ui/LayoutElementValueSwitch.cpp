/*
 * Copies a state's stored layout values to a layout element and, if wanted, sizes a rectangle from
 * them. Switch(int) lets the base settle the index and then reads currentIdx_, not idx.
 * AddDataToList goes the other way and stores the element's present values as a new state.
 */
#include "ui/LayoutElementValueSwitch.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace plyfold {

engine::RectTransform* LayoutElementValueSwitch::TargetTransform() {
    if (!targetTransform) targetTransform = GetComponent<engine::RectTransform>();
    return targetTransform.get();
}

void LayoutElementValueSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetLayoutElement) return;
    const LayoutElementData& d = LayoutElementDataList[static_cast<size_t>(currentIdx_)];
    engine::LayoutElement* e = targetLayoutElement.get();
    e->ignoreLayout = d.ignoreLayout;
    e->minWidthValue = d.minValue.x;
    e->minHeightValue = d.minValue.y;
    e->preferredWidthValue = d.preferredValue.x;
    e->preferredHeightValue = d.preferredValue.y;
    e->flexibleWidthValue = d.flexibleValue.x;
    e->flexibleHeightValue = d.flexibleValue.y;
    e->priority = d.priority;
    e->SetDirty();
    if (!setValueToRectTransform) return;
    engine::RectTransform* rect = TargetTransform();
    if (!rect) return;
    // An unset value is -1: a dimension with neither a preferred nor a minimum value keeps its size.
    float w = std::max(e->preferredWidth(), e->minWidth());
    // The larger value wins: a preferred height of 80 with a minimum of 100 gives 100. Zero counts
    // as set and shrinks the dimension to 0.
    float h = std::max(e->preferredHeight(), e->minHeight());
    glm::vec2 size = rect->sizeDelta();
    if (w >= 0) size.x = w;
    if (h >= 0) size.y = h;
    rect->set_sizeDelta(size);
}

void LayoutElementValueSwitch::AddDataToList() {
    if (!targetLayoutElement) targetLayoutElement = GetComponent<engine::LayoutElement>();
    if (!targetLayoutElement) return;
    const engine::LayoutElement* e = targetLayoutElement.get();
    // The braces fill LayoutElementData by position, so a change in the order of its fields has to
    // be repeated here.
    LayoutElementDataList.push_back({e->ignoreLayout,
                                     {e->minWidth(), e->minHeight()},
                                     {e->preferredWidth(), e->preferredHeight()},
                                     {e->flexibleWidth(), e->flexibleHeight()},
                                     e->layoutPriority()});
}

}  // namespace plyfold
