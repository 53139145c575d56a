#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

// A timeline of nested tweens, intervals and callbacks. Items are placed at start times while
// the sequence is built; once it has started it cannot change. Moving the sequence moves every
// item it passes over, in time order forwards and in reverse order backwards; a callback runs
// when the play head passes its time in either direction. A nested item whose target is gone is
// skipped for good; the rest of the sequence plays on.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();
    ~SequenceCore() override;

    double CycleDuration() const override { return duration_; }

    // False (with a warning in the log) when the sequence has started, or the tween cannot be
    // nested: killed, already nested, already playing, or this sequence itself or one holding it.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(double at, std::function<void()> callback);

protected:
    void Startup() override;
    void Render(int cycle, double from, double to, bool inclusive, bool forward, Mode mode) override;
    void RenderStart() override;
    void OnCycleWrap(bool forward) override;
    void KillChildren(bool notify) override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // none for a callback
        std::function<void()> callback;
        double span = 0;
    };
    bool CanChange(const char* what) const;
    bool CanNest(const TweenCore* tween) const;
    bool Place(double at, const std::shared_ptr<TweenCore>& tween);
    bool PlaceCallback(double at, std::function<void()> callback);
    double Timeline(int cycle, double position) const;
    // Moves the items from timeline position `a` to `b`; `inclusive`: an item exactly at `a`
    // belongs to the move.
    void Forward(double a, double b, bool inclusive, Mode mode);
    void Backward(double a, double b, Mode mode);

    std::vector<Item> items_;
    double duration_ = 0;
    double lastStart_ = 0;  // where Join places
};

}  // namespace engine::detail
