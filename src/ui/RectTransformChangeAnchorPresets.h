#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/AnchorPresets.h"

namespace plyfold {

// Re-anchors its rectangle to a preset on its first frame, without moving it.
class RectTransformChangeAnchorPresets : public engine::Component {
public:
    engine::Ref<engine::RectTransform> target;
    AnchorPresets anchorPresets = AnchorPresets::MiddleCenter;

    void ApplyPresets();

    template <class V>
    void Fields(V& v) {
        v.Field("target", target);
        v.Field("anchorPresets", anchorPresets);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
