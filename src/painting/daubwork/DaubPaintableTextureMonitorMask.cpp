/*
 * Extends the monitor with a second read that holds a mask, then counts how many pixels the mask
 * lets through. StartReads queues the paint and the mask at the same size, and OnReadsDone turns
 * the mask's pixels into `total` before raising OnUpdated.
 */
#include "painting/daubwork/DaubPaintableTextureMonitorMask.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/DaubPaintableTexture.h"

#include <glm/glm.hpp>

namespace plyfold {
namespace {

engine::Material& MaskMeshMaterial() {
    static std::shared_ptr<engine::Material> material = [] {
        auto shader = engine::Shader::Find("Daub/MaskMesh");
        return std::make_shared<engine::Material>(shader ? shader : engine::Shader::ErrorShader(), "DaubMaskMesh");
    }();
    return *material;
}

}  // namespace

int DaubPaintableTextureMonitorMask::MaskChannelIndex() const {
    return maskTexture ? static_cast<int>(maskChannel) : 0;
}

void DaubPaintableTextureMonitorMask::StartReads(engine::RenderTexture& current) {
    DaubPaintableTextureMonitor::StartReads(current);
    DaubPaintableTexture* painted = paintableTexture();
    int uvChannel = painted ? static_cast<int>(painted->coord) : 0;
    // A mask texture comes first, then a mask mesh; with neither, the white fill makes every pixel
    // count.
    Read(kMask, [this, uvChannel](engine::RenderTexture& into) {
        if (maskTexture) {
            DaubHelper::Copy(&into, maskTexture.get());
            return;
        }
        if (!maskMesh) {
            DaubHelper::Blit(&into, nullptr, engine::Color{1, 1, 1, 1});
            return;
        }
        // Starts black, so pixels that no submesh covers stay out of the count.
        DaubHelper::Blit(&into, nullptr, engine::Color{0, 0, 0, 1});
        for (int s = 0; s < maskMesh->subMeshCount(); ++s)
            engine::Graphics::DrawMeshInUVSpace(&into, *maskMesh, s, MaskMeshMaterial(), 0, glm::mat4(1.0f), uvChannel);
    });
}

void DaubPaintableTextureMonitorMask::OnReadsDone() {
    const auto& mask = slot(kMask).pixels;
    int channel = MaskChannelIndex(), t = 0;
    // Starts at the channel's byte and steps over four-byte pixels; 128 and above counts as
    // inside.
    for (size_t i = static_cast<size_t>(channel); i < mask.size(); i += 4)
        if (mask[i] >= 128) ++t;
    // Scales back to source pixels: 1000 hits at a boost of 64 give 64000.
    total = t * boost();
    OnUpdated();
}

}  // namespace plyfold
