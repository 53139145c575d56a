#pragma once

#include "engine/render/RenderTextureDescriptor.h"
#include "engine/ui/Color.h"
#include "painting/daubwork/DaubTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <random>

namespace engine {
class Material;
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace engine

namespace plyfold {

// What the paint layer shares: pooled render textures, the seeded random state the brush
// modifiers draw from, and the full-texture copies behind clears, replaces and undo states.
class DaubHelper {
public:
    static std::shared_ptr<engine::RenderTexture> GetRenderTexture(const engine::RenderTextureDescriptor& descriptor);
    // Hands the texture back to the pool and empties the handle.
    static void ReleaseRenderTexture(std::shared_ptr<engine::RenderTexture>& texture);

    // Saves the random state and seeds the generator, so a modifier gives the same values for the
    // same hit; EndSeed restores the state saved last.
    static void BeginSeed(int seed);
    static void EndSeed();
    static std::mt19937& Random();
    // Uniform in [0, 1).
    static float Random01();

    // 1 - e^(-dampening x elapsed); 1 when dampening is negative (no smoothing at all).
    static float DampenFactor(float dampening, float elapsed);

    // The rotation whose forward (+z) axis is `direction` with `up` as near its up as can be
    // (identity for a zero direction), as the engine's transforms look.
    static glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up);

    // A 1 x 1 white picture: the start picture of a texture cleared to a colour alone.
    static const std::shared_ptr<engine::Texture2D>& WhiteTexture();
    // The texture, or the white picture when there is none.
    static std::shared_ptr<engine::Texture> OrWhite(const std::shared_ptr<engine::Texture>& texture);

    // Draws `source` (white when missing) over the whole of `dest`, tinted and converted.
    static void Blit(engine::RenderTexture* dest, const engine::Texture* source, const engine::Color& tint,
                     DaubConversion conversion = DaubConversion::None);
    // An exact copy of `source` into `dest` (sizes may differ: the copy is filtered).
    static void Copy(engine::RenderTexture* dest, const engine::Texture* source);
    // The material of the copy, tint and conversion shader ("Daub/Replace").
    static engine::Material& ReplaceMaterial();
};

}  // namespace plyfold
