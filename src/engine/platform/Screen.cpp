/*
 * Keeps the screen's facts in one static struct that the setters fill and the getters read.
 * Nothing here touches a real window: SetResolution only records the choice.
 */
#include "engine/platform/Screen.h"

namespace engine {
namespace {
struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 0;
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool fullScreen = true;
};
State g_state;
}  // namespace

int Screen::width() { return g_state.width; }
int Screen::height() { return g_state.height; }
float Screen::dpi() { return g_state.dpi; }

Rect Screen::safeArea() {
    if (g_state.safeArea) return *g_state.safeArea;
    // Computed at each call, so it follows the current size; an area that was set stays as it is
    // when the size changes.
    return Rect{0, 0, static_cast<float>(g_state.width), static_cast<float>(g_state.height)};
}

ScreenOrientation Screen::orientation() { return g_state.orientation; }
bool Screen::fullScreen() { return g_state.fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    SetSize(width, height);
    g_state.fullScreen = fullScreen;
}

void Screen::SetSize(int width, int height) {
    // Zero or less becomes 1, so SetSize(0, 720) gives 1 x 720 and dividing by a side stays
    // defined.
    g_state.width = width > 0 ? width : 1;
    g_state.height = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) { g_state.dpi = dpi; }
void Screen::SetSafeArea(std::optional<Rect> area) { g_state.safeArea = area; }
void Screen::SetOrientation(ScreenOrientation orientation) { g_state.orientation = orientation; }
void Screen::Reset() { g_state = State{}; }

}  // namespace engine
