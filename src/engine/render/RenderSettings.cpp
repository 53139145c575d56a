/*
 * Keeps the scene's lighting values in one file-local struct that the static accessors read and
 * write directly, so a change shows at the next read.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"

namespace engine {
namespace {
struct Settings {
    Color ambient{0.42f, 0.45f, 0.52f, 1.0f};
    float ambientIntensity = 1.0f;
    Ref<Light> sun;
};
Settings g_settings;
}  // namespace

Color RenderSettings::ambientLight() { return g_settings.ambient; }
void RenderSettings::set_ambientLight(const Color& c) { g_settings.ambient = c; }
float RenderSettings::ambientIntensity() { return g_settings.ambientIntensity; }
void RenderSettings::set_ambientIntensity(float v) { g_settings.ambientIntensity = v; }
Ref<Light> RenderSettings::sun() { return g_settings.sun; }
void RenderSettings::set_sun(Light* light) { g_settings.sun = Ref<Light>(light); }
// A fresh struct brings back the defaults above and clears the sun.
void RenderSettings::Reset() { g_settings = Settings{}; }

}  // namespace engine
