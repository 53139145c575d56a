/*
 * Runs the shared row-or-column layout once per axis; the horizontal input pass first runs the
 * base LayoutGroup step, then measures axis 0.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

}  // namespace engine
