/*
 * Keeps the selection of a set of cells and reports its changes. Taps and Select() calls both
 * arrive at OnCellButtonClicked, which updates the selection through OnCellSelected before the
 * base container relays the click. marks_ holds the state by index and lastSelected_ the latest
 * choice, with -1 for none. The rest derives grid counts from the area's size, queues one reload
 * at the end of the frame when that size changes, and scrolls a chosen cell to the middle of the
 * mask.
 */
#include "ui/SelectableCellContainer.h"

#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/GraphicSwitch.h"
#include "ui/SelectableCell.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace plyfold {

namespace {

std::string VecText(glm::vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buf;
}

// A rect's centre in the space of `space`: its parent's transform applied to its local
// position moved from the pivot to the middle.
glm::vec3 CentreIn(const engine::RectTransform& rect, const engine::RectTransform& space) {
    engine::Rect r = rect.rect();
    // The pivot is a fraction of the size: for a width of 100 and a pivot x of 0, the centre lies
    // (0.5 - 0) * 100 = 50 to the right.
    glm::vec3 local = rect.transform().localPosition() +
                      glm::vec3((0.5f - rect.pivot().x) * r.width, (0.5f - rect.pivot().y) * r.height, 0.0f);
    const engine::Transform* parent = rect.transform().parent();
    glm::vec3 world = parent ? parent->TransformPoint(local) : local;
    return space.transform().InverseTransformPoint(world);
}

}  // namespace

void SelectableCellContainer::OnCreated() {
    scrollRect = gameObject()->GetComponentInChildren<engine::ScrollView>(false);
    if (engine::ScrollView* sv = scrollRect.get()) {
        engine::GameObject* svObject = sv->gameObject();
        engine::RectTransform* mask = nullptr;
        if (auto* m = svObject->GetComponentInChildren<engine::RectMask>(true)) mask = m->GetComponent<engine::RectTransform>();
        // A RectMask is preferred and a Mask is the fallback; when neither is found, MaskTransform
        // keeps the value it had.
        if (!mask)
            if (auto* m = svObject->GetComponentInChildren<engine::Mask>(true)) mask = m->GetComponent<engine::RectTransform>();
        if (mask) MaskTransform = mask;
    }
    // The area reports its own size changes; the grid count follows them.
    if (engine::RectTransform* area = layoutTransform.get()) {
        lastSize_ = area->sizeDelta();
        sizeToken_ = area->onDimensionsChanged.Add([this] { OnRectTransformDimensionsChanged(); });
    }
}

void SelectableCellContainer::Teardown() {
    // The callback captures this, so it must be removed before the container goes away.
    if (engine::RectTransform* area = layoutTransform.get(); area && sizeToken_) area->onDimensionsChanged.Remove(sizeToken_);
    sizeToken_ = 0;
    ButtonUICellContainer::Teardown();
}

void SelectableCellContainer::Start() {
    // A container without a recorded area size waits for a caller to reload it.
    if (autoSetup && lastSize_.x != 0 && lastSize_.y != 0) SetupCells();
}

void SelectableCellContainer::OnRectTransformDimensionsChanged() {
    engine::RectTransform* area = layoutTransform.get();
    if (!area) return;
    glm::vec2 size = area->sizeDelta();
    if (size == lastSize_) return;
    // Recorded even when no reload follows, so that later changes are compared with the latest
    // size.
    lastSize_ = size;
    if (size.x == 0 || size.y == 0 || reloadQueued_) return;
    // The layout pass that changed the size is still running: reload once, at the end of the frame.
    reloadQueued_ = true;
}

void SelectableCellContainer::OnEndOfFrame() {
    if (!reloadQueued_) return;
    // Cleared before the reload, so a size change raised by the reload itself can queue another.
    reloadQueued_ = false;
    ReloadCell();
}

SelectableCell* SelectableCellContainer::CellAt(int idx) const { return GetCell<SelectableCell>(idx); }

// Takes the same path as a tap, with no button. True means that the index has a cell, not that the
// cell became selected: the checker may still refuse it.
bool SelectableCellContainer::Select(int idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= cells.size()) return false;
    OnCellButtonClicked(ButtonEventArgs{nullptr, idx, 0});
    return true;
}

void SelectableCellContainer::SelectFirstIfNeeded() {
    if (lastSelected_ == -1) Select(0);
}

void SelectableCellContainer::OnCellButtonClicked(const ButtonEventArgs& args) {
    // The selection follows every tap; only the relay is debounced.
    OnCellSelected(args.cellIndex);
    ButtonUICellContainer::OnCellButtonClicked(args);
}

void SelectableCellContainer::DeselectLast() {
    if (lastSelected_ == -1) return;
    int idx = lastSelected_;
    if (SelectableCell* cell = CellAt(idx)) cell->OnCellDeselected();
    marks_[idx] = false;
    // lastSelected_ still holds this index while subscribers run; it is cleared afterwards.
    onCellStateChanged.OnNext({idx, false});
    lastSelected_ = -1;
}

// Asking about an unknown index adds an unmarked entry, so SelectedCount has to count true marks
// rather than entries.
bool SelectableCellContainer::IsCellSelected(int idx) { return marks_[idx]; }

int SelectableCellContainer::SelectedCount() const {
    return static_cast<int>(std::count_if(marks_.begin(), marks_.end(), [](const auto& m) { return m.second; }));
}

// Writes marks and cell looks directly: the checker is not asked and no selection event is raised.
void SelectableCellContainer::SetDefaultSelected(const std::vector<int>& indexes) {
    for (auto& [idx, mark] : marks_)
        if (mark)
            if (SelectableCell* cell = CellAt(idx)) cell->OnCellDeselected();
    for (int idx : indexes) {
        marks_[idx] = true;
        if (SelectableCell* cell = CellAt(idx)) cell->OnCellSelected();
    }
}

void SelectableCellContainer::SetupCells() {
    marks_.clear();
    ButtonUICellContainer::SetupCells();
}

// With Multiselectable each tap toggles its own cell; otherwise a new choice replaces the last
// one. The checker is asked only before selecting, never before deselecting, and having no checker
// allows every cell.
void SelectableCellContainer::OnCellSelected(int cellIndex) {
    SelectableCell* cell = CellAt(cellIndex);
    if (Multiselectable) {
        if (!IsCellSelected(cellIndex)) {
            if (canSelectChecker_ && !canSelectChecker_(cellIndex)) return;
            lastSelected_ = cellIndex;
            marks_[cellIndex] = true;
            if (cell) cell->OnCellSelected();
            onCellStateChanged.OnNext({cellIndex, true});
            onCellSelected.OnNext(cellIndex);
            return;
        }
        marks_[cellIndex] = false;
        if (cell) cell->OnCellDeselected();
        onCellStateChanged.OnNext({cellIndex, false});
        // Raised only when the last mark goes: with cells 1 and 4 marked, tapping 4 raises nothing
        // here, and tapping 1 next sends 1.
        if (SelectedCount() == 0) onAllCellDeselected.OnNext(cellIndex);
        DriveSwitch(cellIndex);
        return;
    }
    // Tested before canSelectAgain, so deselectOnTap wins when both are set.
    if (cellIndex == lastSelected_ && deselectOnTap) {
        DeselectLast();
        lastSelected_ = -1;
        onAllCellDeselected.OnNext(cellIndex);
        return;
    }
    if (cellIndex == lastSelected_ && !canSelectAgain) return;
    // Asked before DeselectLast, so a refusal leaves the previous selection as it was.
    if (canSelectChecker_ && !canSelectChecker_(cellIndex)) return;
    // Selecting the same cell again also passes here, so subscribers get a false state followed by
    // a true one.
    DeselectLast();
    marks_[cellIndex] = true;
    lastSelected_ = cellIndex;
    // Mark, index and look are all updated before the events, so a subscriber that queries the
    // container sees the new selection.
    if (cell) cell->OnCellSelected();
    onCellStateChanged.OnNext({cellIndex, true});
    onCellSelected.OnNext(cellIndex);
    DriveSwitch(cellIndex);
}

void SelectableCellContainer::DriveSwitch(int cellIndex) {
    if (!selectToSwitch) return;
    if (GraphicSwitch* s = graphicSwitch.get()) s->Switch(cellIndex);
}

int SelectableCellContainer::CellPerRow() const {
    engine::RectTransform* area = layoutTransform.get();
    engine::GridLayoutGroup* grid = gridLayoutGroup.get();
    if (!area || !grid) return defaultCellPerRow;
    float step = grid->cellSize().x + grid->spacing().x;
    // A grid of zero-wide cells holds no count: keep the authored one instead of dividing by 0.
    if (step <= 0) return defaultCellPerRow;
    // n cells have only n - 1 gaps, so one spacing is added to the width to make whole steps. With
    // width 320, cells of 100 and spacing 10, 330 / 110 gives 3; without the addition it would
    // give 2.
    return std::max(0, static_cast<int>(std::floor((area->sizeDelta().x + grid->spacing().x) / step)));
}

int SelectableCellContainer::MinRows() const {
    engine::RectTransform* area = layoutTransform.get();
    engine::GridLayoutGroup* grid = gridLayoutGroup.get();
    if (!area || !grid) return defaultMinRows;
    float step = grid->cellSize().y + grid->spacing().y;
    if (step <= 0) return defaultMinRows;
    // The same count along the height: 210 with cells of 60 and spacing 15 gives 225 / 75 = 3
    // rows.
    return std::max(0, static_cast<int>(std::floor((area->sizeDelta().y + grid->spacing().y) / step)));
}

void SelectableCellContainer::ScrollToCell(int idx) {
    if (!scrollRect) return;
    UICell* cell = GetCell(idx);
    if (!cell) return;
    if (auto* rt = cell->GetComponent<engine::RectTransform>()) CenterOnItem(rt, true);
}

void SelectableCellContainer::CenterOnItem(engine::RectTransform* target, bool snap) {
    engine::ScrollView* sv = scrollRect.get();
    if (!sv || !target || !sv->content()) return;
    auto* view = sv->GetComponent<engine::RectTransform>();
    if (!view) return;
    if (!MaskTransform) MaskTransform = sv->content();
    // Both centres are taken in the view's space, so their difference can be compared with the
    // content and view sizes below.
    glm::vec3 item = CentreIn(*target, *view);
    glm::vec3 mask = CentreIn(*MaskTransform, *view);
    // An axis that does not scroll gets a difference of 0 and so adds no movement.
    glm::vec2 difference(sv->horizontal ? mask.x - item.x : 0.0f, sv->vertical ? mask.y - item.y : 0.0f);
    engine::Log::Info("Difference: " + VecText(difference));
    engine::Rect content = sv->content()->rect();
    engine::Rect own = view->rect();
    // Along an axis where the content is not larger than the view there is nothing to scroll:
    // that axis keeps its position instead of dividing by zero (or a negative size).
    glm::vec2 scrollable(content.width - own.width, content.height - own.height);
    glm::vec2 normalised(scrollable.x > 0 ? difference.x / scrollable.x : 0.0f,
                         scrollable.y > 0 ? difference.y / scrollable.y : 0.0f);
    engine::Log::Info("Normalized difference: " + VecText(normalised));
    // Subtracted because an item to the right of the mask's centre gives a negative difference.
    // With content 1000 wide, a view of 400 and an item 150 to the right, -150 / 600 = -0.25 moves
    // the position from 0.5 to 0.75.
    glm::vec2 position = sv->normalizedPosition() - normalised;
    engine::Log::Info("New normalized position: " + VecText(position));
    if (sv->movementType != engine::ScrollView::MovementType::Unrestricted) {
        // Near an end the item may stay off centre, since the position is held within 0..1;
        // Unrestricted movement skips this.
        position = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
        engine::Log::Info("Clamped normalized position: " + VecText(position));
    }
    if (snap) sv->set_normalizedPosition(position);
}

}  // namespace plyfold
