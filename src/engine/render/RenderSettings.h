#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"

namespace engine {

class Light;

// The scene-wide lighting settings: the ambient light added to every lit surface and the sun
// (the directional light used when several are enabled).
class RenderSettings {
public:
    static Color ambientLight();
    static void set_ambientLight(const Color& c);
    static float ambientIntensity();
    static void set_ambientIntensity(float v);
    static Ref<Light> sun();
    static void set_sun(Light* light);
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
