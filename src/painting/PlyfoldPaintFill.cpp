/*
 * Supplies the region fill with what a hit alone does not tell it: the painter's current model and
 * that model's region maps. The position and rotation of the hit are not used; the DaubHit goes on
 * to FillRegion.
 */
#include "painting/PlyfoldPaintFill.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "modes/DecorationController.h"
#include "painting/PlyfoldPainter.h"
#include "painting/daubwork/DaubModel.h"
#include "painting/daubwork/DaubPaintableTexture.h"

namespace plyfold {

// Exists is asked before Instance is used. A controller that holds no painter also falls through
// to the scene search, and the result can still be null.
PlyfoldPainter* PlyfoldPaintFill::Painter() {
    // The painter decoration mode holds; a close-up without decoration mode (the tools' own
    // scenes) has its one painter.
    if (DecorationController::Exists())
        if (PlyfoldPainter* held = DecorationController::Instance()->plyfoldPainter.get()) return held;
    return engine::World::Current().FindObjectOfType<PlyfoldPainter>();
}

void PlyfoldPaintFill::HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& /*position*/,
                                      const glm::quat& /*rotation*/, const DaubHit& hit) {
    PlyfoldPainter* painter = Painter();
    if (!painter || !painter->PaintTargetRoot) return;
    auto* model = painter->PaintTargetRoot->GetComponentInChildren<DaubModel>();
    if (!model) return;
    // With no paintable texture of this group on the model there is nothing to fill, so the
    // material lookup is skipped.
    if (DaubPaintableTexture::FilterAll(model, group).empty()) return;

    // Either map may stay null, when there is no renderer or material or the property is missing;
    // FillRegion is called all the same.
    std::shared_ptr<engine::Texture> map;
    std::shared_ptr<engine::Texture> backMap;
    if (auto* renderer = model->gameObject()->GetComponentInChildren<engine::Renderer>()) {
        if (auto material = renderer->material()) {
            if (material->HasProperty("_MapTex")) map = material->GetTexture("_MapTex");
            if (material->HasProperty("_BackMapTex")) backMap = material->GetTexture("_BackMapTex");
        }
    }
    FillRegion(preview, priority, pressure, seed, hit, model, std::move(map), std::move(backMap));
}

}  // namespace plyfold
