#pragma once

#include "painting/daubwork/DaubHitScreen.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

namespace plyfold {

// The painter's screen hit source. In sticker mode finger strokes paint nothing: stickers and the
// fixed-point preview paint only when code asks at a screen position. It can also stamp straight
// at a mesh point (dirt decals) and take a raycast check from the mode that uses it.
class PlyfoldHitScreen : public DaubHitScreen {
public:
    enum class TouchMode : int32_t { Default = 0, Sticker = 1 };

    TouchMode touchMode = TouchMode::Sticker;
    std::function<bool(const engine::RaycastHit&)> ValidateRaycastHitFunc;
    // Lets the preview driver show this tool's preview.
    bool preview = false;
    bool shouldCheckOverGUI = true;

    template <class V>
    void Fields(V& v) {
        DaubHitScreen::Fields(v);
        v.Field("touchMode", touchMode);
        v.Field("preview", preview);
        v.Field("shouldCheckOverGUI", shouldCheckOverGUI);
    }

    // A sticker at a screen position; a real one stores one undo state first (hit or not).
    void PaintSticker(const glm::vec2& screenPosition, bool isPreview);
    void PaintPreview(const glm::vec2& screenPosition);
    // A stamp at a mesh point facing the surface, without a ray; only for hit screens that emit
    // points in 3D.
    void PaintDirt(const glm::vec3& point, const glm::vec3& normal);

    bool ValidateRaycastHit(const engine::RaycastHit& hit) override;
    bool ShouldCheckOverGUI() override { return shouldCheckOverGUI; }

protected:
    void HandleFingerUpdate(DaubFinger* finger, bool down, bool up) override;
    void HandleFingerUp(DaubFinger* finger) override;
};

}  // namespace plyfold
