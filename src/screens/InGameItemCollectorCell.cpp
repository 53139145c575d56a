/*
 * Ties a marker cell to one world record and keeps it over that record's entity on screen.
 * Initialize takes the record by index, attaches the cell to the entity and binds the streams;
 * enabling and disabling attach and detach it again, with attachedTo_ telling which entity holds
 * the cell now. PlayCollect is the last step: the cell stops following and is destroyed.
 */
#include "screens/InGameItemCollectorCell.h"

#include "animals/PlyfoldEntity.h"
#include "camera/SelectionControl.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "screens/InGameItemCollectorCellContainer.h"
#include "ui/TweenAnimation.h"
#include "world/InGameItemVisualData.h"

namespace plyfold {

void InGameItemCollectorCell::Initialize(UICellContainer* container, int index) {
    // The former record's streams must end before the next record is bound, or both would drive
    // the same cell.
    disposable_.Clear();
    UIElementCell::Initialize(container, index);
    auto* items = dynamic_cast<InGameItemCollectorCellContainerBase*>(container);
    SetItemVisualData(items ? items->GetVisualDataBase(index) : nullptr);
    if (itemVisualData) Bind(disposable_);
}

PlyfoldEntity* InGameItemCollectorCell::TargetEntity() const {
    return itemVisualData ? itemVisualData->targetEntity.get() : nullptr;
}

void InGameItemCollectorCell::SetItemVisualData(const std::shared_ptr<InGameItemVisualData>& data) {
    // Detaches through attachedTo_, because a disabled cell has a record but no attachment.
    if (PlyfoldEntity* old = attachedTo_.get()) old->RemoveInGameItemCollectorCell(this);
    attachedTo_ = nullptr;
    itemVisualData = data;
    if (PlyfoldEntity* entity = TargetEntity()) {
        entity->AttachInGameItemCollectorCell(this);
        attachedTo_ = entity;
    }
}

void InGameItemCollectorCell::OnEnabled() {
    // Initialize may have attached the cell already; this check keeps attach and remove calls
    // paired.
    if (attachedTo_.get()) return;
    if (PlyfoldEntity* entity = TargetEntity()) {
        entity->AttachInGameItemCollectorCell(this);
        attachedTo_ = entity;
    }
}

void InGameItemCollectorCell::OnDisabled() {
    if (PlyfoldEntity* entity = attachedTo_.get()) entity->RemoveInGameItemCollectorCell(this);
    attachedTo_ = nullptr;
}

void InGameItemCollectorCell::UpdatePosition() {
    // A collected cell stays where it was while its animation plays.
    if (!itemVisualData || !itemVisualData->ready.Value() || !initialized() || collected) return;
    PlyfoldEntity* entity = TargetEntity();
    engine::RectTransform* anchor = anchorTransform.get();
    if (!entity || !anchor ) return;
    SelectionControl* selection = SelectionControl::Instance();
    if (!selection) return;
    glm::vec3 screen = selection->WorldToScreenPoint(entity->transform().position() + offset);
    anchor->transform().set_position({screen.x, screen.y, 0});
}

void InGameItemCollectorCell::PlayCollect() {
    collected = true;
    disposable_.Clear();
    TweenAnimation* animation = collectAnimation.get();
    if (!animation) {
        engine::Destroy(gameObject());
        return;
    }
    animation->gameObject()->SetActive(true);
    animation->DORestart();
    // The timer may fire after the object is gone, so the handler tests a reference instead of
    // using this.
    engine::Ref<engine::GameObject> self = gameObject();
    disposable_.Add(engine::rx::Timer(animation->duration(), engine::rx::FrameTime::Unscaled).Subscribe([self](std::int64_t) {
        if (engine::GameObject* go = self.get()) engine::Destroy(go);
    }));
}

void InGameItemCollectorCell::Teardown() {
    disposable_.Clear();
    if (PlyfoldEntity* entity = attachedTo_.get()) entity->RemoveInGameItemCollectorCell(this);
    attachedTo_ = nullptr;
    UIElementCell::Teardown();
}

}  // namespace plyfold
