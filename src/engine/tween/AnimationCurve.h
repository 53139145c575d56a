#pragma once

#include <vector>

namespace engine {

// One key of an animation curve: a value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("time", time);
        v.Field("value", value);
        v.Field("inTangent", inTangent);
        v.Field("outTangent", outTangent);
    }
};

// An authored curve: keys joined by cubic Hermite segments, held flat before the first key and
// after the last. Content uses curves as custom eases and to shape values such as bar fills.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // The curve's value at `time`; 0 for a curve without keys. An infinite tangent holds the
    // segment's first value until the next key (a step).
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }

    template <class V>
    void Fields(V& v) {
        v.Field("keys", keys_);
    }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
