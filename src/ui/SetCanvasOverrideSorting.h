#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace plyfold {

// Lifts a canvas above its parent's drawing order once, on its first frame (the tutorial's
// pointing finger raises the element it highlights).
class SetCanvasOverrideSorting : public engine::Component {
public:
    engine::Ref<engine::Canvas> targetCanvas;
    bool overrideSortingValue = true;
    int sortingOrderValue = 101;

    template <class V>
    void Fields(V& v) {
        v.Field("targetCanvas", targetCanvas);
        v.Field("overrideSortingValue", overrideSortingValue);
        v.Field("sortingOrderValue", sortingOrderValue);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
