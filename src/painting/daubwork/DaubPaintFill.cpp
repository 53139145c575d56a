/*
 * Turns a hit into a fill command for a single model. A coordinate hit finds its model through the
 * struck object and goes on to FillRegion without maps; callers with region maps enter there
 * directly.
 */
#include "painting/daubwork/DaubPaintFill.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "painting/daubwork/DaubCommandFill.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/DaubModel.h"
#include "painting/daubwork/DaubPaintableManager.h"

namespace plyfold {

// The returned reference stays valid for the life of the component, as the list is never replaced.
DaubModifierList& DaubPaintFill::modifiers() {
    if (!modifiers_) modifiers_ = std::make_unique<DaubModifierList>();
    return *modifiers_;
}

void DaubPaintFill::HandleHitCoord(bool preview, int priority, float pressure, int seed, const DaubHit& hit,
                                   const glm::quat& rotation) {
    (void)rotation;
    // The struck object may be a part below the model, so the search goes up the hierarchy. A hit
    // without a root or model paints nothing.
    DaubModel* model = hit.Root ? hit.Root->gameObject()->GetComponentInParent<DaubModel>() : nullptr;
    if (!model) return;
    FillRegion(preview, priority, pressure, seed, hit, model, nullptr, nullptr);
}

void DaubPaintFill::FillRegion(bool preview, int priority, float pressure, int seed, const DaubHit& hit,
                               DaubModel* model, std::shared_ptr<engine::Texture> map,
                               std::shared_ptr<engine::Texture> backMap) {
    if (!model) return;
    engine::Color finalColor = color;
    float finalOpacity = opacity;
    // Tests the pointer rather than calling modifiers(), which would allocate a list for a fill
    // that has none.
    if (modifiers_ && modifiers_->Count() > 0) {
        DaubHelper::BeginSeed(seed);
        modifiers_->ModifyColor(finalColor, preview, pressure);
        modifiers_->ModifyOpacity(finalOpacity, preview, pressure);
        DaubHelper::EndSeed();
    }
    DaubCommandFill& command = DaubCommandFill::Instance();
    command.SetState(preview, priority);
    command.SetMaterial(blendMode, texture, finalColor, finalOpacity, minimum, hit.First, std::move(map),
                        std::move(backMap), hit.HitFrontFace);
    // With a model given, position, radius and layer mask are not consulted, so they are
    // placeholders.
    DaubPaintableManager::SubmitAll(command, glm::vec3(0.0f), 0.0f, -1, group, model, nullptr);
}

}  // namespace plyfold
