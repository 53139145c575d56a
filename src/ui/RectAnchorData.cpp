/*
 * Copies a rectangle's layout into six plain vectors, writes them back, and blends two such
 * snapshots field by field without touching either input or a live rectangle.
 */
#include "ui/RectAnchorData.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

void RectAnchorData::Update(const engine::RectTransform& rect) {
    // All six fields are overwritten, so nothing of an earlier snapshot survives.
    anchoredPosition = rect.anchoredPosition();
    anchorMax = rect.anchorMax();
    anchorMin = rect.anchorMin();
    offsetMax = rect.offsetMax();
    offsetMin = rect.offsetMin();
    pivot = rect.pivot();
}

void RectAnchorData::ApplyTo(engine::RectTransform& rect) const {
    rect.set_anchorMax(anchorMax);
    rect.set_anchorMin(anchorMin);
    rect.set_offsetMax(offsetMax);
    rect.set_offsetMin(offsetMin);
    rect.set_pivot(pivot);
    rect.set_anchoredPosition(anchoredPosition);
}

RectAnchorData RectAnchorData::Lerp(const RectAnchorData& a, const RectAnchorData& b, float t) {
    // A value that is not a number blends nothing rather than spreading NaN into the layout.
    float c = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    // With t = 0.25, x = 10 and y = 30 give 10 + 0.25 * 20 = 15; t = 1.5 is clamped to 1 and gives
    // 30, so a blend does not overshoot.
    auto mix = [c](glm::vec2 x, glm::vec2 y) { return x + c * (y - x); };
    RectAnchorData r;
    r.anchoredPosition = mix(a.anchoredPosition, b.anchoredPosition);
    r.anchorMax = mix(a.anchorMax, b.anchorMax);
    r.anchorMin = mix(a.anchorMin, b.anchorMin);
    r.offsetMax = mix(a.offsetMax, b.offsetMax);
    r.offsetMin = mix(a.offsetMin, b.offsetMin);
    r.pivot = mix(a.pivot, b.pivot);
    return r;
}

}  // namespace plyfold
