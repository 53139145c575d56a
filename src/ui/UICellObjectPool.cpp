/*
 * Supplies the cell pool with template copies and toggles their active state around each rental.
 */
#include "ui/UICellObjectPool.h"

#include "ui/CellSprites.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

// The result is empty when the template is gone, the copy fails or the copy has no UICell.
engine::Ref<UICell> UICellObjectPool::CreateInstance() {
    if (!template_) return nullptr;
    engine::GameObject* go = engine::Instantiate(template_->gameObject(), nullptr);
    if (go) CellSprites::CarryOver(*template_->gameObject(), *go);
    return go ? go->GetComponent<UICell>() : nullptr;
}

void UICellObjectPool::OnBeforeRent(engine::Ref<UICell>& cell) { cell->gameObject()->SetActive(true); }

void UICellObjectPool::OnBeforeReturn(engine::Ref<UICell>& cell) { cell->gameObject()->SetActive(false); }

}  // namespace plyfold
