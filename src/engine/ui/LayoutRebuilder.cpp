#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Ref<RectTransform>>& Pending() {
    static std::vector<Ref<RectTransform>> pending;
    return pending;
}

bool ControlsChildren(const GameObject* go) {
    for (auto& c : go->components())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get()); lc && !c->IsDestroyed() && c->isActiveAndEnabled() &&
                                                                  lc->controlsChildren())
            return true;
    return false;
}

bool HasController(const GameObject* go) {
    for (auto& c : go->components())
        if (dynamic_cast<LayoutController*>(c.get()) && !c->IsDestroyed() && c->isActiveAndEnabled()) return true;
    return false;
}

// Sizes of children first: a group's preferred size sums its children's.
void CalculateInputs(GameObject* go, int axis) {
    if (!go->activeInHierarchy()) return;
    for (Transform* child : go->transform().children()) CalculateInputs(child->gameObject(), axis);
    for (auto& c : go->components())
        if (auto* s = dynamic_cast<LayoutSource*>(c.get()); s && !c->IsDestroyed() && c->isActiveAndEnabled()) {
            if (axis == 0) s->CalculateLayoutInputHorizontal();
            else s->CalculateLayoutInputVertical();
        }
}

// Parents first: a group sets its children's sizes before their own groups place grandchildren.
void SetLayout(GameObject* go, int axis) {
    if (!go->activeInHierarchy()) return;
    // Fitters size the object itself before its group places the children in that size.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& c : go->components())
            if (auto* lc = dynamic_cast<LayoutController*>(c.get());
                lc && !c->IsDestroyed() && c->isActiveAndEnabled() && lc->controlsChildren() == (pass == 1)) {
                if (axis == 0) lc->SetLayoutHorizontal();
                else lc->SetLayoutVertical();
            }
    for (Transform* child : go->transform().children()) SetLayout(child->gameObject(), axis);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    // Climb to the topmost group that places this rectangle (and its parents).
    RectTransform* root = rect;
    for (RectTransform* p = rect->parentRect(); p && ControlsChildren(p->gameObject()); p = p->parentRect()) root = p;
    // A graphic that no group or fitter lays out has nothing to redo (a counter text's change).
    if (!HasController(root->gameObject())) return;
    auto& pending = Pending();
    for (auto& r : pending)
        if (r.get() == root) return;
    pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    GameObject* go = rect->gameObject();
    CalculateInputs(go, 0);
    SetLayout(go, 0);
    CalculateInputs(go, 1);
    SetLayout(go, 1);
}

void LayoutRebuilder::RebuildPending() {
    // Layout may mark more (a fitter resizing a group's parent): run until settled, with a bound
    // so that two fitters fighting cannot hang the frame.
    // The two lists trade buffers instead of giving one away, so a frame's layout allocates nothing.
    static std::vector<Ref<RectTransform>> now;
    for (int round = 0; round < 4 && !Pending().empty(); ++round) {
        now.clear();
        now.swap(Pending());
        for (auto& r : now)
            if (RectTransform* rt = r.get(); rt && !rt->IsDestroyed()) ForceRebuildLayoutImmediate(rt);
    }
    now.clear();
    Pending().clear();
}

bool LayoutRebuilder::HasPending() { return !Pending().empty(); }

}  // namespace engine
