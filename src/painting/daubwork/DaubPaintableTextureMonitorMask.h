#pragma once

#include "painting/daubwork/DaubPaintableTextureMonitor.h"
#include "painting/daubwork/DaubTypes.h"

#include <memory>

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace plyfold {

// A monitor that also reads a mask at the same size: `maskTexture` over the whole texture (its
// `maskChannel`), else `maskMesh` drawn white over black in the texture's UV layout (red), else
// all white.
class DaubPaintableTextureMonitorMask : public DaubPaintableTextureMonitor {
public:
    std::shared_ptr<engine::Mesh> maskMesh;
    std::shared_ptr<engine::Texture> maskTexture;
    DaubChannel maskChannel = DaubChannel::Alpha;
    // Mask pixels at or above half, scaled by the read's boost.
    int total = 0;

    // The channel the mask pixels are read from.
    int MaskChannelIndex() const;

protected:
    void StartReads(engine::RenderTexture& current) override;
    void OnReadsDone() override;
};

}  // namespace plyfold
