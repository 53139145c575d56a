/*
 * Supplies what safe-area components share: the target rectangle, the safe area in pixels, the
 * root canvas size and the reaction to orientation changes. Start applies the derived class's
 * layout and subscribes to the listener; each change then reverts and applies again until Teardown
 * unsubscribes.
 */
#include "app/SafeAreaHelper.h"

#include "app/DeviceOrientationListener.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstdio>

namespace plyfold {
namespace {
std::string VectorText(glm::vec2 v) {
    // Large enough for two floats of the greatest size: up to 43 characters each, 4 for the
    // punctuation and the terminator make 91.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buffer;
}
}  // namespace

SafeAreaHelper::~SafeAreaHelper() = default;

engine::RectTransform* SafeAreaHelper::Target() {
    if (!target_) target_ = GetComponent<engine::RectTransform>();
    return target_.get();
}

engine::Rect SafeAreaHelper::GetSafeArea() {
    engine::Rect sa = engine::Screen::safeArea();
    // One NaN would spread through the margin arithmetic into the layout, so the whole rectangle
    // is replaced.
    if (std::isnan(sa.x) || std::isnan(sa.y) || std::isnan(sa.width) || std::isnan(sa.height))
        return engine::Rect{0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
    return sa;
}

engine::Canvas* SafeAreaHelper::GetCanvas(engine::Transform* transform) {
    for (engine::Transform* t = transform; t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

std::optional<glm::vec2> SafeAreaHelper::CanvasSize() {
    engine::RectTransform* target = Target();
    if (!target) return std::nullopt;
    engine::Canvas* canvas = GetCanvas(&target->transform());
    if (!canvas) return std::nullopt;
    // The nearest canvas may be a nested one; the margins are scaled against the root. It is sized
    // before its rectangle is read, or the result could be out of date.
    engine::Canvas* rootCanvas = canvas->rootCanvas();
    rootCanvas->SizeRoot();
    auto* root = rootCanvas->GetComponent<engine::RectTransform>();
    if (!root) return std::nullopt;
    return root->rect().size();
}

void SafeAreaHelper::Start() {
    ApplySafeArea();
    if (auto* listener = DeviceOrientationListener::Instance())
        subscription_ = listener->DeviceOrientationChanged.Add(
            [self = engine::Ref<SafeAreaHelper>(this)](DeviceOrientationListener* sender,
                                                     const DeviceOrientationChangedEventArgs& args) {
                if (self) self->OnDeviceOrientationChanged(sender, args);
            },
            "SafeAreaHelper.OnDeviceOrientationChanged");
}

void SafeAreaHelper::Teardown() { Unsubscribe(); }

void SafeAreaHelper::Unsubscribe() {
    // Only a listener that still exists: while quitting or unloading a scene none is created.
    if (subscription_ && DeviceOrientationListener::Exists())
        DeviceOrientationListener::Instance()->DeviceOrientationChanged.Remove(subscription_);
    // Zero means not subscribed, so a repeated call removes nothing.
    subscription_ = 0;
}

void SafeAreaHelper::OnDeviceOrientationChanged(DeviceOrientationListener*, const DeviceOrientationChangedEventArgs&) {
    // Must come first: ApplySafeArea saves the layout it finds, which would otherwise be the
    // fitted one instead of the original.
    Revert();
    ApplySafeArea();
}

// Logs the size and position values next to the anchors and offsets they follow from; without a
// target it logs nothing.
void SafeAreaHelper::LogTargetLayout() {
    engine::RectTransform* t = Target();
    if (!t) return;
    engine::Log::Info("rect:" + t->rect().ToString() + " sizeDelta:" + VectorText(t->sizeDelta()));
    engine::Log::Info("anchoredPosition:" + VectorText(t->anchoredPosition()) + " pivot:" + VectorText(t->pivot()));
    engine::Log::Info("anchorMin:" + VectorText(t->anchorMin()) + " anchorMax:" + VectorText(t->anchorMax()));
    engine::Log::Info("offsetMin:" + VectorText(t->offsetMin()) + " offsetMax:" + VectorText(t->offsetMax()));
}

}  // namespace plyfold
