/*
 * Keeps input actions in a time-ordered list and feeds them to the engine while stepping its
 * frames. The input methods wrap a call to the engine's input in a closure and queue it through
 * Add; StepOnce runs those that are due and then steps the engine. next_ divides the list into
 * actions already run and actions still waiting. The closures hold this script's address, so it
 * must stay in place until they have run.
 */
#include "support/PointerScript.h"

#include "engine/input/InputManager.h"

#include <algorithm>

namespace testing_support {

PointerScript::PointerScript(engine::Engine& engine, double frameSeconds)
    : engine_(engine), frameSeconds_(frameSeconds) {}

PointerScript& PointerScript::Add(double at, std::function<void()> run) {
    // Only the waiting part is searched, so an action added with a past time runs next instead of
    // landing among those already run. Equal times go after the ones present, which keeps the
    // order of adding.
    auto pos = std::upper_bound(actions_.begin() + static_cast<std::ptrdiff_t>(next_), actions_.end(), at,
                                [](double t, const Action& a) { return t < a.at; });
    actions_.insert(pos, Action{at, std::move(run)});
    return *this;
}

PointerScript& PointerScript::Press(double at, std::int64_t finger, glm::vec2 position, float pressure) {
    return Add(at, [this, finger, position, pressure] { engine_.input().TouchDown(finger, position, pressure); });
}

PointerScript& PointerScript::Move(double at, std::int64_t finger, glm::vec2 position) {
    return Add(at, [this, finger, position] { engine_.input().TouchMove(finger, position); });
}

PointerScript& PointerScript::Release(double at, std::int64_t finger, glm::vec2 position) {
    return Add(at, [this, finger, position] { engine_.input().TouchUp(finger, position); });
}

PointerScript& PointerScript::Drag(double at, double duration, std::int64_t finger, glm::vec2 from, glm::vec2 to,
                                   int steps) {
    // Counting starts at 1, so `from` itself is not sent. With at 1, duration 0.4 and 4 steps, the
    // moves come at 1.1, 1.2, 1.3 and 1.4, the last exactly on `to`.
    for (int i = 1; i <= steps; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        Move(at + duration * i / steps, finger, from + (to - from) * f);
    }
    return *this;
}

PointerScript& PointerScript::MouseMove(double at, glm::vec2 position) {
    return Add(at, [this, position] { engine_.input().MouseMove(position); });
}

PointerScript& PointerScript::MouseDown(double at, engine::MouseButton button, glm::vec2 position) {
    return Add(at, [this, button, position] { engine_.input().MouseDown(button, position); });
}

PointerScript& PointerScript::MouseUp(double at, engine::MouseButton button, glm::vec2 position) {
    return Add(at, [this, button, position] { engine_.input().MouseUp(button, position); });
}

PointerScript& PointerScript::Wheel(double at, float notches) {
    return Add(at, [this, notches] { engine_.input().MouseWheel(notches); });
}

PointerScript& PointerScript::Key(double at, engine::Key key, bool down) {
    return Add(at, [this, key, down] { down ? engine_.input().KeyDown(key) : engine_.input().KeyUp(key); });
}

PointerScript& PointerScript::At(double at, std::function<void()> action) { return Add(at, std::move(action)); }

void PointerScript::StepOnce() {
    // Actions due by the end of this frame go in before it is stepped. The small tolerance in the
    // loop absorbs the rounding of summed frame times, which could push an action one frame late.
    double frameTime = elapsed_ + frameSeconds_;
    // Actions may add actions; take them one by one.
    while (next_ < actions_.size() && actions_[next_].at <= frameTime + 1e-9) {
        // Taken out, with next_ moved on, before the call: an action that adds another may
        // reallocate the list under a reference.
        auto run = actions_[next_++].run;
        run();
    }
    engine_.Step(frameSeconds_);
    // Moved on after the step, so an action that reads elapsed() sees the time at which its frame
    // starts.
    elapsed_ = frameTime;
}

void PointerScript::RunUntil(double seconds) {
    while (elapsed_ + 1e-9 < seconds) StepOnce();
}

void PointerScript::Run(int framesAfter) {
    while (next_ < actions_.size()) StepOnce();
    for (int i = 0; i < framesAfter; ++i) StepOnce();
}

}  // namespace testing_support
