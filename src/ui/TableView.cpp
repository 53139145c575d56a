#include "ui/TableView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace plyfold {

void TableView::OnCreated() {
    LinearTableView::OnCreated();
    FindOrCreateLayoutGroup();
    ApplyScrollAxis();
}

void TableView::ApplyScrollAxis() {
    set_vertical(ScrollAxis == Axis::Vertical);
    if (engine::ScrollView* sv = scrollRect()) {
        sv->horizontal = ScrollAxis == Axis::Horizontal;
        sv->vertical = ScrollAxis == Axis::Vertical;
    }
}

void TableView::FindOrCreateLayoutGroup() {
    set_vertical(ScrollAxis == Axis::Vertical);
    engine::RectTransform* c = content();
    if (!c) return;
    engine::GameObject* go = c->gameObject();
    engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
    if (ScrollAxis == Axis::Vertical) {
        layout = go->GetComponent<engine::VerticalLayoutGroup>();
        if (!layout) layout = go->AddComponent<engine::VerticalLayoutGroup>();
        layout->childControlHeight = true;
    } else {
        layout = go->GetComponent<engine::HorizontalLayoutGroup>();
        if (!layout) layout = go->AddComponent<engine::HorizontalLayoutGroup>();
        layout->childControlWidth = true;
    }
    layout->set_padding(Padding);
    layout->set_spacing(Spacing);
    layout->reverseArrangement = false;
    m_scrollLayoutGroup = layout;
}

bool TableView::EnsureLayout() {
    if (!m_scrollLayoutGroup) FindOrCreateLayoutGroup();
    return m_scrollLayoutGroup.get() != nullptr;
}

int TableView::LinesBefore() const {
    // A horizontal table keeps twice the offset before the view.
    return ScrollAxis == Axis::Horizontal ? 2 * VisibaleLineOffset : VisibaleLineOffset;
}

void TableView::ScrollViewValueChanged(glm::vec2 position) {
    if (!movingScrollView_) {
        float value = ScrollAxis == Axis::Vertical ? (1.0f - position.y) * ScrollableValue() : position.x * ScrollableValue();
        SetScrollValue(value);
    }
    m_requiresRefresh = true;
}

}  // namespace plyfold
