#pragma once

#include "engine/scene/Ref.h"
#include "painting/daubwork/DaubTypes.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace plyfold {

struct DaubBlendMode;
class DaubModel;
class DaubPaintableTexture;

// One piece of paint waiting for the next execution in one paint texture. Each kind keeps a
// shared instance that brushes configure; submission hands every receiver a pooled copy of it.
class DaubCommand {
public:
    virtual ~DaubCommand();

    // Order of arrival in its texture; ties of priority are drawn in this order.
    int Index = 0;
    bool Preview = false;
    // Higher is drawn later.
    int Priority = 0;
    // The kind's drawing material, shared by every copy; values are written just before each draw.
    engine::Material* Material = nullptr;
    int Pass = 0;
    engine::Ref<DaubModel> Model;
    int Submesh = 0;
    std::shared_ptr<engine::Texture> LocalMaskTexture;
    DaubChannel LocalMaskChannel = DaubChannel::Red;
    bool CanBeDiscard = false;

    // The command's blend mode, when it has one (the executor hands REPLACE_ORIGINAL the start
    // picture).
    virtual DaubBlendMode* BlendMode() { return nullptr; }
    // Commands that draw through the model's mesh; the others cover the whole texture.
    virtual bool RequireMesh() const = 0;
    // Writes the command's values into its material.
    virtual void Apply(engine::Material& material);
    // Moves the command's positions (brushes that paint in another space).
    virtual void Transform(const glm::mat4& positionMatrix, const glm::mat4& rotationMatrix);
    virtual std::unique_ptr<DaubCommand> SpawnCopy() const = 0;
    // Takes the texture's local mask before drawing.
    virtual void Apply(DaubPaintableTexture& texture);
    // Called after each draw; nothing for every kind here.
    virtual void CustomApply(DaubPaintableTexture& texture, std::vector<std::unique_ptr<DaubCommand>>& commands,
                             size_t position);

    void SetState(bool preview, int priority);

    // Hands a spent command back to its kind's pool.
    static void PoolCommand(std::unique_ptr<DaubCommand> command);

protected:
    DaubCommand() = default;
    DaubCommand(const DaubCommand&) = default;
    DaubCommand& operator=(const DaubCommand&) = default;
    // Copies the base fields into `into` (for SpawnCopy).
    void CopyBaseTo(DaubCommand& into) const;
    // Each kind moves `self` into its own pool.
    virtual void ReturnToPool(std::unique_ptr<DaubCommand> self) = 0;
};

}  // namespace plyfold
