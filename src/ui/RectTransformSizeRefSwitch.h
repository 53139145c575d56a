#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Sizes a rectangle per state like a reference rectangle placed in the page (the size only; the
// animated form also moves to the reference).
class RectTransformSizeRefSwitch : public GraphicSwitch {
public:
    std::vector<engine::Ref<engine::RectTransform>> sizeRef;
    // The own rectangle when unset (taken on every enable).
    engine::Ref<engine::RectTransform> targetTransform;

    int NumOfOptions() override { return static_cast<int>(sizeRef.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    void OnActivate() override;
    // The target's width and height become the other's, keeping the target's anchors.
    void MatchOther(const engine::RectTransform& other);

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("sizeRef", sizeRef);
        v.Field("targetTransform", targetTransform);
    }

protected:
    engine::RectTransform* RefAt(int idx) const;
};

}  // namespace plyfold
