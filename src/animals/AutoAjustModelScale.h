#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace plyfold {

// An authoring aid for display stands: fits every active child model into the reference box,
// scaled down by `scaleFactor`, standing on the box's floor.
class AutoAjustModelScale : public engine::Component {
public:
    // The reference box (authored).
    engine::Ref<engine::BoxCollider> refBounds;
    float scaleFactor = 0.8f;

    // Run by hand while authoring.
    void AjustModelScale();

    template <class V>
    void Fields(V& v) {
        v.Field("refBounds", refBounds);
        v.Field("scaleFactor", scaleFactor);
    }
};

}  // namespace plyfold
