/*
 * Drives the vertical scroll of a table by turning scroll view positions into a distance from the
 * top and by running timed scrolls. A timed scroll takes its first step in the call that starts it
 * and the rest from OnEndOfFrame, all through set_scrollY. OnCreated must have found the layout
 * group before EnsureLayout can answer true.
 */
#include "ui/VerticalTableView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace plyfold {

namespace {
constexpr float kAnimatedScrollSeconds = 2.0f;
}

void VerticalTableView::OnCreated() {
    LinearTableView::OnCreated();
    m_verticalLayoutGroup = gameObject()->GetComponentInChildren<engine::VerticalLayoutGroup>(true);
    if (engine::ScrollView* sv = scrollRect()) {
        sv->horizontal = false;
        sv->vertical = true;
    }
}

engine::HorizontalOrVerticalLayoutGroup* VerticalTableView::ScrollLayout() const { return m_verticalLayoutGroup.get(); }

bool VerticalTableView::EnsureLayout() {
    if (m_verticalLayoutGroup) return true;
    if (gameObject()->activeInHierarchy() && !reportedMissingLayout_) engine::Log::Error("Vertical Layout Group is null");
    reportedMissingLayout_ = true;
    return false;
}

// The scroll view reports 1 at the top and 0 at the bottom, so the value is flipped: with a
// scrollable height of 400, a y of 0.75 gives 100. While movingScrollView_ is set, m_scrollValue
// is left as it is.
void VerticalTableView::ScrollViewValueChanged(glm::vec2 position) {
    if (!movingScrollView_) m_scrollValue = (1.0f - position.y) * scrollableHeight();
    LinearTableView::ScrollViewValueChanged(position);
}

void VerticalTableView::ScrollToTop(bool immediate) {
    if (immediate)
        set_scrollY(0);
    else
        AnimateToScrollY(0, kAnimatedScrollSeconds);
}

void VerticalTableView::ScrollToBottom(bool immediate) {
    if (immediate)
        set_scrollY(scrollableHeight());
    else
        AnimateToScrollY(scrollableHeight(), kAnimatedScrollSeconds);
}

void VerticalTableView::ScrollToRow(int row) { AnimateToScrollY(GetScrollYForRow(row, true), kAnimatedScrollSeconds); }

void VerticalTableView::AnimateToScrollY(float target, float time) {
    Animation a;
    a.target = target;
    a.duration = time;
    // The first step runs at once, the others at the end of every frame.
    if (Step(a)) animations_.push_back(a);
}

// The start value and times are taken on the first step, not when the animation is built. A
// duration of 0 meets the end test at once, which sets the target and keeps the division below
// from seeing a zero span.
bool VerticalTableView::Step(Animation& a) {
    double now = engine::Time::time();
    if (!a.started) {
        a.started = true;
        a.startTime = now;
        a.from = m_scrollValue;
        a.endTime = now + a.duration;
    }
    if (now >= a.endTime) {
        set_scrollY(a.target);
        return false;
    }
    float t = static_cast<float>((now - a.startTime) / (a.endTime - a.startTime));
    set_scrollY(a.from + (a.target - a.from) * t);
    return true;
}

// The index advances only past a running animation, because erasing moves the next one into the
// same slot.
void VerticalTableView::OnEndOfFrame() {
    for (size_t i = 0; i < animations_.size();) {
        if (Step(animations_[i]))
            ++i;
        else
            animations_.erase(animations_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace plyfold
