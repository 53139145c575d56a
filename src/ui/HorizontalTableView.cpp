/*
 * Fits the linear table to the horizontal axis: it supplies the layout group, leaves only
 * horizontal scrolling on, and turns the scroll view's position into a scroll value. The layout
 * group is looked up at creation and not made here.
 */
#include "ui/HorizontalTableView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace plyfold {

HorizontalTableView::HorizontalTableView() : LinearTableView(false) {
    startPlaceHolderName_ = "LeftContentPlaceHolder";
    endPlaceHolderName_ = "RightContentPlaceHolder";
}

void HorizontalTableView::OnCreated() {
    LinearTableView::OnCreated();
    m_horizontalLayoutGroup = gameObject()->GetComponentInChildren<engine::HorizontalLayoutGroup>(true);
    if (engine::ScrollView* sv = scrollRect()) {
        sv->horizontal = true;
        sv->vertical = false;
    }
}

engine::HorizontalOrVerticalLayoutGroup* HorizontalTableView::ScrollLayout() const { return m_horizontalLayoutGroup.get(); }

bool HorizontalTableView::EnsureLayout() {
    if (m_horizontalLayoutGroup) return true;
    if (gameObject()->activeInHierarchy() && !reportedMissingLayout_) engine::Log::Error("Horizontal Layout Group is null");
    reportedMissingLayout_ = true;
    return false;
}

void HorizontalTableView::ScrollViewValueChanged(glm::vec2 position) {
    // A position of 0.25 with 400 to scroll gives 100. While the table moves the scroll view
    // itself, m_scrollValue is already set and must not be recomputed from the position.
    if (!movingScrollView_) m_scrollValue = position.x * scrollableWidth();
    LinearTableView::ScrollViewValueChanged(position);
}

}  // namespace plyfold
