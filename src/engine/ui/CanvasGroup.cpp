/*
 * Answers what a UI object inherits from the groups on it and above it, by walking up its parents
 * at each query. Constructors and destructors keep a shared list of live groups and mark the
 * carrier map stale; the next query rebuilds the map, and the walk uses it to skip objects without
 * a group. A changed alpha or parent cut-off marks the enclosing canvas's structure dirty.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Every live group, and which objects carry one. Selectables ask for their groups every frame
// and UI hierarchies are deep: a look-up per parent beats a type test per component per parent.
struct Groups {
    std::vector<CanvasGroup*> live;
    std::unordered_map<const GameObject*, int> carriers;  // object -> number of groups on it
    bool stale = true;
};

Groups& AllGroups() {
    static Groups* groups = new Groups();  // outlives the groups of static scenes
    return *groups;
}

const std::unordered_map<const GameObject*, int>& Carriers() {
    Groups& g = AllGroups();
    if (g.stale) {
        g.carriers.clear();
        g.stale = false;
        for (CanvasGroup* group : g.live) {
            // Not attached yet: look again next time.
            if (!group->gameObject()) g.stale = true;
            ++g.carriers[group->gameObject()];
        }
    }
    return g.carriers;
}

// Walks from the object to the root, nearest groups first, and ends early when visit returns
// false.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
    const auto& carriers = Carriers();
    if (carriers.empty()) return;
    for (const GameObject* go = object; go;
         go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr) {
        if (!carriers.contains(go)) continue;
        // The cut-off takes effect after the object's last component, so other groups on the same
        // object still count and only its parents are left out.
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

CanvasGroup::CanvasGroup() {
    AllGroups().live.push_back(this);
    AllGroups().stale = true;
}

CanvasGroup::~CanvasGroup() {
    std::erase(AllGroups().live, this);
    AllGroups().stale = true;
}

void CanvasGroup::set_alpha(float value) {
    // NaN would pass through the clamp and never compare equal to the stored alpha; infinities
    // also become 0 here, not 1.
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

// Alphas of 0.5 on the object and 0.5 on its parent give 0.25, or 0.5 if the object's group
// ignores its parents. Without groups it is 1.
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
        // One refusing group settles the answer, so the walk ends there.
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
