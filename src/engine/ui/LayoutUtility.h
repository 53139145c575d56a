#pragma once

namespace engine {

class RectTransform;

// The sizes layout reads from an object's layout sources (axis 0 horizontal, 1 vertical). An
// object without sources has minimum and preferred 0 and flexible 0; preferred is never below
// minimum. An object whose LayoutElement ignores layout is skipped by groups.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
