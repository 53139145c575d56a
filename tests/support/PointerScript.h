#pragma once

#include "engine/Engine.h"
#include "engine/input/Key.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace testing_support {

// Input played on the manual clock: actions at times (seconds from the script's start) are fed to
// the engine's input just before the first frame at or after their time, as the platform's event
// pump feeds them before a frame. Frames are fixed steps of `frameSeconds`.
class PointerScript {
public:
    explicit PointerScript(engine::Engine& engine, double frameSeconds = 1.0 / 60.0);

    PointerScript& Press(double at, std::int64_t finger, glm::vec2 position, float pressure = 1);
    PointerScript& Move(double at, std::int64_t finger, glm::vec2 position);
    PointerScript& Release(double at, std::int64_t finger, glm::vec2 position);
    // A straight move from `from` to `to` in `steps` equal moves spread evenly until `at + duration`.
    PointerScript& Drag(double at, double duration, std::int64_t finger, glm::vec2 from, glm::vec2 to, int steps);
    PointerScript& MouseMove(double at, glm::vec2 position);
    PointerScript& MouseDown(double at, engine::MouseButton button, glm::vec2 position);
    PointerScript& MouseUp(double at, engine::MouseButton button, glm::vec2 position);
    PointerScript& Wheel(double at, float notches);
    PointerScript& Key(double at, engine::Key key, bool down);
    // Anything else to do at a time (switching input or a layer off, checks).
    PointerScript& At(double at, std::function<void()> action);

    // Frames until `seconds` after the start have passed.
    void RunUntil(double seconds);
    // Frames until every action has been fed, then `framesAfter` more.
    void Run(int framesAfter = 1);
    double elapsed() const { return elapsed_; }

private:
    struct Action {
        double at;
        std::function<void()> run;
    };
    PointerScript& Add(double at, std::function<void()> run);
    void StepOnce();

    engine::Engine& engine_;
    double frameSeconds_;
    double elapsed_ = 0;
    std::vector<Action> actions_;  // in time order, then in the order added
    std::size_t next_ = 0;
};

}  // namespace testing_support
