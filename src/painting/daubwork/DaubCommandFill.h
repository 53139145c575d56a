#pragma once

#include "engine/ui/Color.h"
#include "painting/daubwork/DaubBlendMode.h"
#include "painting/daubwork/DaubCommand.h"

#include <glm/glm.hpp>

#include <memory>

namespace plyfold {

// Paint over the whole texture, or, with a region map, over the one region of the map that lies
// under the hit's UV position on the face side that was hit.
class DaubCommandFill : public DaubCommand {
public:
    DaubBlendMode Blend = DaubBlendMode::AlphaBlend();
    std::shared_ptr<engine::Texture> Texture;
    engine::Color Color{1, 1, 1, 1};
    float Opacity = 1.0f;
    float Minimum = 0.0f;
    std::shared_ptr<engine::Texture> Map;
    std::shared_ptr<engine::Texture> BackMap;
    glm::vec2 HitUVPosition{0.0f};
    bool FrontFace = true;

    static DaubCommandFill& Instance();

    bool RequireMesh() const override { return false; }
    DaubBlendMode* BlendMode() override { return &Blend; }
    using DaubCommand::Apply;
    void Apply(engine::Material& material) override;
    std::unique_ptr<DaubCommand> SpawnCopy() const override;

    // Sets every field and answers the shared fill material.
    engine::Material* SetMaterial(const DaubBlendMode& blendMode, std::shared_ptr<engine::Texture> texture,
                                  const engine::Color& color, float opacity, float minimum,
                                  const glm::vec2& hitUVPosition, std::shared_ptr<engine::Texture> map,
                                  std::shared_ptr<engine::Texture> backMap, bool frontFace);
    // The whole texture, no region map.
    engine::Material* SetMaterial(const DaubBlendMode& blendMode, std::shared_ptr<engine::Texture> texture,
                                  const engine::Color& color, float opacity, float minimum);

protected:
    void ReturnToPool(std::unique_ptr<DaubCommand> self) override;
};

}  // namespace plyfold
