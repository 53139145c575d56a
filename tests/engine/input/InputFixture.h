/*
 * Gives the input tests an engine with input switched on, and a recorder that turns what the
 * gesture recognisers raise into plain lists to compare. A test feeds events through `input()` or
 * a pointer script, runs frames, then reads the recorder. The recorder subscribes when it is
 * constructed, so it has to exist before the frames whose gestures it should catch. The input
 * switch and the screen are static state, so the fixture sets them before and after a test.
 */
#pragma once

#include "support/EngineFixture.h"
#include "support/PointerScript.h"

#include "engine/input/InputManager.h"
#include "engine/input/LongPressGesture.h"
#include "engine/input/PressGesture.h"
#include "engine/input/ReleaseGesture.h"
#include "engine/input/ScreenLayer.h"
#include "engine/input/TapGesture.h"
#include "engine/input/TransformGesture.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <string>
#include <vector>

namespace input_testing {

struct TransformStep {
    int count;
    glm::vec2 delta;
    float scale;
    glm::vec2 position;
    glm::vec2 previous;
};

// The five recognisers of a full-screen gesture source behind a screen layer, and what they fired:
// "press N", "tap", "long", "transform", "release N" (N: the pointer count), in order; consecutive
// transform events are one entry, their details are in `steps`.
struct GestureRecorder {
    engine::GameObject* object = nullptr;
    // Filled only when the recorder builds its own object; over an existing object this and the
    // recogniser pointers below stay null.
    engine::ScreenLayer* layer = nullptr;
    engine::TransformGesture* transform = nullptr;
    engine::TapGesture* tap = nullptr;
    engine::LongPressGesture* longPress = nullptr;
    engine::ReleaseGesture* release = nullptr;
    engine::PressGesture* press = nullptr;
    std::vector<std::string> events;
    std::vector<TransformStep> steps;
    std::vector<glm::vec2> taps;

    explicit GestureRecorder(const std::string& name = "world", int priority = 0) {
        object = engine::GameObject::Create(name);
        layer = object->AddComponent<engine::ScreenLayer>();
        layer->priority = priority;
        transform = object->AddComponent<engine::TransformGesture>();
        tap = object->AddComponent<engine::TapGesture>();
        longPress = object->AddComponent<engine::LongPressGesture>();
        release = object->AddComponent<engine::ReleaseGesture>();
        press = object->AddComponent<engine::PressGesture>();
        Attach(object);
    }

    // Records the recognisers already on `existing` (authored in content, say).
    explicit GestureRecorder(engine::GameObject* existing) : object(existing) { Attach(existing); }

    // The handlers capture `this`, so the recorder must stay at one address, neither copied nor
    // moved, while the recognisers can still raise events. A recogniser the object lacks is
    // skipped.
    void Attach(engine::GameObject* go) {
        if (auto* g = go->GetComponent<engine::TransformGesture>())
            g->Transformed.Add([this](engine::TransformGesture& t) {
                // Three transform events in a row add one entry here and three to `steps`; a tap
                // between them, or a test clearing `events`, starts a new entry.
                if (events.empty() || events.back() != "transform") events.push_back("transform");
                steps.push_back({t.PointerCount(), t.DeltaPosition(), t.DeltaScale(), t.ScreenPosition(),
                                 t.PreviousScreenPosition()});
            });
        if (auto* g = go->GetComponent<engine::TapGesture>())
            g->Tapped.Add([this](engine::TapGesture& t) {
                events.push_back("tap");
                taps.push_back(t.ScreenPosition());
            });
        if (auto* g = go->GetComponent<engine::LongPressGesture>())
            g->LongPressed.Add([this](engine::LongPressGesture&) { events.push_back("long"); });
        if (auto* g = go->GetComponent<engine::ReleaseGesture>())
            g->Released.Add([this](engine::ReleaseGesture& r) { events.push_back("release " + std::to_string(r.PointerCount())); });
        if (auto* g = go->GetComponent<engine::PressGesture>())
            g->Pressed.Add([this](engine::PressGesture& p) { events.push_back("press " + std::to_string(p.PointerCount())); });
    }

    glm::vec2 TotalDelta() const {
        glm::vec2 sum{0};
        for (const auto& s : steps) sum += s.delta;
        return sum;
    }
    float TotalScale() const {
        // Scales are ratios, so they multiply from 1: steps of 1.1 and 1 / 1.1 come back to about
        // 1.
        float product = 1;
        for (const auto& s : steps) product *= s.scale;
        return product;
    }
};

// A headless engine with the input switch on and the desktop screen (1080 x 1920, density
// unknown, so one density-independent pixel is one pixel).
class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Both statics are set before the base set-up, so what it starts sees known values.
        engine::Screen::Reset();
        engine::InputManager::SetEnabled(true);
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // A test may end with the switch off; left so, it would carry over to the next user of the
        // static.
        engine::InputManager::SetEnabled(true);
        engine::Screen::Reset();
    }
    engine::InputManager& input() { return engine().input(); }
    testing_support::PointerScript Script() { return testing_support::PointerScript(engine()); }
};

}  // namespace input_testing
