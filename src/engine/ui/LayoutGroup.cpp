/*
 * Holds what layout groups share: it gathers the children to place, turns padding and alignment
 * into offsets, and writes child positions. A changed setting, a resized rectangle or a different
 * set of active children ends in SetDirty, which queues the group with LayoutRebuilder. In the
 * rebuild, CollectChildren has to fill children_ before sizes are summed into SetLayoutInput and
 * children are placed with SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace engine {

LayoutGroup::~LayoutGroup() = default;

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

void LayoutGroup::set_padding(const RectOffset& p) {
    padding_ = p;
    SetDirty();
}

void LayoutGroup::set_childAlignment(TextAnchor a) {
    childAlignment_ = a;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnEnabled() {
    if (RectTransform* rt = rectTransform()) {
        listened_ = rt;
        listenToken_ = rt->onDimensionsChanged.Add([this] { SetDirty(); });
    }
    // Taken now so that the next LateUpdate does not see the current children as a change and mark
    // the layout again.
    signature_ = Signature();
    SetDirty();
}

void LayoutGroup::OnDisabled() {
    // The token belongs to the rectangle subscribed to in OnEnabled, so removal goes through
    // listened_ rather than a fresh lookup.
    if (RectTransform* rt = listened_.get()) rt->onDimensionsChanged.Remove(listenToken_);
    listened_ = nullptr;
    SetDirty();
}

uint64_t LayoutGroup::Signature() const {
    uint64_t h = 1469598103934665603ull;
    if (!gameObject()) return h;
    for (Transform* child : gameObject()->transform().children()) {
        GameObject* go = child->gameObject();
        if (!go->activeInHierarchy()) continue;
        // The multiply makes the hash depend on order, so reordering siblings triggers a layout as
        // well as adding, removing or switching them.
        h = (h ^ std::hash<const void*>()(go)) * 1099511628211ull;
    }
    return h;
}

void LayoutGroup::LateUpdate() {
    uint64_t s = Signature();
    if (s == signature_) return;
    signature_ = s;
    SetDirty();
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    if (!gameObject()) return;
    for (Transform* child : gameObject()->transform().children()) {
        GameObject* go = child->gameObject();
        if (!go->activeInHierarchy()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        children_.push_back(rt);
    }
}

float LayoutGroup::AlignmentOn(int axis) const {
    int a = static_cast<int>(childAlignment_);
    // Anchors count row by row in threes: value 5 is column 2, row 1, giving 1 across and 0.5
    // down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    RectTransform* rt = rectTransform();
    float available = rt ? rt->rect().size()[axis] : 0.0f;
    // Width 200, paddings 10 and 10, required 100, centred: surplus 80, start 10 + 40 = 50.
    // Content too large makes the surplus negative, so centred content overflows on both sides.
    float surplus = available - (required + PaddingOn(axis));
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    glm::vec2 anchor(0.0f, 1.0f);
    // With both anchors on one point, sizeDelta equals the child's size, which the code below
    // relies on.
    if (child.anchorMin() != anchor) child.set_anchorMin(anchor);
    if (child.anchorMax() != anchor) child.set_anchorMax(anchor);
    if (size >= 0) {
        glm::vec2 sd = child.sizeDelta();
        if (sd[axis] != size) {
            sd[axis] = size;
            child.set_sizeDelta(sd);
        }
    } else {
        size = child.sizeDelta()[axis];
    }
    glm::vec2 p = child.anchoredPosition();
    glm::vec2 pivot = child.pivot();
    // Anchored y grows upwards while pos counts down from the top, hence the signs: pos 10, size
    // 40, pivot 0.5 gives -30.
    p[axis] = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    if (p != child.anchoredPosition()) child.set_anchoredPosition(p);
}

}  // namespace engine
