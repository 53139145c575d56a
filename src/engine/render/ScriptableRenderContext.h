#pragma once

#include "engine/render/RectInt.h"
#include "engine/render/RenderTargetIdentifier.h"

#include <memory>
#include <vector>

namespace engine {

class CommandBuffer;
class RenderTexture;

// The drawing of one camera as render passes see it: executes their command buffers on the
// graphics device at once, resolving the camera's colour target and the temporary textures the
// buffers name. Temporaries still held when the camera is done are handed back then.
class ScriptableRenderContext {
public:
    ScriptableRenderContext() { temporaries_.reserve(4); }

    // Starts a camera: its colour target (nullptr: the screen) and viewport.
    void Begin(RenderTexture* colorTarget, const RectInt& viewport);
    // Releases the temporaries left over; the camera is done.
    void End();

    void ExecuteCommandBuffer(const CommandBuffer& buffer);

    // The texture an identifier stands for now; nullptr for the screen or an unknown temporary.
    RenderTexture* Resolve(const RenderTargetIdentifier& id) const;
    int temporaryCount() const { return static_cast<int>(temporaries_.size()); }
    const RectInt& viewport() const { return viewport_; }

private:
    struct Temporary {
        int nameId;
        std::shared_ptr<RenderTexture> texture;
    };
    void ReleaseTemporary(int nameId);

    RenderTexture* colorTarget_ = nullptr;
    RectInt viewport_{};
    std::vector<Temporary> temporaries_;
};

}  // namespace engine
