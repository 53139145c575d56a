#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/TextAnchor.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

// Space kept free inside a group's rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
    template <class V>
    void Fields(V& v) {
        v.Field("left", left);
        v.Field("right", right);
        v.Field("top", top);
        v.Field("bottom", bottom);
    }
};

// Base of the groups that place their active children (those whose LayoutElement does not
// ignore layout): padding, where the children sit when they need less room than there is
// (childAlignment), and the group's own sizes for the layout above it. Children are placed from
// the group's top-left corner, anchored there.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    ~LayoutGroup() override;

    const RectOffset& padding() const { return padding_; }
    void set_padding(const RectOffset& p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor a);

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    bool controlsChildren() const override { return true; }
    void CalculateLayoutInputHorizontal() override { CollectChildren(); }

    // Asks for a layout pass (settings changed).
    void SetDirty();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // Children switched on or off are noticed here, once per frame.
    void LateUpdate() override;

    void CollectChildren();
    RectTransform* rectTransform() const;
    float PaddingOn(int axis) const { return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom; }
    // 0, 0.5 or 1: where along the axis spare room goes.
    float AlignmentOn(int axis) const;
    // Where a block of `required` (padding excluded) starts along the axis.
    float StartOffset(int axis, float required) const;
    void SetLayoutInput(float min, float preferred, float flexible, int axis);
    // Places a child at `pos` from the group's top-left edge along the axis, sized when `size` >= 0.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

    std::vector<RectTransform*> children_;
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    uint64_t Signature() const;

    glm::vec2 totalMin_{0.0f}, totalPreferred_{0.0f}, totalFlexible_{0.0f};
    uint64_t signature_ = 0;
    Ref<RectTransform> listened_;
    uint64_t listenToken_ = 0;
};

}  // namespace engine
