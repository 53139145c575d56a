/*
 * Samples one pixel of the finished frame in two steps. Update notes a left press that is not over
 * the interface, and OnEndOfFrame then reads that position, stores the colour and publishes it.
 * The two share the pending flag and the pointer position.
 */
#include "painting/PlyfoldReadScreenPixel.h"

#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/input/Key.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RectInt.h"
#include "engine/scene/LayerMask.h"
#include "painting/daubwork/DaubInputManager.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plyfold {

namespace {

std::string VectorText(glm::vec2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

std::string ColorText(const engine::Color& c) {
    char text[96];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r),
                  static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
    return text;
}

}  // namespace

std::optional<engine::Color> PlyfoldReadScreenPixel::ReadScreenPixel(glm::ivec2 position) {
    engine::GraphicsDevice& device = engine::GraphicsDevice::Current();
    const glm::ivec2 size = device.drawableSize();
    // Valid positions run from 0 to size - 1. On a 1920 by 1080 surface, x = 1920 is already
    // outside, and y = 0 becomes row 1079 in the read below.
    if (position.x < 0 || position.y < 0 || position.x >= size.x || position.y >= size.y) return std::nullopt;
    // The device reads rows from the top; the pointer counts from the bottom.
    const std::vector<uint8_t> pixel =
        engine::Graphics::ReadPixels(nullptr, engine::RectInt{position.x, size.y - 1 - position.y, 1, 1});
    // A colour needs four bytes, so a shorter result counts as a failed read.
    if (pixel.size() < 4) return std::nullopt;
    return engine::Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void PlyfoldReadScreenPixel::Update() {
    engine::InputManager* input = engine::InputManager::CurrentOrNull();
    if (!input || !input->MouseButtonPressed(engine::MouseButton::Left)) return;
    const glm::vec2 position = input->mousePosition();
    if (DaubInputManager::PointOverGui(position, engine::LayerMask::GetMask({"UI"}))) return;
    pointer_ = position;
    // Another press before the frame ends replaces the position, and still only one read follows.
    readScreen = true;
}

void PlyfoldReadScreenPixel::OnEndOfFrame() {
    if (!readScreen) return;
    readScreen = false;
    // This logs the colour from before the read; the line after the read logs the new one.
    engine::Log::Info("PlyfoldReadScreenPixel:" + VectorText(pointer_) + " " + ColorText(color));
    // Floor keeps positions just off the edge outside: -0.5 becomes -1 and is refused, where a
    // plain cast would give pixel 0.
    const glm::ivec2 at(static_cast<int>(std::floor(pointer_.x)), static_cast<int>(std::floor(pointer_.y)));
    // A failed read leaves the previous colour in place, and that colour is still published.
    if (std::optional<engine::Color> read = ReadScreenPixel(at)) color = *read;
    engine::Log::Info("PlyfoldReadScreenPixel:" + ColorText(color));
    onColorRead.OnNext(color);
}

}  // namespace plyfold
