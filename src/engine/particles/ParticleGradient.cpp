/*
 * Samples and repairs a list of colour keys over time. Sanitize brings the list into the state
 * that evaluation relies on: finite, ascending times and channels within [0, 1].
 */
#include "engine/particles/ParticleGradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Blends alpha in the same way as the colour channels; t is not clamped, so callers pass a
// fraction between 0 and 1.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// NaN and both infinities become 1, not the nearer bound. NaN never compares equal to anything, so
// it is also reported as changed.
bool SanitizeChannel(float& v) {
    float c = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    bool same = c == v;
    v = c;
    return same;
}

}  // namespace

bool SanitizeParticleColor(Color& c) {
    // All four channels are repaired into locals first; calling inside the && chain would stop at
    // the first changed channel and leave the rest as they were.
    bool r = SanitizeChannel(c.r), g = SanitizeChannel(c.g), b = SanitizeChannel(c.b), a = SanitizeChannel(c.a);
    return r && g && b && a;
}

// Finds the segment as ParticleCurve::Evaluate does. Between black at 0.2 and white at 0.6, t =
// 0.3 is a quarter of the way, so each colour channel is 0.25.
Color ParticleGradient::Evaluate(float t) const {
    if (keys_.empty()) return Color{};
    if (t <= keys_.front().time) return keys_.front().color;
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key& b = keys_[i];
        if (t <= b.time) {
            const Key& a = keys_[i - 1];
            float span = b.time - a.time;
            if (span <= 0) return b.color;
            return Lerp(a.color, b.color, (t - a.time) / span);
        }
    }
    return keys_.back().color;
}

bool ParticleGradient::Sanitize(const std::string& where, std::vector<std::string>& problems) {
    size_t before = problems.size();
    size_t count = keys_.size();
    // Only the time decides whether a key goes; a bad colour is repaired in the loop below and its
    // key stays.
    std::erase_if(keys_, [](const Key& k) { return !std::isfinite(k.time); });
    if (keys_.size() != count) problems.push_back(where + ": keys whose time is not a finite number were dropped");
    bool clamped = false, colours = false;
    for (Key& k : keys_) {
        float c = std::clamp(k.time, 0.0f, 1.0f);
        clamped = clamped || c != k.time;
        k.time = c;
        // The call stands left of || so that it runs for every key, even after one has already set
        // the flag.
        colours = !SanitizeParticleColor(k.color) || colours;
    }
    if (clamped) problems.push_back(where + ": key times were clamped to [0, 1]");
    if (colours) problems.push_back(where + ": colour channels were clamped to [0, 1]");
    if (!std::is_sorted(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; })) {
        // Keys that share a time keep their written order, which decides the colours on either
        // side of a hard change.
        std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
        problems.push_back(where + ": keys were sorted by time");
    }
    if (keys_.size() > kMaxKeys) {
        keys_.resize(kMaxKeys);
        problems.push_back(where + ": only the first " + std::to_string(kMaxKeys) + " keys are kept");
    }
    return problems.size() == before;
}

}  // namespace engine
