/*
 * Keeps one path tween at a time: each Switch kills the running one where it stands, then starts
 * again from the first point or, when off, may jump back to it.
 */
#include "ui/TweenPathSwitch.h"

#include "engine/tween/Tweens.h"

namespace plyfold {

void TweenPathSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    tween.Kill(false);
    if (!target) target = &transform();
    // A path without points has no first point to go to.
    if (Points.empty()) return;
    if (idx != 0) {
        // Placed before the tween is built, since the path starts from where the transform stands.
        target->set_localPosition(Points[0]);
        tween = engine::Tweens::LocalPath(*target, Points, Duration, PathType, 10)
                    .SetLoops(loops, loopType)
                    .SetEase(ease)
                    .SetUnscaledTime();
        tween.Play();
    } else if (rewindWhenStop) {
        target->set_localPosition(Points[0]);
    }
}

void TweenPathSwitch::AddToData() {
    if (!pointReader) return;
    Points.clear();
    for (const glm::vec2& p : pointReader->points()) Points.emplace_back(p.x, p.y, 0.0f);
}

}  // namespace plyfold
