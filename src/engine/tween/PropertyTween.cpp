/*
 * Blends a value from its start to its end and writes it through the setter. The From methods can
 * fix and show the start early; Startup fills in what is still open and derives `change_`.
 * Rendering then runs through EasedAt, Sample and Write, so it needs Startup to have come first.
 */
#include "engine/tween/PropertyTween.h"

#include "engine/core/Exception.h"
#include "engine/tween/TweenMath.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

template <class T>
PropertyTween<T>::PropertyTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                                double duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(std::max(0.0, duration)) {}

template <class T>
void PropertyTween<T>::Write(const T& value) {
    if (!setter_) return;
    // Snapping affects only what is written; the stored start, end and change keep their
    // fractions.
    setter_(snapping_ ? TweenMath<T>::Snap(value) : value);
}

template <class T>
void PropertyTween<T>::FromEnd(bool relative) {
    if (touched() || !Refresh()) return;
    T current = Read();
    // Must take the old `end_` before the next line replaces it. With a current value of 2 and an
    // end of 5 the tween runs from 5 to 2, or from 7 to 2 when relative.
    start_ = relative ? TweenMath<T>::Add(current, end_) : end_;
    end_ = current;
    // The end is now an absolute value; left set, this flag would make Startup add the start to
    // it.
    relative_ = false;
    endResolved_ = true;
    startKnown_ = true;
    Write(start_);
}

template <class T>
void PropertyTween<T>::FromTyped(const T& value, bool relative) {
    if (touched() || !Refresh()) return;
    T current = relative ? Read() : T{};
    start_ = relative ? TweenMath<T>::Add(current, value) : value;
    // `relative_` is kept, so a relative end counts from this new start: from 10 with a relative
    // end of 5 runs to 15.
    startKnown_ = true;
    Write(start_);
}

template <class T>
void PropertyTween<T>::FromValue(const TweenValue& value, bool relative) {
    if (auto* v = std::get_if<T>(&value)) {
        FromTyped(*v, relative);
        return;
    }
    if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                  std::is_same_v<T, glm::vec4>) {
        if (auto* f = std::get_if<float>(&value)) {
            FromTyped(T(*f), relative);
            return;
        }
    }
    throw InvalidOperationException("[Tween] From: the value is not of the kind this tween animates");
}

template <class T>
void PropertyTween<T>::Startup() {
    if (!startKnown_) start_ = Read();
    startKnown_ = true;
    // The flag is cleared after this, so that a repeated Startup does not add the start again.
    if (relative_) end_ = TweenMath<T>::Add(start_, end_);
    relative_ = false;
    change_ = TweenMath<T>::Sub(end_, start_);
    OnStartKnown();
}

template <class T>
float PropertyTween<T>::EasedAt(double position, bool forward, int cycle) const {
    // A tween without length has no fraction to compute: forwards it lands on its end, backwards
    // on its start.
    float t = duration_ > 0 ? static_cast<float>(position / duration_) : (forward ? 1.0f : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // Odd cycles are mirrored before easing, so the way back retraces the same curve: InQuad at
    // 0.25 of cycle 1 eases 0.75 to 0.5625.
    if (loopType == LoopType::Yoyo && (cycle & 1)) t = 1.0f - t;
    if (customEase) return customEase(t);
    return Easing::Evaluate(ease, t);
}

template <class T>
T PropertyTween<T>::Sample(float eased, int cycle) const {
    T base = start_;
    // Each cycle starts where the last one ended: from 0 with a change of 10, cycle 2 at eased 0.5
    // gives 20 + 5 = 25.
    if (loopType == LoopType::Incremental && cycle > 0)
        base = TweenMath<T>::Add(base, TweenMath<T>::Repeat(change_, cycle));
    return TweenMath<T>::Blend(base, change_, eased);
}

template <class T>
void PropertyTween<T>::Render(int cycle, double from, double to, bool inclusive, bool forward, Mode mode) {
    (void)from;
    (void)inclusive;
    (void)mode;
    // The value depends on the target position alone, not on the stretch travelled to reach it.
    Write(Sample(EasedAt(to, forward, cycle), cycle));
}

template <class T>
void PropertyTween<T>::RenderStart() {
    // Passing backwards makes a zero-length tween show its start here rather than its end.
    Write(Sample(EasedAt(0, false, 0), 0));
}

template class PropertyTween<float>;
template class PropertyTween<glm::vec2>;
template class PropertyTween<glm::vec3>;
template class PropertyTween<glm::vec4>;
template class PropertyTween<Color>;
template class PropertyTween<glm::quat>;

}  // namespace engine::detail
