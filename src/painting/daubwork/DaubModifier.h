#pragma once

#include "engine/ui/Color.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class Texture;
}

namespace plyfold {

// Changes one value of a hit before it becomes paint, possibly by pressure; the random numbers
// come from DaubHelper's seeded state so a hit gives the same values every time.
class DaubModifier {
public:
    virtual ~DaubModifier() = default;

    // Off: the modifier leaves preview hits alone.
    bool preview = true;

    virtual void ModifyPosition(glm::vec3& position, bool isPreview, float pressure) { (void)position, (void)isPreview, (void)pressure; }
    virtual void ModifyColor(engine::Color& color, bool isPreview, float pressure) { (void)color, (void)isPreview, (void)pressure; }
    virtual void ModifyAngle(float& angle, bool isPreview, float pressure) { (void)angle, (void)isPreview, (void)pressure; }
    virtual void ModifyOpacity(float& opacity, bool isPreview, float pressure) { (void)opacity, (void)isPreview, (void)pressure; }
    virtual void ModifyRadius(float& radius, bool isPreview, float pressure) { (void)radius, (void)isPreview, (void)pressure; }
    virtual void ModifyScale(glm::vec3& scale, bool isPreview, float pressure) { (void)scale, (void)isPreview, (void)pressure; }
    virtual void ModifyHardness(float& hardness, bool isPreview, float pressure) { (void)hardness, (void)isPreview, (void)pressure; }
    virtual void ModifyTexture(std::shared_ptr<engine::Texture>& texture, bool isPreview, float pressure) {
        (void)texture, (void)isPreview, (void)pressure;
    }
};

}  // namespace plyfold
