#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <optional>

namespace engine::detail {

// A tween of one value read and written through a getter and a setter: float, 2-, 3- and
// 4-vectors, colours (per channel) and rotations (quaternions, the short way). The start value
// is read when the tween starts, unless a from value was given; a relative end is added to it.
// Shapes other than a straight blend (paths, punches, shakes, jumps) override Sample.
template <class T>
class PropertyTween : public TweenCore {
public:
    PropertyTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                  double duration);

    double CycleDuration() const override { return duration_; }

    // Ignored once From made the end value the current one.
    void SetRelative(bool relative) override {
        if (!endResolved_) relative_ = relative;
    }
    void SetSnapping(bool snapping) override { snapping_ = snapping; }
    // Runs from `end` (relative: the current value plus `end`) back to the current value; the
    // start is shown at once.
    void FromEnd(bool relative) override;
    // Runs from `value` (relative: the current value plus `value`) to the end; shown at once.
    void FromTyped(const T& value, bool relative);
    // The type-erased form of the handle: a value of another kind is an error, but a number is
    // taken for every component of a vector.
    void FromValue(const TweenValue& value, bool relative) override;

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override;
    void Render(int cycle, double from, double to, bool inclusive, bool forward, Mode mode) override;
    void RenderStart() override;
    // The value at eased fraction `eased` of cycle `cycle`.
    virtual T Sample(float eased, int cycle) const;
    // Shape set-up once the start value is known (paths build their table here).
    virtual void OnStartKnown() {}
    float EasedAt(double position, bool forward, int cycle) const;
    T Read() const { return getter_(); }
    void Write(const T& value);

    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_{};
    T change_{};
    double duration_ = 0;
    bool relative_ = false;
    bool snapping_ = false;
    bool startKnown_ = false;
    bool endResolved_ = false;
};

}  // namespace engine::detail
