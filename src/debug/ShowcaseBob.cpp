/*
 * Starts two endless tweens from the designed position and rotation.
 */
#include "debug/ShowcaseBob.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace plyfold {

void ShowcaseBob::Start() {
    engine::Transform& t = transform();
    // Half a period is one way up or down: a period of 2 gives 1 s each way and 4 s per turn. A
    // zero or negative period also gives 1 s.
    double half = period_ > 0.0f ? period_ * 0.5 : 1.0;
    engine::Tweens::LocalMove(t, engine::Axis::Y, t.localPosition().y + height_, half)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tweens::LocalRotate(t, {0.0f, 360.0f, 0.0f}, half * 4.0, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetRelative();
}

}  // namespace plyfold
