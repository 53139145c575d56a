/*
 * Answers layout's size questions about an object by ranking the values of its active LayoutSource
 * components. It only reads what the sources hold at that moment, so a group's totals must have
 * been calculated earlier in the pass.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// Returns the value of the highest priority source, or the fallback when none has an opinion. A 50
// at priority 1 beats an 80 at priority 0; at equal priority the larger, 80, wins.
template <class Get>
float Ranked(const RectTransform& rect, Get get, float fallback) {
    float value = fallback;
    int best = INT32_MIN;
    if (!rect.gameObject()) return value;
    for (auto& c : rect.gameObject()->components()) {
        auto* s = dynamic_cast<LayoutSource*>(c.get());
        if (!s || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        float v = get(*s);
        // Skipped before its priority is looked at, so a high-ranked source without an opinion
        // does not hide a lower one.
        if (v < 0) continue;
        int p = s->layoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best) {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Ranked(rect, [](const LayoutSource& s) { return s.minWidth(); }, 0)
                     : Ranked(rect, [](const LayoutSource& s) { return s.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float pref = axis == 0 ? Ranked(rect, [](const LayoutSource& s) { return s.preferredWidth(); }, 0)
                           : Ranked(rect, [](const LayoutSource& s) { return s.preferredHeight(); }, 0);
    // Minimum and preferred may come from different sources: preferred 30 with minimum 50 gives
    // 50.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Ranked(rect, [](const LayoutSource& s) { return s.flexibleWidth(); }, 0)
                     : Ranked(rect, [](const LayoutSource& s) { return s.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    auto* e = rect.GetComponent<LayoutElement>();
    return e && e->isActiveAndEnabled() && e->ignoreLayout;
}

}  // namespace engine
