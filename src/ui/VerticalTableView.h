#pragma once

#include "engine/scene/Ref.h"
#include "ui/LinearTableView.h"

#include <vector>

namespace engine {
class VerticalLayoutGroup;
}

namespace plyfold {

// A vertical table over an authored vertical layout (its padding and spacing), showing exactly
// the rows in view, with scrolling to the top, the bottom or a row over 2 seconds.
class VerticalTableView : public LinearTableView {
public:
    VerticalTableView() : LinearTableView(true) {}

    float scrollableHeight() const { return ScrollableValue(); }
    float scrollY() const { return ScrollValue(); }
    void set_scrollY(float value) { SetScrollValue(value); }
    float GetScrollYForRow(int row, bool above) { return GetScrollValueForLine(row, above); }
    int FindIndexOfRowAtY(float y) { return FindIndexOfLineAtScrollValue(y); }
    float GetCumulativeRowHeight(int row) { return GetCumulativeLineSizes(row); }

    void ScrollToTop(bool immediate);
    void ScrollToBottom(bool immediate);
    void ScrollToRow(int row);
    // Moves the scroll linearly to the target over `time` seconds of game time; an earlier
    // animation is not stopped.
    void AnimateToScrollY(float target, float time);

    void ScrollViewValueChanged(glm::vec2 position) override;

protected:
    void OnCreated() override;
    void OnEndOfFrame() override;
    engine::HorizontalOrVerticalLayoutGroup* ScrollLayout() const override;
    bool EnsureLayout() override;

    engine::Ref<engine::VerticalLayoutGroup> m_verticalLayoutGroup;

private:
    struct Animation {
        bool started = false;
        double startTime = 0, endTime = 0;
        float from = 0, target = 0, duration = 0;
    };
    // Steps the animation; false once it has ended.
    bool Step(Animation& a);
    std::vector<Animation> animations_;
    bool reportedMissingLayout_ = false;
};

}  // namespace plyfold
