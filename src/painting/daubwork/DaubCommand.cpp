/*
 * Holds what all paint commands share: the local mask, the draw order state and the way back to
 * the pool. The mask is first taken from the texture by one Apply and then written into the
 * material by the other, so they must run in that order.
 */
#include "painting/daubwork/DaubCommand.h"

#include "engine/render/Material.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/DaubModel.h"
#include "painting/daubwork/DaubPaintableTexture.h"

namespace plyfold {

DaubCommand::~DaubCommand() = default;

void DaubCommand::Apply(engine::Material& material) {
    // Without a mask texture every texel is paintable.
    material.SetTexture("_LocalMaskTexture", DaubHelper::OrWhite(LocalMaskTexture));
    // A one-hot vector selects the mask channel, so Red gives (1, 0, 0, 0) if its value is 0.
    glm::vec4 channel(0.0f);
    channel[static_cast<int>(LocalMaskChannel)] = 1.0f;
    material.SetVector("_LocalMaskChannel", channel);
}

void DaubCommand::Transform(const glm::mat4& positionMatrix, const glm::mat4& rotationMatrix) {
    (void)positionMatrix;
    (void)rotationMatrix;
}

void DaubCommand::Apply(DaubPaintableTexture& texture) {
    LocalMaskTexture = texture.localMaskTexture;
    LocalMaskChannel = texture.localMaskChannel;
}

void DaubCommand::CustomApply(DaubPaintableTexture& texture, std::vector<std::unique_ptr<DaubCommand>>& commands,
                              size_t position) {
    (void)texture;
    (void)commands;
    (void)position;
}

void DaubCommand::SetState(bool preview, int priority) {
    Preview = preview;
    Priority = priority;
    Index = 0;
}

void DaubCommand::PoolCommand(std::unique_ptr<DaubCommand> command) {
    if (!command) return;
    // The raw pointer keeps the object reachable while ownership moves into the call. Model and
    // mask are dropped first, so that an idle command does not keep them alive.
    DaubCommand* raw = command.get();
    raw->Model = nullptr;
    raw->LocalMaskTexture.reset();
    raw->ReturnToPool(std::move(command));
}

void DaubCommand::CopyBaseTo(DaubCommand& into) const {
    into.Index = Index;
    into.Preview = Preview;
    into.Priority = Priority;
    into.Material = Material;
    into.Pass = Pass;
    into.Model = Model;
    into.Submesh = Submesh;
    into.LocalMaskTexture = LocalMaskTexture;
    into.LocalMaskChannel = LocalMaskChannel;
    into.CanBeDiscard = CanBeDiscard;
}

}  // namespace plyfold
