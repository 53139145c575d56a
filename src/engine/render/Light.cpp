/*
 * Keeps one process-wide list of enabled lights, maintained by the enable and disable hooks, and
 * picks the main directional light from it.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}
}  // namespace

// Destroying a light that is still listed would otherwise leave a dangling pointer.
Light::~Light() {
    if (listed_) std::erase(Registry(), this);
}

void Light::OnEnabled() {
    if (!listed_) {
        Registry().push_back(this);
        listed_ = true;
    }
}

void Light::OnDisabled() {
    if (listed_) {
        std::erase(Registry(), this);
        listed_ = false;
    }
}

const std::vector<Light*>& Light::All() { return Registry(); }

Light* Light::MainDirectional() {
    // A disabled or non-directional sun is passed over for the list.
    if (Light* sun = RenderSettings::sun().get(); sun && sun->listed_ && sun->type_ == LightType::Directional)
        return sun;
    for (Light* l : Registry())
        if (l->type_ == LightType::Directional) return l;
    return nullptr;
}

}  // namespace engine
