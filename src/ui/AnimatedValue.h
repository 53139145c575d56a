#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

#include <functional>

namespace plyfold {

// Runs a per-frame routine on an owner component for a duration, reporting the elapsed fraction
// each frame (not clamped: the last report lies just above 1), then the finished action. The
// routine stops with its owner; stopping it skips the finished action.
class AnimatedValue {
public:
    AnimatedValue(engine::Component* behaviour, std::function<void(float)> action,
                  std::function<void()> finishedAction = {}, bool ignoreTimeScale = false);
    AnimatedValue(const AnimatedValue&) = delete;
    AnimatedValue& operator=(const AnimatedValue&) = delete;
    ~AnimatedValue();

    // Restarts from 0; nothing runs while the owner's object is inactive.
    void StartAnimatingValue(float duration);
    void StopAnimatingValue();
    bool running() const;

    // Real time, at most 0.1 s a frame, instead of game time.
    bool ignoreTimeScale = false;

private:
    engine::Routine Animate(float duration);

    engine::Ref<engine::Component> behaviour_;
    std::function<void(float)> action_;
    std::function<void()> finishedAction_;
    engine::RoutineHandle routine_;
};

}  // namespace plyfold
