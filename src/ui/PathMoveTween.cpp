/*
 * Builds a paused path tween in PrepareTween and starts it in PlayTween, with enabling and
 * disabling the component as the usual triggers.
 */
#include "ui/PathMoveTween.h"

#include "engine/tween/Tweens.h"

namespace plyfold {

void PathMoveTween::PrepareTween() {
    // The old tween goes first, so two never move the target at once.
    tween.Kill(false);
    if (!target) target = &transform();
    // A path without points has no first point to start from.
    if (Points.empty()) return;
    target->set_localPosition(Points[0]);
    tween = engine::Tweens::LocalPath(*target, Points, Duration, PathType, 10)
                .SetLoops(loops, loopType)
                .SetEase(ease)
                .SetUnscaledTime();
    tween.Pause();
}

void PathMoveTween::PlayTween() {
    // Rebuilds each time, so playing after PauseTween starts over from the first point instead of
    // resuming.
    PrepareTween();
    tween.Play();
}

void PathMoveTween::PauseTween() { tween.Pause(); }

void PathMoveTween::StopTween(bool complete) { tween.Kill(complete); }

void PathMoveTween::AddToData() {
    if (!pointReader) return;
    Points.clear();
    for (const glm::vec2& p : pointReader->points()) Points.emplace_back(p.x, p.y, 0.0f);
}

void PathMoveTween::OnEnabled() {
    if (playOnEnable) PlayTween();
}

void PathMoveTween::OnDisabled() { tween.Kill(false); }

}  // namespace plyfold
