/*
 * Plays a list of timed items as if it were one tween. Building calls add items and stretch the
 * duration until the first advance; Startup then measures nested tweens again and sorts the list,
 * an order the walks rely on. After that the base class drives it: a render maps two cycle
 * positions through loop direction and ease to timeline points, and the walk between them moves
 * nested tweens and runs callbacks. The sequence shares ownership of its nested tweens, while they
 * point back to it with a raw pointer.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::detail {
namespace {
// Absorbs rounding when item times meet the play head: 0.1 + 0.2 in doubles lands slightly above
// 0.3, yet must count as the same point.
constexpr double kEps = 1e-9;
}

SequenceCore::SequenceCore() {
    ease = Ease::Linear;
}
SequenceCore::~SequenceCore() {
    // Handles may keep nested tweens beyond their sequence: they must not point at it.
    for (Item& item : items_)
        if (item.tween) item.tween->SetParent(nullptr);
}

// Rewinding resets neither startupDone nor touched, so the item list stays fixed from the first
// advance on. The walks depend on this: a callback that tries to add an item cannot invalidate
// their iterators.
bool SequenceCore::CanChange(const char* what) const {
    if (startupDone() || touched() || killed()) {
        Log::Warning(std::string("[Tween] ") + what +
                     " ignored: the sequence has already started or was killed.");
        return false;
    }
    return true;
}

bool SequenceCore::CanNest(const TweenCore* tween) const {
    if (!tween) return false;
    bool ancestor = false;
    // Climbing from this sequence itself catches self-nesting as well as loops, which would make
    // shared pointers own each other and parent walks run without end.
    for (const TweenCore* p = this; p; p = p->parent())
        if (p == tween) ancestor = true;
    if (tween->killed() || tween->nested() || tween->touched() || ancestor) {
        Log::Warning(
            "[Tween] A tween that is killed, nested, already playing or holds this sequence cannot join it.");
        return false;
    }
    return true;
}

// Two appended tweens of 0.2 s land at 0 and 0.2 and leave the duration at 0.4; a Join after them
// goes to 0.2, the start stored last.
bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange("Adding a tween") || !CanNest(tween.get())) return false;
    at = std::max(0.0, at);
    // The parent must be set before measuring: an endless tween counts as one loop only when
    // nested, and would otherwise give the sequence an infinite duration.
    tween->SetParent(this);
    double span = tween->SpanDuration();
    items_.push_back({at, tween, nullptr, span});
    duration_ = std::max(duration_, at + span);
    lastStart_ = at;
    return true;
}

bool SequenceCore::PlaceCallback(double at, std::function<void()> callback) {
    if (!CanChange("Adding a callback")) return false;
    at = std::max(0.0, at);
    items_.push_back({at, nullptr, std::move(callback), 0});
    // A callback has no span but can still lengthen the timeline: inserted at 3 s into a 1 s
    // sequence, it makes it last 3 s.
    duration_ = std::max(duration_, at);
    lastStart_ = at;
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    return Place(duration_, tween);
}
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    return Place(lastStart_, tween);
}
bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    return Place(at, tween);
}
bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return PlaceCallback(duration_, std::move(callback));
}
bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    return PlaceCallback(at, std::move(callback));
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("An interval")) return false;
    duration_ += std::max(0.0, seconds);
    return true;
}

void SequenceCore::Startup() {
    // Spans are measured again: a nested tween's delay or loops may have been set after it was
    // added. Items keep their places; the timeline runs in start order.
    for (Item& item : items_) {
        if (item.tween) item.span = item.tween->SpanDuration();
        duration_ = std::max(duration_, item.start + item.span);
    }
    // Stable, so items with equal starts keep the order they were added in.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

double SequenceCore::Timeline(int cycle, double position) const {
    double t = position;
    // Odd yoyo cycles are mirrored before easing: with a duration of 2, position 0.5 of cycle 1
    // becomes 1.5.
    if (loopType == LoopType::Yoyo && (cycle & 1)) t = duration_ - t;
    if (duration_ > 0 && ease != Ease::Linear) {
        float f = static_cast<float>(t / duration_);
        t = duration_ * (customEase ? customEase(f) : Easing::Evaluate(ease, f));
    }
    return t;
}

void SequenceCore::Render(int cycle, double from, double to, bool inclusive, bool forward, Mode mode) {
    (void)forward;
    // The walk's direction comes from comparing the mapped points, since an odd yoyo cycle played
    // forwards runs down the timeline: with a duration of 2, 0.5 to 1 becomes 1.5 to 1.
    const bool reversed = loopType == LoopType::Yoyo && (cycle & 1);
    double a = Timeline(cycle, from);
    double b = Timeline(cycle, to);
    if (b >= a)
        Forward(a, b, inclusive && !reversed, mode);
    else
        Backward(a, b, mode);
}

void SequenceCore::Forward(double a, double b, bool inclusive, Mode mode) {
    const uint32_t v = version();
    for (Item& item : items_) {
        if (item.start > b + kEps) break;  // start order: nothing further is reached
        if (item.tween) {
            TweenCore& t = *item.tween;
            if (t.killed()) continue;
            if (!t.Alive()) {
                t.KillSilently();
                continue;
            }
            // Items passed long ago are moved too; MoveTo leaves a completed one alone and clamps
            // a position beyond the end.
            t.MoveTo(b - item.start, mode);
        } else {
            // The range excludes its start, so a callback at 1.0 runs on the step 0.9 to 1.0 and
            // not again on 1.0 to 1.1. A callback at 0 needs `inclusive` to run at all on the
            // first step.
            bool passed = item.start > a + kEps || (inclusive && item.start >= a - kEps);
            if (!passed || mode != Mode::Update) continue;
            Call(item.callback);
        }
        if (Aborted(v)) return;
    }
}

// Walks from the latest item to the earliest, so where several tweens drive one value, the
// earliest has the last word.
void SequenceCore::Backward(double a, double b, Mode mode) {
    const uint32_t v = version();
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item& item = *it;
        if (item.start > a + kEps) continue;  // not reached yet: still at its start
        if (item.tween) {
            TweenCore& t = *item.tween;
            if (t.killed()) continue;
            if (!t.Alive()) {
                t.KillSilently();
                continue;
            }
            t.MoveTo(b - item.start, mode);
        } else {
            // Here the starting point is excluded and the end included: from 1.0 to 0.5, a
            // callback at 0.5 runs and one at 1.0 does not. At a yoyo turn this keeps a callback
            // at the very end from running twice.
            bool passed = item.start < a - kEps && item.start >= b - kEps;
            if (!passed || mode != Mode::Update) continue;
            Call(item.callback);
        }
        if (Aborted(v)) return;
    }
}

void SequenceCore::RenderStart() {
    // A target of -1 is before the start even of an item at 0, so a zero-length tween there is
    // also reset instead of counting as finished.
    Backward(Timeline(cycle(), cyclePosition()), -1.0, Mode::Silent);
}

void SequenceCore::OnCycleWrap(bool forward) {
    // Back and forth continues from where the cycle ended; the other kinds begin each cycle anew.
    if (loopType == LoopType::Yoyo) return;
    if (forward)
        Backward(duration_, -1.0, Mode::Silent);
    else
        Forward(0, duration_, false, Mode::Silent);
}

// Uses the silent kill because Kill ignores nested tweens; their onKill callbacks therefore do not
// run.
void SequenceCore::KillChildren(bool notify) {
    for (Item& item : items_)
        if (item.tween) item.tween->KillSilently(notify);
}

}  // namespace engine::detail
