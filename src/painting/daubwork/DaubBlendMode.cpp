/*
 * Hands the blend settings to the shader as material properties, which stay set until another
 * Apply on that material overwrites them.
 */
#include "painting/daubwork/DaubBlendMode.h"

#include "engine/render/Material.h"

namespace plyfold {

void DaubBlendMode::Apply(engine::Material& material) const {
    material.SetInt("_BlendMode", Index);
    material.SetColor("_BlendColor", Color);
    material.SetTexture("_BlendTexture", Texture);
    material.SetFloat("_BlendKernel", Kernel);
    material.SetVector("_BlendChannels", Channels);
}

}  // namespace plyfold
