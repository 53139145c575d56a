#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

namespace detail {
class SequenceCore;
}

// A handle to a sequence: tweens, intervals and callbacks placed on one timeline, played as one
// tween (see TweenHandle). Build it before it starts (it starts on the frame after it was made):
//
//     auto s = Tweens::CreateSequence();
//     s.Append(Tweens::Scale(t, Axis::Y, 0.0f, 0.2)).Append(Tweens::Scale(u, Axis::Y, 1.0f, 0.2));
//     s.AppendCallback([] { ... });
//
// Join places a tween at the start of the item added last (a tween or a callback; intervals do
// not count); Insert at a time of its own. A tween added to a sequence is played by it from then
// on. Sequences play linearly unless given an ease.
class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

    // The sequence as a plain tween handle, to nest it or keep it with other tweens.
    operator Tween() const { return Tween(core_); }  // NOLINT(implicit)

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
    detail::SequenceCore* sequence() const;
};

}  // namespace engine
