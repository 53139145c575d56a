/*
 * Builds the cell list from the data source and recycles cell objects between rebuilds. ReloadCell
 * refreshes the source, runs the base reload and then has the source fill each cell. SetupCells
 * releases the old objects into lists keyed by reuse id, and GetNewCellObject takes from those
 * lists before it instantiates a template.
 */
#include "ui/EnhancedUIElementCellContainer.h"

#include "ui/CellSprites.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/IReusableCell.h"

namespace plyfold {

int EnhancedUIElementCellContainer::GetNumberOfCell() {
    EnhancedUIElementCellSource* source = dataSource.get();
    return source ? source->GetNumberOfCell() : 0;
}

void EnhancedUIElementCellContainer::ReloadCell() {
    EnhancedUIElementCellSource* source = dataSource.get();
    if (source) {
        // The source reloads its data before the base reload and before the count below is read,
        // so both work from the new data.
        source->Reset();
        source->ReloadData();
    }
    UICellContainer::ReloadCell();
    if (!source) return;
    const int n = GetNumberOfCell();
    for (int i = 0; i < n; ++i) source->SetupCell(i, GetCell<UIElementCell>(i));
}

void EnhancedUIElementCellContainer::SetupCells() {
    EnhancedUIElementCellSource* source = dataSource.get();
    if (!source) return;
    source->BeforeSetupCell();
    if (usePresetCells) {
        // The plain set-up; the selection marks stay as they are.
        UICellContainer::SetupCells();
    } else {
        while (!cells.empty()) {
            // The pointer is read before the erase, which removes the list entry holding it.
            engine::GameObject* go = cells.front().get();
            cells.erase(cells.begin());
            if (go) ReleaseCellObject(go);
        }
        const int n = GetNumberOfCell();
        // Releasing everything first makes all old objects available here. Old kinds A, B, A park
        // as A: [0, 2] and B: [1]; a new mix A, A, B then takes objects 0, 2, 1. A null result
        // still takes a place, so list positions match the source's indices.
        for (int i = 0; i < n; ++i) cells.emplace_back(GetNewCellObject(i));
        // Initialized in a second pass, so the list has its full length when the first cell's
        // Initialize runs.
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) InitializeCell(i);
    }
    source->AfterSetupCells();
}

void EnhancedUIElementCellContainer::InitializeCell(int index) {
    if (index < 0 || static_cast<size_t>(index) >= cells.size()) return;
    engine::GameObject* go = cells[static_cast<size_t>(index)].get();
    if (!go) return;
    if (!usePresetCells) go->set_name("cell_" + std::to_string(index));
    go->SetActive(true);
    if (UICell* cell = go->GetComponent<UICell>()) {
        cell->Reset();
        cell->Initialize(this, index);
    }
}

engine::GameObject* EnhancedUIElementCellContainer::GetNewCellObject(int cellIndex) {
    EnhancedUIElementCellSource* source = dataSource.get();
    // Needs a data source; SetupCells has checked it before calling. An empty id skips the lookup
    // and goes straight to the template.
    std::string id = source->GetReuseableId(cellIndex);
    UIElementCell* reused = id.empty() ? nullptr : GetReusableCell(id);
    engine::Transform* parent = source->GetCellContainer(cellIndex);
    if (!reused) {
        UICell* templ = source->GetCellTemplate(cellIndex);
        engine::GameObject* made = templ ? engine::Instantiate(templ->gameObject(), parent) : nullptr;
        if (made) CellSprites::CarryOver(*templ->gameObject(), *made);
        return made;
    }
    reused->transform().SetParent(parent, true);
    // A reused cell may carry a scale from its earlier use or from the change of parent, so it is
    // put back to 1.
    reused->transform().set_localScale(glm::vec3(1.0f));
    return reused->gameObject();
}

UIElementCell* EnhancedUIElementCellContainer::GetReusableCell(const std::string& reuseId) {
    auto it = reusableCells_.find(reuseId);
    // Each entry looked at is removed, so a parked cell is handed out once, and entries whose cell
    // has been destroyed are dropped on the way.
    while (it != reusableCells_.end() && !it->second.empty()) {
        engine::Ref<UIElementCell> cell = it->second.front();
        it->second.erase(it->second.begin());
        if (cell.alive()) return cell.get();
    }
    return nullptr;
}

void EnhancedUIElementCellContainer::StoreCellForReuse(engine::GameObject* cellObject) {
    auto* reusable = cellObject->GetComponent<IReusableCell>();
    std::string id = reusable ? reusable->GetReusableId() : std::string();
    auto* cell = cellObject->GetComponent<UIElementCell>();
    // Without an id or a UIElementCell the object could not be found again, so it is destroyed
    // instead of parked.
    if (id.empty() || !cell) {
        engine::Destroy(cellObject);
        return;
    }
    // Filed under the cell's own id, while lookups use the source's GetReuseableId; the two must
    // agree for a cell to be reused.
    reusableCells_[id].emplace_back(cell);
    if (engine::RectTransform* holder = reusableCellContainer.get()) cellObject->transform().SetParent(&holder->transform(), false);
}

int EnhancedUIElementCellContainer::ReusableCellCount() const {
    int n = 0;
    // Includes entries whose cell has been destroyed but which no lookup has dropped yet.
    for (const auto& [id, list] : reusableCells_) n += static_cast<int>(list.size());
    return n;
}

}  // namespace plyfold
