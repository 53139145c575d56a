#pragma once

#include "support/EngineFixture.h"

#include "engine/tween/Tweens.h"

#include <string>
#include <vector>

namespace tween_testing {

// A headless engine with one float to tween and a log of what happened, in order.
class TweenTest : public testing_support::EngineTest {
protected:
    float value = 0;
    std::vector<std::string> events;

    // Frames of at most a quarter second (a longer frame is capped by the engine) until
    // `seconds` have passed.
    void Advance(double seconds) { engine().StepFor(seconds, 0.25); }

    // A linear tween of `value` to `end`.
    engine::Tween Value(float end, double duration) {
        return engine::Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                         duration)
            .SetEase(engine::Ease::Linear);
    }
    // Logs every callback of `tween` under `name` ("a.start", "a.update", ...).
    template <class H>
    void Record(H& tween, const std::string& name) {
        tween.OnStart([this, name] { events.push_back(name + ".start"); })
            .OnUpdate([this, name] { events.push_back(name + ".update"); })
            .OnStepComplete([this, name] { events.push_back(name + ".step"); })
            .OnComplete([this, name] { events.push_back(name + ".complete"); })
            .OnKill([this, name] { events.push_back(name + ".kill"); });
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }
};

}  // namespace tween_testing
