#pragma once

#include "engine/tasks/Task.h"

#include <limits>
#include <string>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace plyfold {

// Plays the one-shot paper-fold clips of a model (islands, props, boxes): the model's animator is
// switched on only while a clip plays, and the model is left in the clip's end pose.
class FoldClips {
public:
    // The playback speed that shows end states at once.
    static constexpr float kInstant = std::numeric_limits<float>::max();

    // The animator of the model: on its object or the first among its descendants.
    static engine::Animator* AnimatorOf(engine::GameObject& model);
    // Switches the model's animator off until a clip plays.
    static void Initialize(engine::GameObject& model);
    // Seconds the clip plays at the speed: length / speed, at least 0.02 s; a missing clip logs
    // "Anim <name> on <object> not found" and gives 0.02.
    static float Duration(engine::GameObject& model, const std::string& clip, float speed);
    // Plays the clip (its events only when asked), waits its duration, leaves the end pose and
    // switches the animator off again.
    static engine::Task<void> Play(engine::GameObject& model, std::string clip, float speed, bool handleEvents);
    // Puts the model in the end pose of the clip at once, firing no events.
    static void ShowEndState(engine::GameObject& model, const std::string& clip = "fold");
};

}  // namespace plyfold
