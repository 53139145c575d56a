#pragma once

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

namespace plyfold {

// A stored layout of a UI rectangle: taken from a rectangle, applied back, blended. Applying
// writes the anchors before the offsets and the anchored position last, so the snapshot is
// restored whatever the rectangle's anchors were in between.
struct RectAnchorData {
    glm::vec2 anchoredPosition{0};
    glm::vec2 anchorMax{0};
    glm::vec2 anchorMin{0};
    glm::vec2 offsetMax{0};
    glm::vec2 offsetMin{0};
    glm::vec2 pivot{0};

    RectAnchorData() = default;
    explicit RectAnchorData(const engine::RectTransform& rect) { Update(rect); }

    void Update(const engine::RectTransform& rect);
    void ApplyTo(engine::RectTransform& rect) const;
    // Every field blended a + c (b - a), with c = t clamped to 0..1.
    static RectAnchorData Lerp(const RectAnchorData& a, const RectAnchorData& b, float t);

    template <class V>
    void Fields(V& v) {
        v.Field("anchoredPosition", anchoredPosition);
        v.Field("anchorMax", anchorMax);
        v.Field("anchorMin", anchorMin);
        v.Field("offsetMax", offsetMax);
        v.Field("offsetMin", offsetMin);
        v.Field("pivot", pivot);
    }
};

}  // namespace plyfold
