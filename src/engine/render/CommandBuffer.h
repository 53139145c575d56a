#pragma once

#include "engine/render/RenderTargetIdentifier.h"
#include "engine/render/RenderTextureDescriptor.h"
#include "engine/ui/Color.h"

#include <string>
#include <vector>

namespace engine {

class Material;

// A list of drawing commands recorded by a render pass and carried out, in order, when the
// camera's render context executes it. Buffers come from CommandBufferPool and keep their
// storage, so recording the same commands every frame allocates nothing.
class CommandBuffer {
public:
    enum class Op { GetTemporary, ReleaseTemporary, Blit, SetRenderTarget, ClearRenderTarget };
    struct Command {
        Op op = Op::Blit;
        RenderTargetIdentifier source;
        RenderTargetIdentifier destination;
        Material* material = nullptr;
        int pass = -1;
        RenderTextureDescriptor descriptor;
        bool clearDepth = false;
        bool clearColor = false;
        Color color{0, 0, 0, 0};
    };

    explicit CommandBuffer(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void set_name(const std::string& name) { name_ = name; }

    // A temporary texture of that description, known by `nameId` to the rest of the camera's
    // drawing until released (or until the camera is done).
    void GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, FilterMode filter);
    void ReleaseTemporaryRT(int nameId);
    // Draws the source over the whole destination through the material's pass (-1: every pass);
    // without a material, a plain copy.
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
              Material* material = nullptr, int pass = -1);
    void SetRenderTarget(const RenderTargetIdentifier& target);
    // Clears the target last set (or blitted into).
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color);

    const std::vector<Command>& commands() const { return commands_; }
    void Clear() { commands_.clear(); }

private:
    std::string name_;
    std::vector<Command> commands_;
};

}  // namespace engine
