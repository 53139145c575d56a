#pragma once

#include "engine/scene/Component.h"
#include "painting/daubwork/DaubGroup.h"

#include <glm/glm.hpp>

namespace plyfold {

class DaubCommand;
class DaubModel;
class DaubPaintableTexture;

// The command executor: receives commands from the brushes and, once per frame after every
// update, draws what each paint texture has pending. One per scene; a second destroys itself.
class DaubPaintableManager : public engine::Component {
public:
    // Draws after every other late update.
    static constexpr int kExecutionOrder = 30000;

    int ExecutionOrder() const override { return kExecutionOrder; }

    // The scene's executor, made on a new object when there is none.
    static DaubPaintableManager& GetOrCreateInstance();
    static DaubPaintableManager* instance();

    // A target texture gets the command alone; a target model, its paint textures of the group;
    // otherwise every enabled model on the layers whose bounds come within `radius` of `position`.
    static void SubmitAll(const DaubCommand& command, const glm::vec3& position, float radius, int layerMask,
                          DaubGroup group, DaubModel* targetModel, DaubPaintableTexture* targetTexture);
    // Queues a pooled copy of the command in one texture of one model.
    static void Submit(const DaubCommand& command, DaubModel* model, DaubPaintableTexture* texture);

    // Draws the pending commands of every enabled, activated texture now (LateUpdate does this).
    static void ExecuteAll();

protected:
    void OnCreated() override;
    void LateUpdate() override;
    void Teardown() override;
};

}  // namespace plyfold
