/*
 * Turns the screen's safe area into canvas units and writes it to the target as insets, or outsets
 * when inverse. The layout it replaces is saved first, so Revert must come between two
 * applications.
 */
#include "app/SafeAreaAdjuster.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace plyfold {

void SafeAreaAdjuster::ApplySafeArea() {
    engine::RectTransform* target = Target();
    auto canvas = CanvasSize();
    if (!target || !canvas) return;  // nothing to fit against
    engine::Rect sa = GetSafeArea();
    auto w = static_cast<float>(engine::Screen::width());
    auto h = static_cast<float>(engine::Screen::height());
    float left = sa.x / w * canvas->x;
    float bottom = sa.y / h * canvas->y;
    // Right and top offsets are negative inwards. On a 2000 pixel wide screen with a 1000 unit
    // canvas, a safe area from 100 to 1900 gives left 50 and right -50; minimums of 60 make that
    // 60 and -60.
    float right = ((sa.x + sa.width) / w - 1.0f) * canvas->x;
    float top = ((sa.y + sa.height) / h - 1.0f) * canvas->y;
    if (minimumSafeArea) {
        left = std::max(left, minimumNotchLeft);
        bottom = std::max(bottom, minimumNotchBottom);
        right = std::min(right, -minimumNotchRight);
        top = std::min(top, -minimumNotchTop);
    }
    applied_ = true;
    anchorMin_ = target->anchorMin();
    anchorMax_ = target->anchorMax();
    offsetMin_ = target->offsetMin();
    offsetMax_ = target->offsetMax();
    // With the anchors at the parent's corners, the offsets are distances from its edges.
    target->set_anchorMin({0.0f, 0.0f});
    target->set_anchorMax({1.0f, 1.0f});
    if (!inverse) {
        target->set_offsetMin({left, bottom});
        target->set_offsetMax({right, top});
    } else {
        target->set_offsetMin({-left, -bottom});
        target->set_offsetMax({-right, -top});
    }
}

void SafeAreaAdjuster::Revert() {
    if (!applied_) return;
    engine::RectTransform* target = Target();
    if (!target) return;
    target->set_anchorMin(anchorMin_);
    target->set_anchorMax(anchorMax_);
    target->set_offsetMin(offsetMin_);
    target->set_offsetMax(offsetMax_);
    applied_ = false;
}

}  // namespace plyfold
