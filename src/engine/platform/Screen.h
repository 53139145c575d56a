#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Rect.h"

#include <optional>

namespace engine {

enum class ScreenOrientation : int {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// The screen the game draws on, read as statics like the engine's Screen class. The desktop
// window has no notch, so its safe area is the whole screen; phones (and tests) set a smaller one.
// Sizes are in pixels.
class Screen {
public:
    static int width();
    static int height();
    // Dots per inch; 0 when the platform does not know.
    static float dpi();
    // The part of the screen no notch or rounded corner covers, origin at the bottom left.
    static Rect safeArea();
    static ScreenOrientation orientation();
    static bool fullScreen();

    // The game's choice of resolution (quality levels scale it).
    static void SetResolution(int width, int height, bool fullScreen);

    // What the platform reports (the host's window, a phone, a test).
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // nullopt: the whole screen.
    static void SetSafeArea(std::optional<Rect> area);
    static void SetOrientation(ScreenOrientation orientation);
    // The desktop defaults: 1080 x 1920 portrait, density unknown, no unsafe area.
    static void Reset();
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
                     AutoRotation)
