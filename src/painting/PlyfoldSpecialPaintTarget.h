#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "painting/PlyfoldSpecialPaintData.h"
#include "painting/PlyfoldSpecialPaintMode.h"

#include <memory>

namespace plyfold {

struct PlyfoldSpecialPaintModeSettingsCollection;

// Owns the special-paint slots of one material and hands them to its shader as arrays.
class PlyfoldSpecialPaintTarget : public engine::Component {
public:
    PlyfoldSpecialPaintData specialPaintData;
    std::shared_ptr<engine::Material> material;

    // Fills slot `id` and updates the shader. Callers keep `id` within 0 to 254.
    void AddSpecialPaintTransition(int id, PlyfoldSpecialPaintMode mode, const engine::Color& from,
                                   const engine::Color& to, float frenquency);

    // Enables the keywords of every used slot's mode (never disables one) and sets the arrays
    // "_SpecialPaintType", "_Float4_0", "_Float4_1" and "_Float4_2". Nothing without a material.
    void UpdateShader();
    // The same against explicit settings; a mode without settings still gets its arrays.
    void UpdateShader(const PlyfoldSpecialPaintModeSettingsCollection* settings);

    // The settings the game runs with, read once from the built-in resources.
    static const PlyfoldSpecialPaintModeSettingsCollection& Settings();
};

}  // namespace plyfold
