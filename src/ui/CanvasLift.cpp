#include "ui/CanvasLift.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycaster.h"
#include "ui/SetCanvasOverrideSorting.h"

namespace plyfold {
namespace {

template <class T>
void DestroyAdded(engine::Ref<T>& added) {
    if (T* component = added.get(); component && !component->IsDestroyed()) engine::Destroy(component);
    added = nullptr;
}

// A component of the target that is not on its way out: a lift given back and taken again within
// one frame finds the parts of the first still there, dying with the frame.
template <class T>
T* Live(engine::GameObject* target) {
    for (T* component : target->GetComponents<T>())
        if (!component->IsDestroyed() && !component->IsPendingDestroy()) return component;
    return nullptr;
}

}  // namespace

void CanvasLift::Lift(engine::GameObject* target) {
    Restore();
    if (!target) return;
    engine::Canvas* canvas = Live<engine::Canvas>(target);
    if (!canvas) {
        canvas = target->AddComponent<engine::Canvas>();
        addedCanvas_ = canvas;
    }
    canvas->set_overrideSorting(true);
    canvas->set_sortingOrder(kSortingOrder);
    if (!Live<engine::CanvasGroup>(target)) {
        auto* group = target->AddComponent<engine::CanvasGroup>();
        group->set_interactable(true);
        group->set_blocksRaycasts(true);
        group->set_ignoreParentGroups(true);
        addedGroup_ = group;
    }
    if (!Live<engine::UiRaycaster>(target)) addedRaycaster_ = target->AddComponent<engine::UiRaycaster>();
    SetCanvasOverrideSorting* sorting = Live<SetCanvasOverrideSorting>(target);
    if (!sorting) {
        sorting = target->AddComponent<SetCanvasOverrideSorting>();
        addedSorting_ = sorting;
    }
    sorting->targetCanvas = canvas;
    sorting->overrideSortingValue = true;
    sorting->sortingOrderValue = kSortingOrder;
    canvas_ = canvas;
}

void CanvasLift::Restore() {
    if (!canvas_) return;
    // Components die with the frame: destroyed at once, they could be in the middle of the
    // press that ended the lift.
    DestroyAdded(addedRaycaster_);
    DestroyAdded(addedGroup_);
    DestroyAdded(addedCanvas_);
    DestroyAdded(addedSorting_);
    canvas_ = nullptr;
}

bool CanvasLift::lifted() const { return canvas_.alive(); }

void CanvasLift::SetRaycast(bool on) {
    engine::Canvas* canvas = canvas_.get();
    if (!canvas || !canvas->gameObject()) return;
    for (engine::Graphic* graphic : canvas->gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphic->set_raycastTarget(on);
}

}  // namespace plyfold
