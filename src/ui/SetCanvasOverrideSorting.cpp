#include "ui/SetCanvasOverrideSorting.h"

namespace plyfold {

void SetCanvasOverrideSorting::Start() {
    if (!targetCanvas) return;
    targetCanvas->set_overrideSorting(overrideSortingValue);
    targetCanvas->set_sortingOrder(sortingOrderValue);
}

}  // namespace plyfold
