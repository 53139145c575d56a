/*
 * Keeps a list of cell objects matched to the count a subclass reports. SetupCells does the work
 * in one of three modes: preset cells are shown or hidden, pooled cells rented or returned, and
 * plain cells instantiated or destroyed; then InitializeCell resets each entry and binds it to its
 * index. Start (with autoSetup) and ReloadCell both lead there and then refresh the empty hint.
 * Presets take precedence over the pool, and the pool is used only with a template.
 */
#include "ui/UICellContainer.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UICellObjectPool.h"

#include <algorithm>
#include <string>
#include <vector>

namespace plyfold {
namespace {

// Sprites a page names by bundle path are found once, when the page is placed; a copy of a cell
// keeps only their names (an image looks in the built-in content alone) and would draw white
// rectangles, so it takes the found sprites from its template.
void TakeFoundSprites(engine::GameObject& from, engine::GameObject& to) {
    std::vector<engine::Image*> source, copy;
    from.GetComponentsInChildren(source, true);
    to.GetComponentsInChildren(copy, true);
    // Images are paired by position, which holds only while both hierarchies have the same shape;
    // with unequal counts nothing is copied.
    if (source.size() != copy.size()) return;
    for (size_t i = 0; i < source.size(); ++i) {
        if (copy[i]->sprite() != source[i]->sprite() || copy[i]->spriteAsset()) continue;
        if (const auto& found = source[i]->spriteAsset()) copy[i]->set_spriteAsset(found);
    }
}

}  // namespace

// Defaulted here because the unique_ptr member needs the complete UICellObjectPool, which the
// header only declares forward.
UICellContainer::UICellContainer() = default;
UICellContainer::~UICellContainer() = default;

engine::Transform* UICellContainer::CellParent() const {
    engine::RectTransform* rt = containerTransform.get();
    return rt ? &rt->transform() : &transform();
}

void UICellContainer::Start() {
    if (usePool && cellTemplate) pool_ = std::make_unique<UICellObjectPool>(cellTemplate.get());
    if (autoSetup) SetupCells();
    UpdateEmptyHint();
}

void UICellContainer::UpdateEmptyHint() {
    if (engine::GameObject* hint = emptyTableHintText.get()) hint->SetActive(GetNumberOfCell() == 0);
}

void UICellContainer::ReloadCell() {
    SetupCells();
    UpdateEmptyHint();
}

UICell* UICellContainer::GetCell(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= cells.size()) return nullptr;
    engine::GameObject* go = cells[static_cast<size_t>(index)].get();
    return go ? go->GetComponent<UICell>() : nullptr;
}

void UICellContainer::ResetCell() {
    while (!cells.empty()) {
        engine::GameObject* go = cells.front().get();
        cells.erase(cells.begin());
        if (!go) continue;
        UICell* cell = go->GetComponent<UICell>();
        bool preset = std::any_of(presetCells.begin(), presetCells.end(), [&](const engine::Ref<UICell>& p) { return p.get() == cell; });
        // An object without a UICell gives a null cell, which would match a dead preset reference;
        // the second test sends it to Destroy.
        if (preset && cell)
            go->SetActive(false);
        else
            engine::Destroy(go);
    }
}

// Takes effect at the next SetupCells in preset mode, which rebuilds cells in this order.
void UICellContainer::ReverseCells() { std::reverse(presetCells.begin(), presetCells.end()); }

void UICellContainer::FindPresetCells() {
    presetCells.clear();
    std::vector<UICell*> found;
    // Inactive cells are skipped, so presets hidden by an earlier set-up drop out of the list.
    CellParent()->gameObject()->GetComponentsInChildren(found, false);
    for (UICell* c : found) presetCells.emplace_back(c);
}

void UICellContainer::SetupCells() {
    const int n = GetNumberOfCell();
    if (usePresetCells) {
        cells.clear();
        // The search runs only for an empty list, so an authored or reversed order survives
        // reloads; it includes inactive cells, which may be shown later.
        if (presetCells.empty()) {
            std::vector<UICell*> found;
            CellParent()->gameObject()->GetComponentsInChildren(found, true);
            for (UICell* c : found) presetCells.emplace_back(c);
        }
        for (size_t i = 0; i < presetCells.size(); ++i) {
            UICell* cell = presetCells[i].get();
            if (!cell) continue;
            // With five presets and a count of 3, indices 0 to 2 are shown and listed, 3 and 4
            // hidden.
            if (static_cast<int>(i) < n) {
                cell->gameObject()->SetActive(true);
                cells.emplace_back(cell->gameObject());
            } else {
                cell->gameObject()->SetActive(false);
            }
        }
    } else if (usePool && cellTemplate) {
        // A reload before the first frame (or by a container whose start has no pool) pools too.
        if (!pool_) pool_ = std::make_unique<UICellObjectPool>(cellTemplate.get());
        while (static_cast<int>(cells.size()) < n) {
            engine::Ref<UICell> cell = pool_->Rent();
            // Without this exit an empty rental would repeat forever, as cells would never grow.
            if (!cell) break;
            cells.emplace_back(cell->gameObject());
        }
        // Going from 5 cells to 3 removes indices 4 and 3; working from the back keeps the
        // remaining indices valid, and max stops a negative count from reaching index -1.
        for (int i = static_cast<int>(cells.size()) - 1; i >= std::max(n, 0); --i) {
            engine::GameObject* go = cells[static_cast<size_t>(i)].get();
            cells.erase(cells.begin() + i);
            if (go)
                if (UICell* cell = go->GetComponent<UICell>()) pool_->Return(cell);
        }
    } else {
        for (int i = static_cast<int>(cells.size()); i < n; ++i) {
            if (!cellTemplate) {
                engine::Log::Error("The cell template is null " + gameObject()->name());
                return;
            }
            engine::GameObject* go = engine::Instantiate(cellTemplate->gameObject(), CellParent());
            if (go) TakeFoundSprites(*cellTemplate->gameObject(), *go);
            cells.emplace_back(go);
        }
        for (int i = static_cast<int>(cells.size()) - 1; i >= std::max(n, 0); --i) {
            engine::GameObject* go = cells[static_cast<size_t>(i)].get();
            cells.erase(cells.begin() + i);
            if (go) engine::Destroy(go);
        }
    }
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) InitializeCell(i);
}

void UICellContainer::InitializeCell(int index) {
    if (index < 0 || static_cast<size_t>(index) >= cells.size()) return;
    engine::GameObject* go = cells[static_cast<size_t>(index)].get();
    if (!go) return;
    // A cell at index 2 from a template named Item becomes Item_2; preset cells keep their
    // authored names.
    if (!usePresetCells && cellTemplate) go->set_name(cellTemplate->gameObject()->name() + "_" + std::to_string(index));
    go->SetActive(true);
    if (UICell* cell = go->GetComponent<UICell>()) {
        cell->Reset();
        cell->Initialize(this, index);
    }
}

}  // namespace plyfold
