#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/LinearTableView.h"

namespace plyfold {

// The table view of either axis. It makes the content's layout itself from its authored padding
// and spacing, keeps VisibaleLineOffset extra lines beyond each end of the viewport (twice that
// before the view when horizontal) and sizes each added cell's rectangle along the axis.
class TableView : public LinearTableView {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Axis ScrollAxis = Axis::Vertical;
    engine::RectOffset Padding;
    float Spacing = 0;
    int VisibaleLineOffset = 0;

    TableView() : LinearTableView(true) {}

    virtual void FindOrCreateLayoutGroup();
    void ScrollViewValueChanged(glm::vec2 position) override;

    template <class V>
    void Fields(V& v) {
        v.Field("ScrollAxis", ScrollAxis);
        v.Field("Padding", Padding);
        v.Field("Spacing", Spacing);
        v.Field("VisibaleLineOffset", VisibaleLineOffset);
    }

protected:
    void OnCreated() override;
    engine::HorizontalOrVerticalLayoutGroup* ScrollLayout() const override { return m_scrollLayoutGroup.get(); }
    bool EnsureLayout() override;
    int LinesBefore() const override;
    int LinesAfter() const override { return VisibaleLineOffset; }
    bool SizesCellRect() const override { return true; }
    // Points the scroll view along the axis.
    void ApplyScrollAxis();

    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> m_scrollLayoutGroup;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::TableView::Axis, Horizontal, Vertical)
