#pragma once

#include "painting/FadeMaterial.h"

#include <cstdint>
#include <vector>

namespace engine {
class Renderer;
class RenderTexture;
}  // namespace engine

namespace plyfold {

// Render helpers other subsystems call on single renderers and render textures.
class RenderingUtils {
public:
    // The render texture's pixels as a PNG (RGBA, 8 bits a channel); the active render target is
    // as it was afterwards.
    static std::vector<uint8_t> EncodeToPNG(engine::RenderTexture& rt);

    // Fades the renderer's object with the FadeMaterial there (added when missing).
    static FadeMaterial* Fade(engine::Renderer* renderer, bool fadeIn, bool changeMaterial, float duration,
                              FadeMaterial::MaterialAction customOnStartAction = {},
                              FadeMaterial::MaterialAction customOnFinishAction = {});
    // Fade without a shader change, the paper shader's cut-off held at 0 while it runs and put
    // back at its end.
    static FadeMaterial* FadePlyfoldShader(engine::Renderer* renderer, bool fadeIn, float duration);
};

}  // namespace plyfold
