#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical) with `spacing` between them. Along
// the line they take their minimum sizes, then room up to their preferred sizes, then what is
// left by their flexible sizes; across it they fill the line when it has room. With child
// control the group sets the children's sizes from their layout sizes, otherwise it only places
// them; force-expand makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void set_spacing(float s);
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    template <class V>
    void Fields(V& v) {
        v.Field("padding", padding_);
        v.Field("childAlignment", childAlignment_);
        v.Field("spacing", spacing_);
        v.Field("childControlWidth", childControlWidth);
        v.Field("childControlHeight", childControlHeight);
        v.Field("childForceExpandWidth", childForceExpandWidth);
        v.Field("childForceExpandHeight", childForceExpandHeight);
        v.Field("reverseArrangement", reverseArrangement);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool vertical_;
    float spacing_ = 0;
    std::vector<RectTransform*> order_;  // the children in placing order, reused
    bool placing_ = false;
};

}  // namespace engine
