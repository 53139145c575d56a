#pragma once

#include "engine/Engine.h"
#include "engine/core/EngineRandom.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// A headless engine on the manual clock for one test, with every log line captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        // The animals' wandering, the gacha's draws and the rest of the game's chance start from
        // one seed in every run: a failure seen once comes back when the test is run again.
        engine::EngineRandom::SetSeed(20261229u);
    }
    void TearDown() override { engine_.reset(); }

    engine::Engine& engine() { return *engine_; }
    engine::ManualClock& clock() { return *engine_->manualClock(); }
    void Frame(double seconds = 1.0 / 60.0) { engine_->Step(seconds); }
    void Frames(int n, double secondsPerFrame = 1.0 / 60.0) { engine_->StepFrames(n, secondsPerFrame); }

    engine::LogCapture log;

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
