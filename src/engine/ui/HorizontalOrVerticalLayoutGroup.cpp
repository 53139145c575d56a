/*
 * Measures and places children one axis at a time, with the same two methods serving rows and
 * columns. CalcAlongAxis combines the children's sizes into the group's own totals;
 * SetChildrenAlongAxis reads the totals for that axis and shares out the actual size, so measuring
 * has to come first. Both take their figures from ChildSizes, which keeps the two passes in
 * agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::set_spacing(float s) {
    spacing_ = s;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& pref,
                                                 float& flex) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child the group does not control counts its sizeDelta as both minimum and preferred
        // size, so it has no range to shrink or grow in.
        min = pref = child.sizeDelta()[axis];
        flex = 0;
    }
    // Applies to uncontrolled children too: their cell grows while they keep their own size.
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float pad = PaddingOn(axis);
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    // True when the axis runs across the line: axis 1 for a row, axis 0 for a column. Across it
    // the largest child decides; along it the sizes add up.
    bool across = vertical_ ^ (axis == 1);
    for (RectTransform* child : children_) {
        float min, pref, flex;
        ChildSizes(*child, axis, min, pref, flex);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPref = std::max(pref + pad, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing_;
            totalPref += pref + spacing_;
            totalFlex += flex;
        }
    }
    // The loop adds a gap after every child, one too many: three children with spacing 5 add 15
    // but need 10.
    if (!across && !children_.empty()) {
        totalMin -= spacing_;
        totalPref -= spacing_;
    }
    SetLayoutInput(totalMin, std::max(totalMin, totalPref), totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = rt->rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOn(axis);
    bool across = vertical_ ^ (axis == 1);
    // A copy, as placing a child may reach back into the group; kept across calls so that a
    // layout pass allocates nothing once warm.
    std::vector<RectTransform*> nested;  // only used if placing re-enters this group
    std::vector<RectTransform*>& order = placing_ ? nested : order_;
    order.assign(children_.begin(), children_.end());
    // Only the outermost call clears the flag. If a nested one did, the next nested call would
    // refill order_ while the outer loop is still walking it.
    const bool outer = !placing_;
    placing_ = true;
    struct Reset {
        bool& flag;
        bool outer;
        ~Reset() {
            if (outer) flag = false;
        }
    } reset{placing_, outer};
    if (reverseArrangement) std::reverse(order.begin(), order.end());
    if (across) {
        float inner = size - PaddingOn(axis);
        for (RectTransform* child : order) {
            float min, pref, flex;
            ChildSizes(*child, axis, min, pref, flex);
            // With size 100, padding 20, minimum 30 and preferred 50, an inflexible child gets 50
            // and a flexible one the inner 80. The max calls keep the upper bound from falling
            // below min, which std::clamp requires.
            float required = std::clamp(inner, min, flex > 0 ? std::max(size, min) : std::max(pref, min));
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float inCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding_.left : padding_.top;
    float perFlexible = 0;
    float totalPref = axis == 0 ? preferredWidth() : preferredHeight();
    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalFlex = axis == 0 ? flexibleWidth() : flexibleHeight();
    float surplus = size - totalPref;
    if (surplus > 0) {
        // The totals include padding, while StartOffset is given the content alone.
        if (totalFlex == 0) pos = StartOffset(axis, totalPref - PaddingOn(axis));
        else if (totalFlex > 0) perFlexible = surplus / totalFlex;
    }
    // Between the minimum and the preferred sizes, every child gets the same share of the room.
    float minToPref = 0;
    // Equal totals would divide by zero. With totals 100 and 200 and size 150 the share is 0.5, so
    // a child ranging from 20 to 40 gets 30.
    if (totalMin != totalPref) minToPref = std::clamp((size - totalMin) / (totalPref - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : order) {
        float min, pref, flex;
        ChildSizes(*child, axis, min, pref, flex);
        float childSize = min + (pref - min) * minToPref + flex * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float inCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine
