/*
 * Fits a UI rectangle to the screen's unsafe strips by growing its size delta, and puts the
 * earlier size back on Revert.
 */
#include "app/SafeAreaUISizeAdjuster.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace plyfold {

void SafeAreaUISizeAdjuster::ApplySafeArea() {
    engine::RectTransform* target = Target();
    auto canvas = CanvasSize();
    if (!target || !canvas) return;  // nothing to fit against
    engine::Rect sa = GetSafeArea();
    applied_ = true;
    // Taken before the growth below, because Revert restores exactly this value.
    sizeDelta_ = target->sizeDelta();
    auto w = static_cast<float>(engine::Screen::width());
    auto h = static_cast<float>(engine::Screen::height());
    // Pixels become canvas units: with a canvas 1000 wide on a 2000 pixel screen and a safe width
    // of 1800, 1000 / 2000 * 200 adds 100 units.
    float addedWidth = width ? canvas->x / w * (w - sa.width) : 0.0f;
    float addedHeight = height ? canvas->y / h * (h - sa.height) : 0.0f;
    target->set_sizeDelta(target->sizeDelta() + glm::vec2(addedWidth, addedHeight));
}

void SafeAreaUISizeAdjuster::Revert() {
    if (!applied_) return;
    applied_ = false;
    if (engine::RectTransform* target = Target()) target->set_sizeDelta(sizeDelta_);
}

}  // namespace plyfold
