/*
 * Replays recorded command buffers on the current graphics device, for one camera at a time. Begin
 * sets the colour target and viewport, ExecuteCommandBuffer turns identifiers into textures as it
 * reaches each command, and End gives back the temporaries that remain. The list of temporaries
 * outlives a single buffer, so one buffer can take a texture and a later one can read or release
 * it by the same name id.
 */
#include "engine/render/ScriptableRenderContext.h"

#include "engine/core/Log.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void ScriptableRenderContext::Begin(RenderTexture* colorTarget, const RectInt& viewport) {
    colorTarget_ = colorTarget;
    viewport_ = viewport;
}

// A name id occurs at most once in the list, so looking up the last entry's id removes that very
// entry and the loop ends.
void ScriptableRenderContext::End() {
    while (!temporaries_.empty()) ReleaseTemporary(temporaries_.back().nameId);
    colorTarget_ = nullptr;
}

// A null result means either the screen or a temporary that is not held; callers that must tell
// them apart look at id.kind.
RenderTexture* ScriptableRenderContext::Resolve(const RenderTargetIdentifier& id) const {
    switch (id.kind) {
        case RenderTargetIdentifier::Kind::CameraTarget: return colorTarget_;
        case RenderTargetIdentifier::Kind::Texture: return id.texture;
        case RenderTargetIdentifier::Kind::Temporary:
            for (const Temporary& t : temporaries_)
                if (t.nameId == id.nameId) return t.texture.get();
            return nullptr;
    }
    return nullptr;
}

// An id that is not held is ignored, which lets GetTemporary call this before every new texture.
void ScriptableRenderContext::ReleaseTemporary(int nameId) {
    for (size_t i = 0; i < temporaries_.size(); ++i) {
        if (temporaries_[i].nameId != nameId) continue;
        RenderTexture::ReleaseTemporary(temporaries_[i].texture);
        temporaries_.erase(temporaries_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    GraphicsDevice& device = GraphicsDevice::Current();
    for (const CommandBuffer::Command& c : buffer.commands()) {
        switch (c.op) {
            case CommandBuffer::Op::GetTemporary:
                ReleaseTemporary(c.destination.nameId);  // asked again: the old one goes back first
                temporaries_.push_back({c.destination.nameId, RenderTexture::GetTemporary(c.descriptor)});
                break;
            case CommandBuffer::Op::ReleaseTemporary: ReleaseTemporary(c.destination.nameId); break;
            case CommandBuffer::Op::Blit: {
                RenderTexture* source = Resolve(c.source);
                RenderTexture* dest = Resolve(c.destination);
                // The screen cannot be read, and drawing over it whole would ignore the viewport.
                if (!source || (!dest && c.destination.kind != RenderTargetIdentifier::Kind::CameraTarget)) {
                    Log::Warning("[ScriptableRenderContext] " + buffer.name() + ": a blit names a target that is not there");
                    break;
                }
                // Only the camera target can still be null here, meaning the screen; such a blit
                // is dropped without a warning.
                if (!dest) break;
                if (source == dest) {
                    Log::Warning("[ScriptableRenderContext] " + buffer.name() + ": a blit reads the texture it draws into");
                    break;
                }
                Graphics::Blit(source, dest, c.material, c.pass);
                break;
            }
            case CommandBuffer::Op::SetRenderTarget: {
                RenderTexture* target = Resolve(c.destination);
                // A null target is valid here and selects the screen, limited to the camera's
                // viewport. Other textures are drawn over their full size, and a missing one
                // leaves the device's current target in place.
                if (c.destination.kind == RenderTargetIdentifier::Kind::CameraTarget)
                    device.SetRenderTarget(target, viewport_);
                else if (target)
                    device.SetRenderTarget(target, RectInt{0, 0, target->width(), target->height()});
                break;
            }
            case CommandBuffer::Op::ClearRenderTarget: device.Clear(c.clearColor, c.clearDepth, c.color); break;
        }
    }
}

}  // namespace engine
