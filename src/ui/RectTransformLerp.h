#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/RectAnchorData.h"

namespace plyfold {

// Blends a rectangle between two stored layouts; authored events and sliders drive Lerp.
class RectTransformLerp : public engine::Component {
public:
    engine::Ref<engine::RectTransform> targetTransform;
    RectAnchorData from;
    RectAnchorData to;

    // The blend at `value` (clamped to 0..1), written in the order of RectAnchorData::ApplyTo.
    void Lerp(float value);
    void SetCurrentAsFrom();
    void SetCurrentAsTo();

    template <class V>
    void Fields(V& v) {
        v.Field("targetTransform", targetTransform);
        v.Field("from", from);
        v.Field("to", to);
    }

protected:
    void Start() override;

private:
    engine::RectTransform* Target();
};

}  // namespace plyfold
