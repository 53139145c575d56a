/*
 * Samples and repairs a list of keys over time. Evaluation walks the list in order and trusts it
 * to be sorted and finite, which the constructor does not ensure and Sanitize does, so curves from
 * content need Sanitize first.
 */
#include "engine/particles/ParticleCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ParticleCurve::Evaluate(float t) const {
    if (keys_.empty()) return 1.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key& b = keys_[i];
        // The first key at or after t closes the segment. With keys (0, 1) and (0.5, 3), t = 0.25
        // gives 1 + 2 * 0.5 = 2. Two keys at the same time make a step: that exact time yields the
        // first one's value, anything later starts from the second.
        if (t <= b.time) {
            const Key& a = keys_[i - 1];
            float span = b.time - a.time;
            if (span <= 0) return b.value;
            return a.value + (b.value - a.value) * ((t - a.time) / span);
        }
    }
    return keys_.back().value;
}

bool ParticleCurve::Sanitize(const std::string& where, std::vector<std::string>& problems) {
    size_t before = problems.size();
    size_t count = keys_.size();
    // Has to come before the sort, since a NaN time has no consistent order under the comparison.
    std::erase_if(keys_, [](const Key& k) { return !std::isfinite(k.time) || !std::isfinite(k.value); });
    if (keys_.size() != count) problems.push_back(where + ": keys that are not finite numbers were dropped");
    bool clamped = false;
    for (Key& k : keys_) {
        float c = std::clamp(k.time, 0.0f, 1.0f);
        clamped = clamped || c != k.time;
        k.time = c;
    }
    if (clamped) problems.push_back(where + ": key times were clamped to [0, 1]");
    if (!std::is_sorted(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; })) {
        // Stable, so keys with equal times keep their written order and a step keeps its
        // direction.
        std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
        problems.push_back(where + ": keys were sorted by time");
    }
    if (keys_.size() > kMaxKeys) {
        // Cutting after the sort drops the latest times, whatever order the keys were written in.
        keys_.resize(kMaxKeys);
        problems.push_back(where + ": only the first " + std::to_string(kMaxKeys) + " keys are kept");
    }
    return problems.size() == before;
}

}  // namespace engine
