#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/GraphicSwitch.h"
#include "ui/RectAnchorData.h"

#include <vector>

namespace plyfold {

// Lays a rectangle out per state: anchors, offsets, pivot and anchored position from a stored
// layout, or copied from a reference rectangle placed in the page.
class RectTransformAnchorSwitch : public GraphicSwitch {
public:
    std::vector<RectAnchorData> rectAnchorDataList;
    bool useTransformRef = false;
    std::vector<engine::Ref<engine::RectTransform>> sizeRef;
    engine::Ref<engine::RectTransform> targetTransform;

    int NumOfOptions() override {
        return static_cast<int>(useTransformRef ? sizeRef.size() : rectAnchorDataList.size());
    }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Authoring: appends the target's present layout; refills the current state's layout.
    void AddDataToList();
    void UpdateDataToCurrent();

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("rectAnchorDataList", rectAnchorDataList);
        v.Field("useTransformRef", useTransformRef);
        v.Field("sizeRef", sizeRef);
        v.Field("targetTransform", targetTransform);
    }

protected:
    // The layout of state `idx`; false when there is none (negative index, missing reference).
    bool LayoutOf(int idx, RectAnchorData& out) const;
    void ApplyImmediate();
};

}  // namespace plyfold
