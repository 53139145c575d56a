/*
 * Forwards the building calls to the shared SequenceCore and returns the same handle, so that
 * calls can be chained. An empty handle or an empty tween turns a call into a no-op.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenHandle(std::move(core)) {}

// The unchecked cast relies on the core being a SequenceCore, as the constructor takes. It gives
// null for an empty handle, so callers test `core_` first.
detail::SequenceCore* Sequence::sequence() const {
    return static_cast<detail::SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (core_ && tween.core()) sequence()->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_ && tween.core()) sequence()->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
    if (core_ && tween.core()) sequence()->Insert(at, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (core_) sequence()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Without a core the callback is dropped and does not run.
    if (core_) sequence()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    if (core_) sequence()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
