#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

// The engine's running tweens: it advances every root tween once per frame (after the frame
// callbacks, before the task pass), scaled ones by the frame's scaled delta and unscaled ones by
// the unscaled delta. A tween made during a frame first moves on the next frame. Tweens whose
// target has been destroyed are dropped without a callback. Owned by the Engine; main thread.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager; throws without an engine.
    static TweenManager& Current();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // The frame pass.
    void Update(double deltaTime, double unscaledDeltaTime);

    // Kill the root tweens of a target, with an id, or all of them (completing each first when
    // asked) and answer how many were killed. Tweens inside sequences go with their sequence.
    int Kill(const TweenTarget& target, bool complete = false);
    int KillById(const TweenId& id, bool complete = false);
    int KillAll(bool complete = false);

    // The live root tweens of a target or with an id, in creation order.
    std::vector<Tween> WithTarget(const TweenTarget& target) const;
    std::vector<Tween> WithId(const TweenId& id) const;
    // Live root tweens (playing or not).
    size_t ActiveCount() const;

private:
    template <class Match>
    int KillWhere(const Match& match, bool complete);
    template <class Match>
    std::vector<Tween> Where(const Match& match) const;

    std::vector<std::shared_ptr<detail::TweenCore>> roots_;
};

}  // namespace engine
