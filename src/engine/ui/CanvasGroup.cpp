#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* go = object; go;
         go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr) {
        bool stop = false;
        for (auto& c : go->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || c->IsDestroyed() || !g->isActiveAndEnabled()) continue;
            if (!visit(*g)) return;
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::set_alpha(float value) {
    if (!std::isfinite(value)) value = 0.0f;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == alpha_) return;
    alpha_ = value;
    Touch();
}

void CanvasGroup::set_ignoreParentGroups(bool value) {
    ignoreParentGroups_ = value;
    Touch();
}

void CanvasGroup::Touch() {
    if (!gameObject()) return;
    if (auto* canvas = gameObject()->GetComponentInParent<Canvas>(true)) canvas->MarkStructureDirty();
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1.0f;
    ForEachGroup(object, [&](CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](CanvasGroup& g) {
        if (!g.interactable()) on = false;
        return on;
    });
    return on;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](CanvasGroup& g) {
        if (!g.blocksRaycasts()) on = false;
        return on;
    });
    return on;
}

}  // namespace engine
