/*
 * Turns each call into a Command appended to one list; nothing is drawn here. The order of calls
 * is the order of the list, so a temporary must be requested before the commands that use it.
 * Fields an operation does not use keep their defaults.
 */
#include "engine/render/CommandBuffer.h"

namespace engine {

void CommandBuffer::GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, FilterMode filter) {
    Command c;
    c.op = Op::GetTemporary;
    c.destination = RenderTargetIdentifier::Temporary(nameId);
    c.descriptor = descriptor;
    // Set after the descriptor is copied, as the copy would otherwise overwrite the filter
    // argument.
    c.descriptor.filterMode = filter;
    commands_.push_back(c);
}

void CommandBuffer::ReleaseTemporaryRT(int nameId) {
    Command c;
    c.op = Op::ReleaseTemporary;
    c.destination = RenderTargetIdentifier::Temporary(nameId);
    commands_.push_back(c);
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
                         Material* material, int pass) {
    Command c;
    c.op = Op::Blit;
    c.source = source;
    c.destination = destination;
    // Only the pointer is recorded, so the material must outlive the command's execution.
    c.material = material;
    c.pass = pass;
    commands_.push_back(c);
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& target) {
    Command c;
    c.op = Op::SetRenderTarget;
    c.destination = target;
    commands_.push_back(c);
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color) {
    Command c;
    c.op = Op::ClearRenderTarget;
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.color = color;
    commands_.push_back(c);
}

}  // namespace engine
