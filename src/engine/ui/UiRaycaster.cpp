/*
 * Walks a canvas's graphics from last to first and appends a hit for each one that passes the
 * tests, so the hits come out topmost first. The caller's vector is not cleared, so earlier hits
 * stay in front.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Inside every mask between the graphic and its canvas.
bool InsideMasks(const Graphic& g, const GameObject* canvasObject, glm::vec2 point) {
    // Starting at the parent means a mask on the graphic's own object does not clip it.
    const Transform* t = g.gameObject()->transform().parent();
    for (; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        for (auto& c : go->components())
            if (auto* m = dynamic_cast<RectMask*>(c.get()); m && !c->IsDestroyed() && m->isActiveAndEnabled())
                if (auto* rt = go->GetComponent<RectTransform>(); rt && !rt->ContainsWorldPoint(point)) return false;
        // The break comes after the components are checked, so a mask on the canvas object itself
        // still counts.
        if (go == canvasObject) break;
    }
    return true;
}

}  // namespace

Canvas* UiRaycaster::canvas() const { return GetComponent<Canvas>(); }

void UiRaycaster::Raycast(glm::vec2 point, std::vector<Hit>& hits) const {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled() || c->hiddenByAncestor()) return;
    const auto& graphics = c->graphics();
    // The signed index lets an empty list start at -1 and skip the loop.
    for (int i = static_cast<int>(graphics.size()) - 1; i >= 0; --i) {
        Graphic* g = graphics[static_cast<size_t>(i)];
        if (!g->raycastTarget() || !g->isActiveAndEnabled() || g->IsDestroyed()) continue;
        // Layer 5 tests the bit worth 32; the default mask of -1 has every bit set.
        if ((eventMask & (1 << g->gameObject()->layer())) == 0) continue;
        if (!g->Raycast(point)) continue;
        if (!CanvasGroup::BlocksRaycasts(g->gameObject())) continue;
        if (g->maskable() && !InsideMasks(*g, c->gameObject(), point)) continue;
        hits.push_back(Hit{g, i});
    }
}

}  // namespace engine
