/*
 * Forwards the four layout passes to the shared base, with axis 0 for horizontal and 1 for
 * vertical.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

}  // namespace engine
