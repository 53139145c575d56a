/*
 * Holds a brush's modifiers and offers one call per kind of value, which changes the caller's
 * variable in place.
 */
#pragma once

#include "engine/ui/Color.h"
#include "painting/daubwork/DaubModifier.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace plyfold {

// The modifiers of a brush, applied in order; one whose preview switch is off skips preview hits.
class DaubModifierList {
public:
    std::vector<std::shared_ptr<DaubModifier>> modifiers;

    // Null entries and modifiers that skip previews count too, so a count above zero doesn't mean
    // that a value will change.
    int Count() const { return static_cast<int>(modifiers.size()); }
    // The pointer is shared, so one modifier may sit in several lists. Order of adding is order of
    // applying.
    void Add(std::shared_ptr<DaubModifier> modifier) { modifiers.push_back(std::move(modifier)); }

    void ModifyPosition(glm::vec3& position, bool isPreview, float pressure) const;
    void ModifyColor(engine::Color& color, bool isPreview, float pressure) const;
    void ModifyAngle(float& angle, bool isPreview, float pressure) const;
    void ModifyOpacity(float& opacity, bool isPreview, float pressure) const;
    void ModifyRadius(float& radius, bool isPreview, float pressure) const;
    void ModifyScale(glm::vec3& scale, bool isPreview, float pressure) const;
    void ModifyHardness(float& hardness, bool isPreview, float pressure) const;
    void ModifyTexture(std::shared_ptr<engine::Texture>& texture, bool isPreview, float pressure) const;
};

}  // namespace plyfold
